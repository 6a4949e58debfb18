// Base of the drawn UI elements (Image, Text): a colour whose alpha fades the element, the
// raycast-target flag that makes it catch pointer events, and a material (the grey material
// desaturates). One Graphic per object; it fills the object's rect.
#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

class Renderer;
class Text;

// Everything a Graphic needs to draw itself this frame.
struct GraphicDraw {
    Renderer& renderer;
    RectF rect;        // the element's scaled rectangle, canvas points
    Vec2 scale{1, 1};  // canvas points per unscaled unit (object scale times camera zoom)
    Color tint;        // the canvas groups' colour and alpha above the element
};

// Something that tints a graphic for its state (a button: pressed, disabled).
class ITintSource {
  public:
    virtual ~ITintSource() = default;
    virtual Color StateTint() const = 0;
};

class Graphic : public Component {
  public:
    UiRole uiRole() const override { return UiRole::Graphic; }
    Color color = Color::White();
    bool raycastTarget = true;  // catches pointer events (and blocks those behind it)
    std::shared_ptr<const Material> material;  // null: the default look

    // The colour's alpha: what fades change.
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    bool greyed() const { return material && material->grayscale; }

    // The colour drawn: color, times the state tint, times `tint`.
    Color FinalColor(Color tint) const;

    virtual void Draw(const GraphicDraw& draw) = 0;
    // This graphic as a Text (the layout groups size a Text to its words), else null.
    virtual Text* AsText() { return nullptr; }

    // Set by a Button whose target this graphic is (null: none).
    void SetTintSource(const ITintSource* source) { _tintSource = source; }
    const ITintSource* tintSource() const { return _tintSource; }

  private:
    const ITintSource* _tintSource = nullptr;
};

inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
