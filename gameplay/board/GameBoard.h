// The board: owns the 7 x 9 blocks, turns the finger into selection, drags, moves, swaps and
// merges, places new items into empty blocks with a short flight, hints at a possible merge
// every 2 seconds and keeps its contents in the "GameBoardDbo" record (written 1 second after
// the last change and at least every 5 seconds).
//
//   GameBoard* board = engine::FindObjectOfType<GameBoard>();
//   GameBoardBlock* free = board->FindEmptyBlock();
//   engine::Vec2 p = board->CellCanvasPoint(3, 4);  // where a finger taps that cell
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/board/GameBoardDbo.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/input/PointerHandlers.h"
#include "gameplay/board/GameBlockSelectedIndicator.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/InventoryStrip.h"
#include "gameplay/board/model/Board.h"
#include "kit/ZRBehavior.h"
#include "kit/timer/TimerHandle.h"

namespace engine {
class SkeletonAnimation;
}

namespace Game::Logics::Gameplay {

class GameBoard : public ZRKit::ZRBehavior,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerEnterHandler {
  public:
    static constexpr int MaxCol = Model::Cols;
    static constexpr int MaxRow = Model::Rows;
    static constexpr float DragThreshold = 50;  // for drags out of the bag strip
    static constexpr float SaveDelay = 1.0f;    // seconds after the last save request
    static constexpr float SaveInterval = 5.0f;
    // Seconds a change waits at most for its record, however often the player keeps changing
    // the board: with the database's 1-second file tick a change is on disk within 5 s.
    static constexpr float MaxSaveWait = SaveInterval - 1.0f;
    static constexpr float MergeTipInterval = 2.0f;
    static constexpr float MergeTipSeconds = 1.0f;  // how long a hinted pair plays
    // Told to the player when cells of the saved board could not be placed: the count, and the
    // items lost from them when they can be named.
    static constexpr const char* DamagedCellsTerm = "board.damaged.cells";
    static constexpr const char* DamagedItemsTerm = "board.damaged.items";
    static constexpr const char* DamagedConfirm = "common.button.gotIt";  // term key
    static constexpr float LiftScale = 1.15f;  // a dragged item's size, times its rest size

    engine::Ref<GameBlockSelectedIndicator> _indicator;
    engine::Ref<engine::GameObject> _mergetFx;  // shown over a partner while dragging
    engine::Ref<engine::SkeletonAnimation> _mergeSG;
    // The static cells drawn under the blocks, row-major (where each grid place is).
    std::vector<engine::Ref<engine::GameObject>> _cells;

    // ---- pointer input ----
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent&) override {}
    void OnEndDrag(const engine::PointerEvent&) override {}
    void OnPointerEnter(const engine::PointerEvent&) override {}

    // The board screen is shown: the item queue shows its first item.
    void Show();
    // The hall is shown again: a held block goes back to its place at once.
    void Hide();

    // ---- queries ----
    bool IsFull() const { return FindEmptyBlock() == nullptr; }
    // The first empty block in creation order, or null.
    GameBoardBlock* FindEmptyBlock() const;
    // The first empty block, in creation order, under the canvas point.
    GameBoardBlock* FindEmptyBlock(engine::Vec2 canvasPoint);
    // The block whose Index is (col, row), or null.
    GameBoardBlock* BlockAt(int col, int row) const;
    // Puts `item` into the first empty block with a flight from where it stands.
    bool InventoryToBoard(GameBlockItem* item);
    // Items of `item`'s chain at `level` on clear, non-temporary cells plus those in the bag.
    int GetItemCount(const GameBlockItem* item, int level) const;
    int GetItemCount(const GameBlockItem* item) const;
    // The same for chain `chain` at `level` (quests ask by chain).
    int GetItemCount(const GameUpgradeableConfig* chain, int level) const;
    // Removes `count` items of `item`'s chain and level: board first in creation order, then
    // the bag (saved, strip rebuilt).
    void RemoveItem(const GameBlockItem* item, int count);
    void RemoveItem(const GameUpgradeableConfig* chain, int level, int count);
    // Some clear cell holds an item that is being opened.
    bool HasOpeningItem() const;
    // The canvas point (y down) at the centre of grid place (col, row).
    engine::Vec2 CellCanvasPoint(int col, int row);

    // ---- hooks of the spawners, the bag and the fog ----
    // A tap on the already selected (held) block: a spawner's product flies into the first
    // empty block, a currency item flies to its counter and pays, a speed-up item ends every
    // countdown (GameBoardSpawn.cpp).
    void SpawnItem();
    // Nothing is selected any more: the marker hides, and the next tap on the block that was
    // selected selects it again instead of using it.
    void ClearSelection();
    // The held block's item goes into the bag (it was released over the strip): nothing
    // happens when the bag is full, the block is empty or fogged, or the item is being opened
    // or is a temporary duplicate. The empty block then flies back. True when stored.
    bool PutInventory();
    // Opens the fog around a merge on `block` (its four neighbours); `curIsLock` tells whether
    // the block was half fogged before the merge (GameBoardFog.cpp).
    void UnlockAroundItem(GameBoardBlock& block, bool curIsLock);
    // Opens the fully fogged block at grid place (x, y): an unlock-all fog clears and passes the
    // opening on, an ordinary one turns to half fog when `curIsLock`. Places off the grid do
    // nothing.
    void UnlockFullBlock(float x, float y, bool curIsLock);
    // Opens one step of fog on each block the model listed in _fogOpened.
    void OpenFogSteps();

    // ---- the merge hint ----
    void CheckMatchTip();
    void StopMatchTip();

