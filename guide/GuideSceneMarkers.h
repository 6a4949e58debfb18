// Tutorial markers on scene objects of the map that are not buttons: a quest marker (key
// "Quest_<quest id>" of the quest it shows now, and "Quest_Ready" while every condition of that
// quest is met, whichever quest the player got ready first) and a closed cat box (key "CatBox": the
// first box still closed, whichever cat the player has let out already). A tap on the mask's hole
// over them acts as the player's tap on the object.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameQuestStatus.h"
#include "guide/GuideMarker.h"

namespace Game::Logics::Guide {

class GuideQuestMarker : public GuideMarker {
  public:
    static constexpr const char* KeyPrefix = "Quest_";

    std::string GetKey() const override;
    bool OnGuideCall() override;
    void Awake() override;

  protected:
    engine::Ref<Gameplay::GameQuestStatus> _status;
};

class GuideReadyQuestMarker : public GuideQuestMarker {
  public:
    static constexpr const char* Key = "Quest_Ready";

    std::string GetKey() const override;
};

class GuideCatBoxMarker : public GuideMarker {
  public:
    static constexpr const char* Key = "CatBox";

    std::string GetKey() const override;
    bool OnGuideCall() override;
    void Awake() override;

  private:
    engine::Ref<Gameplay::GameCatBox> _box;
};

// On a cat: answers to "CatBox" once it is out in an open room and no box of an open room is
// closed any more.
class GuideCatMarker : public GuideMarker {
  public:
    std::string GetKey() const override;
    void Awake() override;

  private:
    engine::Ref<Gameplay::GameCharacter> _cat;
};

}  // namespace Game::Logics::Guide
