// Moves an SDK callback from whatever thread it came on to the main thread, where it runs only
// if its adapter still lives; and sends the ad events there.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "kit/Loom.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::SDK {

// Runs `fn(adapter)` on the main thread at the next frame (`delaySeconds` later when
// positive). Safe from any thread.
template <class T, class F>
void OnMainThread(const std::weak_ptr<T>& adapter, F fn, float delaySeconds = 0) {
    ZRKit::Loom::QueueOnMainThread(
        [adapter, fn = std::move(fn)]() mutable {
            if (auto self = adapter.lock()) fn(*self);
        },
        delaySeconds);
}

// Sends an ad event with the AdResult of `placementId` (result code 0). Main thread only.
void NotifyAdEvent(ZRKit::GameEvent event, const std::string& placementId);

}  // namespace Game::Logics::SDK
