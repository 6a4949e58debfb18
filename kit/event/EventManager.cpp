/*
 * Keeps one listener list per event and calls it synchronously. Adding or removing a listener
 * copies the list, changes the copy and swaps it in, so a running Notify keeps reading the old
 * one. All methods reach the shared state through bus(), which drops every registration once the
 * engine generation has changed.
 */
#include "kit/event/EventManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace ZRKit {
namespace {

// Each event's list is immutable once published: edits build a new list, and a dispatch
// holds the list it started with. A snapshot therefore costs one reference count.
using ObserverList = std::vector<Observer>;

struct Bus {
    std::uint64_t generation = 0;
    std::map<GameEvent, std::shared_ptr<const ObserverList>> events;
};

Bus& bus() {
    static Bus b;
    // The check runs on each access, so listeners left from an earlier engine are gone before any
    // method can see them.
    if (b.generation != engine::Engine::Generation()) {
        b.events.clear();
        b.generation = engine::Engine::Generation();
    }
    return b;
}

}  // namespace

void EventManager::AddListener(GameEvent gameEvent, const void* target, EventHandler callback,
                               int priority) {
    // operator[] creates a null slot for an event seen for the first time, hence the null test on
    // the next line.
    auto& slot = bus().events[gameEvent];
    auto next = slot ? std::make_shared<ObserverList>(*slot) : std::make_shared<ObserverList>();
    next->push_back(Observer{target, std::move(callback), priority});
    // Stability keeps equal priorities in registration order: adding a second 0 to a list of 0 and
    // 5 places it between them.
    std::stable_sort(next->begin(), next->end(),
                     [](const Observer& a, const Observer& b) { return a.Priority < b.Priority; });
    slot = std::move(next);
}

void EventManager::RemoveListener(GameEvent gameEvent, const void* target) {
    auto& events = bus().events;
    auto it = events.find(gameEvent);
    if (it == events.end() || !it->second) return;
    const ObserverList& current = *it->second;
    auto found = std::find_if(current.begin(), current.end(),
                              [target](const Observer& o) { return o.Target == target; });
    if (found == current.end()) return;
    auto next = std::make_shared<ObserverList>();
    next->reserve(current.size() - 1);
    // Compares positions, not targets, so other registrations of the same target stay.
    for (auto o = current.begin(); o != current.end(); ++o)
        if (o != found) next->push_back(*o);
    it->second = std::move(next);
}

void EventManager::Notify(GameEvent gameEvent, const std::any& eventParams) {
    auto& events = bus().events;
    auto it = events.find(gameEvent);
    if (it == events.end() || !it->second) return;
    // The copied pointer keeps the list alive even if a handler calls Clear, which would leave
    // `it` dangling.
    std::shared_ptr<const ObserverList> snapshot = it->second;
    for (const Observer& o : *snapshot) o.Call(eventParams);
}

int EventManager::ListenerCount(GameEvent gameEvent) {
    auto& events = bus().events;
    auto it = events.find(gameEvent);
    return it == events.end() || !it->second ? 0 : static_cast<int>(it->second->size());
}

void EventManager::Clear() { bus().events.clear(); }

}  // namespace ZRKit
