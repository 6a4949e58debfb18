/*
 * Turns the text's settings into a TextRequest, has the TextSystem measure or render it, and draws
 * the resulting image. Two results are cached, each with the request it was made from: the
 * preferred size, at scale 1 without fitting, and the drawn image, at the screen's scale with
 * fitting. Matches compares the current fields with a cached request, so fields can be set freely
 * and the work is redone on the next use. A field that affects the request therefore has to appear
 * in both Request and Matches.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Rgba8 ToRgba8(Color c) {
    auto u = [](float v) {
        // Clamped first because values outside 0..1 would not fit a byte; 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

TextHAlign HAlign(TextAnchor a) {
    // TextAnchor runs row by row with three columns each, so the remainder is the column:
    // MiddleRight is 5, and 5 % 3 = 2 gives Right. Reordering the enum would break this and Draw.
    switch (static_cast<int>(a) % 3) {
        case 0:
            return TextHAlign::Left;
        case 1:
            return TextHAlign::Center;
        default:
            return TextHAlign::Right;
    }
}

}  // namespace

TextRequest Text::Request(float pixelScale, bool fit) {
    TextRequest r;
    r.text = text;
    r.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    // Zero stands for no wrapping, so a wrapped text gets at least 1. The 0.01 keeps a width such
    // as 199.995 from being floored to 199.
    r.wrapWidth =
        wrap ? std::max(
                   1, static_cast<int>(std::floor(gameObject().RectSize().x * pixelScale + 0.01f)))
             : 0;
    r.align = HAlign(alignment);
    Rgba8 c = ToRgba8(color);
    // Alpha is left out of the image and applied by Draw, so fading a text does not render it
    // again.
    r.color = {c.r, c.g, c.b, 255};
    r.bold = bold;
    r.lineSpacing = lineSpacing;
    r.outline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
    r.outlineColor = r.outline > 0 ? ToRgba8(outlineColor) : Rgba8{0, 0, 0, 255};
    if (!fit || minFontSize <= 0 || text.empty()) return r;
    // Fitting changes `pixelSize`, so Matches needs the size and the rect it started from to see
    // whether the fit still holds.
    _fitFrom = r.pixelSize;
    _fitBox = gameObject().RectSize();
    const int smallest = std::max(1, static_cast<int>(std::lround(minFontSize * pixelScale)));
    const float boxW = _fitBox.x * pixelScale + 0.5f, boxH = _fitBox.y * pixelScale + 0.5f;
    if (!_system) _system = &Engine::Current().Service<TextSystem>();
    // Smaller until it fits without splitting a word (a word split stays only at the smallest).
    while (r.pixelSize > smallest) {
        // One pixel smaller per round, each with a measurement: from 80 down to a smallest of 40
        // takes up to 40 of them, which is why the result is cached.
        TextSystem::Metrics need = _system->Measured(r);
        if (need.size.x <= boxW && need.size.y <= boxH && !need.splitsWord) break;
        --r.pixelSize;
    }
    return r;
}

// Compares without building a request, so an unchanged text costs no allocation.
bool Text::Matches(const TextRequest& k, float pixelScale, bool fit) const {
    if (k.text != text || k.bold != bold || k.lineSpacing != lineSpacing ||
        k.align != HAlign(alignment))
        return false;
    const int size = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    if (fit && minFontSize > 0) {
        // The cached `pixelSize` may be the shrunken one, so it cannot be compared with the wanted
        // size here.
        if (_fitFrom != size || _fitBox != gameObject().RectSize()) return false;
    } else if (k.pixelSize != size) {
        return false;
    }
    int wrapWidth =
        wrap ? std::max(
                   1, static_cast<int>(std::floor(gameObject().RectSize().x * pixelScale + 0.01f)))
             : 0;
    if (k.wrapWidth != wrapWidth) return false;
    Rgba8 c = ToRgba8(color);
    if (k.color != Rgba8{c.r, c.g, c.b, 255}) return false;
    int o = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
    if (k.outline != o) return false;
    // Without an outline its colour has no effect, so changing it does not count as a difference.
    return o == 0 || k.outlineColor == ToRgba8(outlineColor);
}

Vec2 Text::PreferredSize() {
    if (!_system) _system = &Engine::Current().Service<TextSystem>();
    // Measured without fitting, so a layout gets the size wanted at `fontSize` even while the text
    // is drawn smaller.
    if (!_hasMeasured || !Matches(_measuredKey, 1, false)) {
        _measuredKey = Request(1, false);
        _measured = _system->Measure(_measuredKey);
        _hasMeasured = true;
    }
    return _measured;
}

const TextImage& Text::Rendered(float pixelScale) {
    // A new image replaces the old one here, so the returned reference should not be kept across
    // later calls.
    if (!_image || _imageScale != pixelScale || !Matches(_key, pixelScale, true)) {
        if (!_system) _system = &Engine::Current().Service<TextSystem>();
        _key = Request(pixelScale, true);
        _image = _system->Render(_key);
        _imageScale = pixelScale;
    }
    return *_image;
}

void Text::Draw(const GraphicDraw& d) {
    if (text.empty()) return;
    // The glyph colour is baked into the image; the tints and the alpha apply when drawn.
    Color c = d.tint;
    if (tintSource()) c = c * tintSource()->StateTint();
    c.a *= std::clamp(color.a, 0.0f, 1.0f);
    if (c.a <= 0) return;
    float pixelScale = d.renderer.viewport().scale;
    const Bitmap& b = Rendered(pixelScale).bitmap;
    if (b.empty()) return;
    // The image's size in canvas points, scaled like the element.
    float w = b.width() / pixelScale * d.scale.x, h = b.height() / pixelScale * d.scale.y;
    // The same grid as in HAlign: LowerCenter is 7, so column 1 and row 2.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = col == 0   ? d.rect.x
              : col == 1 ? d.rect.x + (d.rect.w - w) * 0.5f
                         : d.rect.right() - w;
    float y = row == 0   ? d.rect.y
              : row == 1 ? d.rect.y + (d.rect.h - h) * 0.5f
                         : d.rect.bottom() - h;
    // Whole pixels at scale 1 keep the glyphs crisp.
    Vec2 px = d.renderer.viewport().CanvasToPixel(Vec2{x, y});
    // The shift is found in pixels and converted back to canvas points: at 2 pixels per point, a
    // left edge at pixel 100.3 moves by -0.15 points.
    x += (std::round(px.x) - px.x) / pixelScale;
    y += (std::round(px.y) - px.y) / pixelScale;
    d.renderer.DrawBitmap(b, {x, y, w, h}, c, greyed());
}

}  // namespace engine
