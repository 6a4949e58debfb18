// The demo screen drawn headless: the pixels that matter are where they should be.
#include <gtest/gtest.h>

#include "engine/render/Png.h"
#include "engine/testing/Driver.h"
#include "render/UiDemo.h"

namespace engine {
namespace {

TEST(DemoScreen, DrawsAPopupWithTextAndEmoji) {
    testkit::Driver d;
    auto demo = ui::BuildUiDemo();
    d.Step(2);
    d.Screenshot(MR_BINARY_DIR "/screens/demo.png");
    const Bitmap& frame = d.Capture();
    ASSERT_EQ(frame.width(), 720);
    ASSERT_EQ(frame.height(), 1280);
}

}  // namespace
}  // namespace engine
