/*
 * Attaches guide markers to scene objects in two passes: fixed UI paths from a table first, then
 * the map objects found by their component type. MarkScene does not look for markers already
 * there, so it is meant to run once per scene.
 */
#include "guide/GuideTargets.h"

#include "engine/GameObject.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameQuestStatus.h"
#include "guide/GuideMarker.h"
#include "guide/GuideSceneMarkers.h"
#include "kit/Log.h"

namespace Game::Logics::Guide::GuideTargets {

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Each path must match the object names in the scene; renaming an object there means
// changing its row here.
const std::vector<FixedTarget>& FixedTargets() {
    static const std::vector<FixedTarget> targets = {
        {"BtnBoard", "UI Root/Hall/HallButtons/BtnBoard"},
        {"BtnBack", "UI Root/Hall/GameButtons/BtnBack"},
        {"BtnShop", "UI Root/Hall/HallButtons/BtnShop"},
        {"BtnInventory", "UI Root/Hall/HallButtons/BtnInventory"},
        {"BtnTodo", "UI Root/Hall/HallButtons/BtnTodo"},
        {"BtnCatManual", "UI Root/Hall/HallButtons/BtnCatManual"},
        {"BtnSignIn", "UI Root/Hall/HallButtons/BtnSignIn"},
        {"Energy", "UI Root/Hall/BasicUi/StatusBar/Energy"},
        {"ItemQueue", "UI Root/Board/ItemQueue"},
        {"InventoryItemList", "UI Root/Board/InventoryItemList"},
        {"QuestDetail_Button", "Popup Root/QuestDetail/Panel/Button"},
        {"QuestDetail_Close", "Popup Root/QuestDetail/Panel/Close"},
        {"Inventory_Close", "Popup Root/GameInventory/Panel/BtnClose"},
        {"SignIn_Claim", "Popup Root/HallPopups/HallSignIn/Panel/BtnSignIn"},
        {"SignIn_Close", "Popup Root/HallPopups/HallSignIn/Panel/BtnClose"},
    };
    return targets;
}

void MarkScene(engine::Scene& scene) {
    for (const FixedTarget& t : FixedTargets()) {
        engine::GameObject* target = scene.Find(t.path);
        if (!target) {
            ZRKit::Log::Error(std::string("GuideTargets: the scene has no ") + t.path);
            // A missing object costs only its own marker; the remaining targets are still marked.
            continue;
        }
        target->AddComponent<GuideIdMarker>().targetId = t.key;
    }
    std::vector<Gameplay::GameQuestStatus*> statuses;
    std::vector<Gameplay::GameCatBox*> boxes;
    std::vector<Gameplay::GameCharacter*> cats;
    // The three lists are read after the loop, so this relies on each call adding to them and not
    // replacing what earlier roots gave.
    for (const auto& root : scene.roots()) {
        root->GetComponentsInChildren(statuses, true);
        root->GetComponentsInChildren(boxes, true);
        root->GetComponentsInChildren(cats, true);
    }
    // Both markers sit on the same object, so one quest status can answer to its own quest's key
    // and to "Quest_Ready".
    for (auto* status : statuses) {
        status->gameObject().AddComponent<GuideQuestMarker>();
        status->gameObject().AddComponent<GuideReadyQuestMarker>();
    }
    for (auto* box : boxes)
        box->gameObject().AddComponent<GuideCatBoxMarker>();
    for (auto* cat : cats)
        cat->gameObject().AddComponent<GuideCatMarker>();
}

}  // namespace Game::Logics::Guide::GuideTargets
