#include "hall/HallStatusBar.h"

#include <string>

#include "config/GameExpConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "hall/HallPlayerLevelDetail.h"
#include "kit/event/GameEvent.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Hall {
namespace {

using Database::DB;
using ZRKit::GameEvent;

// The configuration, or null once the gameplay context is gone (the game closed while it
// booted: the bar's first update must not touch it then).
const Gameplay::GameContext* Config() {
    // Loading is ensured on each call, so callers need only the null check before they read a
    // table.
    auto* context = Gameplay::GameContext::Instance();
    if (context) context->EnsureLoaded();
    return context;
}

void SetNumber(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->text = std::to_string(value);
}

}  // namespace

void HallStatusBar::Init() {
    _tick = AddInterval(TickSeconds, [this] { UpdateEnergyTime(); });
    constexpr int Priority = 1;
    ListenEvent(
        GameEvent::HallEnergyChanged, [this](const std::any&) { OnEnergyChanged(); }, Priority);
    ListenEvent(
        GameEvent::HallGoldChanged,
        [this](const std::any&) { SetNumber(_textGold, DB::player().gold); }, Priority);
    ListenEvent(
        GameEvent::HallDiamondChanged,
        [this](const std::any&) { SetNumber(_textDiamond, DB::player().diamond); }, Priority);
    ListenEvent(
        GameEvent::HallExpChanged, [this](const std::any&) { UpdateExp(0); }, Priority);
    ListenEvent(
        GameEvent::HallLevelChanged,
        [this](const std::any&) { SetNumber(_textLevel, DB::player().level); }, Priority);

    SetNumber(_textGold, DB::player().gold);
    SetNumber(_textDiamond, DB::player().diamond);
    SetNumber(_textEnergy, DB::player().energy);
    UpdateExp(0);
    UpdateEnergyTime();
}

// A counter that is not set gives the zero vector.
engine::Vec3 HallStatusBar::PositionOf(const engine::Component* c) {
    return c ? c->gameObject().WorldPosition() : engine::Vec3{};
}

engine::Vec3 HallStatusBar::EnergyBarPos() const {
    return PositionOf(_textEnergy.Get());
}

engine::Vec3 HallStatusBar::GoldBarPos() const {
    return PositionOf(_textGold.Get());
}

engine::Vec3 HallStatusBar::DiamondBarPos() const {
    return PositionOf(_textDiamond.Get());
}

engine::Vec3 HallStatusBar::ExpBarPos() const {
    return PositionOf(_imgExpProgress.Get());
}

void HallStatusBar::OnEnergyChanged() {
    CheckIfEnergyFull();
    SetNumber(_textEnergy, DB::player().energy);
}

void HallStatusBar::CheckIfEnergyFull() {
    const Gameplay::GameContext* config = Config();
    if (!config || DB::player().energy >= config->generalConfig->maxEnergy) return;
    // Below the cap a period starts if none runs; a running one goes on, so a spend never
    // throws away the point in progress.
    UpdateEnergyTime();
}

void HallStatusBar::UpdateEnergyTime() {
    const Gameplay::GameContext* config = Config();
    if (!config) return;
    auto& player = DB::player();
    const std::int64_t now = ZRKit::Utils::GetTimeStamp();
    const int cd = config->generalConfig->restoreEnergyCd;
    const int before = player.energy;
    // Every whole period since the last check pays, however long it was (the background, a
    // stall, the clock moved on), as a start does; the event shows the new energy.
    if (player.RestoreEnergy(now, cd, /*notify=*/true)) player.Save();
    engine::Text* t = _textEnergyTime.Get();
    const std::int64_t start = player.energyRestoreTime;
    if (start < 1) {
        // The period that just filled the energy shows its end for this tick.
        const bool filled = player.energy > before;
        if (t && filled) t->text = ZRKit::Utils::FormatTime(0, "mm:ss");
        ShowEnergyTime(filled);
        return;
    }
    const std::int64_t remaining = ZRKit::TimeRule::Left(start, cd, now);
    if (t)
        t->text = ZRKit::Utils::FormatTime(static_cast<float>(remaining),
                                           remaining >= 3600 ? "hh:mm:ss" : "mm:ss");
    ShowEnergyTime(true);
}

void HallStatusBar::ShowEnergyTime(bool shown) {
    engine::Text* t = _textEnergyTime.Get();
    if (!t) return;
    engine::GameObject& o = t->gameObject();
    engine::GameObject& pill = o.parent() ? *o.parent() : o;
    // This runs every second, so SetActive is called only when the state really changes.
    if (pill.activeSelf() != shown) pill.SetActive(shown);
}

void HallStatusBar::UpdateExp(int val) {
    auto& player = DB::player();
    player.ChangeExp(val, /*notify=*/false);
    const Gameplay::GameContext* config = Config();
    if (!config) return;
    const Gameplay::GameExpConfig& table = *config->expConfig;
    // The top level takes no more level-ups: the bar reads full with "MAX" and the gift,
    // which would promise a level-up, is put away.
    const bool top = !table.FindExpConfig(player.level + 1);
    const int next = table.GetNextExp(player.level);
    const float fill =
        top || next == 0 ? 1.0f : static_cast<float>(player.exp) / static_cast<float>(next);
    if (engine::Image* bar = _imgExpProgress.Get()) bar->SetFillAmount(fill < 1 ? fill : 1);
    if (engine::Text* max = _textExpMax.Get())
        if (max->gameObject().activeSelf() != top) max->gameObject().SetActive(top);
    if (engine::GameObject* icon = _imgReward.Get()) {
        if (icon->activeSelf() == top) icon->SetActive(!top);
        if (!table.CanLevelUp(player.level, player.exp)) {
            engine::tween::KillTarget(*icon);
            icon->transform.localPosition.y = 0;
            icon->transform.localScale = {1, 1, 1};
            _rewardBouncing = false;
        } else if (!engine::tween::IsTweening(*icon)) {
            using engine::tween::Ease;
            using engine::tween::LoopType;
            engine::Vec3 up = icon->transform.localPosition;
            up.y += RewardRise;
            engine::tween::LocalMove(*icon, up, RewardBounceSeconds)
                .Ease(Ease::Linear)
                .Loops(-1, LoopType::Yoyo);
            engine::tween::Scale(*icon, engine::Vec3{0.8f, 1.2f, 1}, RewardBounceSeconds)
                .Ease(Ease::Linear)
                .Loops(-1, LoopType::Yoyo);
            _rewardBouncing = true;
        }
    }
    SetNumber(_textLevel, player.level);
}

namespace {

Global::ShopViews* Shop() {
    return Global::Context::shop().Get();
}

}  // namespace

void HallStatusBar::OnOpenEnergyShop() {
    if (Global::ShopViews* shop = Shop()) shop->ShowEnergyShop();
}

void HallStatusBar::OnOpenDiamondShop() {
    if (Global::ShopViews* shop = Shop()) shop->ShowDiamondShop();
}

void HallStatusBar::OnOpenGoldShop() {
    if (Global::ShopViews* shop = Shop()) shop->ShowGoldShop();
}

void HallStatusBar::OnOpenLevelDetail() {
    if (auto* detail = Global::Context::Of<HallPlayerLevelDetail>().Get()) detail->Show();
}

}  // namespace Game::Logics::Hall
