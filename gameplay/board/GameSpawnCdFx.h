// The countdown ring over an item (a cooldown, an opening, a duplicate's time limit): a ring
// that fills clockwise from 12 o'clock as the countdown runs, with the time left as "mm:ss"
// below it. Active exactly while a countdown runs. The fill follows the frozen "Fill" track of
// its skeletal animation, which a linear value tween moves by hand; time spent in the
// background (SystemEnterForeground) counts, and the ring keeps to the game clock: when the
// clock jumps (the date is changed, the network time arrives, the window stalled) it shows at
// once what a restart would show.
//
//   GameSpawnCdFx& ring = GameSpawnCdFx::Create(item.gameObject());
//   ring.onCompleted = [] { ... };   // install before Init: an expired countdown ends at once
//   ring.Init(40, 150);              // 40 of 150 seconds have passed
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameSpawnCdFx : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimCountdown = "Fill";
    // Where the ring stands among the item's children: above everything else.
    static constexpr int SiblingIndex = 101;
    // How far (seconds) the ring may drift from the game clock before it follows the clock.
    static constexpr float ClockJumpSeconds = 1.0f;

    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;
    engine::Ref<engine::Image> _fill;   // the filling arc
    engine::Ref<engine::Text> _text;    // the time left
    std::function<void()> onCompleted;  // run when the countdown ends
    float currentTime = 0;              // seconds elapsed
    float _to = 0;                      // seconds of the whole countdown
    engine::tween::Tween _tween;

    // Builds the ring (hidden) as a child of `item`, above the item's other children.
    static GameSpawnCdFx& Create(engine::GameObject& item);

    // Starts a countdown of `to` seconds of which `from` have passed, replacing any running
    // one. An expired countdown (to - from <= 0) stops the ring and completes at once.
    void Init(float from, float to);
    // Ends the countdown without completing it and hides the ring.
    void Stop();
    // A countdown runs (the ring shows).
    bool running() const;
    // Seconds left of the running countdown (0 when none).
    float remaining() const { return running() ? _to - currentTime : 0; }
    // What the label shows for `secondsLeft`: "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string Label(float secondsLeft);

    void Awake() override;
    // Follows a jump of the game clock.
    void Update() override;
    void OnDestroy() override;

  private:
    // Runs the countdown on from `from` seconds (completing when nothing is left), keeping the
    // point of the game clock at which it began.
    void RunFrom(float from);
    void Show(float value);
    void Complete();
    int _shownSecond = -1;
    double _clockStart = 0;  // game-clock seconds at which the countdown stood at 0
};

}  // namespace Game::Logics::Gameplay
