// Term tables: lookup in the current language, fallback to the key, placeholders, and the
// validation messages that name the file and the key.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Builds a table from JSON text as if it had been read from `file`. That name goes to both the
// parser and the table, so it appears in their error messages. A ContentError passes through to
// the caller.
TermTable Table(const char* json, const char* file) {
    Json doc = ParseJson(json, file);
    TermTable t;
    t.Add(JsonIn(doc, file));
    return t;
}

// The message that refuses `json`, or an empty string when the table is accepted, in which no
// expected message can be found. The file name is fixed because some expected messages start with
// it.
std::string AddError(const char* json) {
    try {
        Table(json, "assets/i18n/zh.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// The English table lacks "pair" on purpose: the lookup must give the key itself, not borrow the
// Chinese text.
TEST(Localization, TextsFollowTheLanguageAndMissingOnesFallBackToTheKey) {
    testkit::Driver driver;
    Localization terms(Table(R"({"gold": "金币", "pair": "甲/乙", "blank": ""})", "zh.json"),
                       Table(R"({"gold": "Gold"})", "en.json"));
    EXPECT_EQ(terms.language(), Language::Chinese);
    EXPECT_EQ(terms.Text("gold"), "金币");
    EXPECT_EQ(terms.Text("pair"), "甲/乙");  // splitting is the game's business
    terms.SetLanguage(Language::English);
    EXPECT_EQ(terms.Text("gold"), "Gold");
    EXPECT_EQ(terms.Text("pair"), "pair");
    // The repeat gives the count below its meaning: a warning at each lookup would log 2.
    EXPECT_EQ(terms.Text("pair"), "pair");
    EXPECT_EQ(driver.CountLogged("no en text for \"pair\""), 1);  // once per key
    terms.SetLanguage(Language::Chinese);
    EXPECT_EQ(terms.Text("blank"), "blank");  // an empty text counts as missing
    EXPECT_TRUE(driver.Logged("no zh text for \"blank\""));
    EXPECT_FALSE(terms.Has("nothing"));
    // Find takes its language as an argument, so it gives the English text although Chinese is
    // current here. The std::string makes this compare characters, not addresses.
    EXPECT_EQ(terms.Find("gold", Language::English)->c_str(), std::string("Gold"));
}

// With count "1", Format prefers the key "cells.one" if the current table has it. English
// therefore shows "1 cell was damaged", while 0 and 2 use "cells". Chinese has no such key, so its
// 1 fills the plain "cells" text.
TEST(Localization, ACountOfOnePicksTheSingularFormWhereTheLanguageHasOne) {
    testkit::Driver driver;
    Localization terms(Table(R"({"cells": "{count}格损坏"})", "zh.json"),
                       Table(R"({"cells": "{count} cells were damaged",
                                 "cells.one": "1 cell was damaged"})",
                             "en.json"));
    struct Case {
        Language language;
        const char* count;
        const char* shown;
    };
    for (const Case& c : {Case{Language::English, "1", "1 cell was damaged"},
                          Case{Language::English, "2", "2 cells were damaged"},
                          Case{Language::English, "0", "0 cells were damaged"},
                          Case{Language::Chinese, "1", "1格损坏"}}) {
        terms.SetLanguage(c.language);
        EXPECT_EQ(terms.Format("cells", {{"count", c.count}}), c.shown);
    }
    // A singular form is English's own: the tables still agree.
    EXPECT_TRUE(terms.Check().empty());
}

TEST(Localization, NamedPlaceholdersAreFilled) {
    testkit::Driver driver;
    Localization terms(Table(R"({"likes": "亲密度+{count}！{who}"})", "zh.json"), TermTable{});
    EXPECT_EQ(terms.Format("likes", {{"count", "3"}, {"who", "咪咪"}}), "亲密度+3！咪咪");
    // A placeholder given no value stays in the text as written, so the gap shows on screen
    // instead of vanishing.
    EXPECT_EQ(terms.Format("likes", {{"count", "3"}}), "亲密度+3！{who}");
    EXPECT_EQ(FillPlaceholders("{0} of {1}", {{"0", "2"}, {"1", "5"}}), "2 of 5");
    // Filling tolerates an unclosed brace and copies it through; refusing such a text is the job
    // of adding it to a table.
    EXPECT_EQ(FillPlaceholders("{ no close", {{"x", "1"}}), "{ no close");
}

// Codes, full names and region forms with either "-" or "_" are accepted, in the letter cases
// listed. An unknown or empty name gives nullopt, not a default, so the caller can tell it from a
// real choice.
TEST(Localization, LanguageNames) {
    struct Case {
        const char* text;
        std::optional<Language> language;
    };
    for (Case c :
         {Case{"zh", Language::Chinese}, Case{"CN", Language::Chinese},
          Case{"chinese", Language::Chinese}, Case{"zh-CN", Language::Chinese},
          Case{"en", Language::English}, Case{"English", Language::English},
          Case{"en_US", Language::English}, Case{"fr", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(ParseLanguage(c.text), c.language) << c.text;
    EXPECT_EQ(LanguageCode(Language::English), "en");
}

// Each case breaks one rule: the document's shape, a value's type, spaces around a key, an
// unclosed brace, a stray closing brace, a placeholder with a space in its name. The slash path in
// a message points at the key inside the file.
TEST(Localization, BrokenTablesAreReportedWithFileAndKey) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (Case c : {
             Case{R"(["a"])", "assets/i18n/zh.json: /: expected an object of term keys"},
             Case{R"({"gold": 5})", "assets/i18n/zh.json: /gold: expected a string"},
             Case{R"({" gold": "x"})", "/ gold: expected a key without surrounding spaces"},
             Case{R"({"tip": "还差{count个"})",
                  "/tip: expected a text with well-formed "
                  "placeholders, but it has a \"{\" without"},
             Case{R"({"tip": "a}b"})",
                  "/tip: expected a text with well-formed placeholders, "
                  "but it has a \"}\" without"},
             Case{R"({"tip": "{a b}"})", "a placeholder \"{a b}\" that is not a name"},
         })
        EXPECT_NE(AddError(c.json).find(c.message), std::string::npos)
            << c.json << " -> " << AddError(c.json);
}

TEST(Localization, TablesReadEveryPartFileAndRefuseAKeyTwice) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("mr_i18n_" + std::to_string(getpid()));
    fs::create_directories(root / "i18n" / "zh");
    auto write = [&](const fs::path& p, const char* text) { std::ofstream(root / p) << text; };
    write("i18n/zh.json", R"({"a": "甲"})");
    write("i18n/en.json", R"({"a": "A", "b": "B {n}"})");
    write("i18n/zh/board.json", R"({"b": "乙 {m}"})");
    // The asset root is shared by the whole process, so it is kept here and put back at the end;
    // later tests load the shipped tables through it.
    fs::path shipped = Assets::Root();
    Assets::SetRoot(root);

    TermTable zh = TermTable::Load(Language::Chinese);
    // One key comes from zh.json and one from zh/board.json; each entry remembers its own file,
    // which later messages name.
    EXPECT_EQ(zh.size(), 2u);
    EXPECT_EQ(zh.Find("b")->file, "assets/i18n/zh/board.json");
    Localization terms(std::move(zh), TermTable::Load(Language::English));
    // Both languages hold "a" and "b", so only the placeholders can disagree: "b" has {n} in
    // English and {m} in Chinese. That makes exactly one problem, naming both files.
    auto problems = terms.Check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "assets/i18n/en.json: /b: the placeholders differ from "
              "assets/i18n/zh/board.json");

    write("i18n/zh/hall.json", R"({"a": "又一个"})");
    // The Chinese files were already read once above; clearing the cache makes the next load read
    // the folder as it is now, with hall.json in it.
    Assets::ClearCache();
    try {
        TermTable::Load(Language::Chinese);
        ADD_FAILURE() << "a key read twice was accepted";
    } catch (const ContentError& e) {
        // The error is placed at the later file and names the earlier one, so both places to look
        // are known.
        EXPECT_STREQ(e.what(),
                     "assets/i18n/zh/hall.json: /a: expected a key not already read "
                     "from assets/i18n/zh.json, found \"又一个\"");
    }
    Assets::SetRoot(shipped);
    fs::remove_all(root);
}

// Uses the shared instance with the real assets. The sizes are only lower bounds, so adding terms
// does not break the test.
TEST(Localization, TheShippedTablesLoadAndChineseIsTheDefault) {
    testkit::Driver driver;
    Localization& terms = Localization::Get();
    EXPECT_EQ(terms.language(), Language::Chinese);
    EXPECT_GT(terms.table(Language::Chinese).size(), 10u);
    EXPECT_GT(terms.table(Language::English).size(), 10u);
}
