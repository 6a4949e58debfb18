/*
 * Turns text requests into bitmaps and sizes, and emoji into sprites, through SDL_ttf. Render and
 * Measured share Impl::Lay, which gets its lines from BreakLines with RunWidth as the ruler;
 * Rasterize then draws them run by run with the same advances, so the drawing fits the measure.
 * Fonts open on first use, and SetFonts closes them and drops what was made from them. Results are
 * cached in memory per request and per emoji and height, and emoji also on disk through
 * EmojiStore. The lock covers the font library alone, not the caches, so two threads must not use
 * one TextSystem at once.
 */
#include "engine/text/TextSystem.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/SdlSurface.h"
#include "engine/text/EmojiStore.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Noto Color Emoji is a bitmap font with one strike: 109 pixels per em, glyphs 136 x 128.
constexpr int kEmojiStrike = 109;

// Has to agree with TextRequest's equality: equal requests need equal hashes, so a field that
// equality ignores must not be mixed in. A field left out here would only cost collisions.
struct RequestHash {
    std::size_t operator()(const TextRequest& r) const {
        std::size_t h = std::hash<std::string>()(r.text);
        // The shifted copies of `h` make the order count; with a plain xor, equal values in two
        // fields would cancel out.
        auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        mix(static_cast<std::size_t>(r.pixelSize));
        mix(static_cast<std::size_t>(r.wrapWidth));
        mix(static_cast<std::size_t>(r.align));
        mix(pixel::Pack(r.color.r, r.color.g, r.color.b, r.color.a));
        mix(r.bold);
        mix(std::hash<float>()(r.lineSpacing));
        mix(static_cast<std::size_t>(r.outline));
        mix(pixel::Pack(r.outlineColor.r, r.outlineColor.g, r.outlineColor.b, r.outlineColor.a));
        return h;
    }
};

// The outline: the glyphs' coverage grown by `width` pixels (antialiased), in `colour`,
// under the glyphs.
Bitmap WithOutline(const Bitmap& fill, int width, Rgba8 colour) {
    Bitmap out(fill.width() + 2 * width, fill.height() + 2 * width);
    // With width 2 the reach is 2.5: the offset (1, 1) at distance 1.41 weighs 1, (2, 0) weighs
    // 0.5, (2, 1) at 2.24 about 0.26, and (2, 2) at 2.83 is dropped.
    const float reach = width + 0.5f;
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weights;
    for (int dy = -width - 1; dy <= width + 1; ++dy)
        for (int dx = -width - 1; dx <= width + 1; ++dx) {
            float w =
                std::clamp(reach - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (w > 0) offsets.emplace_back(dx, dy), weights.push_back(w);
        }
    const std::uint32_t base =
        pixel::FromColor({colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f});
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float a = 0;
            // Weights are at most 1, so the coverage cannot pass 255 and the search may end once
            // it gets there.
            for (std::size_t k = 0; k < offsets.size() && a < 255; ++k) {
                // `out` is larger by `width` on each side, so its pixel (width, width) lies over
                // the fill's (0, 0).
                int sx = x - width + offsets[k].first, sy = y - width + offsets[k].second;
                if (sx < 0 || sy < 0 || sx >= fill.width() || sy >= fill.height()) continue;
                a = std::max(a, pixel::A(fill.raw(sx, sy)) * weights[k]);
            }
            // The factor runs up to 256: full coverage 255 gives 256, and 127.5 gives 129.
            if (a > 0) out.row(y)[x] = pixel::Scale(base, static_cast<std::uint32_t>(a + 0.5f) + 1);
        }
    // Drawn last, so the glyphs' soft edges blend into the outline and not into empty pixels.
    raster::Blit(out, {0, 0, out.width(), out.height()}, fill,
                 {static_cast<float>(width), static_cast<float>(width),
                  static_cast<float>(fill.width()), static_cast<float>(fill.height())},
                 Color::White(), false);
    return out;
}

}  // namespace

