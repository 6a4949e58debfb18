/*
 * Registers layout components with the UiSystem in Awake and removes them in OnDestroy, which does
 * nothing if Awake never ran.
 */
#include "engine/ui/LayoutController.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutComponent::Awake() {
    _system = &Engine::Current().Service<UiSystem>();
    _system->AddLayoutController(*this);
}

void LayoutComponent::OnDestroy() {
    if (_system) _system->RemoveLayoutController(*this);
}

}  // namespace engine
