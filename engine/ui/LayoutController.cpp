#include "engine/ui/LayoutController.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutComponent::Awake() {
    system_ = &Engine::Current().Service<UiSystem>();
    system_->AddLayoutController(*this);
}

void LayoutComponent::OnDestroy() {
    if (system_) system_->RemoveLayoutController(*this);
}

}  // namespace engine
