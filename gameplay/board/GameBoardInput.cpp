// The board's handling of the finger: press to hold a block, drag it under the finger, and on
// release move it, merge it, swap it or fly it back; a tap on the selected block spawns. What a
// release does is the board model's decision (gameplay/board/model); this file plays it out.
#include <algorithm>
#include <utility>

#include "database/DB.h"
#include "database/SaveScope.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/board/model/MergeBonus.h"
#include "global/Context.h"
#include "kit/Log.h"

namespace Game::Logics::Gameplay {
namespace {

engine::UiSystem& Ui() {
    return engine::Engine::Current().Service<engine::UiSystem>();
}

}  // namespace

GameBoardBlock* GameBoard::BlockUnder(const engine::PointerEvent& e) const {
    engine::GameObject* hit = e.hit.Get();
    return hit ? hit->GetComponent<GameBoardBlock>() : nullptr;
}

bool GameBoard::Contains(const GameBoardBlock& block, engine::Vec2 canvasPoint) {
    return Ui().CanvasRectOf(block.gameObject()).Contains(canvasPoint);
}

GameBoardBlock* GameBoard::FindSwapTarget(engine::Vec2 canvasPoint, const GameBoardBlock* held) {
    for (auto& ref : _blocks) {
        GameBoardBlock* b = ref.Get();
        if (b && b != held && Contains(*b, canvasPoint)) return b;
    }
    return nullptr;
}

void GameBoard::MoveIndicator(engine::Vec3 world) {
    if (auto* ind = _indicator.Get()) ind->gameObject().SetWorldPosition(world);
}

void GameBoard::SetIndicatorShown(bool shown) {
    if (auto* ind = _indicator.Get()) ind->gameObject().SetActive(shown);
}

void GameBoard::ClearSelection() {
    SetIndicatorShown(false);
    if (auto* ind = _indicator.Get()) ind->selectedObj.Reset();
}

bool GameBoard::IsSelectedAndShown(const GameBoardBlock& block) const {
    const auto* ind = _indicator.Get();
    return ind && ind->gameObject().activeSelf() && ind->selectedObj.Get() == &block.gameObject();
}

void GameBoard::ShowMergeFx(GameBoardBlock* over) {
    engine::GameObject* fx = _mergetFx.Get();
    if (!fx) return;
    if (!fx->activeSelf()) fx->SetActive(true);
    // Under the partner's item: the glow frames it rather than tinting it.
    if (fx->parent() != &over->gameObject()) fx->SetParent(&over->gameObject(), 0);
    fx->transform.localPosition = {};
}

void GameBoard::HideMergeFx() {
    if (auto* sg = _mergeSG.Get())
        if (auto track = sg->GetCurrent(0)) track->trackTime = 0;
    if (auto* fx = _mergetFx.Get()) fx->SetActive(false);
}

void GameBoard::SetLifted(GameBoardBlock& block, bool lifted) {
    // The dragged item grows a little under the finger, as if picked up.
    if (GameBlockItem* item = block.item()) {
        float s = BoardLook::ItemScale * (lifted ? LiftScale : 1.0f);
        item->gameObject().transform.localScale = {s, s, 1};
    }
}

void GameBoard::TakePlaces(GameBoardBlock& a, GameBoardBlock& b) {
    auto ia = IndexOf(&a), ib = IndexOf(&b);
    if (!ia || !ib) return;
    model();
    _model.Exchange(*ia, *ib);
    for (auto [block, index] : {std::pair{&a, *ia}, std::pair{&b, *ib}}) {
        Model::Place p = _model.cells()[index].place;
        block->Index = {static_cast<float>(p.col), static_cast<float>(p.row)};
    }
}

void GameBoard::OnPointerDown(const engine::PointerEvent& e) {
    _pressTravel = 0;
    GameBoardBlock* block = BlockUnder(e);
    if (!block || block->IsEmpty() || block->IsFullLock() || !block->CanDrag) return;
    _dragTarget = block;
    block->gameObject().SetAsLastSibling();
    _dragOriginPos = block->gameObject().WorldPosition();
    MoveIndicator(_dragOriginPos);
    if (auto* ind = _indicator.Get()) ind->Appear();
}

void GameBoard::OnDrag(const engine::PointerEvent& e) {
    _pressTravel = std::max(_pressTravel, (e.position - e.pressPosition).Length());
    GameBoardBlock* held = _dragTarget.Get();
    if (!held || held->IsEmpty() || held->IsLock()) return;
    BoardGuide::Emit("Finger_Hide");
    held->Drag();
    engine::Vec2 world = Ui().CanvasToWorld(held->gameObject(), e.position);
    held->gameObject().SetWorldPosition({world.x, world.y, 0});
    SetIndicatorShown(false);
    if (!_isDragging) SetLifted(*held, true);
    _isDragging = true;
    StopMatchTip();
    GameBoardBlock* over = FindSwapTarget(e.position, held);
    if (over && !over->IsFullLock() && GameBlockItem::IsPair(over->item(), held->item()))
        ShowMergeFx(over);
    else
        HideMergeFx();
}

void GameBoard::OnPointerUp(const engine::PointerEvent& e) {
    GameBoardBlock* held = _dragTarget.Get();
    bool dragged = _isDragging;
    _pressTravel = std::max(_pressTravel, (e.position - e.pressPosition).Length());
    if (held && dragged) SetLifted(*held, false);
    _isDragging = false;
    HideMergeFx();
    if (!held || held->IsEmpty()) {
        _dragTarget.Reset();
        return;
    }
    if (e.hit.Get() != &held->gameObject()) ZRKit::Log::Info("不是同一个对象");

    GameBoardBlock* target = FindSwapTarget(e.position, held);
    bool hasMerge = false;
    int mergeLevel = 0;
    bool flyBack = false;
    const std::optional<std::size_t> heldIndex = IndexOf(held);
    const Model::Drop drop =
        heldIndex ? model().DropOn(*heldIndex, IndexOf(target)) : Model::Drop::FlyBack;
    // A tap: the finger stayed within the UI's drag distance and did not end over another cell.
    const bool tap = Model::IsTap(_pressTravel, Ui().events().dragThreshold,
                                  /*endedOverAnotherCell=*/target != nullptr);
    switch (drop) {
        case Model::Drop::FlyBack:
            flyBack = true;
            break;
        case Model::Drop::Move: {
            // The two blocks trade places at once.
            engine::Vec3 to = target->gameObject().WorldPosition();
            held->gameObject().SetWorldPosition(to);
            MoveIndicator(to);
            target->gameObject().SetWorldPosition(_dragOriginPos);
            TakePlaces(*held, *target);
            RequestSave();
            // Nothing flies back, yet the tutorial's finger must come back as after a drop.
            BoardGuide::Emit("Finger_Reset");
            break;
        }
        case Model::Drop::Merge: {
            bool curIsLock = target->IsLock();
            if (target->UpgradeItem()) {
                MoveIndicator(target->gameObject().WorldPosition());
                held->RemoveItem(true);
                _isShowMergeTip = false;
                hasMerge = true;
                mergeLevel = target->item() ? target->item()->Level() : 0;
                _lastMerge = {target->item() ? target->item()->Config() : nullptr, mergeLevel};
                BoardGuide::Emit("Merge_Item");
                UnlockAroundItem(*target, curIsLock);
                RequestSave();
                if (auto* bar = Global::Context::Of<GameItemStatusBar>().Get())
                    bar->UpdateUI(nullptr);
            }
            flyBack = true;
            break;
        }
        case Model::Drop::Swap:
            SwapBlock(*held, *target);
            break;
    }

    // A tap on the block that is already selected uses it. A drag that ends where it began is
    // no tap: it flies back without spawning.
    // Only a block whose marker shows counts as selected: after a sale, a pay-out or an unlock
    // the marker is gone and the next tap selects again.
    bool spawned = false;
    auto* ind = _indicator.Get();
    if (tap && !held->IsLock() && IsSelectedAndShown(*held)) {
        SpawnItem();
        RequestSave();
        spawned = true;
    }

    if (ind) ind->selectedObj = &held->gameObject();
    if (!held->IsEmpty()) {
        SetIndicatorShown(true);
        held->Selected();
        held->CheckItemInQuestStatus();
    }

    if (flyBack && !spawned) {
        // Over the bag strip the item first tries to go into the bag.
        if (InventoryStrip* strip = Global::Context::Of<InventoryStrip>().Get();
            strip && strip->InBox(e.position))
            PutInventory();
        engine::Ref<GameBoardBlock> mergedOn(target);
        auto afterRelease = [this, hasMerge, mergeLevel, mergedOn] {
            AfterRelease(hasMerge, mergeLevel, mergedOn);
        };
        // A tap that selects never moved the block: there is no flight to wait for, so the
        // block takes the next tap at once instead of ignoring taps for the length of one.
        if (tap)
            afterRelease();
        else
            PutBack(std::move(afterRelease));
    }
    _dragTarget.Reset();
}

bool GameBoard::PutInventory() {
    GameBoardBlock* held = _dragTarget.Get();
    InventoryStrip* strip = Global::Context::Of<InventoryStrip>().Get();
    if (!held || !strip || Database::DB::inventoryDbo().IsFull()) return false;
    GameBlockItem* item = held->IsEmpty() || held->IsLock() ? nullptr : held->item();
    if (!item || (item->IsOpen() && !item->IsReady())) return false;
    Database::SaveScope together;  // into the bag and off the board in one write
    strip->Add(*item);
    held->RemoveItem(true);
    // The empty block stays selected: the bar shows its default and the marker hides.
    if (auto* bar = Global::Context::Of<GameItemStatusBar>().Get()) bar->UpdateUI(held);
    SetIndicatorShown(false);
    RequestSave();
    return true;
}

void GameBoard::PutBack(std::function<void()> onCompleted) {
    GameBoardBlock* held = _dragTarget.Get();
    if (!held) return;
    held->CanDrag = false;
    engine::Ref<GameBoardBlock> block(held);
    engine::tween::Move(held->gameObject(), _dragOriginPos, 0.15f)
        .Ease(engine::tween::Ease::Linear)
        .OnComplete([block, done = std::move(onCompleted)] {
            if (auto* b = block.Get()) b->CanDrag = true;
            if (done) done();
        });
    _dragTarget.Reset();
}

void GameBoard::SwapBlock(GameBoardBlock& lhs, GameBoardBlock& rhs) {
    TakePlaces(lhs, rhs);
    lhs.CanDrag = false;
    rhs.CanDrag = false;
    engine::Vec3 rhsPos = rhs.gameObject().WorldPosition();
    engine::tween::Move(rhs.gameObject(), _dragOriginPos, 0.3f);
    engine::Ref<GameBoardBlock> l(&lhs), r(&rhs);
    engine::tween::Move(lhs.gameObject(), rhsPos, 0.3f).OnComplete([l, r] {
        if (auto* a = l.Get()) a->CanDrag = true;
        if (auto* b = r.Get()) b->CanDrag = true;
        BoardGuide::Emit("Finger_Reset");  // the tutorial's finger comes back once both settle
    });
    rhs.Selected();
    MoveIndicator(rhsPos);
    RequestSave();
}

void GameBoard::AfterRelease(bool hasMerge, int mergeLevel, engine::Ref<GameBoardBlock> target) {
    if (!hasMerge) {
        BoardGuide::Emit("Finger_Reset");
        return;
    }
    if (auto* t = target.Get()) GiveMergeBonus(*t, mergeLevel);
}

void GameBoard::GiveMergeBonus(GameBoardBlock& target, int mergeLevel) {
    GameBlockItem* result = target.item();
    const GameGeneralConfig* general = GameContext::Instance()->generalConfig;
    if (!result || !general) return;
    const Model::MergeBonusRule rule{general->mergeRewardCondition,
                                     general->mergeRewardItem != nullptr};
    if (Model::EarnsBonus(rule, mergeLevel, general->IsExcludeMergeReward(result->Config())))
        if (GameBoardBlock* empty = FindEmptyBlock()) {
            auto& bonus = ItemFactory::CloneItem(*general->mergeRewardItem,
                                                 general->mergeRewardLevel, target.gameObject());
            empty->PutItem(bonus, false);
        }
    if (GameBoardBlock* empty = FindEmptyBlock()) {
        GameBlockItem* duplicate = nullptr;
        if (result->TryGetDuplicateItem(duplicate) && duplicate) empty->PutItem(*duplicate, false);
    }
}

void GameBoard::Hide() {
    if (GameBoardBlock* held = _dragTarget.Get())
        held->gameObject().SetWorldPosition(_dragOriginPos);
    _dragTarget.Reset();
}

}  // namespace Game::Logics::Gameplay
