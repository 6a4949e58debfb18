// The game's sounds as a player hears them, through a recording output on the real main scene:
// a merge plays its rising note (the board is the view shown), and every currency the player
// gains plays its own sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/audio/SoundManager.h"
#include "support/RecordingAudio.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

struct Heard : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    std::vector<std::string> heard;
    void SetUp() override {
        testsupport::RecordingAudio::Install(engine::SoundManager::Get(), heard);
    }
};

TEST_F(Heard, AMergeAndACurrencyPayOut) {
    game.Drag(2, 0, 3, 0);  // Flower + Flower
    EXPECT_THAT(heard, Contains("merge_2"));
    heard.clear();
    game.Tap(1, 3);  // the Gold: selected ...
    game.Wait(0.2);
    game.Tap(1, 3);  // ... then used: it flies to its counter and pays there
    game.Wait(0.7);
    EXPECT_THAT(heard, Contains("coin"));
}

TEST_F(Heard, EachGainHasItsSoundAndNothingElseSounds) {
    struct Case {
        const char* what;
        void (*change)();
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"gold", [] { DB::player().ChangeGold(5, true); }, {"coin"}},
        {"diamonds", [] { DB::player().ChangeDiamond(5, true); }, {"diamond"}},
        {"energy", [] { DB::player().ChangeEnergy(5, true, false, true); }, {"energy"}},
        {"experience", [] { DB::player().ChangeExp(5, true); }, {"exp"}},
        {"energy without its sound", [] { DB::player().ChangeEnergy(5, true, false, false); }, {}},
        {"nothing gained", [] { DB::player().ChangeGold(0, true); }, {}},
        {"a payment", [] { DB::player().ChangeDiamond(-5, true); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.change();
        EXPECT_EQ(heard, c.sounds);
    }
}

}  // namespace
