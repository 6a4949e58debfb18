/*
 * Draws the element as a shape when it has no sprite, otherwise as a sprite fitted to the rect and
 * clipped to the fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void Image::Draw(const GraphicDraw& d) {
    Color c = FinalColor(d.tint);
    if (c.a <= 0) return;
    if (!sprite) {
        ShapeStyle s = shape;
        // The smaller axis scale is used, so uneven scaling cannot make corners or outlines
        // outgrow the short side.
        float k = std::min(std::abs(d.scale.x), std::abs(d.scale.y));
        s.cornerRadius *= k;
        s.thickness *= k;
        s.softness *= k;
        d.renderer.FillShape(d.rect, s, c, greyed());
        return;
    }
    if (sprite->width() <= 0 || sprite->height() <= 0) return;
    RectF r = d.rect;
    if (preserveAspect) {
        float sa = static_cast<float>(sprite->width()) / sprite->height();
        float ra = r.w / r.h;
        // A 200 by 100 sprite in a 100 by 100 rect has ratio 2 against 1, so it becomes 50 high
        // and moves by 25.
        if (ra > sa) {
            float w = r.h * sa;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / sa;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    bool clip =
        shape.fillMethod == FillMethod::Horizontal || shape.fillMethod == FillMethod::Vertical;
    if (clip) {
        // Returns before PushClip, which keeps pushes and pops paired.
        if (amount <= 0) return;
        RectF c2 = r;
        if (shape.fillMethod == FillMethod::Horizontal)
            c2.w *= amount;
        else
            c2 = {r.x, r.bottom() - r.h * amount, r.w, r.h * amount};
        d.renderer.PushClip(c2);
    }
    d.renderer.DrawSprite(*sprite, r, c, greyed());
    if (clip) d.renderer.PopClip();
}

}  // namespace engine
