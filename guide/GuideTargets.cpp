#include "guide/GuideTargets.h"

#include <string>

#include "guide/GuideMarker.h"
#include "kit/Log.h"

namespace Game::Logics::Guide::GuideTargets {

void MarkHall(engine::GameObject& uiRoot) {
    for (const char* path :
         {"Hall/HallButtons/BtnBoard", "Hall/GameButtons/BtnBack", "Hall/HallButtons/BtnShop",
          "Hall/HallButtons/BtnInventory", "Hall/HallButtons/BtnTodo",
          "Hall/HallButtons/BtnCatManual", "Hall/HallButtons/BtnSignIn"}) {
        std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
        engine::GameObject* button = uiRoot.Find(path);
        if (!button) {
            ZRKit::Log::Error("GuideTargets: the hall has no " + std::string(path));
            continue;
        }
        button->AddComponent<GuideIdMarker>().targetId = name;
    }
}

}  // namespace Game::Logics::Guide::GuideTargets
