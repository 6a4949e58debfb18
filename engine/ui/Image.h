// An image element: a sprite (an emoji, a PNG) or a drawn shape (rounded rectangle, circle,
// ring, gradient), filling the object's rect, multiplied by `color`.
//
//   auto& panel = obj.AddComponent<engine::Image>();
//   panel.shape.kind = engine::ShapeKind::RoundedRect;
//   panel.shape.cornerRadius = 24;
//   panel.color = {1, 0.97f, 0.9f, 1};
#pragma once

#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    SpritePtr sprite;             // drawn when set; otherwise `shape` is drawn
    ShapeStyle shape;             // default: a plain rectangle
    bool preserveAspect = false;  // the sprite keeps its proportions, centred in the rect

    // Shortcuts for the common looks.
    Image& SetSprite(SpritePtr s) {
        sprite = std::move(s);
        return *this;
    }
    Image& RoundedRect(float radius) {
        shape.kind = ShapeKind::RoundedRect;
        shape.cornerRadius = radius;
        return *this;
    }
    Image& Circle() {
        shape.kind = ShapeKind::Circle;
        return *this;
    }
    Image& Ring(float thickness) {
        shape.kind = ShapeKind::Ring;
        shape.thickness = thickness;
        return *this;
    }
    Image& VerticalGradient(Color top, Color bottom) {
        shape.gradient = {true, top, bottom, -90};
        return *this;
    }

    // How much is shown, 0..1, by shape.fillMethod (bars, cooldown rings).
    float fillAmount() const { return shape.fillAmount; }
    void SetFillAmount(float amount) { shape.fillAmount = amount; }

    void Draw(const GraphicDraw& draw) override;
};

}  // namespace engine
