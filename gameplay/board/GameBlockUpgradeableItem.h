// The leveled item of a chain: every item on the board is a clone of its chain's template at
// some level. Its look is a skeletal animation whose skins "1", "2", ... are the levels (drawn
// as the template's emoji with a level badge). It knows when two items may merge, upgrades
// itself on a merge, plays its selection and merge-hint animations and saves its state.
// Spawning, cooldowns, opening and the tap hint are in GameBlockSpawner.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/BubbleLook.h"
#include "config/GameUpgradeableConfig.h"
#include "config/ItemTemplate.h"
#include "config/SpawnInfo.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/model/Countdown.h"
#include "gameplay/board/model/Item.h"
#include "kit/timer/TimerHandle.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameSpawnCdFx;

class GameBlockUpgradeableItem : public GameBlockItem {
  public:
    // The name of the bubble template shown over a temporary duplicate.
    static constexpr const char* DuplicateFxName = "P_ItemEffectBubble";

    // Set by the template clone before the item wakes.
    const ItemTemplate* _template = nullptr;
    const GameUpgradeableConfig* _config = nullptr;
    engine::Ref<engine::Image> _look;                // the emoji
    engine::Ref<engine::Text> _levelBadge;           // the level number
    engine::Ref<engine::GameObject> _badge;          // the badge behind it
    const BubbleLook* _duplicateFxPrefab = nullptr;  // the catalogue's bubble, taken at creation
    engine::Ref<engine::GameObject> _duplicateFx;    // this item's bubble, made on first use
    engine::Ref<GameSpawnCdFx> _spawnCdFx;           // the countdown ring, made on first need
    engine::Ref<engine::GameObject> _tapHintFx;      // the tap hint, made on first need
    engine::tween::Tween _shake;                     // the look's shake on a cooling tap

    bool IsCheckTapTip = true;  // false for display copies in panels
    bool _isLock = false;       // the item's cell is fogged
    int _curLevel = -1;         // -1: read from the look's initial skin
    int _maxLevel = 1;          // the chain's openLevel
    int _curSpawnCount = 0;
    float _curCdTime = 0;
    std::int64_t _startSpawnTime = 0;
    std::int64_t _startSpawnCountTime = 0;
    bool _isOpen = true;
    bool _isReady = true;
    bool _canUpgradeable = true;
    bool _isTemp = false;
    std::map<std::string, int> _spawnItemRecords;

    std::string Category() const override;
    std::string ItemName() const override;
    std::string ItemDesc() const override;
    std::string ItemNameKey() const override;
    std::string ItemDescKey() const override;
    int Level() const override;
    int SalePrice() const override;
    int UnlockPrice() const override;
    bool IsOpen() const override { return _isOpen; }
    bool IsReady() const override { return _isReady && !_isTemp; }
    bool IsTemp() const override { return _isTemp; }
    bool CanUnlockTempByAd() const override;
    int SpeedUpCost() const override;
    bool CanSpeedUpByAd() const override;
    const GameUpgradeableConfig* Config() const override { return _config; }
    Gameplay::SpawnType SpawnType() const override;
    // May merge: not yet capped by a spent spawner, and not in the middle of being opened.
    bool CanUpgradeable() const override { return _canUpgradeable && (!_isOpen || IsReady()); }

    bool IsFullLevel() const { return Level() >= _maxLevel; }
    bool IsLock() const { return _isLock || _isTemp; }
    // A countdown (cooldown, opening, duplicate time limit) runs: the ring shows.
    bool IsCd() const;
    // The countdown ring, created (hidden) on first need.
    GameSpawnCdFx& SpawnCdFx();

