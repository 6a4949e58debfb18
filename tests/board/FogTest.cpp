// Fog on the board of a new game, played through the real main scene. Rows 4 and below of the
// start layout (col 0..6; ~ half fog, # full fog, * an unlock-all fog over a full-fogged item):
//   row 2: EnergyBox - Detergent GardenGloves Detergent Cleaning Drawer      (clear)
//   row 4: Flower:3~ Flowerpot~ SeedBagEmpty:2~ GardenGloves~ GardenTools:2~ Detergent:2~
//   PiggyBank~ row 5: #  #  #  *Diamond  #  #  # row 6: #  #  #  *Energy   #  #  # row 7: #  #  #
//   *Flower:3 #  #  # row 8: #  #  #  PiggyBank #  #  #
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardGame.h"
#include "engine/ui/Image.h"
#include "gameplay/board/GameFog.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameFog;

namespace {

engine::Json StoredFog(BoardGame& game, int col, int row) {
    engine::Json doc = engine::Json::parse(game.StoredBoard());
    for (const auto& b : doc["blocks"])
        if (b["index"]["x"] == col && b["index"]["y"] == row)
            return b.value("fogItemDbo", engine::Json());
    return {};
}

TEST(Fog, AMergeUnderHalfFogOpensItsFullNeighboursAndClearsTheUnlockAllChain) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    game.Drag(3, 2, 3, 4);  // GardenGloves onto the half-fogged GardenGloves
    EXPECT_EQ(game.Cell(3, 4), "GardenGloves:2");
    // The chain of unlock-all fogs down column 3 clears at once...
    EXPECT_EQ(game.Cell(3, 5), "Diamond:1");
    EXPECT_EQ(game.Cell(3, 6), "Energy:1");
    EXPECT_EQ(game.Cell(3, 7), "Flower:3");
    // ...and turns the ordinary full fog beside it into half fog.
    EXPECT_EQ(game.Cell(2, 5), "GardenTools:2~");
    EXPECT_EQ(game.Cell(4, 5), "GardenGloves:2~");
    EXPECT_EQ(game.Cell(2, 6), "Flower:2~");
    EXPECT_EQ(game.Cell(4, 6), "Cleaning:2~");
    EXPECT_EQ(game.Cell(2, 7), "SeedBagEmpty:2~");
    EXPECT_EQ(game.Cell(4, 7), "Flowerpot:2~");
    EXPECT_EQ(game.Cell(3, 8), "PiggyBank:1~");
    // Half fog next to the merge stays half; fog two steps away stays full.
    EXPECT_EQ(game.Cell(2, 4), "SeedBagEmpty:2~");
    EXPECT_EQ(game.Cell(4, 4), "GardenTools:2~");
    EXPECT_EQ(game.Cell(1, 5), "#");
    EXPECT_EQ(game.Cell(5, 6), "#");
    EXPECT_EQ(game.Cell(2, 8), "#");

    GameFog* opening = game.At(2, 5)->_fogItem.Get();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->IsFullFog());  // half from the moment the transition starts
    game.Wait(0.25);
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "fog_opening.png");
    game.Wait(0.95);  // the transitions end; the board is saved
    EXPECT_EQ(game.At(3, 5)->_fogItem.Get(), nullptr);
    EXPECT_EQ(game.driver().FindObject("UI Root/Board/Grid/Block38/GameFog"), nullptr);
    EXPECT_EQ(game.Item(3, 5)->_look->color.r, 1.0f);  // the cleared item shows white
    EXPECT_EQ(game.Item(2, 5)->_look->color.r, 0.5f);  // a half-fogged one stays grey
    EXPECT_TRUE(StoredFog(game, 3, 5).is_null());
    EXPECT_EQ(StoredFog(game, 2, 5)["fogStatus"], "SetHalfFog");
    EXPECT_EQ(StoredFog(game, 1, 5)["fogStatus"], "SetFullFog");
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "fog_after_chain.png");
}

