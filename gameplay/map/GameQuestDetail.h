// The quest detail popup: what the quest wants (up to three slots, each marked when it and
// every slot before it are met), what it pays, and the main button: "完成" hands the quest in,
// "现在开始" takes the player to the board. The hand-in takes the items (board first, then the
// bag), pays the rewards through GameBagDbo.AddProp, runs the spot's completion and closes.
// A met quest that offers the ad (isCompletedShowAd) shows a second button beside "完成":
// "双倍奖励" plays a rewarded ad and, once it is watched, hands the quest in with its currency
// rewards paid twice (item rewards once). Only that button ever shows an ad; a skipped or
// failed ad hands in nothing and leaves the popup open.
#pragma once

#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/Context.h"
#include "kit/ui/UIPopup.h"

namespace Game::Logics::Global {
class CommonAdButton;
}

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
struct GameQuestMergeCondition;
class GameBlockItem;
class GameQuest;

class GameQuestDetail : public ZRKit::UI::UIPopup {
  public:
    // The main button's titles, as terms: "完成" and "现在开始" in Chinese.
    static constexpr const char* CompleteTitle = "quest.button.complete";
    static constexpr const char* StartTitle = "quest.button.start";
    static constexpr const char* DoubleTitle = "quest.button.double";  // "双倍奖励"
    // The type of the ad event a doubled hand-in reports ("Event_InBoard_Ad").
    static constexpr const char* DoubleAdType = "QuestDouble";
    static constexpr const char* CompleteOutline = "#537d17";
    static constexpr const char* StartOutline = "#286ab8";

    struct ConditionInfo {
        engine::Ref<GameBlockItem> item;
        const GameQuestMergeCondition* conf = nullptr;
    };

    // The current engine's popup: the port the wiring connects (empty without one).
    static ZRKit::Port<GameQuestDetail>& current() {
        return Global::Context::Of<GameQuestDetail>();
    }

    engine::Ref<engine::Text> _textQuestTitle;
    engine::Ref<engine::Text> _textQuestDesc;
    std::vector<engine::Ref<engine::GameObject>> _itemUIList;  // the slots
    engine::Ref<engine::Image> _btnNormal;                     // the main button's face
    engine::Ref<engine::Image> _btnBase;  // its darker base, in the outline colour
    engine::Ref<engine::Text> _btnTtile;
    engine::Ref<engine::GameObject> _btnMain;  // the main button as a whole ("Button")
    engine::Ref<engine::GameObject> _btnAd;    // the doubling ad button as a whole ("BtnAd")
    engine::Ref<Global::CommonAdButton> _adButton;
    engine::Ref<engine::GameObject> _rewardList;
    std::function<void()> _onCompleted;
    bool _allEnough = false;
    std::vector<ConditionInfo> _list;
    engine::Ref<GameQuest> _quest;

    GameQuestDetail& Show(GameQuest& quest);
    // The main button: hands the quest in (rewards once), or goes to the board.
    void OnCompletedTask();
    // The ad button's watched ad: hands the quest in with the currency rewards paid twice.
    void OnDoubleTask();
    void OnCompleted(std::function<void()> action) { _onCompleted = std::move(action); }
    void OnClose();
    void OnAnimHide();
    void InitRewards(const GameQuestConfig& config);

    void Awake() override;
    void OnDestroy() override;

  private:
    // Hands the quest in when every condition still holds, paying currencies `times` times.
    void HandIn(int times);
    void PayRewards(const GameQuestConfig& config, int times);
    void ShowButtons(bool enough, bool offersAd);
};

}  // namespace Game::Logics::Gameplay
