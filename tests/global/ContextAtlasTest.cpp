// The shipped sprite list fills the Context's UI atlas with drawn sprites.
#include <gtest/gtest.h>

#include "engine/testing/Driver.h"
#include "global/Context.h"
#include "kit/asset/ZrAtlas.h"

TEST(ZrAtlas, TheShippedListFillsTheContextAtlasWithDrawnSprites) {
    engine::testkit::Driver d;
    Game::Logics::Global::Context::LoadAtlas();
    Game::Logics::Global::Context::LoadAtlas();  // a second run starts afresh: no warnings
    const auto& atlas = Game::Logics::Global::Context::uiAtlas();
    EXPECT_FALSE(d.Logged("Same sprite"));
    for (const char* name : {"icon_gold", "icon_diamond", "icon_energy", "icon_exp",
                             "common_btn_green", "common_panel"}) {
        auto sprite = atlas.GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->bitmap().empty()) << name;
    }
    // A baked button is opaque in its middle and transparent beyond its rounded corner.
    const auto& button = atlas.GetSprite("common_btn_green")->bitmap();
    EXPECT_EQ(engine::pixel::A(button.row(48)[120]), 255u);
    EXPECT_EQ(engine::pixel::A(button.row(0)[0]), 0u);
}
