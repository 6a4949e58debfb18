/*
 * Turns the entries of a JSON sprite list into sprites, choosing an emoji or a shape baker for
 * each. Every check reports through Fail on the JSON node at fault, which throws, so the code
 * after a check can rely on the value. One bad entry therefore abandons the whole list and no
 * partial result is returned. Names are not compared with each other here; a duplicate is settled
 * when the list is added to an atlas.
 */
#include "kit/asset/SpriteList.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/render/Raster.h"
#include "engine/text/TextSystem.h"
#include "kit/ui/Theme.h"

namespace ZRKit::Asset {
namespace {

constexpr int kMaxPixels = 2048;  // a sprite side larger than this is a typo

// Tries the text as a colour literal first and as a theme palette name second, so a palette name
// that also parses as a literal would never be reached. No return follows Fail because it throws.
engine::Color ReadColor(const engine::JsonIn& in) {
    std::string text = in.AsString();
    if (auto c = ZRKit::UI::Theme::ParseColor(text)) return *c;
    if (auto c = ZRKit::UI::Theme::Get().FindColor(text)) return *c;
    in.Fail("a colour \"#RRGGBB\", \"#RRGGBBAA\" or a palette name");
}

int ReadSide(const engine::JsonIn& in) {
    // The limit holds for each side separately, so the largest shape bitmap is 2048 x 2048, or
    // 4,194,304 pixels.
    return in.AsIntIn(1, kMaxPixels);
}

engine::SpritePtr BakeEmoji(const engine::JsonIn& entry, const std::string& name) {
    engine::JsonIn glyph = entry["emoji"];
    std::string text = glyph.AsString();
    if (text.empty()) glyph.Fail("an emoji");
    int size = ReadSide(entry["size"]);
    auto sprite = engine::Engine::Current().Service<engine::TextSystem>().Emoji(text, size);
    // Checked at load, so an emoji that cannot be drawn is reported against its entry instead of
    // showing up later as an empty picture.
    if (!sprite || sprite->width() <= 0) glyph.Fail("an emoji the emoji font can draw");
    // The emoji's pixels under the atlas name, taken when first drawn.
    return std::make_shared<engine::Sprite>(name, sprite->width(), sprite->height(),
                                            [sprite] { return sprite->bitmap(); });
}

engine::SpritePtr BakeShape(const engine::JsonIn& entry, const std::string& name) {
    engine::ShapeStyle style;
    // Names are matched exactly, case included. A new kind needs a row here and its name in the
    // message below.
    static constexpr std::pair<std::string_view, engine::ShapeKind> kKinds[] = {
        {"Rectangle", engine::ShapeKind::Rectangle},
        {"RoundedRect", engine::ShapeKind::RoundedRect},
        {"Circle", engine::ShapeKind::Circle},
        {"Ring", engine::ShapeKind::Ring}};
    engine::JsonIn kindIn = entry["shape"];
    std::string kind = kindIn.AsString();
    auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                              [&](const auto& k) { return k.first == kind; });
    if (found == std::end(kKinds))
        kindIn.Fail("one of \"Rectangle\", \"RoundedRect\", \"Circle\", \"Ring\"");
    style.kind = found->second;
    engine::JsonIn size = entry["size"];
    if (!size.IsArray() || size.Size() != 2) size.Fail("[width, height] in pixels");
    int w = ReadSide(size.At(0)), h = ReadSide(size.At(1));
    // Both settings are read whatever the shape, and a missing one keeps the ShapeStyle default.
    // On a 240x96 RoundedRect a radius of 48 is half the height, which makes the short ends full
    // half circles.
    if (auto r = entry.Optional("radius")) style.cornerRadius = r->AsFloat();
    if (auto t = entry.Optional("thickness")) style.thickness = t->AsFloat();
    // Stays white when the entry gives no colour, and also under a gradient.
    engine::Color tint = engine::Color::White();
    auto color = entry.Optional("color");
    auto gradient = entry.Optional("gradient");
    if (color && gradient) entry.Fail("either \"color\" or \"gradient\", not both");
    if (color) tint = ReadColor(*color);
    if (gradient) {
        if (!gradient->IsArray() || gradient->Size() != 2) gradient->Fail("[top, bottom] colours");
        style.gradient = {true, ReadColor(gradient->At(0)), ReadColor(gradient->At(1)), -90};
    }
    engine::Bitmap bitmap(w, h);
    // The shape spans the whole bitmap, so the sprite measures exactly the listed size.
    engine::raster::FillShape(bitmap, {0, 0, w, h},
                              {0, 0, static_cast<float>(w), static_cast<float>(h)}, style, tint,
                              false);
    return std::make_shared<engine::Sprite>(name, std::move(bitmap));
}

}  // namespace

std::vector<engine::SpritePtr> ReadSpriteList(const engine::JsonIn& document) {
    std::vector<engine::SpritePtr> list;
    document["sprites"].ForEach([&](const engine::JsonIn& entry) {
        engine::JsonIn nameIn = entry["name"];
        std::string name = nameIn.AsString();
        if (name.empty()) nameIn.Fail("a sprite name");
        bool emoji = entry.Has("emoji"), shape = entry.Has("shape");
        // The flags are equal when both keys are present or both are missing, so this one test
        // rejects either mistake.
        if (emoji == shape) entry.Fail("a sprite with either \"emoji\" or \"shape\"");
        list.push_back(emoji ? BakeEmoji(entry, name) : BakeShape(entry, name));
    });
    return list;
}

std::vector<engine::SpritePtr> LoadSpriteList(std::string_view address) {
    return ReadSpriteList(engine::Assets::Read(address));
}

}  // namespace ZRKit::Asset
