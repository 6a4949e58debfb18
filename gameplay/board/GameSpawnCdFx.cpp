#include "gameplay/board/GameSpawnCdFx.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardLook.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
namespace {

constexpr float RingThickness = 9;
constexpr engine::Vec2 LabelSize{74, 28};
// The time left stands on the ring's upper edge: the level badge keeps the lower right corner.
constexpr engine::Vec2 LabelAt{0, 38};

// The seconds carried by SystemEnterForeground (a float; a double is accepted too).
float SecondsOf(const std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // payload or one of another type counts as 0 seconds.
    if (const float* f = std::any_cast<float>(&payload)) return *f;
    if (const double* d = std::any_cast<double>(&payload)) return static_cast<float>(*d);
    return 0;
}

}  // namespace

GameSpawnCdFx& GameSpawnCdFx::Create(engine::GameObject& item) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::GameObject& o = item.AddChild("SpawnCdFx");
    // Stays inactive while it is assembled, so that Awake does not run before the references below
    // are filled in.
    o.SetActive(false);
    o.rect.size = {BoardLook::ItemSize, BoardLook::ItemSize};

    // A dim disk behind the ring keeps the item readable but plainly "not yet".
    auto& disk = o.AddComponent<engine::Image>();
    disk.Circle();
    disk.color = {0, 0, 0, 0.28f};
    disk.raycastTarget = false;
    engine::GameObject& track = engine::ui::Element(o, "Track", o.rect.size);
    auto& trackRing = track.AddComponent<engine::Image>().Ring(RingThickness);
    trackRing.color = {1, 1, 1, 0.55f};
    trackRing.raycastTarget = false;
    engine::GameObject& arc = engine::ui::Element(o, "Fill", o.rect.size);
    auto& fill = arc.AddComponent<engine::Image>().Ring(RingThickness);
    fill.color = theme.palette.warn;
    fill.shape.fillMethod = engine::FillMethod::Radial360;
    fill.shape.fillAmount = 0;
    fill.raycastTarget = false;

    engine::Image& pill = engine::ui::Panel(o, "LabelBack", LabelSize, LabelAt,
                                            theme.palette.textDark, LabelSize.y / 2);
    pill.color.a = 0.85f;
    pill.raycastTarget = false;
    engine::Text& text =
        engine::ui::Label(pill.gameObject(), "Time", "", 20, theme.palette.textLight, LabelSize);
    text.bold = true;
    text.wrap = false;
    text.raycastTarget = false;

    auto& skeleton = o.AddComponent<engine::SkeletonAnimation>();
    skeleton.applyToTransform = false;
    auto& ring = o.AddComponent<GameSpawnCdFx>();
    ring._skeletonGraphic = &skeleton;
    ring._fill = &fill;
    ring._text = &text;
    o.SetSiblingIndex(SiblingIndex);
    // Wakes now (when the item is on screen) so that it hears the return from the background.
    o.SetActive(true);
    o.SetActive(false);
    return ring;
}

void GameSpawnCdFx::Awake() {
    ListenEvent(ZRKit::GameEvent::SystemEnterForeground, [this](const std::any& payload) {
        // Without this guard the event would bring back a stopped ring: _to outlives Stop, so
        // RunFrom would start the old countdown again.
        if (!_tween.IsActive() || !gameObject().activeSelf()) return;
        // With 40 of 150 seconds passed, 60 seconds away continue the ring at 100. After 120 away
        // the sum is 160, past the end, and RunFrom completes the countdown at once.
        RunFrom(currentTime + SecondsOf(payload));
    });
}

void GameSpawnCdFx::Update() {
    if (!_tween.IsActive()) return;
    const double now = ZRKit::Utils::GetNowSeconds();
    if (now < _clockStart) {
        // The clock was set back before the countdown began: it begins now, as the item's
        // stored start does (TimeRule), and never shows more than its length.
        _clockStart = now;
        RunFrom(0);
        return;
    }
    const double onClock = now - _clockStart;
    if (std::abs(onClock - currentTime) > ClockJumpSeconds) RunFrom(static_cast<float>(onClock));
}

