// Resized emoji kept between runs: a second run reads exactly the pixels the first one made (a
// stored emoji's size at once, its pixels when first drawn), a damaged file is logged and made
// again (never drawn), and a changed emoji font is never served from the files of the old one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/text/EmojiStore.h"
#include "engine/text/TextSystem.h"
#include "support/SamePixels.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::SamePixels;

constexpr const char* kTree = "🌳";
constexpr int kHeight = 48;

// Gives the reference pixels, drawn by a text system that was never given a cache folder.
Bitmap Fresh() {
    TextSystem texts;
    return texts.Emoji(kTree, kHeight)->bitmap();
}

// Stands for one run of the game. Each call builds its own TextSystem, so the folder is what links
// one call to the next.
Bitmap Cached(const std::filesystem::path& folder) {
    TextSystem texts;
    texts.SetEmojiCache(folder);
    return texts.Emoji(kTree, kHeight)->bitmap();
}

std::filesystem::path EmojiFont() {
    return FontPaths{}.Resolved().emoji;
}

// Collects the warnings logged during its lifetime. The sink captures this object, so the
// destructor must remove it before the lines go away. The lines are declared first so that they
// exist by the time the sink is registered.
struct Warnings {
    std::vector<std::string> lines;
    int sink = log::AddSink([this](log::Level level, const std::string& line) {
        if (level == log::Level::Warning) lines.push_back(line);
    });
    ~Warnings() { log::RemoveSink(sink); }
};

TEST(EmojiCache, TheSecondRunReadsThePixelsTheFirstMade) {
    testsupport::TempFolder cache;
    const Bitmap fresh = Fresh();
    EXPECT_TRUE(SamePixels(Cached(cache.path()), fresh));
    EmojiStore store(cache.path(), EmojiFont());
    ASSERT_TRUE(std::filesystem::is_regular_file(store.FileOf(kTree, kHeight)));
    EXPECT_TRUE(SamePixels(Cached(cache.path()), fresh));

    // The file is what is drawn: a stored picture comes back instead of the font's.
    Bitmap marked(3, 2, pixel::Pack(10, 20, 30, 255));
    // A 3 by 2 picture cannot be the 48 pixel tree, so getting it back proves the stored entry was
    // read and not drawn anew.
    store.Put(kTree, kHeight, marked);
    EXPECT_TRUE(SamePixels(Cached(cache.path()), marked));
}

TEST(EmojiCache, ADamagedFileIsLoggedAndMadeAgain) {
    struct Case {
        const char* what;
        void (*damage)(std::string& bytes);
        const char* logged;
    };
    // Each function damages the file's bytes in place and is paired with a piece of the warning it
    // must cause.
    const Case cases[] = {
        {"a flipped pixel byte", [](std::string& b) { b[b.size() / 2] ^= 0x04; },
         "does not match its checksum"},
        {"cut short", [](std::string& b) { b.resize(b.size() - 7); }, "is shorter than its pixels"},
        {"a header only half there", [](std::string& b) { b.resize(12); },
         "is shorter than its header"},
        {"a byte too many", [](std::string& b) { b += 'x'; }, "is longer than its pixels"},
        {"a foreign file", [](std::string& b) { b[0] = 'X'; }, "not an emoji cache file"},
        {"an impossible size", [](std::string& b) { b[13] = 0x7F; }, "impossible size"},
    };
    const Bitmap fresh = Fresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder cache;
        // The first run fills the empty folder, so there is a good file to damage.
        Cached(cache.path());
        const auto file = EmojiStore(cache.path(), EmojiFont()).FileOf(kTree, kHeight);
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before the next run reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // Listening starts only now, so warnings from the run that filled the folder are not
        // counted.
        Warnings warnings;
        EXPECT_TRUE(SamePixels(Cached(cache.path()), fresh));
        // This must stop the test on failure, because the next checks index the first line.
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(file.string()), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.logged), std::string::npos) << warnings.lines[0];
        // Made again and stored whole: the next run reads it without a word.
        EXPECT_TRUE(SamePixels(Cached(cache.path()), fresh));
        EXPECT_EQ(warnings.lines.size(), 1u);
    }
}

// A start builds far more emoji than it shows: a stored one has its size at once and its pixels
// are read when it is drawn, so damage found only then is still made good from the font.
TEST(EmojiCache, AStoredEmojiIsReadWhenFirstDrawn) {
    testsupport::TempFolder cache;
    const Bitmap fresh = Fresh();
    Cached(cache.path());
    {
        TextSystem texts;
        texts.SetEmojiCache(cache.path());
        texts.Emoji("🌵", kHeight);
    }
    const auto file = EmojiStore(cache.path(), EmojiFont()).FileOf(kTree, kHeight);
    auto flipPixel = [&] {
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        bytes[bytes.size() - 9] ^= 0x20;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };

    Warnings warnings;
    SpritePtr sprite;
    {
        TextSystem texts;
        texts.SetEmojiCache(cache.path());
        sprite = texts.Emoji(kTree, kHeight);
        EXPECT_EQ(sprite->width(), fresh.width());
        EXPECT_EQ(sprite->height(), fresh.height());
        flipPixel();  // after the build, before the first draw
        EXPECT_TRUE(SamePixels(sprite->bitmap(), fresh));
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("does not match its checksum"), std::string::npos)
            << warnings.lines[0];
        EXPECT_TRUE(SamePixels(Cached(cache.path()), fresh));  // stored again, whole
        EXPECT_EQ(warnings.lines.size(), 1u);

        sprite = texts.Emoji("🌵", kHeight);
    }
    // Drawn after its text system went (a scene object outliving it): a damaged file leaves it
    // clear, at its size.
    std::filesystem::remove(EmojiStore(cache.path(), EmojiFont()).FileOf("🌵", kHeight));
    EXPECT_EQ(sprite->bitmap().width(), sprite->width());
    EXPECT_EQ(sprite->bitmap().height(), sprite->height());
}

TEST(EmojiCache, AChangedFontIsNotServedFromTheOldFiles) {
    testsupport::TempFolder cache, fonts;
    const auto font = fonts / "emoji.ttf";
    // The font is copied so that the test can alter it without touching the installed one.
    std::filesystem::copy_file(EmojiFont(), font);
    EmojiStore before(cache.path(), font);
    before.Put(kTree, kHeight, Bitmap(3, 2, pixel::Pack(10, 20, 30, 255)));
    ASSERT_TRUE(before.Find(kTree, kHeight));

    // The time changes first while the size stays the same; then the file also grows by one byte.
    // Each check opens a new store on the same folder, where the old entry was found a moment ago.
    std::filesystem::last_write_time(
        font, std::filesystem::last_write_time(font) + std::chrono::seconds(5));
    EXPECT_FALSE(EmojiStore(cache.path(), font).Find(kTree, kHeight));
    std::filesystem::resize_file(font, std::filesystem::file_size(font) + 1);
    EXPECT_FALSE(EmojiStore(cache.path(), font).Find(kTree, kHeight));
}

TEST(EmojiCache, WithoutAFolderNothingIsKept) {
    // An empty path switches the store off: Put is accepted without effect and Find comes back
    // empty.
    EmojiStore off({}, EmojiFont());
    EXPECT_FALSE(off.enabled());
    off.Put(kTree, kHeight, Bitmap(3, 2));
    EXPECT_FALSE(off.Find(kTree, kHeight));
}

}  // namespace
}  // namespace engine
