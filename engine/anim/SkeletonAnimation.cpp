/*
 * Plays named clips on numbered tracks and turns them into one pose for the object. SetAnimation
 * and AddAnimation put entries on a track; Advance moves each current entry forward, reports its
 * completions, promotes the next queued entry, then has Evaluate fold the tracks into _pose.
 * ApplyPose lays that pose over the transform and RestorePose takes it off again. Callbacks may
 * change tracks and listeners while they run, so _dispatching delays the recycling of entries and
 * the erasing of listeners until the step is over.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {
namespace {

// Frame times are summed in float steps; this close to an end counts as reaching it.
constexpr float kEpsilon = 1e-5f;

AnimationSystem& System() {
    return Engine::Current().Service<AnimationSystem>();
}

}  // namespace

bool SkeletonAnimation::ValidTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    log::Warning("SkeletonAnimation on " + gameObject().Path() + ": track " +
                 std::to_string(track) + " is out of range 0.." + std::to_string(kMaxTracks - 1));
    return false;
}

std::unique_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view name,
                                                         bool loop) {
    if (!ValidTrack(track)) return nullptr;
    _changed = true;
    const AnimationClip* clip = System().library().Find(name);
    if (!clip) {
        // insert reports whether the name is new, so a missing animation is logged once per
        // component, not on each attempt.
        if (_warned.insert(std::string(name)).second)
            log::Warning("SkeletonAnimation on " + gameObject().Path() + ": no animation named \"" +
                         std::string(name) + "\"");
        return nullptr;
    }
    std::unique_ptr<TrackEntry> e = System().TakeSpareEntry();
    if (e)
        e->Reuse();
    else
        e = std::make_unique<TrackEntry>();
    e->name.assign(name);
    e->track = track;
    e->loop = loop;
    e->duration = clip->duration;
    e->clip = clip;
    e->setFrame = Engine::Current().frameCount();
    // Tracks are created on demand: the first use of track 2 makes slots 0 to 2. Callers can index
    // _tracks[track] once they hold an entry.
    if (_tracks.size() <= static_cast<std::size_t>(track)) _tracks.resize(track + 1);
    return e;
}

// Takes an entry off its track. During a dispatch it is parked in _retired, which Advance empties
// once no callback is running.
void SkeletonAnimation::Retire(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    if (_dispatching > 0)
        _retired.push_back(std::move(entry));  // its callback may be running
    else
        Recycle(std::move(entry));
}

void SkeletonAnimation::Recycle(std::unique_ptr<TrackEntry> entry) {
    entry->Retire();
    // Without a current engine or an animation system there is no spare list to return to, and the
    // entry is simply destroyed here.
    if (!Engine::HasCurrent()) return;
    if (auto* s = Engine::Current().FindService<AnimationSystem>())
        s->KeepSpareEntry(std::move(entry));
}

Ref<TrackEntry> SkeletonAnimation::PlayOrStart(std::string_view name, bool loop) {
    if (ready()) return SetAnimation(0, name, loop);
    // Not ready yet, so the request is stored for Awake to play on track 0. A later call before
    // then replaces it, and the caller gets an empty reference.
    startingAnimation = std::string(name);
    startingLoop = loop;
    return {};
}

Ref<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return {};
    Track& t = _tracks[track];
    // The new entry takes over at once, and everything that was queued on the track is dropped
    // with the old one.
    Retire(std::move(t.current));
    for (auto& q : t.queue)
        Retire(std::move(q));
    t.queue.clear();
    t.current = std::move(e);
    return Ref<TrackEntry>(t.current.get());
}

Ref<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop,
                                                float delay) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return {};
    Track& t = _tracks[track];
    // The delay counts from the entry this one will follow: the last queued, or the current one
    // when the queue is empty.
    TrackEntry* previous = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!previous) {
        e->delay = delay > 0 ? delay : 0;
        // Starting below zero makes the track clock count up to the start: a delay of 0.5 begins
        // at -0.5, and Evaluate skips the entry until it reaches 0.
        e->trackTime = -e->delay;  // waits on the empty track
        t.current = std::move(e);
        return Ref<TrackEntry>(t.current.get());
    }
    // A positive delay is used as it is; zero or less is relative to the end of the previous clip.
    // After a 2 second clip, 0 starts the new one at 2 and -0.5 at 1.5; -3 would give -1 and is
    // raised to 0.
    e->delay = delay > 0 ? delay : previous->duration + delay;
    if (e->delay < 0) e->delay = 0;
    t.queue.push_back(std::move(e));
    return Ref<TrackEntry>(t.queue.back().get());
}

Ref<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return {};
    return Ref<TrackEntry>(_tracks[track].current.get());
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return;
    _changed = true;
    Track& t = _tracks[track];
    Retire(std::move(t.current));
    for (auto& q : t.queue)
        Retire(std::move(q));
    t.queue.clear();
    // Taken at once, so the pose no longer shows the cleared track before the next Advance.
    _pose = Evaluate();
}

void SkeletonAnimation::ClearTracks() {
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return System().library().Find(name) != nullptr;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    const AnimationClip* clip = System().library().Find(name);
    return clip ? clip->duration : 0;
}

int SkeletonAnimation::AddCompleteListener(std::function<void(TrackEntry&)> listener) {
    int id = _nextListener++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

void SkeletonAnimation::RemoveCompleteListener(int id) {
    // Only the function is emptied here. Erasing the slot during a dispatch would shift the
    // indices NotifyComplete is walking, so Advance erases empty slots afterwards.
    for (auto& l : _listeners)
        if (l.id == id) l.fn = nullptr;
    if (_dispatching == 0) std::erase_if(_listeners, [](auto& l) { return !l.fn; });
}

void SkeletonAnimation::NotifyComplete(TrackEntry& entry) {
    ++_dispatching;
    Ref<TrackEntry> alive(&entry);
    try {
        if (entry.onComplete) entry.onComplete(entry);
        // Walks by index and rereads the size, since a callback may add listeners and reallocate
        // the vector. One added during the loop is also called for this completion.
        for (std::size_t i = 0; i < _listeners.size() && alive; ++i)
            if (_listeners[i].fn) {
                auto fn = _listeners[i].fn;  // a listener may remove itself
                fn(entry);
            }
    } catch (const std::exception& e) {
        // An exception skips the remaining listeners for this completion but still reaches the
        // decrement below, without which retired entries would never be recycled.
        log::Exception(e);
    }
    --_dispatching;
}

// Moves one track by `dt`: advances the clock, fires a completion for each end passed, then
// promotes at most one queued entry.
void SkeletonAnimation::AdvanceTrack(Track& t, float dt) {
    TrackEntry* e = t.current.get();
    if (!e) return;
    Ref<TrackEntry> alive(e);
    if (e->setFrame == Engine::Current().frameCount()) return;  // set this frame: starts next

    float previous = e->trackTime;
    e->trackTime += dt * e->timeScale;
    float d = e->duration;
    if (d > 0 && e->trackTime >= 0) {
        int ends = 0;
        if (e->loop) {
            // Counts whole loops before and after the step: for a 2 second clip, going from 3.9 to
            // 4.1 gives 1 and 2, so one end. Both sides add the same kEpsilon, so an end reached
            // slightly early isn't counted again next frame. The max keeps a delayed entry's
            // negative time from counting as a loop.
            float before = std::floor((std::max(previous, 0.0f) + kEpsilon) / d);
            float after = std::floor((e->trackTime + kEpsilon) / d);
            // A huge step over a very short loop reports at most 16 completions.
            ends = static_cast<int>(std::min(after - before, 16.0f));
        } else if (previous < d - kEpsilon && e->trackTime >= d - kEpsilon) {
            ends = 1;
        }
        // Stops as soon as a callback replaces or clears this entry, so a finished animation
        // reports nothing more.
        for (int i = 0; i < ends && alive && t.current.get() == e; ++i)
            NotifyComplete(*e);
    }
    if (!alive || t.current.get() != e || t.queue.empty()) return;

    TrackEntry& next = *t.queue.front();
    if (e->trackTime + kEpsilon < next.delay) return;
    // Time past the switch point goes to the next entry: a clock at 2.1 with a delay of 2 starts
    // it at 0.1, so chained clips don't drift with the frame rate.
    float carry = e->trackTime - next.delay;
    auto owned = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    Retire(std::move(t.current));
    t.current = std::move(owned);
    t.current->trackTime = carry > 0 ? carry : 0;
}

// A finished entry with another still queued isn't settled, because its clock must keep running to
// reach the next one's delay.
bool SkeletonAnimation::Settled() const {
    for (const Track& t : _tracks)
        if (t.current && !(t.current->IsComplete() && t.queue.empty())) return false;
    return true;
}

void SkeletonAnimation::Advance(float dt, float unscaledDt) {
    // Every track has played out (or is empty) and the pose of that was taken: it holds, so
    // there is nothing to advance or evaluate (a map full of resting looks costs little).
    if (!_changed && Settled()) return;
    _changed = false;
    float step = (unscaledTime ? unscaledDt : dt) * timeScale;
    // Held for the whole step, not just for each callback, so entries retired by AdvanceTrack are
    // also parked until every track is done.
    ++_dispatching;
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        AdvanceTrack(_tracks[i], step);
    --_dispatching;
    if (_dispatching == 0) {
        for (auto& e : _retired)
            Recycle(std::move(e));
        _retired.clear();
        std::erase_if(_listeners, [](auto& l) { return !l.fn; });
    }
    _pose = Evaluate();
}

Pose SkeletonAnimation::Evaluate() const {
    Pose pose;
    for (const Track& t : _tracks) {
        const TrackEntry* e = t.current.get();
        // An entry still waiting out its delay contributes nothing.
        if (!e || !e->clip || !e->clip->evaluate || e->trackTime < 0) continue;
        // A clip without a length is shown at its end, u = 1.
        float u = e->duration > 0 ? e->AnimationTime() / e->duration : 1;
        pose = pose.Then(e->clip->evaluate(u));
    }
    const RectData& r = gameObject().rect;
    // Clips give offsets as fractions of the rect, so 0.5 on an object 200 wide becomes 100.
    pose.offset = {pose.offset.x * r.size.x, pose.offset.y * r.size.y};
    return pose;
}

void SkeletonAnimation::ApplyPose() {
    // Takes off the previous pose first, so poses never pile up on each other and _rest is read
    // from the object's own values.
    RestorePose();
    if (!applyToTransform) return;
    // A pose that moves nothing (a look at rest) leaves the game's own transform alone, so
    // neither this nor the next frame's restore touches it.
    if (_pose.offset.x == 0 && _pose.offset.y == 0 && _pose.scale.x == 1 && _pose.scale.y == 1 &&
        _pose.rotation == 0)
        return;
    Transform& tr = gameObject().transform;
    _rest = tr;
    tr.localPosition = _rest.localPosition + Vec3{_pose.offset.x, _pose.offset.y, 0};
    tr.localScale = {_rest.localScale.x * _pose.scale.x, _rest.localScale.y * _pose.scale.y,
                     _rest.localScale.z};
    tr.localRotation = _rest.localRotation + _pose.rotation;
    // Remembers exactly what was written, so RestorePose can tell values the game has changed
    // since.
    _posedTransform = tr;
    _posed = true;
}

void SkeletonAnimation::RestorePose() {
    if (!_posed) return;
    _posed = false;
    // A value changed since the pose went on was set by the game: it is the new own value.
    Transform& tr = gameObject().transform;
    // Position, scale and rotation are checked separately: if the game moved the object, the new
    // position stays while the other two return to their rest values.
    if (tr.localPosition == _posedTransform.localPosition) tr.localPosition = _rest.localPosition;
    if (tr.localScale == _posedTransform.localScale) tr.localScale = _rest.localScale;
    if (tr.localRotation == _posedTransform.localRotation) tr.localRotation = _rest.localRotation;
}

void SkeletonAnimation::Awake() {
    _awake = true;
    if (_skin.empty() && !initialSkinName.empty()) _skin = initialSkinName;
    // An animation already on track 0 wins over the starting one.
    if (!startingAnimation.empty() && !GetCurrent(0))
        SetAnimation(0, startingAnimation, startingLoop);
    _pose = Evaluate();
}

void SkeletonAnimation::OnEnable() {
    System().Add(*this);
}

void SkeletonAnimation::OnDisable() {
    // Once removed from the system the object is no longer stepped, so the pose has to come off
    // here or it would stay in the transform.
    RestorePose();
    if (auto* s = Engine::Current().FindService<AnimationSystem>()) s->Remove(*this);
}

void SkeletonAnimation::OnDestroy() {
    RestorePose();
    _retired.clear();
}

}  // namespace engine
