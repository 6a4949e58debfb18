// --no-guide: a new game starts with every tutorial section finished and no scripted spawns; a
// game whose tutorial has begun keeps its record; without the flag nothing is marked.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "engine/save/SaveStore.h"
#include "guide/GuideManager.h"

namespace {

using Game::Logics::Database::DB;
using Game::Logics::Guide::GuideManager;

// Runs the game headless into `dir` until the hall has checked the tutorial; `then` runs while
// the game (whose engine holds the records) still runs.
void Play(const std::filesystem::path& dir, std::vector<std::string> args, bool fresh,
          const std::function<void()>& then) {
    args.insert(args.begin(), "--headless");
    App::Options o = App::ParseCommandLine(args);
    o.saveDir = dir;
    std::ostringstream out;
    App::Session session(o, out);
    session.Wait(4);
    ASSERT_EQ(session.engine().scenes().activeScene()->name(), "main_scene");
    for (auto& section : GuideManager::StrongMachine().guideSections)
        EXPECT_EQ(DB::guideDbo().IsCompleted(section->GetId()), o.noGuide && fresh)
            << section->Name();
    // Without the tutorial finished, the hall has started its first section.
    EXPECT_EQ(GuideManager::StrongMachine().IsRunning(), !(o.noGuide && fresh));
    then();
}

}  // namespace

TEST(NoGuide, ANewGameStartsWithTheTutorialFinishedAndAStartedOneKeepsItsRecord) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "no-guide";
    std::filesystem::remove_all(dir);
    Play(dir, {"--no-guide"}, true, [] {
        EXPECT_TRUE(DB::guideDbo().guideSpawns.empty());
        EXPECT_TRUE(DB::Settings().Has(Game::Logics::Guide::GuideDbo::Key));
    });

    // A save whose tutorial has begun: the flag leaves it as it is.
    auto begun = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "no-guide-begun";
    std::filesystem::remove_all(begun);
    Play(begun, {}, true, [] {
        EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 3u);
        DB::guideDbo().guideSpawns.pop_back();
        DB::guideDbo().Save();
        DB::ForceSave();
    });
    Play(begun, {"--no-guide"}, false, [] { EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 2u); });
}

TEST(NoGuide, TheFlagIsParsed) {
    EXPECT_TRUE(App::ParseCommandLine({"--no-guide"}).noGuide);
    EXPECT_FALSE(App::ParseCommandLine({}).noGuide);
}
