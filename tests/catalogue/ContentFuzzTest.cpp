// Content fuzzing: every content file of assets/, damaged in seeded ways (types, values,
// deletions, nesting, numbers beyond range, cut-off files), goes through the readers the game
// uses. Nothing may crash or throw anything but a content error, every problem names its file,
// and damage that can never be sound content is reported for the damaged file.
//
// Short form here (MR_FUZZ_ROUNDS mutations a file, 3 by default); the long form raises it,
// e.g. MR_FUZZ_ROUNDS=200 MR_FUZZ_SEED=7 build/release/tests/test_catalogue
// --gtest_filter='ContentFuzz.*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "catalogue/ContentMutation.h"
#include "config/ContentCheck.h"
#include "engine/Assets.h"
#include "guide/GuideContentCheck.h"
#include "sdk/ServiceContentCheck.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : otherwise;
}

}  // namespace

TEST(ContentFuzz, DamagedFilesAreNamedAndNeverCrash) {
    const std::uint64_t rounds = Setting("MR_FUZZ_ROUNDS", 3), seed = Setting("MR_FUZZ_SEED", 1);
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), dir.path()).string());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 40u);

    engine::Assets::SetRoot(dir.path());
    std::size_t runs = 0, refused = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string& file = files[f];
        const std::string original = dir.Read(file);
        for (std::uint64_t round = 0; round < rounds; ++round) {
            std::mt19937_64 random(seed * 1000003 + f * 1009 + round);
            contentfuzz::Mutation m = contentfuzz::Mutate(original, random);
            SCOPED_TRACE(file + ": " + m.what);
            dir.Write(file, m.text);
            std::vector<std::string> problems;
            try {
                problems = Game::Logics::SDK::CheckAllContentAndServices();
                for (auto& p : Game::Logics::Guide::CheckGuideScripts())
                    problems.push_back(std::move(p));
                // The game's own start-up load stops with a content error or not at all.
                Game::Logics::Gameplay::LoadGameContent();
            } catch (const engine::ContentError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "threw " << e.what();
            }
            ++runs;
            refused += problems.empty() ? 0 : 1;
            bool named = false;
            for (const auto& p : problems) {
                EXPECT_EQ(p.rfind("assets/", 0), 0u) << p;
                named = named || p.find("assets/" + file.substr(0, file.size() - 5)) == 0;
            }
            if (m.invalid) {
                EXPECT_TRUE(named) << (problems.empty() ? "sound" : problems.front());
            }
        }
        dir.Write(file, original);
    }
    engine::Assets::SetRoot(RealAssets);
    std::cout << "content fuzzing: " << runs << " damaged files, " << refused << " refused\n";
}
