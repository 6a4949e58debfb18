// A sequence: tweens, intervals and callbacks laid out on one timeline and played as one tween
// (with its own delay, loops, id and callbacks; its easing defaults to Linear). A tween added to
// a sequence leaves the runner and is played by the sequence; add it in the frame it was made,
// with its settings done. A sequence is built before it starts playing (the next frame).
//
//   auto seq = tween::NewSequence();
//   seq.Append(tween::Scale(icon, 1.2f, 0.2f))
//      .Join(tween::Fade(image, 1.0f, 0.2f))
//      .AppendInterval(1.0f)
//      .AppendCallback([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {

class SequenceNode final : public TweenNode {
  public:
    SequenceNode();

    // Places `child` at `at` seconds on the timeline.
    void Place(std::unique_ptr<TweenNode> child, double at);
    double lastStart() const { return _lastStart; }
    bool Animates(const Tracked& object) const override;

  protected:
    void Apply(float k) override;
    void OnLoopChange(long long from, long long to) override;
    void RewindValues() override;

  private:
    struct Entry {
        std::unique_ptr<TweenNode> node;
        double start = 0;
    };
    void PlaceChildren(double position);

    std::vector<Entry> _entries;
    double _lastStart = 0;
    double _position = 0;
};

class Sequence : public TweenSettings<Sequence> {
  public:
    using TweenSettings<Sequence>::TweenSettings;

    // Adds `t` at the end of the timeline.
    Sequence& Append(const TweenHandle& t);
    // Adds `t` at the start time of the element added last, so both play together.
    Sequence& Join(const TweenHandle& t);
    // Adds `t` at `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const TweenHandle& t);
    // Adds a wait of `seconds` at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // Adds a call at the end of the timeline.
    Sequence& AppendCallback(std::function<void()> f);
    // Adds a call at `seconds` from the start of the timeline.
    Sequence& InsertCallback(float seconds, std::function<void()> f);

  private:
    SequenceNode* sequence() const { return static_cast<SequenceNode*>(node()); }
    SequenceNode* Editable() const;  // null (logged) once the sequence plays
    Sequence& Add(const TweenHandle& t, double at);
};

}  // namespace engine::tween