TEST(Fog, AMergeInAClearCellLeavesOrdinaryFullFogAlone) {
    testsupport::TempFolder saves;
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    // The level puts full fog over the Cleaning at (4, 1), above the Detergent at (4, 2).
    engine::Json doc = engine::Json::parse(saves.Read("save.json"));
    for (auto& b : doc["GameBoardDbo"]["blocks"])
        if (b["index"]["x"] == 4 && b["index"]["y"] == 1)
            b["fogItemDbo"] = {
                {"typeOrId", "GameFog"}, {"fogStatus", "SetFullFog"}, {"isUnlockAll", false}};
    saves.Write("save.json", doc.dump());
    BoardGame game(saves.path());
    ASSERT_EQ(game.Cell(4, 1), "#");
    game.Drag(2, 2, 4, 2);  // Detergent onto Detergent in a clear cell
    EXPECT_EQ(game.Cell(4, 2), "Detergent:2");
    EXPECT_EQ(game.Cell(4, 1), "#");
}

TEST(Fog, OpeningIgnoresPlacesOffTheGrid) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    GameBoard& board = game.board();
    // Off-grid places whose creation index would wrap onto a fogged cell of the next or the
    // previous row, or fall outside the list.
    board.UnlockFullBlock(7, 4, true);   // would be (0, 5)
    board.UnlockFullBlock(-1, 6, true);  // would be (6, 5)
    board.UnlockFullBlock(3, 9, true);
    board.UnlockFullBlock(3, -1, true);
    EXPECT_EQ(game.Cell(0, 5), "#");
    EXPECT_EQ(game.Cell(6, 5), "#");
    // An edge cell on the grid opens as usual.
    board.UnlockFullBlock(0, 8, true);
    EXPECT_EQ(game.Cell(0, 8), "Flower:4~");
}

TEST(Fog, AFogSavedMidTransitionFinishesItAfterAReload) {
    testsupport::TempFolder saves;
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    engine::Json doc = engine::Json::parse(saves.Read("save.json"));
    auto& blocks = doc["GameBoardDbo"]["blocks"];
    for (auto& b : blocks) {
        if (b["index"]["x"] == 0 && b["index"]["y"] == 5)
            b["fogItemDbo"]["fogStatus"] = "TransitionFullFogToHalfFog";
        if (b["index"]["x"] == 0 && b["index"]["y"] == 4)
            b["fogItemDbo"]["fogStatus"] = "TransitionHalfFogToClear";
    }
    saves.Write("save.json", doc.dump());
    BoardGame game(saves.path());
    EXPECT_EQ(game.Cell(0, 5), "Cleaning:1~");
    EXPECT_EQ(game.Cell(0, 4), "Flower:3");
    game.Wait(1.2);
    EXPECT_EQ(game.At(0, 5)->_fogItem->BuildDbo().fogStatus, "SetHalfFog");
    EXPECT_EQ(game.At(0, 4)->_fogItem.Get(), nullptr);
    game.Wait(5);  // the board's regular save
    EXPECT_EQ(StoredFog(game, 0, 5)["fogStatus"], "SetHalfFog");
    EXPECT_TRUE(StoredFog(game, 0, 4).is_null());
    EXPECT_EQ(game.Item(0, 4)->_look->color.r, 1.0f);
}

TEST(Fog, AnUnknownSavedFogStateIsADamagedCell) {
    testsupport::TempFolder saves;
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    engine::Json doc = engine::Json::parse(saves.Read("save.json"));
    doc["GameBoardDbo"]["blocks"][35]["fogItemDbo"]["fogStatus"] = "Foggy";
    saves.Write("save.json", doc.dump());
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);  // the alert covers the hall
    EXPECT_TRUE(game.driver().Logged("blocks[35]: fogItemDbo.fogStatus \"Foggy\" is not a fog"));
    EXPECT_EQ(game.Cell(0, 5), "-");  // that cell is set aside and emptied
    EXPECT_EQ(game.Cell(1, 5), "#");  // the rest of the board is placed
}

}  // namespace
