/*
 * Builds a timeline out of child tweens and plays it by moving one playhead over them. The
 * Sequence methods edit the SequenceNode behind the handle, and each addition ends in Place, which
 * takes ownership of the child, records its start and extends the duration. During play, Apply
 * turns progress into a position and PlaceChildren hands each child its own local time. Edits are
 * accepted only until the node has begun.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

// A point on the timeline that runs a call when the playhead passes it going forward.
class CallbackNode final : public TweenNode {
  public:
    explicit CallbackNode(std::function<void()> f) : TweenNode(0) { onComplete = std::move(f); }

  protected:
    void Apply(float) override {}
    void RewindValues() override {}
};

// A stretch of timeline with nothing on it.
class IntervalNode final : public TweenNode {
  public:
    explicit IntervalNode(double seconds) : TweenNode(seconds) {}

  protected:
    void Apply(float) override {}
};

}  // namespace

SequenceNode::SequenceNode() : TweenNode(0) {
    ease = Ease::Linear;
}

void SequenceNode::Place(std::unique_ptr<TweenNode> child, double at) {
    // This must precede TotalDuration below, as an endless child has no finite length to place on
    // the timeline.
    if (child->loops < 0) {
        log::Warning("tween: an endless tween in a sequence plays once");
        child->loops = 1;
    }
    child->nested = true;
    _lastStart = at;
    // A child that ends earlier leaves the length alone: with a duration of 1, one placed at 0.2
    // and lasting 0.5 keeps it at 1.
    duration = std::max(duration, at + child->TotalDuration());
    _entries.push_back({std::move(child), at});
}

bool SequenceNode::Animates(const Tracked& object) const {
    if (TweenNode::Animates(object)) return true;
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.node->Animates(object); });
}

// Children are visited in the order they were added, not by start time, and in reverse when the
// playhead moves back. Local time is negative before a child's start: at position 0.5, a child
// starting at 1 gets -0.5.
void SequenceNode::PlaceChildren(double position) {
    bool forward = position >= _position;
    _position = position;
    std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = _entries[forward ? i : n - 1 - i];
        e.node->Goto(position - e.start);
    }
}

void SequenceNode::Apply(float k) {
    PlaceChildren(static_cast<double>(k) * duration);
}

void SequenceNode::OnLoopChange(long long from, long long) {
    // Finish the loop that ended, then start the children over for the next pass.
    bool wasBackward = loopType == LoopType::Yoyo && from % 2 == 1;
    if (wasBackward) {
        PlaceChildren(0);
        RewindValues();
    } else {
        // Moves the children to the very end first, so a frame that steps over the loop boundary
        // does not skip what lies between.
        PlaceChildren(duration);
        if (loopType == LoopType::Restart) RewindValues();
    }
}

void SequenceNode::RewindValues() {
    // Last added goes first, so where several children drive the same value, the first one added
    // has the final say.
    for (std::size_t i = _entries.size(); i-- > 0;)
        _entries[i].node->Rewind();
    _position = 0;
}

SequenceNode* Sequence::Editable() const {
    SequenceNode* seq = sequence();
    if (seq && seq->begun()) {
        log::Warning("tween: a sequence that is already playing cannot change");
        return nullptr;
    }
    return seq;
}

Sequence& Sequence::Add(const TweenHandle& t, double at) {
    SequenceNode* seq = Editable();
    TweenNode* child = t.node();
    if (!seq || !child) return *this;
    if (child == seq) {
        log::Warning("tween: a sequence cannot contain itself");
        return *this;
    }
    // Takes the tween out of the runner, which would otherwise step it alongside the sequence.
    auto owned = Engine::Current().Service<TweenRunner>().Adopt(*child);
    if (!owned) return *this;
    seq->Place(std::move(owned), at);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& t) {
    return sequence() ? Add(t, sequence()->duration) : *this;
}

Sequence& Sequence::Join(const TweenHandle& t) {
    return sequence() ? Add(t, sequence()->lastStart()) : *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& t) {
    return Add(t, seconds < 0 ? 0 : seconds);
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceNode* seq = Editable();
    if (!seq) return *this;
    // An interval also becomes the element added last, so a Join after it starts together with the
    // wait.
    seq->Place(std::make_unique<IntervalNode>(seconds < 0 ? 0 : seconds), seq->duration);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    SequenceNode* seq = Editable();
    if (!seq) return *this;
    seq->Place(std::make_unique<CallbackNode>(std::move(f)), seq->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> f) {
    SequenceNode* seq = Editable();
    if (!seq) return *this;
    // A time past the current end lengthens the sequence: a call at 2 seconds in a sequence of 1
    // makes it 2 long.
    seq->Place(std::make_unique<CallbackNode>(std::move(f)), seconds < 0 ? 0 : seconds);
    return *this;
}

}  // namespace engine::tween
