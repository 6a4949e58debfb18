// A steady board saves without allocating: once the board's record, the save store's buffers
// and the file's bytes have their sizes, the board's 5-second save (the record filled from the
// cells, its text written into the store, the file written, flushed and renamed with its
// backup kept) makes no heap allocation. This program counts allocations with
// bench/alloc_count.cpp; counting is deterministic, so the test asserts none.
#include <gtest/gtest.h>

#include "bench/alloc_count.h"
#include "board/BoardGame.h"
#include "database/DB.h"
#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

using Game::Logics::Database::DB;

TEST(SteadySave, TheSaveOfASteadyBoardAllocatesNothing) {
    testsupport::TempFolder saves;
    boardtest::BoardGame game(saves.path());
    game.Wait(6);  // the first saves have run: the record and the buffers at their sizes
    auto save = [&] {
        game.board().SaveData();
        DB::MarkDirty();  // written even though nothing changed
        DB::SaveAll();
    };
    save();
    const std::uint64_t before = mr_bench::AllocCount();
    for (int i = 0; i < 3; ++i)
        save();
    const std::uint64_t allocations = mr_bench::AllocCount() - before;
    EXPECT_EQ(allocations, 0u);
    // The saves did reach the disk.
    EXPECT_FALSE(DB::WriteFailing());
    EXPECT_EQ(saves.Read("save.json"), DB::Settings().Serialize());
}