namespace {

// SDL_ttf keeps one FreeType library for the process (counted by TTF_Init and TTF_Quit), and
// FreeType allows no two threads to open or close faces of one library at once: every engine's
// text system (a balance-lab thread each) takes this lock to start, stop, open and close fonts.
// A font's own drawing needs no lock (each engine draws only with its own fonts).
std::mutex& FontLibraryLock() {
    // C++ initialises a local static once even when several threads arrive together, so the first
    // engines may start at the same time.
    static std::mutex lock;
    return lock;
}

}  // namespace

struct TextSystem::Impl {
    FontPaths configured;
    FontPaths paths;
    bool resolved = false;
    bool ttfStarted = false;
    // Keyed by clamped size and bold. Bold is a setting of the open font, so it needs a font of
    // its own beside the regular one.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    TTF_Font* emoji = nullptr;
    std::vector<char> textFontBytes;  // the text font's file, for TTF_OpenFontRW

    // `lastUse` is the value of `uses` at the latest Render that asked for this text; Evict drops
    // the lowest first.
    struct Entry {
        std::shared_ptr<const TextImage> image;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<TextRequest, Entry, RequestHash> cache;
    // The sum of the cached bitmaps' byteSize(). What adds or removes an entry must keep it in
    // step, since Evict decides by it.
    std::size_t cacheBytes = 0;
    std::unordered_map<TextRequest, TextSystem::Metrics, RequestHash> measured;
    std::unordered_map<std::string, Bitmap> emojiGlyphs;  // at the font's strike
    std::map<std::pair<std::string, int>, SpritePtr> emojiSprites;
    std::filesystem::path emojiCacheFolder;
    std::optional<EmojiStore> emojiStore;  // made once the emoji font is found
    std::uint64_t uses = 0;
    std::uint64_t rasterized = 0;
    // Held while the text system lives: an emoji whose pixels are read on first draw makes
    // them from the font through it when its stored file proves damaged.
    std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);

    ~Impl() { CloseFonts(); }

    void CloseFonts() {
        std::lock_guard lock(FontLibraryLock());
        // The order matters: open fonts still read from textFontBytes, so they close before it is
        // cleared, and all fonts close before TTF_Quit may end the library.
        for (auto& [key, f] : fonts)
            TTF_CloseFont(f);
        fonts.clear();
        textFontBytes.clear();
        if (emoji) TTF_CloseFont(emoji);
        emoji = nullptr;
        if (ttfStarted) TTF_Quit();
        ttfStarted = false;
        // Makes the next Start look the paths up again, which is how fonts set by SetFonts take
        // effect.
        resolved = false;
    }

    void Start() {
        if (resolved) return;
        // When this throws, `resolved` is still false, so the next call tries again.
        paths = configured.Resolved();
        if (!ttfStarted) {
            std::lock_guard lock(FontLibraryLock());
            if (TTF_Init() != 0)
                throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
            ttfStarted = true;
        }
        resolved = true;
    }

    // The text font's file, read once: every size opens from memory, not from the disk in
    // many small reads.
    const std::vector<char>& TextFontBytes() {
        if (textFontBytes.empty()) {
            std::ifstream in(paths.text, std::ios::binary | std::ios::ate);
            const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
            // Catches a file that did not open (0) and a failed tellg (-1). The limit of 1 GiB
            // keeps the cast to int in TextFont in range.
            if (size <= 0 || size > (1ll << 30))
                throw FontError("cannot read the text font \"" + paths.text.string() + "\"");
            textFontBytes.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            if (!in.read(textFontBytes.data(), size)) {
                // Without this the next call would take the half-read buffer for the loaded font.
                textFontBytes.clear();
                throw FontError("cannot read the text font \"" + paths.text.string() + "\"");
            }
        }
        return textFontBytes;
    }

