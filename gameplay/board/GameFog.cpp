/*
 * Keeps the fog's state as an animation name in the skeleton's startingAnimation: Play writes it,
 * and RefreshLook turns it into a cover colour. Unlock starts a transition; when that ends, the
 * skeleton's complete listener settles the fog into half fog or destroys it, then runs
 * onUnlockCompleted once.
 */
#include "gameplay/board/GameFog.h"

#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

constexpr const char* Animations[] = {
    GameFog::AnimSetFullFog, GameFog::AnimSetHalfFog, GameFog::AnimTransitionFullFogToHalfFog,
    GameFog::AnimTransitionHalfFogToClear, GameFog::AnimTransitionFullFogToClear};
constexpr float HalfFogAlpha = 0.42f;  // of the theme's fog colour: the grey item shows through

}  // namespace

engine::SkeletonAnimation* GameFog::Skeleton() const {
    return gameObject().GetComponent<engine::SkeletonAnimation>();
}

void GameFog::Awake() {
    if (auto* s = Skeleton()) {
        // A starting animation that is already set is kept; only an empty one becomes full fog.
        if (s->startingAnimation.empty()) s->startingAnimation = AnimSetFullFog;
        _listener =
            s->AddCompleteListener([this](engine::TrackEntry& e) { OnAnimationEnded(e.name); });
    }
    RefreshLook();
}

void GameFog::OnDestroy() {
    if (auto* s = Skeleton()) s->RemoveCompleteListener(_listener);
    GameBlockItem::OnDestroy();
}

bool GameFog::IsFullFog() const {
    auto* s = Skeleton();
    return s && s->startingAnimation == AnimSetFullFog;
}

// _isClear is set when the clearing animation starts, not when it ends, so a further call
// meanwhile does nothing. During the full-to-half transition startingAnimation has already
// changed, so a call then counts as coming from half fog and goes on to clear.
void GameFog::Unlock() {
    if (_isClear) return;
    if (IsFullFog()) {
        _isClear = _unlockAll;
        Play(_unlockAll ? AnimTransitionFullFogToClear : AnimTransitionFullFogToHalfFog);
    } else {
        _isClear = true;
        Play(AnimTransitionHalfFogToClear);
    }
}

void GameFog::Play(const char* animName) {
    auto* s = Skeleton();
    if (!s) return;
    s->startingAnimation = animName;
    if (s->ready()) s->SetAnimation(0, animName, false);
    RefreshLook();
}

void GameFog::OnAnimationEnded(const std::string& name) {
    if (_isClear) {
        Destroy();
    } else if (name == AnimTransitionFullFogToHalfFog) {
        Play(AnimSetHalfFog);
    } else {
        // The end of a resting pose is no unlock step, so the callback stays in place for the next
        // one.
        return;
    }
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    if (auto done = std::move(onUnlockCompleted)) {
        onUnlockCompleted = nullptr;
        done();
    }
}

GameFogItemDbo GameFog::BuildDbo() const {
    GameFogItemDbo d;
    BuildDbo(d);
    return d;
}

void GameFog::BuildDbo(GameFogItemDbo& d) const {
    auto* s = Skeleton();
    auto current = s ? s->GetCurrent(0) : engine::Ref<engine::TrackEntry>();
    // Assigned from the name itself (no temporary string), so a kept record reuses its text.
    if (current)
        d.fogStatus = current->name;
    else if (s)
        d.fogStatus = s->startingAnimation;
    else
        d.fogStatus = AnimSetFullFog;
    d.isUnlockAll = _unlockAll;
}

void GameFog::FromDbo(const GameFogItemDbo& dbo) {
    _unlockAll = dbo.isUnlockAll;
    // The saved animation plays again, so a fog saved in the middle of a transition finishes
    // it (a clearing one then removes itself).
    std::string_view status = dbo.fogStatus;
    // A name that matches none of the five falls back to full fog.
    const char* anim = AnimSetFullFog;
    for (const char* known : Animations)
        if (status == known) anim = known;
    // Restored before playing, because the listener removes the fog at the animation's end only
    // while this is set.
    _isClear = status == AnimTransitionHalfFogToClear || status == AnimTransitionFullFogToClear;
    Play(anim);
}

bool GameFog::IsKnownStatus(std::string_view status) {
    for (const char* known : Animations)
        if (status == known) return true;
    return false;
}

void GameFog::RefreshLook() {
    auto* cover = _cover.Get();
    if (!cover) return;
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::Color fog = theme.palette.fog;
    auto* s = Skeleton();
    std::string_view state = s ? std::string_view(s->startingAnimation) : AnimSetFullFog;
    float target = fog.a;
    float seconds = 0;
    if (state == AnimSetHalfFog || state == AnimTransitionFullFogToHalfFog) {
        // With a theme alpha of 0.5, half fog ends at 0.5 * 0.42 = 0.21.
        target = fog.a * HalfFogAlpha;
        seconds = state == AnimTransitionFullFogToHalfFog ? 0.5f : 0;
    } else if (state == AnimTransitionHalfFogToClear || state == AnimTransitionFullFogToClear) {
        target = 0;
        seconds = s ? s->AnimationDuration(state) : 0.5f;
    }
    if (auto* flake = _flake.Get()) flake->SetActive(state == AnimSetFullFog);
    // A fade still running from the previous state would go on changing the alpha set below.
    engine::tween::KillTarget(*cover);
    if (seconds <= 0)
        cover->color = {fog.r, fog.g, fog.b, target};
    else
        engine::tween::Fade(*cover, target, seconds);
}

}  // namespace Game::Logics::Gameplay
