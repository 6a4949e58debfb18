#include "kit/event/EventManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "kit/pattern/PerEngine.h"

namespace ZRKit {
namespace {

// Each event's list is immutable once published: edits build a new list, and a dispatch
// holds the list it started with. A snapshot therefore costs one reference count.
using ObserverList = std::vector<Observer>;

// The current engine's bus: a new engine starts with no listeners.
struct Bus {
    std::map<GameEvent, std::shared_ptr<const ObserverList>> events;
};

Bus& bus() {
    return PerEngine<Bus>();
}
// The bus if one was made: with no engine, or before any registration, nobody listens (a
// command parsed outside a game, say by the content check, removes what it never added).
Bus* existing() {
    return FindPerEngine<Bus>();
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
    Bus* b = existing();
    if (!b) return;
    auto& events = b->events;
    auto it = events.find(gameEvent);
    if (it == events.end() || !it->second) return;
    const ObserverList& current = *it->second;
    auto found = std::find_if(current.begin(), current.end(),
                              [target](const Observer& o) { return o.Target == target; });
    if (found == current.end()) return;
    auto next = std::make_shared<ObserverList>();
    next->reserve(current.size() - 1);
    for (auto o = current.begin(); o != current.end(); ++o)
        if (o != found) next->push_back(*o);
    it->second = std::move(next);
}

void EventManager::Notify(GameEvent gameEvent, const std::any& eventParams) {
    Bus* b = existing();
    if (!b) return;
    auto& events = b->events;
    auto it = events.find(gameEvent);
    if (it == events.end() || !it->second) return;
    std::shared_ptr<const ObserverList> snapshot = it->second;
    for (const Observer& o : *snapshot)
        o.Call(eventParams);
}

int EventManager::ListenerCount(GameEvent gameEvent) {
    Bus* b = existing();
    if (!b) return 0;
    auto& events = b->events;
    auto it = events.find(gameEvent);
    return it == events.end() || !it->second ? 0 : static_cast<int>(it->second->size());
}

void EventManager::Clear() {
    if (Bus* b = existing()) b->events.clear();
}

}  // namespace ZRKit