    // The size is clamped before the lookup, so 1500 and 1000 share one font. Start and
    // TextFontBytes run before the lock is taken: Start takes the same lock, which a thread cannot
    // hold twice, and other engines need not wait for the disk.
    TTF_Font* TextFont(int size, bool bold) {
        Start();
        size = std::clamp(size, 1, 1000);
        auto it = fonts.find({size, bold});
        if (it != fonts.end()) return it->second;
        const std::vector<char>& bytes = TextFontBytes();
        std::unique_lock lock(FontLibraryLock());
        // SDL_RWFromConstMem does not copy the bytes, so textFontBytes must stay unchanged while
        // the font is open. The argument 1 leaves closing the stream to SDL_ttf.
        TTF_Font* f = TTF_OpenFontRW(
            SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (!f)
            throw FontError("cannot open the text font \"" + paths.text.string() +
                            "\": " + TTF_GetError());
        lock.unlock();
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        fonts[{size, bold}] = f;
        return f;
    }

    TTF_Font* EmojiFont() {
        // Must come before the lock below, which Start takes itself on first use.
        Start();
        if (!emoji) {
            std::lock_guard lock(FontLibraryLock());
            emoji = TTF_OpenFont(paths.emoji.string().c_str(), kEmojiStrike);
            if (!emoji)
                throw FontError("cannot open the emoji font \"" + paths.emoji.string() +
                                "\": " + TTF_GetError());
        }
        return emoji;
    }

    // The emoji font's file (throws FontError when there is none).
    const std::filesystem::path& EmojiPath() {
        Start();
        return paths.emoji;
    }

    // An emoji cluster at the font's strike.
    const Bitmap& EmojiGlyph(const std::string& cluster) {
        auto it = emojiGlyphs.find(cluster);
        if (it != emojiGlyphs.end()) return it->second;
        Bitmap glyph;
        if (sdl::SurfacePtr s{
                TTF_RenderUTF8_Blended(EmojiFont(), cluster.c_str(), {255, 255, 255, 255})})
            glyph = sdl::ToBitmap(*s);
        // An emoji that cannot be rendered is kept as an empty bitmap and not tried again. The
        // reference stays valid while the map grows, until SetFonts clears it.
        return emojiGlyphs.emplace(cluster, std::move(glyph)).first->second;
    }

    // The emoji drawn from the font at `pixelHeight` (and stored for the next start).
    Bitmap MakeScaled(const std::string& cluster, int pixelHeight) {
        const Bitmap& glyph = EmojiGlyph(cluster);
        Bitmap scaled;
        if (!glyph.empty()) {
            // Keeps the glyph's proportions: 136 x 128 at height 38 gives 40.4, so 40 pixels wide.
            int w = std::max(
                1, static_cast<int>(std::lround(glyph.width() * static_cast<double>(pixelHeight) /
                                                glyph.height())));
            scaled = Resample(glyph, w, pixelHeight);
        }
        // ScaledEmoji has usually made the store already, but a sprite's late read can get here
        // after SetEmojiCache has dropped it.
        if (!emojiStore) emojiStore.emplace(emojiCacheFolder, EmojiPath());
        // An empty result is stored too, so the next start learns from the file that the font has
        // no such emoji.
        emojiStore->Put(cluster, pixelHeight, scaled);
        return scaled;
    }

    // The emoji at `pixelHeight`, resampled once per size for every text and image.
    const SpritePtr& ScaledEmoji(const std::string& cluster, int pixelHeight) {
        auto key = std::make_pair(cluster, pixelHeight);
        auto it = emojiSprites.find(key);
        if (it != emojiSprites.end()) return it->second;
        if (!emojiStore) emojiStore.emplace(emojiCacheFolder, EmojiPath());
        SpritePtr sprite;
        if (std::optional<EmojiStore::Size> size = emojiStore->SizeOf(cluster, pixelHeight)) {
            // Stored: its pixels are read when it is first drawn (a start builds many emoji
            // it does not show yet); pixels found damaged then are drawn from the font again.
            sprite = std::make_shared<const Sprite>(
                cluster, size->width, size->height,
                [store = *emojiStore, cluster, pixelHeight, owner = std::weak_ptr<Impl*>(self)] {
                    // The first check of the pixels against their checksum; SizeOf has looked only
                    // at the header and the length.
                    if (std::optional<Bitmap> kept = store.Find(cluster, pixelHeight))
                        return std::move(*kept);
                    // Shows whether the text system still exists but does not keep it alive. Once
                    // it is gone, a damaged file gives an empty bitmap.
                    std::shared_ptr<Impl*> impl = owner.lock();
                    return impl ? (*impl)->MakeScaled(cluster, pixelHeight) : Bitmap();
                });
        } else {
            sprite = std::make_shared<const Sprite>(cluster, MakeScaled(cluster, pixelHeight));
        }
        // References into a std::map survive later insertions, so callers may hold this one until
        // SetFonts clears the sprites.
        return emojiSprites.emplace(std::move(key), std::move(sprite)).first->second;
    }

    // Scales the strike's 128 pixel height: text size 32 gives 37.6, so 38.
    static int EmojiHeight(int pixelSize) {
        return std::max(1, static_cast<int>(std::lround(128.0 * pixelSize / kEmojiStrike)));
    }
    // The one advance used for every emoji at this text size, whatever the width of its own
    // bitmap: size 32 gives 39.9, so 40.
    static int EmojiAdvance(int pixelSize) {
        return std::max(1, static_cast<int>(std::lround(136.0 * pixelSize / kEmojiStrike)));
    }

    // Has to step exactly like the emoji loop in Rasterize, or measured and drawn widths would
    // differ. Where no cluster begins, Next moves `e` past one character, so the loop still
    // advances.
    static int ClusterCount(std::string_view run) {
        int n = 0;
        for (std::size_t i = 0; i < run.size(); ++n) {
            std::size_t e = text::EmojiClusterEnd(run, i);
            if (e == i) text::Next(run, e);
            i = e;
        }
        return n;
    }

    // Three emoji at size 32 are 3 * 40 = 120 wide. Text is copied first because SDL_ttf needs a
    // closing zero, which a view into the request does not have; a run it cannot measure counts as
    // 0.
    float RunWidth(TTF_Font* font, std::string_view run, bool isEmoji, int pixelSize) {
        if (isEmoji) return static_cast<float>(ClusterCount(run) * EmojiAdvance(pixelSize));
        std::string s(run);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    struct Layout {
        std::vector<text::Line> lines;
        int lineHeight = 0, fontHeight = 0;
        int width = 0, height = 0;
    };

    Layout Lay(const TextRequest& r) {
        Layout out;
        TTF_Font* font = TextFont(r.pixelSize, r.bold);
        out.fontHeight = TTF_FontHeight(font);
        // Both lower limits keep the line height positive, so lines cannot collapse onto one
        // another at a spacing of 0 or less.
        out.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) *
                                                                  std::max(0.1f, r.lineSpacing))));
        // The outline takes room on both sides, so a wrap width of 200 with an outline of 2 leaves
        // 196 for the glyphs. A wrap width of 0 stays at or below 0, which BreakLines takes as no
        // wrapping.
        out.lines = text::BreakLines(r.text, static_cast<float>(r.wrapWidth - 2 * r.outline),
                                     [&](std::string_view run, bool isEmoji) {
                                         return RunWidth(font, run, isEmoji, r.pixelSize);
                                     });
        float widest = 0;
        for (auto& l : out.lines)
            widest = std::max(widest, l.width);
        if (!out.lines.empty()) {
            // The outline's room is added back once around the whole block: three lines of height
            // 40, the widest 120, with an outline of 2 give 124 x 124. A text without lines stays
            // 0 x 0.
            out.width = static_cast<int>(std::ceil(widest)) + 2 * r.outline;
            out.height = static_cast<int>(out.lines.size()) * out.lineHeight + 2 * r.outline;
        }
        return out;
    }

    std::shared_ptr<const TextImage> Rasterize(const TextRequest& r) {
        ++rasterized;
        Layout lay = Lay(r);
        auto image = std::make_shared<TextImage>();
        image->lineCount = static_cast<int>(lay.lines.size());
        image->lines = lay.lines;
        image->lineHeight = lay.lineHeight;
        int innerW = lay.width - 2 * r.outline, innerH = lay.height - 2 * r.outline;
        // An empty text, or one whose lines have no width, gets its line data but no bitmap.
        if (innerW <= 0 || innerH <= 0) return image;
        Bitmap fill(innerW, innerH);
        IRect all{0, 0, innerW, innerH};
        TTF_Font* font = TextFont(r.pixelSize, r.bold);
        const SDL_Color colour{r.color.r, r.color.g, r.color.b, 255};
        const int emojiH = EmojiHeight(r.pixelSize), emojiW = EmojiAdvance(r.pixelSize);
        std::vector<text::Run> runs;
        for (std::size_t li = 0; li < lay.lines.size(); ++li) {
            const text::Line& line = lay.lines[li];
            // With 100 pixels inside and a line of 61 the slack is 39; centred, the line starts at
            // 19.5, which is rounded to 20 so that glyphs land on whole pixels.
            float slack = innerW - line.width;
            float x = r.align == TextHAlign::Left     ? 0
                      : r.align == TextHAlign::Center ? slack / 2
                                                      : slack;
            x = std::round(x);
            const int top = static_cast<int>(li) * lay.lineHeight;
            runs.clear();
            text::SplitRuns(r.text, line.begin, line.end, runs);
            for (const text::Run& run : runs) {
                std::string_view part(r.text.data() + run.begin, run.end - run.begin);
                if (!run.emoji) {
                    std::string s(part);
                    if (sdl::SurfacePtr surf{TTF_RenderUTF8_Blended(font, s.c_str(), colour)}) {
                        Bitmap glyphs = sdl::ToBitmap(*surf);
                        // A tight line spacing makes this offset negative: line height 20 and font
                        // height 37 give floor(-8.5) = -9, so the glyphs begin above their row and
                        // overlap the line before.
                        float y = top + std::floor((lay.lineHeight - lay.fontHeight) / 2.0f);
                        raster::Blit(fill, all, glyphs,
                                     {x, y, static_cast<float>(glyphs.width()),
                                      static_cast<float>(glyphs.height())},
                                     Color::White(), false);
                    }
                    // Advances by the measured width and not by the bitmap's, as the layout did,
                    // and also when nothing could be rendered.
                    x += RunWidth(font, part, false, r.pixelSize);
                    continue;
                }
                for (std::size_t i = 0; i < part.size();) {
                    std::size_t e = text::EmojiClusterEnd(part, i);
                    if (e == i) text::Next(part, e);
                    std::string cluster(part.substr(i, e - i));
                    i = e;
                    // bitmap() is where a stored emoji's pixels are first needed. If it comes back
                    // empty, nothing is drawn but `x` still moves on by the measured advance.
                    const Bitmap& b = ScaledEmoji(cluster, emojiH)->bitmap();
                    float y = top + std::floor((lay.lineHeight - emojiH) / 2.0f);
                    raster::Blit(fill, all, b,
                                 {x + std::floor((emojiW - b.width()) / 2.0f), y,
                                  static_cast<float>(b.width()), static_cast<float>(b.height())},
                                 Color::White(), false);
                    x += static_cast<float>(emojiW);
                }
            }
        }
        // `fill` has the inner size; WithOutline adds the outline's width on each side, which
        // brings it back to the size Lay reported.
        image->bitmap =
            r.outline > 0 ? WithOutline(fill, r.outline, r.outlineColor) : std::move(fill);
        return image;
    }

    void Evict() {
        constexpr std::size_t kMaxTexts = 2048;
        constexpr std::size_t kMaxBytes = 128u << 20;
        if (cache.size() <= kMaxTexts && cacheBytes <= kMaxBytes) return;
        // Drop the least recently used half of the texts no element holds any more.
        std::vector<std::pair<std::uint64_t, const TextRequest*>> idle;
        // A count of 1 means that only the cache holds the image. Render still holds the one it
        // has just made, so that one cannot be dropped here.
        for (auto& [key, e] : cache)
            if (e.image.use_count() == 1) idle.emplace_back(e.lastUse, &key);
        std::sort(idle.begin(), idle.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<TextRequest> drop;
        // Half, rounded up, so a single idle text goes too: of 5 idle texts 3 are dropped. Texts
        // in use stay, so the cache can remain above its limits.
        for (std::size_t i = 0; i < (idle.size() + 1) / 2; ++i)
            drop.push_back(*idle[i].second);
        // These are copies because `idle` points at keys inside the map, which erase destroys.
        for (auto& k : drop) {
            auto it = cache.find(k);
            cacheBytes -= it->second.image->bitmap.byteSize();
            cache.erase(it);
        }
    }
};

