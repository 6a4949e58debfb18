/*
 * Ties a marker's life to the registry: Awake joins the current engine's, and OnDestroy leaves
 * that same one through the stored pointer.
 */
#include "global/GuideMarker.h"

#include "engine/GameObject.h"
#include "global/GuideTargetRegistry.h"

namespace Game::Logics::Global {

void GuideMarker::Awake() {
    ZRKit::ZRBehavior::Awake();
    _registry = &GuideTargetRegistry::Current();
    _registry->Register(*this);
}

void GuideMarker::OnDestroy() {
    ZRKit::ZRBehavior::OnDestroy();
    if (_registry) _registry->Unregister(*this);
    _registry = nullptr;
}

GuideIdMarker& MarkGuideTarget(engine::GameObject& target, const char* key) {
    auto& marker = target.AddComponent<GuideIdMarker>();
    // Setting the key after registration works because Find asks for it at each lookup.
    marker.targetId = key;
    return marker;
}

}  // namespace Game::Logics::Global
