// The status bar at the top of the hall and the board: gold, diamonds, energy with its restore
// countdown, and the level with its experience fill. It follows the player record through the
// hall events (HallEnergyChanged 200 .. HallExpChanged 204) and restores one energy point per
// restoreEnergyCd seconds below the cap while the game is open. Reward fly-ins aim at its
// counters (StatusBarTargets). Every whole period that passed pays at the next tick, however
// long the game was away (PlayerDbo::RestoreEnergy, as at a start).
//
//   statusBar.Init();                              // once, by the hall's Init
//   DB::player().ChangeGold(50, /*notify=*/true);    // the gold text follows at once
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/StatusBarTargets.h"
#include "kit/timer/TimerHandle.h"

namespace Game::Logics::Hall {

class HallStatusBar : public Global::StatusBarTargets {
  public:
    static constexpr float TickSeconds = 1.0f;          // the countdown's interval
    static constexpr float RewardRise = 25;             // units the reward icon bounces up
    static constexpr float RewardBounceSeconds = 0.5f;  // each way

    engine::Ref<engine::Text> _textGold;
    engine::Ref<engine::Text> _textEnergy;
    engine::Ref<engine::Text> _textDiamond;
    // The countdown "mm:ss"; shown and hidden with its pill (the text's parent).
    engine::Ref<engine::Text> _textEnergyTime;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::Image> _imgExpProgress;  // filled by exp / threshold
    engine::Ref<engine::GameObject> _imgReward;  // bounces while a level-up can be claimed
    engine::Ref<engine::Text> _textExpMax;       // "MAX" over the full bar at the top level

    // Starts the countdown interval, listens to the hall events and shows the record.
    void Init();

    engine::Vec3 EnergyBarPos() const override;
    engine::Vec3 GoldBarPos() const override;
    engine::Vec3 DiamondBarPos() const override;
    engine::Vec3 ExpBarPos() const override;

    // An energy change: the restore period below the cap, then the energy text.
    void OnEnergyChanged();
    // Below the cap: a restore period starts now if none runs (saved); a running one goes on.
    // At or above it: nothing.
    void CheckIfEnergyFull();
    // Pays every whole restore period that passed, then shows the time left of the running one
    // (never more than a period); hides the countdown when none runs.
    void UpdateEnergyTime();
    // Adds `val` experience (without an event) and shows the fill, the reward icon's bounce
    // and the level; at the top level the bar is full with "MAX" and the reward icon hidden.
    void UpdateExp(int val);

    // Button handlers: the shop's energy, diamond and gold pages, and the level popup (which
    // says it is coming).
    void OnOpenEnergyShop();
    void OnOpenDiamondShop();
    void OnOpenGoldShop();
    void OnOpenLevelDetail();

    bool rewardBouncing() const { return _rewardBouncing; }

  private:
    void ShowEnergyTime(bool shown);
    static engine::Vec3 PositionOf(const engine::Component* c);

    ZRKit::TimerHandle _tick;
    bool _rewardBouncing = false;
};

}  // namespace Game::Logics::Hall