TextSystem::TextSystem() : _impl(std::make_unique<Impl>()) {}
TextSystem::TextSystem(Engine&) : TextSystem() {}
TextSystem::~TextSystem() = default;

void TextSystem::SetFonts(FontPaths paths) {
    // Closes the old fonts before the new paths are set. The glyphs, the sprites and the store are
    // dropped below as well, since they belong to the old emoji font; the next use opens the new
    // fonts.
    _impl->CloseFonts();
    _impl->configured = std::move(paths);
    ClearCache();
    _impl->emojiGlyphs.clear();
    _impl->emojiSprites.clear();
    _impl->emojiStore.reset();
}

void TextSystem::SetEmojiCache(std::filesystem::path folder) {
    _impl->emojiCacheFolder = std::move(folder);
    // The next emoji that is not in memory yet makes a store for the new folder. Sprites made
    // before hold their own copy of the old store and go on reading from it.
    _impl->emojiStore.reset();
}

std::shared_ptr<const TextImage> TextSystem::Render(const TextRequest& request) {
    ++_impl->uses;
    auto it = _impl->cache.find(request);
    if (it != _impl->cache.end()) {
        it->second.lastUse = _impl->uses;
        return it->second.image;
    }
    // May throw FontError; nothing has been added to the cache by then, so a later call starts
    // afresh.
    auto image = _impl->Rasterize(request);
    _impl->cacheBytes += image->bitmap.byteSize();
    _impl->cache.emplace(request, Impl::Entry{image, _impl->uses});
    _impl->Evict();
    return image;
}

