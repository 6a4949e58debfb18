/*
 * Computes the game's motions from formulas instead of stored frames. Each clip function takes the
 * play position t, from 0 to 1 over one play, and returns a Pose in which it sets just the scale,
 * offset, rotation, alpha or fill it animates. The functions keep no state, so a pose depends on t
 * alone. Shared shapes come from a few helpers: Keys for keyframes, Wave and Swell for motions
 * that end where they began. The table kClips ties each function to its public name and timing,
 * and RegisterGameClips hands that table to the library.
 */
#include "global/GameClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/tween/Ease.h"

namespace Game::Logics::Global {
namespace {

using engine::AnimationClip;
using engine::Pose;
using engine::Vec2;
namespace tween = engine::tween;

using tween::Ease;
using tween::Evaluate;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;

struct Key {
    float t, v;
};

// A value through keyframes, eased in and out between neighbours.
float Keys(float t, std::initializer_list<Key> keys) {
    // The first key is read unconditionally, so the list must not be empty, and its times must
    // rise. Before the first key its value holds.
    const Key* prev = keys.begin();
    if (t <= prev->t) return prev->v;
    for (const Key* k = prev + 1; k != keys.end(); prev = k++) {
        if (t > k->t) continue;
        // Getting here means prev->t < t <= k->t, so the divisor is above zero.
        float u = (t - prev->t) / (k->t - prev->t);
        // Smoothstep: the slope is zero at both keys, so neighbouring segments join without a
        // kink. Halfway from {0, 1} to {0.25, 1.18}, at t = 0.125, u and s are both 0.5 and the
        // result is 1.09.
        float s = u * u * (3 - 2 * u);
        return prev->v + (k->v - prev->v) * s;
    }
    // Past the last key its value holds; a list with a single key also ends here.
    return prev->v;
}

Pose Uniform(float s) {
    Pose p;
    p.scale = {s, s};
    return p;
}

float Wave(float t) {
    return std::sin(kTau * t);
}  // one full wave per play
// Value and slope are both zero at t = 0 and t = 1, so a loop built on this restarts smoothly.
// Swell(0.25) is 0.5 and the peak is at t = 0.5.
float Swell(float t) {
    return 0.5f - 0.5f * std::cos(kTau * t);
}  // 0 -> 1 -> 0

Pose Breathe(float t, float amount) {
    Pose p;
    // Width moves against height at 0.6 of the strength, so the body seems to keep its volume:
    // with amount 0.02 at t = 0.25 the scale is {0.988, 1.02}.
    p.scale = {1 - 0.6f * amount * Wave(t), 1 + amount * Wave(t)};
    return p;
}

// Items and buttons.
Pose Idle(float t) {
    return Breathe(t, 0.02f);
}
Pose ManualSpawn(float t) {
    Pose p;
    // Both axes use the same key times with opposite swings, wide and low at 0.25, then narrow and
    // tall at 0.55. Change the times in both lists together.
    p.scale = {Keys(t, {{0, 1}, {0.25f, 1.18f}, {0.55f, 0.9f}, {0.8f, 1.04f}, {1, 1}}),
               Keys(t, {{0, 1}, {0.25f, 0.82f}, {0.55f, 1.14f}, {0.8f, 0.97f}, {1, 1}})};
    return p;
}
Pose Appear(float t) {
    Pose p = Uniform(Evaluate(Ease::OutBack, t));
    // OutBack overshoots, so the scale passes 1 before settling. Alpha is capped and already full
    // at a third of the play.
    p.alpha = std::min(1.0f, t * 3);
    return p;
}
Pose Visible(float t) {
    return Uniform(1 + 0.02f * Swell(t));
}
Pose Tapped(float t) {
    return Uniform(Keys(t, {{0, 1}, {0.35f, 0.86f}, {0.7f, 1.06f}, {1, 1}}));
}
Pose Fill(float t) {
    Pose p;
    p.fill = t;
    return p;
}

// The full-screen transition: the cover fades and wipes in, then out.
Pose TransitionAppear(float t) {
    Pose p;
    p.alpha = Evaluate(Ease::OutQuad, t);
    p.fill = Evaluate(Ease::InOutCubic, t);
    return p;
}
Pose TransitionDisappear(float t) {
    Pose p;
    // Mirrors TransitionAppear in time: alpha here is 1 - t * t, the appearing curve run
    // backwards. It starts from the fully covered pose in which the other clip ends, so the two
    // join without a jump.
    p.alpha = 1 - Evaluate(Ease::InQuad, t);
    p.fill = 1 - Evaluate(Ease::InOutCubic, t);
    return p;
}

// The selection marker over a mergeable partner.
Pose CanMergeAppear(float t) {
    Pose p = Uniform(0.6f + 0.4f * Evaluate(Ease::OutBack, t));
    p.alpha = std::min(1.0f, t * 2);
    return p;
}
Pose CanMerge(float t) {
    Pose p = Uniform(1 + 0.05f * Swell(t));
    p.alpha = 0.85f + 0.15f * Swell(t);
    return p;
}

// Fog: alpha is the cloud's opacity, fill its coverage (1 full, 0.5 half, 0 clear).
Pose FogLevel(float level, float puff) {
    Pose p = Uniform(puff);
    // Just full fog is opaque. Below that alpha is 0.9 of the level, so half fog has alpha 0.45.
    p.alpha = level >= 1 ? 1 : level * 0.9f;
    p.fill = level;
    return p;
}
Pose SetFullFog(float) {
    // Ignores t, which keeps the fog still for as long as the clip plays.
    return FogLevel(1, 1);
}
Pose SetHalfFog(float) {
    return FogLevel(0.5f, 1);
}
Pose FullFogToHalfFog(float t) {
    float k = Evaluate(Ease::InOutQuad, t);
    // The sine puff is back at scale 1 when the level reaches 0.5, so the last pose matches
    // SetHalfFog and the first pose of HalfFogToClear.
    return FogLevel(1 - 0.5f * k, 1 + 0.08f * std::sin(kPi * t));
}
Pose HalfFogToClear(float t) {
    float k = Evaluate(Ease::InOutQuad, t);
    // The cloud ends a quarter larger, which is not seen because alpha has reached 0 by then.
    return FogLevel(0.5f * (1 - k), 1 + 0.25f * k);
}
Pose FullFogToClear(float t) {
    float k = Evaluate(Ease::InOutQuad, t);
    return FogLevel(1 - k, 1 + 0.25f * k);
}

// The quest marker: icon and pointer.
Pose MergeGoalIconIdle(float t) {
    Pose p = Uniform(1 + 0.015f * Wave(t));
    p.offset.y = 0.04f * Wave(t);
    return p;
}
Pose MergeGoalIconCanBeCompleted(float t) {
    return Uniform(1 + 0.12f * Swell(t));
}
Pose MergeGoalIconComplete(float t) {
    Pose p = Uniform(Keys(t, {{0, 1}, {0.35f, 1.3f}, {1, 1.1f}}));
    // Stays opaque until just after the 1.3 peak at 0.35, then fades while the icon shrinks to
    // 1.1.
    p.alpha = Keys(t, {{0, 1}, {0.4f, 1}, {1, 0}});
    return p;
}
Pose UnlockAreaIdle(float t) {
    Pose p;
    p.alpha = 0.7f + 0.05f * Wave(t);
    return p;
}
Pose IdlePointer(float t) {
    Pose p;
    p.offset.y = 0.06f * Swell(t);
    return p;
}
Pose PointerCanComplete(float t) {
    Pose p = Uniform(1.08f);
    p.offset.y = 0.14f * std::abs(std::sin(kPi * t));
    return p;
}
Pose CompletePointer(float t) {
    Pose p = Uniform(1 + 0.3f * t);
    p.alpha = 1 - t;
    return p;
}

// Cats and their boxes.
Pose CatIdle(float t) {
    return Breathe(t, 0.025f);
}
Pose CatWalk(float t) {
    Pose p;
    // The absolute sine over a full turn gives two hops per play, one for each side of the single
    // sway below.
    p.offset.y = 0.04f * std::abs(std::sin(kTau * t));
    p.rotation = 4 * Wave(t);
    return p;
}
Pose CatPlay(float t) {
    Pose p;
    p.offset.y = 0.12f * std::abs(std::sin(kTau * t));
    p.rotation = 6 * std::sin(2 * kTau * t);
    return p;
}
Pose CatSuccess(float t) {
    Pose p;
    // The jump lasts from t = 0.15 to 0.75; the clamp keeps the cat on the ground before and after
    // it.
    float u = std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f);
    // The parabola 4u(1 - u) peaks at 1 when u = 0.5, so the offset is largest, 0.25, at t = 0.45.
    p.offset.y = 0.25f * 4 * u * (1 - u);
    // Positive values squash and negative ones stretch: a crouch before the jump, a stretch after
    // take-off and a squash on landing. These times follow the 0.15 and 0.75 of the jump, so move
    // them together.
    float squash = Keys(t, {{0, 0}, {0.12f, 1}, {0.2f, -0.4f}, {0.75f, 0}, {0.85f, 0.8f}, {1, 0}});
    p.scale = {1 + 0.12f * squash, 1 - 0.12f * squash};
    return p;
}
Pose CatBoxOpen(float t) {
    Pose p;
    // First part: three swings that grow from 40% to full strength. The sine is back at zero at u
    // = 1, so the second part can start from an unrotated pose without a snap.
    if (t < 0.55f) {
        float u = t / 0.55f;
        p.rotation = 8 * std::sin(3 * kTau * u) * (0.4f + 0.6f * u);
        return p;
    }
    float u = (t - 0.55f) / 0.45f;
    p = Uniform(1 + 0.35f * Evaluate(Ease::OutQuad, u));
    p.alpha = 1 - Evaluate(Ease::InQuad, u);
    return p;
}

// Portraits.
Pose PortraitIdle(float t) {
    return Breathe(t, 0.015f);
}
Pose PortraitSmile(float t) {
    Pose p;
    float k = Keys(t, {{0, 0}, {0.3f, 1}, {0.6f, -0.4f}, {1, 0}});
    p.scale = {1 - 0.04f * k, 1 + 0.08f * k};
    return p;
}

// General looks for content.
Pose Static(float) {
    return Pose{};
}
Pose Hidden(float) {
    Pose p;
    p.alpha = 0;
    return p;
}
Pose FadeIn(float t) {
    Pose p;
    p.alpha = t;
    return p;
}
Pose FadeOut(float t) {
    Pose p;
    p.alpha = 1 - t;
    return p;
}
Pose PopIn(float t) {
    return Appear(t);
}
Pose PopOut(float t) {
    // InBack dips below zero first, so the scale swells past 1 before it shrinks to 0. Alpha stays
    // full until t = 2/3.
    Pose p = Uniform(1 - Evaluate(Ease::InBack, t));
    p.alpha = std::min(1.0f, 3 * (1 - t));
    return p;
}
Pose Pulse(float t) {
    return Uniform(1 + 0.08f * Swell(t));
}
Pose Shake(float t) {
    Pose p;
    // Four swings, damped to nothing by the factor 1 - t.
    p.rotation = 6 * std::sin(4 * kTau * t) * (1 - t);
    return p;
}
Pose Bounce(float t) {
    Pose p;
    p.offset.y = 0.15f * Keys(t, {{0, 0}, {0.4f, 1}, {0.7f, 0}, {0.85f, 0.25f}, {1, 0}});
    return p;
}
Pose Float(float t) {
    Pose p;
    p.offset.y = 0.03f * Wave(t);
    return p;
}

// Names need not match the functions: "animation" plays PortraitIdle, and Appear serves both
// "Appear" and "MergeGoalIconAppear". "Idle" and "idle" are separate entries, so case matters.
constexpr std::array kClips = {
    NamedClip{"Idle", {2.0f, Idle}},
    NamedClip{"ManualSpawn", {0.4f, ManualSpawn}},
    NamedClip{"Appear", {0.35f, Appear}},
    NamedClip{"Visible", {1.2f, Visible}},
    NamedClip{"Tapped", {0.25f, Tapped}},
    NamedClip{"Fill", {1.0f, Fill}},
    NamedClip{"TransitionAppear", {0.45f, TransitionAppear}},
    NamedClip{"TransitionDisappear", {0.45f, TransitionDisappear}},
    NamedClip{"CanMergeAppear", {0.25f, CanMergeAppear}},
    NamedClip{"CanMerge", {0.8f, CanMerge}},
    NamedClip{"SetFullFog", {0.1f, SetFullFog}},
    NamedClip{"SetHalfFog", {0.1f, SetHalfFog}},
    NamedClip{"TransitionFullFogToHalfFog", {0.5f, FullFogToHalfFog}},
    NamedClip{"TransitionHalfFogToClear", {0.5f, HalfFogToClear}},
    NamedClip{"TransitionFullFogToClear", {0.6f, FullFogToClear}},
    NamedClip{"MergeGoalIconAppear", {0.4f, Appear}},
    NamedClip{"MergeGoalIconIdle", {1.6f, MergeGoalIconIdle}},
    NamedClip{"MergeGoalIconCanBeCompleted", {0.8f, MergeGoalIconCanBeCompleted}},
    NamedClip{"MergeGoalIconComplete", {0.5f, MergeGoalIconComplete}},
    NamedClip{"UnlockAreaIdle", {2.0f, UnlockAreaIdle}},
    NamedClip{"IdlePointer", {1.2f, IdlePointer}},
    NamedClip{"PointerCanComplete", {0.6f, PointerCanComplete}},
    NamedClip{"CompletePointer", {0.4f, CompletePointer}},
    NamedClip{"idle", {2.4f, CatIdle}},
    NamedClip{"walk", {0.6f, CatWalk}},
    NamedClip{"play", {1.0f, CatPlay}},
    NamedClip{"success", {1.0f, CatSuccess}},
    NamedClip{"transition_middle_to3", {0.9f, CatBoxOpen}},
    NamedClip{"animation", {2.4f, PortraitIdle}},
    NamedClip{"animation2", {0.8f, PortraitSmile}},
    NamedClip{"Static", {1.0f, Static}},
    NamedClip{"Hidden", {0.1f, Hidden}},
    NamedClip{"FadeIn", {0.5f, FadeIn}},
    NamedClip{"FadeOut", {0.5f, FadeOut}},
    NamedClip{"PopIn", {0.4f, PopIn}},
    NamedClip{"PopOut", {0.3f, PopOut}},
    NamedClip{"Pulse", {1.0f, Pulse}},
    NamedClip{"Shake", {0.5f, Shake}},
    NamedClip{"Bounce", {0.6f, Bounce}},
    NamedClip{"Float", {2.0f, Float}},
};

}  // namespace

// The span points into a constant with static lifetime, so callers may keep it.
std::span<const NamedClip> GameClips() {
    return kClips;
}

void RegisterGameClips(engine::AnimationLibrary& library) {
    for (const NamedClip& c : GameClips())
        library.Register(std::string(c.name), c.clip);
}

}  // namespace Game::Logics::Global
