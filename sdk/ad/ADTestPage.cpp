/*
 * Each button sends its ad event directly and then destroys the page's game object; neither goes
 * through AdManager, so no payee is called.
 */
#include "sdk/ad/ADTestPage.h"

#include "engine/Engine.h"
#include "kit/event/GameEvent.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

void ADTestPage::OnCompletedAD() {
    NotifyAdEvent(ZRKit::GameEvent::AdSomeoneCompleted, _placementId);
    engine::Destroy(gameObject());
}

void ADTestPage::OnSkippedAD() {
    NotifyAdEvent(ZRKit::GameEvent::AdSomeoneSkipped, _placementId);
    engine::Destroy(gameObject());
}

}  // namespace Game::Logics::SDK
