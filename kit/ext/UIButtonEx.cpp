#include "kit/ext/UIButtonEx.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "kit/ext/ImageExt.h"

namespace ZRKit::Ext {
namespace {

// The button's image: its target graphic, else the Image on its object.
engine::Graphic* ImageOf(engine::Button& button) {
    if (engine::Graphic* g = button.targetGraphic.Get()) return g;
    return button.gameObject().GetComponent<engine::Image>();
}

}  // namespace

void UIButtonEx::SetGrayMaterial(engine::Button& button) {
    if (engine::Graphic* image = ImageOf(button)) ImageExt::SetGrayMaterial(*image);
    button.interactable = false;
}

void UIButtonEx::SetDefaultMaterial(engine::Button& button) {
    if (engine::Graphic* image = ImageOf(button)) ImageExt::SetDefaultMaterial(*image);
    button.interactable = true;
}

}  // namespace ZRKit::Ext
