// One registration on the event bus: who registered, what to call, and in which order.
#pragma once

#include <any>
#include <functional>

namespace ZRKit {

using EventHandler = std::function<void(const std::any& eventParams)>;

struct Observer {
    const void* Target = nullptr;  // only used to find the registration again
    EventHandler Callback;
    int Priority = 0;  // lower runs first

    void Call(const std::any& eventParams) const { Callback(eventParams); }
};

// The payload as a T, or null when it holds something else (or nothing).
template <class T>
const T* EventPayload(const std::any& eventParams) {
    if (!eventParams.has_value()) return nullptr;  // skips the type-name comparison
    return std::any_cast<T>(&eventParams);
}

}  // namespace ZRKit
