// The quest detail popup: what the quest wants (up to three slots, each marked when it and
// every slot before it are met), what it pays, and the main button: "完成" hands the quest in,
// "现在开始" takes the player to the board. The hand-in takes the items (board first, then the
// bag), pays the rewards through GameBagDbo.AddProp, runs the spot's completion and closes.
#pragma once

#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/UIPopup.h"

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
    static constexpr const char* CompleteOutline = "#537d17";
    static constexpr const char* StartOutline = "#286ab8";

    struct ConditionInfo {
        engine::Ref<GameBlockItem> item;
        const GameQuestMergeCondition* conf = nullptr;
    };

    // The scene's popup (set when it wakes).
    static inline engine::Ref<GameQuestDetail> current;

    engine::Ref<engine::Text> _textQuestTitle;
    engine::Ref<engine::Text> _textQuestDesc;
    std::vector<engine::Ref<engine::GameObject>> _itemUIList;  // the slots
    engine::Ref<engine::Image> _btnNormal;                     // the main button's face
    engine::Ref<engine::Image> _btnBase;  // its darker base, in the outline colour
    engine::Ref<engine::Text> _btnTtile;
    engine::Ref<engine::GameObject> _rewardList;
    std::function<void()> _onCompleted;
    bool _allEnough = false;
    std::vector<ConditionInfo> _list;
    engine::Ref<GameQuest> _quest;

    GameQuestDetail& Show(GameQuest& quest);
    void OnCompletedTask();
    void OnCompleted(std::function<void()> action) { _onCompleted = std::move(action); }
    void OnClose();
    void OnAnimHide();
    void InitRewards(const GameQuestConfig& config);

    void Awake() override;
    void OnDestroy() override;

  private:
    void PayRewards(const GameQuestConfig& config);
};

}  // namespace Game::Logics::Gameplay
