// The UI atlas: sprites by name, the first of a duplicate kept, and the shipped sprite list.
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/testing/Driver.h"
#include "kit/asset/SpriteList.h"
#include "kit/asset/ZrAtlas.h"

using ZRKit::Asset::ZrAtlas;

namespace {

// Sprites are added to an atlas and looked up by name, and faulty sprite lists are read to check
// the errors they raise. MakeSprite gives the sprites of the first test different widths, so two
// with the same name are still distinct objects. The second test wraps one bad entry at a time in
// a small JSON document and passes it through ParseJson to ReadSpriteList.
engine::SpritePtr MakeSprite(const std::string& name, int width) {
    return std::make_shared<engine::Sprite>(name, engine::Bitmap(width, 4));
}

}  // namespace

TEST(ZrAtlas, ADuplicateKeepsTheFirstSpriteAndWarnsOnce) {
    engine::testkit::Driver d;
    ZrAtlas atlas;
    auto first = MakeSprite("common_popup_qiandao_1", 8);
    // Four entries leave two sprites: the null is skipped and the 16-wide duplicate is dropped in
    // favour of the 8-wide first.
    atlas.AddSprites(
        {first, MakeSprite("icon_gold", 4), nullptr, MakeSprite("common_popup_qiandao_1", 16)});
    EXPECT_EQ(atlas.sprites.size(), 2u);
    EXPECT_EQ(atlas.GetSprite("common_popup_qiandao_1"), first);
    EXPECT_EQ(d.CountLogged("ZR: Same sprite will be add. common_popup_qiandao_1"), 1);
    // The shorter text is also found just once, so neither the null nor icon_gold logged a
    // duplicate warning.
    EXPECT_EQ(d.CountLogged("Same sprite"), 1);
    EXPECT_EQ(atlas.GetSprite(""), nullptr);
    EXPECT_EQ(atlas.GetSprite("Icon_gold"), nullptr);  // names are case-sensitive
}

TEST(ZrAtlas, ABadEntryNamesTheFileAndThePath) {
    engine::testkit::Driver d;
    struct Case {
        const char* entry;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": "a", "shape": "Star", "size": [4, 4]})",
         "atlas.json: /sprites/1/shape: expected one of \"Rectangle\""},
        {R"({"name": "a", "emoji": "🪙"})", "atlas.json: /sprites/1: missing member \"size\""},
        {R"({"name": "a", "shape": "Circle", "size": [4, 4], "color": "sky"})",
         "atlas.json: /sprites/1/color: expected a colour"},
        {R"({"name": "", "emoji": "🪙", "size": 8})", "atlas.json: /sprites/1/name: expected"},
        {R"({"name": "a", "size": 8})", "atlas.json: /sprites/1: expected a sprite with either"},
    };
    for (const auto& c : cases) {
        // A valid entry goes in front, so the bad one has index 1 and the expected paths read
        // /sprites/1.
        std::string text =
            std::string(R"({"sprites": [{"name": "ok", "emoji": "🪙", "size": 8},)") + c.entry +
            "]}";
        engine::Json doc = engine::ParseJson(text, "atlas.json");
        try {
            ZRKit::Asset::ReadSpriteList(engine::JsonIn(doc, "atlas.json"));
            ADD_FAILURE() << "accepted " << c.entry;
        } catch (const engine::ContentError& e) {
            // Searched as a substring, because some of the expected texts are only the start of
            // the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
