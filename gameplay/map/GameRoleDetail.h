// The cat's detail popup, opened by tapping a cat (on the map or from the manual): its
// portrait and a random line, its likability level and bar, and three buttons: pet (free,
// once a day), comb (a rewarded ad, once a day) and the gift (once a day, or every
// productTime minutes), whose amount grows with the level. Reached as Context::roleDetail()
// (its object).
//
//   GameRoleDetail::Find()->Show(*role);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/role/GameRoleConfig.h"
#include "engine/Ref.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/PopupFrame.h"
#include "kit/ZRBehavior.h"
#include "kit/timer/TimerHandle.h"
#include "kit/ui/IEscapeClosable.h"

namespace Game::Logics::Global {
class CommonAdButton;
}

namespace Game::Logics::Gameplay {

struct GameCharacterInfo;

class GameRoleDetail : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    static constexpr float HeartFlightSeconds = 0.5f;
    static constexpr float ArrowBob = 10;  // units the line's arrow bobs down, each 0.5 s

    engine::Ref<engine::Text> _textName, _textContent, _textTouchUp, _textCombUp, _textRewardNum,
        _textCurRewardNum, _textNextRewardNum, _textLevel, _textExp, _textRewardTime;
    engine::Ref<engine::GameObject> _dialogueUi, _imgArrow, _imgHeart, _btnTouch, _btnCombObject,
        _btnTouchLock, _btnCombLock, _rewardInfoPanel, _nextRewardInfo, _portrait;
    engine::Ref<Global::CommonAdButton> _btnComb;
    engine::Ref<engine::Image> _btnReward, _imgExp;
    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;
    Global::PopupFrame _window;

    const GameRoleConfig* _roleConfig = nullptr;
    GameCharacterInfo* _characterInfo = nullptr;
    const std::vector<GameRoleDialogueConfig>* _dialogueConfigs = nullptr;
    int _curDialogueIdx = -1;
    int _maxDialogueCount = 0;

    // Builds the popup (inactive) under `popupRoot`; the wiring connects Context::roleDetail().
    static GameRoleDetail& Build(engine::GameObject& popupRoot);
    // The scene's popup, or null.
    static GameRoleDetail* Find();

    // Opens the popup for `config`; a cat without a record opens nothing.
    void Show(const GameRoleConfig& config);
    void OnClose();
    void OnTouch();
    void OnAdComb();
    void OnComb();
    void OnReward();
    void OnShowRewardInfoPanel();
    void HideRewardInfoPanel();
    void OnNextDialogue() {}
    void UpdateRewardTime();
    // Seconds until the gift is ready (0 or less: ready; EveryDay roles: 0).
    std::int64_t GetRewardRemainTime() const;
    bool shown() const { return _window.shown; }

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }

    void Awake() override;

  private:
    void UpdateLevelInfo();
    void UpdateLikability(int up);
    void CheckLevelUp();
    bool RewardAvailable() const;
    // Today's gift is taken (a daily role) or the role's daily limit of gifts is reached.
    bool DoneForToday() const;
    void FlyHeart(engine::GameObject& from, std::function<void()> landed);
    ZRKit::TimerHandle _clock;
};

}  // namespace Game::Logics::Gameplay
