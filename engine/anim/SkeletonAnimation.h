// The skeletal animation stand-in: named procedural animations played on tracks, with looping,
// queues, time scale, skins, tint and completion notifications. Each frame (Animate phase) the
// tracks advance and their combined pose is applied to the owner's transform on top of its own
// values, which come back before the next frame's input and updates, so game code and tweens
// always see and set the object's own transform. Renderers read pose() (alpha, fill) and
// color().
//
//   auto& anim = item.AddComponent<SkeletonAnimation>();
//   anim.startingAnimation = "Idle";
//   anim.startingLoop = true;
//   anim.SetSkin("3");                               // item level 3
//   anim.SetAnimation(0, "ManualSpawn", false);
//   anim.AddAnimation(0, "Idle", true);              // after ManualSpawn ends
//   anim.AddCompleteListener([](TrackEntry& e) { ... e.name ... });
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Pose.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class SkeletonAnimation : public Component {
  public:
    static constexpr int kMaxTracks = 8;

    // Settings, read when the component wakes.
    std::string startingAnimation;  // played on track 0 on waking (empty: none)
    bool startingLoop = false;
    std::string initialSkinName;  // skin applied on waking ("1", "2", ...; empty: none)
    // Settings read every frame.
    float timeScale = 1;           // multiplies every track's speed
    bool unscaledTime = false;     // advance with unscaled frame time
    bool applyToTransform = true;  // apply the pose to the owner's transform

    // Whether the animation state exists (the component has woken). Before that, set
    // startingAnimation instead of playing.
    bool ready() const { return _awake; }

    // Replaces what plays on `track` (0..7) with `name`. Unknown name: logs a warning and
    // leaves the track alone (returns an empty handle).
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Plays `name` on track 0 now when ready; before that, makes it the starting animation
    // (returns an empty handle then).
    Ref<TrackEntry> PlayOrStart(std::string_view name, bool loop);
    // Queues `name` on `track` after what is there: `delay` > 0 starts it that many seconds after
    // the previous entry started; `delay` <= 0 when the previous one ends, plus `delay`.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // The entry playing on `track`, or empty.
    Ref<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    bool HasAnimation(std::string_view name) const;
    // Seconds of one play of `name` (0 when unknown).
    float AnimationDuration(std::string_view name) const;

    void SetSkin(std::string_view skin) { _skin = skin; }
    const std::string& skin() const { return _skin; }
    // Tint multiplied into everything drawn for this object (default white).
    void SetColor(Color color) { _color = color; }
    const Color& color() const { return _color; }

    // The combined pose of every track (offset in canvas units), as applied this frame.
    const Pose& pose() const { return _pose; }

    // Calls `listener` whenever an animation of any track reaches its end (each loop when
    // looping), after the entry's own onComplete. Returns an id for RemoveCompleteListener.
    int AddCompleteListener(std::function<void(TrackEntry&)> listener);
    void RemoveCompleteListener(int id);

    // Called by the AnimationSystem once a frame.
    void Advance(float dt, float unscaledDt);
    void ApplyPose();
    void RestorePose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    struct Listener {
        int id;
        std::function<void(TrackEntry&)> fn;
    };

    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    bool ValidTrack(int track) const;
    void Retire(std::unique_ptr<TrackEntry> entry);
    // Ends a replaced entry and gives it to the AnimationSystem's spares.
    void Recycle(std::unique_ptr<TrackEntry> entry);
    void AdvanceTrack(Track& track, float dt);
    void NotifyComplete(TrackEntry& entry);
    Pose Evaluate() const;
    // Every track is empty or holds a finished, non-looping entry with nothing queued.
    bool Settled() const;

    std::vector<Track> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _retired;  // replaced while a callback may run
    std::vector<Listener> _listeners;
    int _nextListener = 1;
    int _dispatching = 0;
    std::set<std::string, std::less<>> _warned;
    std::string _skin;
    Color _color;
    Pose _pose;
    bool _awake = false;
    bool _changed = true;  // an entry was set, queued or cleared since the last Advance

    // The transform as the game set it, and as posed by the last ApplyPose.
    bool _posed = false;
    Transform _rest, _posedTransform;
};

}  // namespace engine
