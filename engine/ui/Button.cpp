#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

Color Button::StateTint() const {
    if (!isActiveAndEnabled()) return Color::White();
    if (!IsInteractable()) return colors.disabled;
    if (isPressed()) return colors.pressed;
    return colors.normal;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Button::OnEnable() {
    Attach();
}

void Button::OnDisable() {
    pressed_ = inside_ = false;
    Detach();
}

void Button::OnDestroy() {
    Detach();
}

void Button::Attach() {
    Detach();
    attached_ = targetGraphic;
    if (Graphic* g = attached_.Get()) g->SetTintSource(this);
}

void Button::Detach() {
    // The graphic may be gone already; its handle says whether it lives.
    if (Graphic* g = attached_.Get(); g && g->tintSource() == this) g->SetTintSource(nullptr);
    attached_.Reset();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (targetGraphic != attached_) Attach();
    pressed_ = true;
    inside_ = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent&) {
    inside_ = true;
}

void Button::OnPointerExit(const PointerEvent&) {
    inside_ = false;
}

}  // namespace engine
