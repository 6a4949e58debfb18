// The bubble over a temporary duplicate: its look is content (checked like every asset), and a
// duplicate restored from the save shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardGame.h"
#include "config/GameCatalogue.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameCatalogue;

namespace {

const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

// Each case spoils one field in a copy of the whole asset tree and loads the catalogue from there.
// The reported problems are joined into one text, so the expected one may stand anywhere among
// them.
TEST(Bubble, ABrokenBubbleFileIsNamedWithItsField) {
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    struct Case {
        const char* field;
        engine::Json value;
        const char* expected;
    } cases[] = {
        {"fill", "blue", "P_ItemEffectBubble.json: /fill: expected a colour"},
        {"size", -3, "P_ItemEffectBubble.json: /size"},
        {"extra", 1, "P_ItemEffectBubble.json"},
    };
    const char* file = "items/effects/P_ItemEffectBubble.json";
    // The untouched text is read once and parsed afresh for each case, so one case's bad value
    // does not carry over into the next.
    std::string original = dir.Read(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto doc = engine::Json::parse(original);
        doc[c.field] = c.value;
        dir.Write(file, doc.dump());
        engine::Assets::SetRoot(dir.path());
        std::vector<std::string> problems;
        GameCatalogue::Load(problems);
        // The root is set through a static call and outlasts the loop, so it goes back to the real
        // assets before anything is checked.
        engine::Assets::SetRoot(RealAssets);
        std::string all;
        for (auto& p : problems)
            all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

TEST(Bubble, ARestoredDuplicateShowsItsBubble) {
    testsupport::TempFolder saves;
    {
        // This first game only produces a save file. It must be closed before the file is edited,
        // or it could write over the change.
        BoardGame game(saves.path());
        game.Wait(1.1);
    }
    auto doc = engine::Json::parse(saves.Read("save.json"));
    doc["GameBoardDbo"]["blocks"][2]["itemDbo"]["isTemp"] = true;  // the Flower at (2, 0)
    saves.Write("save.json", doc.dump());
    BoardGame game(saves.path());
    auto* flower = game.Item(2, 0);
    ASSERT_TRUE(flower->_duplicateFx);
    EXPECT_TRUE(flower->_duplicateFx->activeSelf());
    EXPECT_TRUE(flower->IsTemp());
    // The neighbouring Flower was not marked and has no effect object, so the bubble comes from
    // the saved flag and not from the kind of item.
    EXPECT_FALSE(game.Item(3, 0)->_duplicateFx);
    EXPECT_FALSE(GameBlockUpgradeableItem::IsPair(game.Item(3, 0), flower));  // cannot merge
    game.Wait(0.3);
    std::filesystem::create_directories(std::filesystem::path(MR_BINARY_DIR) / "screens");
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "board_duplicate_bubble.png");
}

}  // namespace