Vec2 TextSystem::Measure(const TextRequest& request) {
    return Measured(request).size;
}

TextSystem::Metrics TextSystem::Measured(const TextRequest& request) {
    TextRequest key = request;
    // Colours do not change the layout, so the same text in red and in blue shares one entry.
    key.color = {};
    key.outlineColor = {};
    auto it = _impl->measured.find(key);
    if (it != _impl->measured.end()) return it->second;
    auto lay = _impl->Lay(key);
    Metrics metrics{{static_cast<float>(lay.width), static_cast<float>(lay.height)}, false};
    for (const text::Line& line : lay.lines)
        metrics.splitsWord = metrics.splitsWord || line.splitsWord;
    // Cleared as a whole, without tracking use: an entry lost here only costs laying the text out
    // again.
    if (_impl->measured.size() > 4096) _impl->measured.clear();
    _impl->measured.emplace(std::move(key), metrics);
    return metrics;
}

// Uses the same sprites as the emoji inside texts, so an image and a text that need the same
// height share one bitmap.
SpritePtr TextSystem::Emoji(std::string_view emoji, int pixelHeight) {
    return _impl->ScaledEmoji(std::string(emoji), std::max(1, pixelHeight));
}

std::uint64_t TextSystem::rasterizations() const {
    return _impl->rasterized;
}
std::size_t TextSystem::cachedTexts() const {
    return _impl->cache.size();
}

// Images that elements still hold live on through their shared pointers. Emoji glyphs and sprites
// stay, as they do not depend on any request.
void TextSystem::ClearCache() {
    _impl->cache.clear();
    _impl->cacheBytes = 0;
    _impl->measured.clear();
}

}  // namespace engine
