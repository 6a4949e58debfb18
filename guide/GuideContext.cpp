/*
 * Sends and receives guide events over the single GuideEventChecker event, so a listener has to
 * compare the name it gets with the one it awaits.
 */
#include "guide/GuideContext.h"

#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Guide {

void GuideContext::Emit(const std::string& eventName) {
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GuideEventChecker, eventName);
}

// Sends the names one by one in list order; an empty list sends nothing.
void GuideContext::Emit(const std::vector<std::string>& eventNames) {
    for (const auto& name : eventNames)
        Emit(name);
}

void GuideContext::ListenEvent(const void* target,
                               std::function<void(const std::string&)> callback) {
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GuideEventChecker, target,
        [callback = std::move(callback)](const std::any& params) {
            // A payload that holds no string is dropped without a call.
            if (const auto* name = ZRKit::EventPayload<std::string>(params)) callback(*name);
        },
        0);
}

void GuideContext::CancelListenEvent(const void* target) {
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GuideEventChecker, target);
}

}  // namespace Game::Logics::Guide
