// How the save database writes the file: a new game's first file holds every record a saved
// game must have, every write carries the changes owners hold back (the board's throttled
// record), an action's scope reaches the disk in one write, and a file whose records did not
// change is not written again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

#include "database/DB.h"
#include "database/DboUtils.h"
#include "database/PlayerDbo.h"
#include "database/SaveScope.h"
#include "database/quest/GameQuestDbo.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::DboUtils;
using Game::Logics::Database::PlayerDbo;
using Game::Logics::Database::SaveScope;

namespace {

// A stand-in for a record a layer above keeps and writes late (the board's, with the cells
// list every board record holds).
struct HeldRecord {
    int moves = 0;
    std::vector<int> blocks;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("moves", &HeldRecord::moves),
                          engine::Field("blocks", &HeldRecord::blocks)};
    }
};
constexpr const char* HeldKey = "GameBoardDbo";

// The check the main scene adds at start-up: a saved game holds the board's record.
void RequireHeld(const engine::JsonIn& document) {
    if (!document.Has(HeldKey))
        throw engine::ContentError(document.file() + ": /" + HeldKey + ": missing");
}

engine::Json Saved(const testsupport::TempFolder& dir) {
    return engine::Json::parse(dir.Read("save.json"));
}

// The file's identity: every write renames a new file over save.json.
ino_t Inode(const testsupport::TempFolder& dir) {
    struct stat s {};
    return ::stat((dir / "save.json").c_str(), &s) == 0 ? s.st_ino : 0;
}

// A run whose start-up requires the held record, as the main scene's requires the board.
struct SaveWrite : ::testing::Test {
    testsupport::TempFolder dir;
    std::unique_ptr<Session> run;

    void Start() {
        run = std::make_unique<Session>(dir, Local(2026, 2, 2), Session::Tune{}, false);
        DB::Init(*GameContext::Instance()->generalConfig, *GameContext::Instance()->bagConfig,
                 RequireHeld);
    }
    void SetUp() override { Start(); }
};

TEST_F(SaveWrite, ANewGameIsFirstWrittenWhenItHoldsEveryRecordAStartRequires) {
    // The first room's quests force a write before the board exists.
    DB::questDbo().Save();
    DB::SaveAll();
    EXPECT_FALSE(dir.Exists("save.json"));  // a kill now: no file, a new game next time
    EXPECT_TRUE(DB::IsDirty());

    DboUtils::Put(HeldKey, HeldRecord{});  // the board's first frame
    DB::SaveAll();
    ASSERT_TRUE(dir.Exists("save.json"));
    EXPECT_TRUE(Saved(dir).contains(HeldKey));
    EXPECT_TRUE(Saved(dir).contains(PlayerDbo::Key));

    run.reset();
    Start();  // the next start finds nothing wrong
    EXPECT_TRUE(DB::LoadProblems().empty());
}

TEST_F(SaveWrite, EveryWriteCarriesWhatAPendingWriterHeldBack) {
    HeldRecord held;
    int id = DB::AddPendingWriter([&] { DboUtils::Put(HeldKey, held); });
    held.moves = 3;  // changed, not yet stored
    DB::player().ChangeGold(5, false);
    DB::player().Save();
    DB::SaveAll();
    EXPECT_EQ(Saved(dir)[HeldKey]["moves"], 3);

    DB::RemovePendingWriter(id);
    held.moves = 4;
    DB::ForceSave();
    EXPECT_EQ(Saved(dir)[HeldKey]["moves"], 3);  // a removed writer is not asked
}

TEST_F(SaveWrite, AScopeWritesOnceWhenItEndsWithEveryRecordItChanged) {
    HeldRecord held;
    int id = DB::AddPendingWriter([&] { DboUtils::Put(HeldKey, held); });
    DB::ForceSave();
    const std::string before = dir.Read("save.json");
    const int gold = DB::player().gold;
    {
        SaveScope outer;
        held.moves = 1;                      // the board: items taken
        DB::player().ChangeGold(40, false);  // the reward
        DB::player().Save();
        {
            SaveScope inner;
            DB::questDbo().Save();  // a record that asks for a write at once
        }
        DB::questDbo().Save();
        EXPECT_EQ(dir.Read("save.json"), before);  // a kill now: nothing of the action
    }
    EXPECT_EQ(Saved(dir)[HeldKey]["moves"], 1);
    EXPECT_EQ(Saved(dir)[PlayerDbo::Key]["gold"], gold + 40);
    EXPECT_TRUE(Saved(dir).contains("GameQuestDbo"));
    EXPECT_EQ(engine::Json::parse(dir.Read("save.json.bak")), engine::Json::parse(before));
    DB::RemovePendingWriter(id);
}

TEST_F(SaveWrite, AFileWhoseRecordsDidNotChangeIsNotWrittenAgain) {
    DboUtils::Put(HeldKey, HeldRecord{});
    DB::ForceSave();
    const ino_t written = Inode(dir);
    ASSERT_NE(written, 0u);
    for (int tick = 0; tick < 3; ++tick) {
        DB::player().Save();  // the same bytes
        DB::MarkDirty();
        DB::SaveAll();
        DB::ForceSave();
    }
    EXPECT_EQ(Inode(dir), written);
    EXPECT_FALSE(DB::IsDirty());

    DB::player().ChangeGold(1, false);  // a real change is written at the next tick
    DB::player().Save();
    DB::SaveAll();
    EXPECT_NE(Inode(dir), written);
    EXPECT_EQ(Saved(dir)[PlayerDbo::Key]["gold"], DB::player().gold);
}

}  // namespace
