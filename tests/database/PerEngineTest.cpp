// The save database belongs to an engine: two games in one process keep their own records,
// dirty marks and save files, and the database is not reached without an engine.
#include <gtest/gtest.h>

#include <stdexcept>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/save/SaveStore.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::PlayerDbo;

TEST(DatabasePerEngine, TwoGamesInOneProcessDoNotSeeEachOthersRecords) {
    testsupport::TempFolder firstDir, secondDir;
    Session first(firstDir, Local(2026, 3, 14, 9));
    DB::player().ChangeGold(50, false);
    DB::player().Save();
    DB::MarkClean();
    {
        Session second(secondDir, Local(2026, 3, 14, 9));
        EXPECT_EQ(DB::player().gold, 100);  // a new game's gold, not the first game's 150
        DB::player().ChangeGold(7, false);
        DB::player().Save();
        EXPECT_TRUE(DB::IsDirty());
        EXPECT_EQ(DB::Settings().path().parent_path(), secondDir.path());
    }
    EXPECT_EQ(DB::player().gold, 150);
    EXPECT_FALSE(DB::IsDirty());  // the second game's change marked only its own database
    EXPECT_EQ(DB::Settings().Find(PlayerDbo::Key)->at("gold"), 150);
    EXPECT_EQ(DB::Settings().path().parent_path(), firstDir.path());
}

TEST(DatabasePerEngine, WithoutAnEngineTheDatabaseSaysSo) {
    EXPECT_THROW((void)DB::player(), std::logic_error);
    EXPECT_THROW(DB::SetSaveFolder("/tmp"), std::logic_error);
}
