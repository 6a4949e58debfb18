// The synchronous publish/subscribe bus keyed by GameEvent, one per engine (each game has its
// own listeners; adding one with no engine running throws std::logic_error, and with none
// nothing listens). Handlers run on the
// sender's stack in ascending priority. A dispatch iterates a snapshot of the list, so handlers
// may add or remove listeners freely: a listener removed during a dispatch is still called in
// it, one added is first called by the next Notify. An exception thrown by a handler propagates
// to the sender and ends that dispatch. Only on the thread of its engine.
#pragma once

#include <any>

#include "kit/event/GameEvent.h"
#include "kit/event/Observer.h"

namespace ZRKit {

class EventManager {
  public:
    // Appends a registration, then orders the event's list by ascending priority.
    static void AddListener(GameEvent gameEvent, const void* target, EventHandler callback,
                            int priority = 0);
    // Removes the first registration of `target` for the event (at most one per call).
    static void RemoveListener(GameEvent gameEvent, const void* target);
    // Calls every listener of the event with `eventParams` (empty: no payload).
    static void Notify(GameEvent gameEvent, const std::any& eventParams = {});
    // Number of registrations for the event (tests and diagnostics).
    static int ListenerCount(GameEvent gameEvent);
    // Forgets every registration of the current engine (a new engine starts with none).
    static void Clear();
};

}  // namespace ZRKit
