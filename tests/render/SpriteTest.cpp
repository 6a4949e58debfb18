// A sprite whose pixels are made on first use: laid out by its announced size without them,
// made once when first drawn, and always of the size it announced.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

TEST(Sprite, PixelsMadeOnFirstUseKeepTheAnnouncedSize) {
    struct Case {
        const char* what;
        Bitmap made;
    };
    const std::uint32_t red = pixel::Pack(255, 0, 0, 255);
    const Case cases[] = {
        {"the size announced", Bitmap(4, 2, red)},
        {"another size (resampled)", Bitmap(8, 4, red)},
        {"nothing (clear)", Bitmap()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        Sprite sprite("lazy", 4, 2, [&] {
            ++calls;
            return c.made;
        });
        EXPECT_EQ(sprite.width(), 4);
        EXPECT_EQ(sprite.height(), 2);
        EXPECT_EQ(calls, 0);
        const Bitmap& pixels = sprite.bitmap();
        EXPECT_EQ(&sprite.bitmap(), &pixels);
        EXPECT_EQ(calls, 1);
        ASSERT_EQ(pixels.width(), 4);
        ASSERT_EQ(pixels.height(), 2);
        EXPECT_EQ(pixels.raw(3, 1), c.made.empty() ? 0u : red);
    }
}

}  // namespace
}  // namespace engine
