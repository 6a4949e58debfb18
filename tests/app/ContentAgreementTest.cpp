// The content checker and the game agree: what tools/content_check refuses stops the game's
// start in the same words, and what stops the game's start is on the checker's list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/Session.h"
#include "engine/Assets.h"
#include "sdk/ServiceContentCheck.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using engine::Json;

namespace {

// Copied afresh for each case and set back as the root after it, so the damage is done to a copy
// and not to these files.
const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

// The message that stops a game booting on engine::Assets' folder, or "" when it plays.
std::string GameRefusal(const std::filesystem::path& saveDir) {
    App::Options o = scripttest::Headless(saveDir);
    auto commands = App::ScriptCommands::Default();
    auto script = App::ParseScript("wait 3\nquit\n", "s.txt", commands);
    std::ostringstream out;
    // The try spans both the construction of the session and its run, since a content error may
    // come up while the game starts or later, as the script's wait lets it load more.
    try {
        App::Session session(o, out);
        session.Run(script, commands);
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ContentAgreement, TheGameRefusesWhatTheCheckerRefusesInTheSameWords) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(std::string&)> damage;  // on the file's text
    };
    // Wraps a change to the parsed document as a change to the text: parse, change, write back. A
    // case whose text has to be broken as JSON or number can't go this way and changes the raw
    // text instead.
    auto edit = [](std::function<void(Json&)> f) {
        return [f](std::string& text) {
            Json doc = Json::parse(text);
            f(doc);
            text = doc.dump(2);
        };
    };
    const Case cases[] = {
        {"a missing English text", "i18n/en.json",
         edit([](Json& j) { j.erase("item.drawer.2.desc"); })},
        {"a Chinese text the English table lacks", "i18n/zh.json",
         edit([](Json& j) { j["common.only.here"] = "只在这里"; })},
        {"a bad profile field", "Profiles/GameGeneralSettings.json",
         edit([](Json& j) { j["adChannel"] = "Unity"; })},
        {"a bad chain field", "items/chains/Drawer.json",
         edit([](Json& j) { j["dataList"][0]["spawnCount"] = "many"; })},
        {"a template nested 50,000 levels deep", "items/templates/Drawer.json",
         [](std::string& t) { t = std::string(50000, '[') + std::string(50000, ']'); }},
        {"a bad test ad mode", "Profiles/PlatformSettings.json",
         edit([](Json& j) { j["testAdNetwork"]["mode"] = "sometimes"; })},
        {"a number beyond a double", "config/GameBagConfig.json",
         [](std::string& t) { t.replace(t.find_first_of("0123456789"), 1, "1e400"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder dir;
        std::filesystem::copy(RealAssets, dir / "assets", std::filesystem::copy_options::recursive);
        std::string text = dir.Read(std::string("assets/") + c.file);
        c.damage(text);
        dir.Write(std::string("assets/") + c.file, text);
        // The root has to point at the damaged copy before both the checker and the game run,
        // because both read their content through it. It stays there until GameRefusal has
        // returned.
        engine::Assets::SetRoot(dir / "assets");

        std::vector<std::string> problems = Game::Logics::SDK::CheckAllContentAndServices();
        ASSERT_FALSE(problems.empty());
        std::string refusal = GameRefusal(dir / "save");
        engine::Assets::SetRoot(RealAssets);
        bool same = false;
        // A prefix test: rfind(p, 0) looks at position 0 alone, so the refusal has to begin with
        // one of the checker's problems but may go on after it. When the game plays, the refusal
        // is "" and no non-empty problem matches.
        for (const auto& p : problems)
            same = same || refusal.rfind(p, 0) == 0;
        EXPECT_TRUE(same) << "the game said: " << refusal << "\nthe checker: " << problems.front();
        // Named by its file (a term table by its language: "assets/i18n/en").
        std::string file = std::string("assets/") + c.file;
        // Cutting five characters drops ".json", so "assets/i18n/en.json" is looked for as
        // "assets/i18n/en". The first problem is the one that has to name it.
        EXPECT_NE(problems.front().find(file.substr(0, file.size() - 5)), std::string::npos)
            << problems.front();
    }
}
