// Decorating a finished quest spot for gold on the real main scene: the button shows once the
// spot's quests are handed in, a confirmed tap pays and shows the decorated look, the file holds
// gold and decoration together at once, and the look comes back after a restart; with too
// little gold nothing is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameDecorationDbo.h"
#include "engine/Engine.h"
#include "gameplay/map/SpotDecoration.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;

namespace {

constexpr const char* Confirm = "Popup Root/CommonAlert/Panel/Buttons/Confirm";

struct SpotDecorationPlay : ::testing::Test {
    testsupport::TempFolder dir;
    std::unique_ptr<MapGame> game = std::make_unique<MapGame>(dir.path());

    void Restart() {
        DB::ForceSave();
        game.reset();
        game = std::make_unique<MapGame>(dir.path());
    }
    engine::GameObject* Part(const char* spot, const char* part) {
        GameQuest* s = game->Spot(spot);
        return s ? s->gameObject().Find(part) : nullptr;
    }
    bool Shown(const char* spot, const char* part) {
        engine::GameObject* o = Part(spot, part);
        return o && o->activeInHierarchy();
    }
    // Hands in the corner's only quest and lets the room change play.
    void FinishCorner() {
        game->PlaceWanted(Q("sweep"));
        game->ShowMap();
        game->HandIn(Q("sweep"));
        game->game().Wait(3);
    }
    // Taps the corner's decorate button and confirms in the alert.
    void DecorateCorner() {
        engine::GameObject* face = Part("Corner", "Decorate/Face");
        ASSERT_NE(face, nullptr);
        // The path scripts and the lab's bot use (README "Command line").
        EXPECT_EQ(
            face->Path(),
            "UI Root/Hall/MapView/Map/Content/Room_livingroom/Objects/Spot_Corner/Decorate/Face");
        game->TapOn(*face);
        game->game().Wait(0.5);
        auto tapped = game->driver().TapObject(Confirm);
        ASSERT_TRUE(tapped) << tapped.error;
        game->game().Wait(0.6);
    }
    engine::Json SavedFile() {
        return engine::Json::parse(std::ifstream(dir.path() / "save.json"));
    }
};

}  // namespace

TEST_F(SpotDecorationPlay, AFinishedSpotIsDecoratedForGoldAndKeepsItsLookAfterARestart) {
    EXPECT_FALSE(Shown("Corner", "Decorate"));  // its quest is still open
    FinishCorner();
    ASSERT_TRUE(Shown("Corner", "Decorate"));
    // The handed-in quest's marker is gone, so only the decorate button stands over the spot.
    EXPECT_FALSE(Shown("Corner", "Marker"));
    EXPECT_FALSE(Shown("Corner", "Glow"));  // the final look, before the decoration
    DB::player().gold = 100;
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "map_decorate_button.png");
    DecorateCorner();
    EXPECT_TRUE(game->driver().ShowsText("装饰好了！"));
    EXPECT_EQ(DB::player().gold, 60);
    EXPECT_EQ(DB::decorationDbo().spots, std::vector<std::string>{"livingroom.Corner"});
    EXPECT_FALSE(Shown("Corner", "Decorate"));
    EXPECT_TRUE(Shown("Corner", "Glow"));
    EXPECT_TRUE(Shown("Corner", "Overlay"));
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "map_decorated.png");
    // One write holds both the payment and the decoration, before any tick.
    const engine::Json saved = SavedFile();
    EXPECT_EQ(saved["KeyPlayerDBO"]["gold"], 60);
    EXPECT_EQ(saved["decorationDbo"]["spots"], engine::Json::array({"livingroom.Corner"}));

    Restart();
    EXPECT_EQ(DB::player().gold, 60);
    EXPECT_TRUE(Shown("Corner", "Glow"));
    EXPECT_TRUE(Shown("Corner", "Overlay"));
    EXPECT_FALSE(Shown("Corner", "Decorate"));
}

TEST_F(SpotDecorationPlay, TooLittleGoldDecoratesNothing) {
    FinishCorner();
    DB::player().gold = 39;
    DecorateCorner();
    EXPECT_TRUE(game->driver().ShowsText("金币不足"));
    EXPECT_EQ(DB::player().gold, 39);
    EXPECT_TRUE(DB::decorationDbo().spots.empty());
    EXPECT_TRUE(Shown("Corner", "Decorate"));
    EXPECT_FALSE(Shown("Corner", "Glow"));
}
