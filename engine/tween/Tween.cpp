/*
 * Implements the handle's queries and controls, looking the node up through the weak reference on
 * every call so that a handle whose tween is gone does nothing.
 */
#include "engine/tween/Tween.h"

namespace engine::tween {

bool TweenHandle::IsActive() const {
    TweenNode* n = node();
    return n && !n->killed() && !n->finished() && !n->LifetimeOver();
}

bool TweenHandle::IsPlaying() const {
    return IsActive() && !node()->paused;
}

void TweenHandle::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) Complete();
    // Looked up again because completing can run user code that ends the tween.
    if (TweenNode* n = node()) n->MarkKilled();
}

void TweenHandle::Complete() {
    if (!IsActive()) return;
    TweenNode* n = node();
    if (n->loops < 0 || n->nested) return;
    // Set before Goto, so callbacks that read Elapsed see the final time.
    n->elapsed = n->TotalDuration();
    n->Goto(n->elapsed);
}

void TweenHandle::Pause() {
    if (TweenNode* n = node()) n->paused = true;
}

void TweenHandle::Play() {
    if (TweenNode* n = node()) n->paused = false;
}

double TweenHandle::Elapsed() const {
    TweenNode* n = node();
    return n ? n->elapsed : 0;
}

}  // namespace engine::tween
