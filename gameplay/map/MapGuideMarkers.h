// The map's tutorial targets, on scene objects that are not buttons: a quest marker (key
// "Quest_<quest id>" of the quest it shows now, and "Quest_Ready" while every condition of that
// quest is met, whichever quest the player got ready first) and a closed cat box (key "CatBox": the
// first box still closed, whichever cat the player has let out already). A tap on the mask's hole
// over them acts as the player's tap on the object. The map puts them on its quest markers, cat
// boxes and cats as it builds them.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameQuestStatus.h"
#include "global/GuideMarker.h"

namespace Game::Logics::Gameplay {

class GuideQuestMarker : public Global::GuideMarker {
  public:
    std::string GetKey() const override;
    bool OnGuideCall() override;
    void Awake() override;

  protected:
    engine::Ref<GameQuestStatus> _status;
};

class GuideReadyQuestMarker : public GuideQuestMarker {
  public:
    std::string GetKey() const override;
};

class GuideCatBoxMarker : public Global::GuideMarker {
  public:
    std::string GetKey() const override;
    bool OnGuideCall() override;
    void Awake() override;

  private:
    engine::Ref<GameCatBox> _box;
};

// On a cat: answers to "CatBox" once it is out in an open room and no box of an open room is
// closed any more.
class GuideCatMarker : public Global::GuideMarker {
  public:
    std::string GetKey() const override;
    void Awake() override;

  private:
    engine::Ref<GameCharacter> _cat;
};

}  // namespace Game::Logics::Gameplay
