// A text element: UTF-8 text (Chinese, Latin, inline emoji) in the object's rect, wrapped to
// its width, aligned by `alignment`. The text is rasterised once per change of its content
// or look and drawn from the cache every frame after.
//
//   auto& label = obj.AddComponent<engine::Text>();
//   label.text = "开始游戏 🎮";
//   label.fontSize = 40;
//   label.color = engine::Color::White();
#pragma once

#include <memory>
#include <string>

#include "engine/text/TextSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text* AsText() override { return this; }
    std::string text;
    float fontSize = 32;  // em size in canvas points
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at the rect's width (false: only at '\n')
    bool bold = false;
    float lineSpacing = 1;  // times the font's line height
    float outline = 0;      // outline width in canvas points; 0: none
    Color outlineColor = Color::Black();
    // When the text at fontSize does not fit its rect (wider than it on one line, or taller
    // than it when wrapped, or wrapped only by splitting a word), it is drawn smaller, down to
    // this size; 0: never smaller.
    float minFontSize = 0;

    // The size the text needs at the current settings, in canvas points (the rect's width
    // limits it when wrapping).
    Vec2 PreferredSize();
    // Lines in the last drawn image (0 before the first draw).
    int lineCount() const { return _image ? _image->lineCount : 0; }
    // The image as drawn at `pixelScale` pixels per canvas point (made now if the text, its
    // look or its rect changed since the last draw): its size and where its lines break.
    const TextImage& Rendered(float pixelScale = 1);
    // The font size in pixels of that image: below fontSize when the text was made to fit.
    int renderedPixelSize() const { return _key.pixelSize; }

    void Draw(const GraphicDraw& draw) override;

  private:
    // The request at fontSize; with `fit`, made smaller (to minFontSize at most) until it fits
    // the rect.
    TextRequest Request(float pixelScale, bool fit);
    bool Matches(const TextRequest& cached, float pixelScale, bool fit) const;

    TextSystem* _system = nullptr;
    std::shared_ptr<const TextImage> _image;
    TextRequest _key;
    float _imageScale = 0;  // pixels per canvas point the image was made for
    int _fitFrom = 0;       // the pixel size _key was fitted from
    Vec2 _fitBox;           // and the rect it was fitted into
    TextRequest _measuredKey;
    Vec2 _measured;
    bool _hasMeasured = false;
};

}  // namespace engine
