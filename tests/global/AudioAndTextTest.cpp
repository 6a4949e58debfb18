// The merge sound's rising sequence and the text lookup's rules for missing and "/"-joined
// translations.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/audio/SoundManager.h"
#include "engine/testing/Driver.h"
#include "global/AudioManager.h"
#include "global/LocalizationMaster.h"
#include "global/SoundBank.h"
#include "kit/util/StringEx.h"
#include "support/TempFolder.h"

using Game::Logics::Global::AudioManager;
using Game::Logics::Global::LocalizationMaster;

namespace {

// Checks which clip each merge plays and how it stops, then how text keys resolve against
// translation tables written to a temporary folder. The fixture loads a scene whose factory
// creates the AudioManager, so the instance is fetched only after LoadScene and then given three
// clips. Each merge test sets playGameAudio before it plays anything, and the lookup test swaps
// the asset root for its own folder while it runs.
struct Audio {
    engine::testkit::Driver driver;
    AudioManager* audio = nullptr;
    Audio() {
        driver.engine().scenes().Register("t", [](engine::Scene& scene) {
            scene.CreateObject("AudioManager").AddComponent<AudioManager>();
        });
        Game::Logics::Global::RegisterGameSounds(driver.engine().Service<engine::SoundManager>());
        driver.LoadScene("t");
        audio = AudioManager::Instance();
        audio->mergeLevelUps = {"merge_1", "merge_2", "merge_3"};
    }
};

}  // namespace

TEST(AudioManagerMerge, SameChainClimbsAndWrapsAnotherChainRestartsAtTheSecondClip) {
    Audio a;
    a.audio->playGameAudio = true;
    // Clips played are 1, 2, 0, 1 for chain A: the index after each play is the next clip.
    const int nextAfter[] = {2, 0, 1, 2};
    for (int next : nextAfter) {
        a.audio->PlayMergeSound("chain-A");
        EXPECT_EQ(a.audio->mergeIndex(), next);
        EXPECT_NE(a.audio->mergeSoundId(), -1);
    }
    // Chain A left the index at 2, so carrying on would play clip 2 and wrap the index to 0.
    // Ending at 2 shows that the new chain began at clip 1.
    a.audio->PlayMergeSound("chain-B");  // clip 1 again
    EXPECT_EQ(a.audio->mergeIndex(), 2);
    EXPECT_EQ(a.audio->mergeItemId(), "chain-B");
}

TEST(AudioManagerMerge, HallShownPlaysNothingAndStopDoesNothing) {
    Audio a;
    a.audio->playGameAudio = false;
    auto& sounds = engine::SoundManager::Get();
    a.audio->PlayMergeSound("chain-A");
    // An id of -1 means no merge sound is held, which leaves the stop below nothing to fade.
    EXPECT_EQ(a.audio->mergeSoundId(), -1);
    EXPECT_EQ(sounds.playingCount(), 0u);
    a.audio->StopMergeSound();
    EXPECT_EQ(sounds.playingCount(), 0u);

    // UI sounds play regardless; a stopped merge sound fades out.
    a.audio->PlayUISound(a.audio->itemClick);
    EXPECT_EQ(sounds.playingCount(), 1u);
    a.audio->playGameAudio = true;
    a.audio->PlayMergeSound("chain-A");
    const int id = a.audio->mergeSoundId();
    ASSERT_TRUE(sounds.IsPlaying(id));
    a.audio->StopMergeSound();
    // The sound fades before it ends, so the check waits the whole fade plus a 0.1 s margin.
    a.driver.StepSeconds(AudioManager::MergeFadeSeconds + 0.1);
    EXPECT_FALSE(sounds.IsPlaying(id));
}

TEST(LocalizationLookup, MissingKeysPassThroughAndSlashesKeepTheLastPiece) {
    testsupport::TempFolder assets;
    std::filesystem::create_directories(assets / "i18n");
    assets.Write("i18n/zh.json",
                 R"({"pair": "苹果/香蕉", "whole": "金币", "trailing": "前面/", "blank": ""})");
    assets.Write("i18n/en.json",
                 R"({"pair": "apple/banana", "whole": "Gold", "trailing": "front/", "blank": ""})");
    // The root is shared by the whole process, so it is put back at the end; otherwise later tests
    // would look in the deleted temporary folder.
    const auto shipped = engine::Assets::Root();
    engine::Assets::SetRoot(assets.path());
    {
        engine::testkit::Driver d;
        LocalizationMaster::Install(d.engine());
        // "pair" also proves that the Chinese table is used, as the English one would give
        // "banana". "trailing" has an empty last piece and yields empty text, whereas "blank" has
        // an empty translation and falls back to its key. The padded key shows that surrounding
        // spaces and tabs are trimmed.
        struct Case {
            const char* key;
            const char* text;
        } cases[] = {
            {"pair", "香蕉"}, {"whole", "金币"},  {"  whole\t", "金币"},
            {"trailing", ""}, {"blank", "blank"}, {"nothing", "nothing"},
            {"", ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(LocalizationMaster::GetLocalization(c.key), c.text) << "key " << c.key;
        EXPECT_EQ(ZRKit::StringEx::ToLocalization("pair"), "香蕉");
    }
    engine::Assets::SetRoot(shipped);
}
