/*
 * Owns the top-level tweens, advances them once per Animate phase and answers kill and status
 * queries over them. Step walks _tweens by index, while tweens made by callbacks during the walk
 * go to _added and are merged afterwards, so the walked list does not grow or shift. Finished and
 * killed nodes stay in their list until a sweep at the end of Step, which is why the queries
 * filter them out.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::tween {

TweenRunner::TweenRunner(Engine& engine) : _engine(engine) {
    _hook = _engine.AddPhaseHook(FramePhase::Animate, HookOrder::Tweens,
                                 [this](float dt) { Step(dt, _engine.unscaledDeltaTime()); });
}

TweenRunner::~TweenRunner() = default;

Tween TweenRunner::Add(std::unique_ptr<TweenNode> node) {
    // Step skips a node in its birth frame, even when it was added before that frame's Animate
    // phase.
    node->birthFrame = _engine.frameCount();
    // The handle is taken first because `node` is empty after the move.
    Tween handle(node.get());
    (_stepping ? _added : _tweens).push_back(std::move(node));
    return handle;
}

std::unique_ptr<TweenNode> TweenRunner::Adopt(TweenNode& node) {
    // Both tests matter: during the delay begun() is still false although elapsed has grown.
    if (node.begun() || node.elapsed > 0) {
        log::Warning("tween: a tween that is already playing cannot join a sequence");
        return nullptr;
    }
    for (auto* list : {&_tweens, &_added}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& p) { return p.get() == &node; });
        if (it == list->end()) continue;
        auto owned = std::move(*it);
        if (!_stepping || list == &_added) list->erase(it);  // else the step drops the slot
        return owned;
    }
    // Nested tweens end up here too, since a sequence's children are in neither list.
    log::Warning("tween: only a new tween of this engine can join a sequence");
    return nullptr;
}

void TweenRunner::Step(float scaledDt, float unscaledDt) {
    _stepping = true;
    std::uint64_t frame = _engine.frameCount();
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (!_tweens[i]) continue;
        TweenNode& n = *_tweens[i];
        if (n.killed() || n.finished()) continue;
        if (n.LifetimeOver()) {
            n.MarkKilled();
            continue;
        }
        if (n.paused || n.birthFrame == frame) continue;
        n.elapsed += n.unscaled ? unscaledDt : scaledDt;
        try {
            n.Goto(n.elapsed);
        } catch (const std::exception& e) {
            // Without this catch, one throwing setter would end the walk, leaving _stepping set
            // and the remaining tweens without their step.
            n.MarkKilled();
            log::Exception(e);
        }
    }
    _stepping = false;
    std::erase_if(_tweens, [](const auto& p) { return !p || p->killed() || p->finished(); });
    for (auto& p : _added)
        _tweens.push_back(std::move(p));
    _added.clear();
}

int TweenRunner::KillWhere(bool complete, const std::function<bool(const TweenNode&)>& match) {
    int count = 0;
    for (auto* list : {&_tweens, &_added})
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Indexes are used instead of iterators because Kill with `complete` can run an
            // OnComplete that adds tweens and reallocates the list.
            TweenNode* n = (*list)[i].get();
            if (!n || n->killed() || n->finished() || n->LifetimeOver() || !match(*n)) continue;
            Tween(n).Kill(complete);
            ++count;
        }
    return count;
}

int TweenRunner::KillTarget(const Tracked& target, bool complete) {
    return KillWhere(complete, [&](const TweenNode& n) { return n.Animates(target); });
}

int TweenRunner::KillId(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this test an empty id would match every tween that
    // has none.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return KillWhere(complete, [&](const TweenNode& n) { return n.id == id; });
}

void TweenRunner::KillAll() {
    KillWhere(false, [](const TweenNode&) { return true; });
}

bool TweenRunner::IsTweening(const Tracked& target) const {
    for (const auto* list : {&_tweens, &_added})
        for (const auto& p : *list)
            if (p && !p->killed() && !p->finished() && !p->LifetimeOver() && p->Animates(target))
                return true;
    return false;
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&_tweens, &_added})
        for (const auto& p : *list)
            if (p && !p->killed() && !p->finished() && !p->LifetimeOver()) ++count;
    return count;
}

}  // namespace engine::tween
