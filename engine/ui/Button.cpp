/*
 * Tracks the pointer over a button and derives its tint and clicks from that. Attach registers the
 * button as the graphic's tint source and Detach withdraws it, so the state colour is computed on
 * request by StateTint rather than stored here.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            // Tested after this group's own flag, so the group still counts and only those above
            // it are skipped.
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
    // Forgets the press, so a button disabled under the finger does not come back looking pressed.
    _pressed = _inside = false;
    Detach();
}

void Button::OnDestroy() {
    Detach();
}

void Button::Attach() {
    Detach();
    _attached = targetGraphic;
    if (Graphic* g = _attached.Get()) g->SetTintSource(this);
}

void Button::Detach() {
    // The graphic may be gone already; its handle says whether it lives.
    if (Graphic* g = _attached.Get(); g && g->tintSource() == this) g->SetTintSource(nullptr);
    _attached.Reset();
}

void Button::OnPointerDown(const PointerEvent&) {
    // targetGraphic is public and may have been swapped since OnEnable, so the tint moves over
    // here.
    if (targetGraphic != _attached) Attach();
    _pressed = true;
    _inside = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    // Checked again because the state may have changed between press and release.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent&) {
    _inside = true;
}

void Button::OnPointerExit(const PointerEvent&) {
    _inside = false;
}

}  // namespace engine