    // This item as the board's rules see it (chain, class, level and merge flags).
    Model::Item ModelItem() const;
    // Same chain, same class, same level, both able to merge, below the chain's top level.
    bool Equals(const GameBlockItem* other) const override;
    // Stores the level and shows its skin.
    void SetLevel(int level);
    // One level up after a merge: new skin, white tint, open flags of the new level, a bounce.
    void Upgrade();
    // Plays `anim` on track 0 with the given looping and speed.
    void PlayAnim(const char* anim, bool loop, float timeScale);
    void PlayManualSpawn() { PlayAnim("ManualSpawn", false, 1); }
    void Idle() { PlayAnim("Idle", false, 1); }
    // The merge hint: a slow looping bounce until StopMergeTip (the board stops it after
    // GameBoard::MergeTipSeconds).
    void ShowMergeTip();
    void StopMergeTip();
    // ---- spawning, cooldowns and opening (GameBlockSpawner.cpp) ----
    // The item's part of a tap on its selected cell: a product (spawners), this item
    // (currency and speed-up items) or nothing.
    std::optional<SpawnInfo> Spawn();
    // A tap on a cooling spawner: a short shake and the time left in the tip.
    void ShowCoolingDown();
    // Starts the cooldown when the taps are used up (resumes one after a reload).
    void CheckSpawnCd();
    // Starts or resumes the opening countdown of an item that is open but not ready.
    void CheckOpenCd();
    // This item's opening as the board's rules see it, and taking back what they decided.
    Model::Chest ModelChest() const;
    void TakeChest(const Model::Chest& chest);
    // The end of a countdown: `initSpawnCount` taps used, stamps cleared, board saved.
    void OnCdCompleted(int initSpawnCount);
    // Ends the countdown now (paid with diamonds by the caller, or by an ad: half the taps).
    void SpeedUp(bool isAd) override;
    // Starts opening a closed item (a chest).
    void Open() override;
    // Seconds that opening takes (level data openTime; 0 without level data).
    int GetOpenTime() const override;
    // The elapsed countdown seconds; 0 also stops the recovery of taps over time.
    void SetCurrentCdTime(float time);
    // Taps left: spawnCount - _curSpawnCount of the current level (0 without level data).
    int SpawnCountLeft() const;
    // The once-a-second tick: taps come back over time after a cooldown ended by itself.
    void OnTick();
    // Moves the countdown and tap-recovery starts that lie after `now` (the clock set back) to
    // `now`; true when one moved (the board should save).
    bool HoldStarts(std::int64_t now);
    // Shows the pulsing sparkle over a spawner that can be tapped, else hides it.
    void CheckTapHint();
    void HideTapHint();
    // Shows or hides the bubble of a temporary duplicate.
    void ShowDuplicateBubble(bool shown);
    // ---- temporary duplicates (GameBlockTemp.cpp) ----
    // After a merge: by the level's duplicate chance, a temporary copy of this item (a child of
    // it, at its level) for the board to place; false and null otherwise.
    bool TryGetDuplicateItem(GameBlockItem*& item) override;
    // Makes this item a temporary duplicate: not ready, locked, the bubble over it, the time
    // limit running.
    void SetupTemp();
    // Starts or resumes the duplicate's time limit (unlockDuplicateTimeout seconds); when it
    // runs out the duplicate turns into a level-3 gold item in its cell.
    void CheckTempCd();
    // Keeps the duplicate as an ordinary item: the bubble and the ring go.
    void CancelTemp() override;
    // The level data of the current level, or null when the chain lacks it.
    const GameUpgradeableData* GetCurrentData() const;

    bool CheckInQuest() const override;
    GameUpgradeableItemDbo BuildDbo() const;
    // The same into `into`, reusing its strings and map (the board's save keeps its record).
    void BuildDbo(GameUpgradeableItemDbo& into) const;
    void FromDbo(const GameUpgradeableItemDbo& dbo);
    void ChangeColor(engine::Color color) override;
    void UpdateStatus(bool isLock) override;
    void Selected() override { PlayManualSpawn(); }

    void Awake() override;
    void Start() override;

  private:
    void OnTempExpired();
    void RefreshLook();
    void SetOpenFlagsFromLevel();
    engine::SkeletonAnimation* Skeleton() const;

    bool _isHinting = false;
};

}  // namespace Game::Logics::Gameplay
