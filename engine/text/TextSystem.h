// Text rendering for an engine (a service: engine.Service<TextSystem>()). A TextRequest is laid
// out into lines (wrapping, alignment, inline emoji) and rasterised once into a TextImage;
// the image is cached, so unchanged text is never rasterised again. Text glyphs come from
// WenQuanYi Micro Hei, emoji from Noto Color Emoji scaled to the text (see Fonts.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaker.h"

namespace engine {

class Engine;

enum class TextHAlign { Left, Center, Right };

// What to rasterise; also the cache key.
struct TextRequest {
    std::string text;                     // UTF-8; '\n' starts a paragraph
    int pixelSize = 32;                   // em size in pixels
    int wrapWidth = 0;                    // pixels; 0 breaks only at newlines
    TextHAlign align = TextHAlign::Left;  // lines inside the block
    Rgba8 color{255, 255, 255, 255};      // glyph colour (alpha is applied when drawn)
    bool bold = false;
    float lineSpacing = 1;  // times the font's line height
    int outline = 0;        // outline width in pixels; 0: none
    Rgba8 outlineColor{0, 0, 0, 255};

    bool operator==(const TextRequest&) const = default;
};

struct TextImage {
    Bitmap bitmap;  // premultiplied, lines aligned inside; empty for an empty text
    int lineCount = 0;
    std::vector<text::Line> lines;  // where the text was broken, as byte ranges of it
    int lineHeight = 0;             // pixels between baselines
};

class TextSystem {
  public:
    TextSystem();
    explicit TextSystem(Engine& engine);
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // Uses these fonts (the empty paths are found as FontPaths::Resolved does). Clears the
    // cache. Fonts are opened on the first text; a missing one throws FontError then.
    void SetFonts(FontPaths paths);
    // Keeps resized emoji in `folder` between runs (see EmojiStore); empty: nothing is kept
    // (the default).
    void SetEmojiCache(std::filesystem::path folder);

    // The rasterised text, from the cache when the same request was made before.
    std::shared_ptr<const TextImage> Render(const TextRequest& request);
    // The size in pixels `request` would have, without rasterising it.
    Vec2 Measure(const TextRequest& request);
    // That size, and whether a line had to split a word too wide for a line alone.
    struct Metrics {
        Vec2 size;
        bool splitsWord = false;
    };
    Metrics Measured(const TextRequest& request);
    // One emoji as a sprite `pixelHeight` tall (cached), for item icons and decorations.
    SpritePtr Emoji(std::string_view emoji, int pixelHeight);

    // Texts rasterised so far (cache misses), and texts held by the cache.
    std::uint64_t rasterizations() const;
    std::size_t cachedTexts() const;
    // Forgets every cached text (images still held by elements stay valid).
    void ClearCache();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