    // ---- saving ----
    // Asks for a save: the record is written SaveDelay after the last request, and no later
    // than MaxSaveWait after the first request that is still unwritten.
    void RequestSave();
    // Writes every block into the record now (the delayed save).
    void SaveData();
    // Writes the record and the save file now (a change a kill must not undo, such as a
    // chest starting to open).
    void SaveNow();
    // One frame of the delayed save's and the merge hint's countdowns (every frame, on a timer
    // made once).
    void CountDown();
    bool loaded() const { return _loaded; }

    // The board as its rules see it, read from the blocks as they stand now (one member
    // refilled in place, so reading it allocates nothing once warm). Cell i is block i.
    const Model::Board& model() const;
    // Every block, in creation order (do not keep the pointers).
    const std::vector<engine::Ref<GameBoardBlock>>& blocks() const { return _blocks; }
    GameBoardBlock* heldBlock() const { return _dragTarget.Get(); }
    bool isDragging() const { return _isDragging; }
    bool isShowMergeTip() const { return _isShowMergeTip; }
    // The item the last merge made, kept until the next merge: the tutorial tells the merge a
    // lesson teaches from any other. No chain before the first merge.
    struct MergeResult {
        const GameUpgradeableConfig* chain = nullptr;
        int level = 0;
    };
    const MergeResult& lastMerge() const { return _lastMerge; }
    // What the board shows, one entry per grid place (the "board" section of the state).
    engine::Json Report() const;

    // The save database's check of a whole save file (DB::Init): a saved game holds the board's
    // record with its cells and the record of discovered items; throws ContentError naming
    // what is missing. (Cells that cannot be placed are set aside one by one when the board
    // loads.)
    static void CheckStoredRecord(const engine::JsonIn& document);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    // Block `b` holds an item of `chain` at `level` that counts (clear, not temporary).
    static bool Counts(const GameBoardBlock& b, const GameUpgradeableConfig* chain, int level);
    // ---- loading (GameBoardLoad.cpp) ----
    engine::Routine Load();
    // Places every sound entry of the stored record by its grid place and empties the other
    // cells; the entries that cannot be placed go to the set-aside file and the player is told.
    void PlaceStoredBoard(const engine::Json& stored);
    // Why the entry cannot be placed on this board, or nothing when it can. `taken` holds the
    // grid places of the entries placed before it.
    std::optional<std::string> CheckEntry(const GameBlockDbo& entry,
                                          const std::vector<bool>& taken) const;
    // The name of the item an unplaceable entry held, for the player; empty for no item.
    static std::string LostItemName(const engine::Json& stored);
    GameBoardBlock* BlockUnder(const engine::PointerEvent& e) const;
    // The creation index of `block`, or none.
    std::optional<std::size_t> IndexOf(const GameBoardBlock* block) const;
    GameBoardBlock* BlockOf(std::optional<std::size_t> index) const;
    // The block's Index follows its cell's place in the model.
    void TakePlaces(GameBoardBlock& a, GameBoardBlock& b);
    GameBoardBlock* FindSwapTarget(engine::Vec2 canvasPoint, const GameBoardBlock* held);
    bool Contains(const GameBoardBlock& block, engine::Vec2 canvasPoint);
    void ShowMergeFx(GameBoardBlock* over);
    void HideMergeFx();
    void PutBack(std::function<void()> onCompleted);
    void SwapBlock(GameBoardBlock& lhs, GameBoardBlock& rhs);
    void AfterRelease(bool hasMerge, int mergeLevel, engine::Ref<GameBoardBlock> target);
    void GiveMergeBonus(GameBoardBlock& target, int mergeLevel);
    void SetLifted(GameBoardBlock& block, bool lifted);
    void MoveIndicator(engine::Vec3 world);
    void SetIndicatorShown(bool shown);
    // The held block is the selected one, its marker showing: a tap on it uses it.
    bool IsSelectedAndShown(const GameBoardBlock& block) const;
    // A currency item on its way to its counter pays there (GameBoardSpawn.cpp).
    void FlyToCounter(GameBlockItem& item, const GameUpgradeableData& data);
    void PayOnArrival(const engine::GameObject* item);

    std::vector<engine::Ref<GameBoardBlock>> _blocks;
    // Currency items in flight to their counter, paid when they arrive or when the game closes.
    struct Payout {
        engine::Ref<engine::GameObject> item;
        const GameUpgradeableData* data = nullptr;
    };
    std::vector<Payout> _payouts;
    engine::Ref<GameBoardBlock> _dragTarget;
    engine::Vec3 _dragOriginPos;
    // The farthest the finger got from where it pressed (canvas points): a release within the
    // UI's drag distance on the pressed cell is a tap.
    float _pressTravel = 0;
    mutable Model::Board _model;
    std::vector<std::size_t> _fogOpened;  // the cells a merge's fog opening reaches
    bool _isSaveData = false;
    bool _savePending = false;     // a save was requested and has not been written yet
    double _firstPendingTime = 0;  // frame time of the oldest unwritten save request
    bool _isShowMergeTip = false;
    MergeResult _lastMerge;
    bool _isDragging = false;
    bool _loaded = false;
    // The delayed save: armed by the frame after a request, it counts frame time down on a
    // timer made once (in Awake), so a request allocates nothing.
    bool _saveArmed = false;
    float _saveCountdown = 0;
    // The merge hint's pair and the time it has left to play, counted down on the same
    // timer; the hint then stops.
    engine::Ref<GameBlockUpgradeableItem> _tipItems[2];
    float _tipCountdown = 0;
    int _reportId = 0;
    int _pendingWriterId = 0;  // DB's pending writer: an unwritten change joins every write
    // Reused by the merge hint so that it allocates nothing once warmed up.
    std::vector<GameBoardBlock*> _tipAll, _tipClear;
};

}  // namespace Game::Logics::Gameplay