void GameSpawnCdFx::OnDestroy() {
    _tween.Kill();
    ZRBehavior::OnDestroy();
}

void GameSpawnCdFx::Init(float from, float to) {
    _to = to;
    // Starting at 40 seconds when the clock reads 1000 stores 960, so at 1010 Update expects 50.
    // RunFrom leaves this value alone, which lets Update compare against the original start after
    // any restart.
    _clockStart = ZRKit::Utils::GetNowSeconds() - from;
    RunFrom(from);
}

void GameSpawnCdFx::RunFrom(float from) {
    const float to = _to;
    // Must come before the tween is made, whose duration is this same difference. Stop goes first,
    // since after Complete it would kill a countdown that the action had just started.
    if (to - from <= 0) {
        Stop();
        Complete();
        return;
    }
    _tween.Kill();
    currentTime = from;
    // No label second is negative here, so -1 forces the next Show to write the text even if the
    // second is unchanged.
    _shownSecond = -1;
    gameObject().SetActive(true);
    Show(from);
    // The tween's callbacks hold a Ref instead of a plain pointer, so a step that arrives after
    // the ring is gone finds null and does nothing.
    engine::Ref<GameSpawnCdFx> self(this);
    // The duration equals the distance covered, so with linear easing the value is the elapsed
    // seconds: 40 to 150 takes 110 seconds.
    _tween = engine::tween::Value(from, to, to - from,
                                  [self](float value) {
                                      if (GameSpawnCdFx* ring = self.Get()) {
                                          ring->currentTime = value;
                                          ring->Show(value);
                                      }
                                  })
                 .Ease(engine::tween::Ease::Linear)
                 .Link(gameObject())
                 .OnComplete([self] {
                     if (GameSpawnCdFx* ring = self.Get()) {
                         ring->Stop();
                         ring->Complete();
                     }
                 });
}

void GameSpawnCdFx::Stop() {
    _tween.Kill();
    currentTime = 0;
    gameObject().SetActive(false);
}

bool GameSpawnCdFx::running() const {
    return gameObject().activeSelf();
}

void GameSpawnCdFx::Complete() {
    // The action may start the next countdown or destroy the item: run a copy.
    if (auto action = onCompleted) action();
}

void GameSpawnCdFx::Show(float value) {
    // The elapsed share, 0.4 for 60 of 150 seconds. A total of 0 counts as full, which avoids a
    // division by zero.
    float k = _to > 0 ? value / _to : 1;
    // The track stays frozen; it is moved by hand to the countdown's point.
    if (engine::SkeletonAnimation* sg = _skeletonGraphic.Get(); sg && sg->ready()) {
        auto entry = sg->GetCurrent(0);
        if (!entry || entry->name != AnimCountdown)
            entry = sg->SetAnimation(0, AnimCountdown, false);
        if (entry) {
            // A time scale of 0 keeps the animation from advancing by itself, so the position set
            // next holds until the following Show.
            entry->timeScale = 0;
            entry->trackTime = k * sg->AnimationDuration(AnimCountdown);
        }
    }
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(k);
    // Rounding up keeps 0 off the label until the end: 109.8 seconds left read as 110. The text is
    // then rewritten when this number changes, not on each tween step.
    int second = static_cast<int>(std::ceil(_to - value));
    if (second != _shownSecond) {
        _shownSecond = second;
        if (engine::Text* text = _text.Get()) text->text = Label(static_cast<float>(second));
    }
}

std::string GameSpawnCdFx::Label(float secondsLeft) {
    return ZRKit::Utils::FormatTime(secondsLeft, secondsLeft >= 3600 ? "hh:mm:ss" : "mm:ss");
}

}  // namespace Game::Logics::Gameplay
