// Fades and locks a whole subtree: `color` (its alpha above all) multiplies everything drawn
// below, `interactable` false disables the buttons below, `blocksRaycasts` false lets the
// pointer pass through the subtree. Nested groups multiply unless `ignoreParentGroups`.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    UiRole uiRole() const override { return UiRole::CanvasGroup; }
    Color color = Color::White();  // multiplies the subtree; alpha() is color.a
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
