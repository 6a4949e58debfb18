// Content errors name the file, the path inside it and what was expected.
#include <gtest/gtest.h>

#include "engine/Json.h"

using namespace engine;

namespace {
// Gives the message of the ContentError that f throws, or an empty string if it throws nothing, so
// a missing error fails the comparison. Other exception types are not caught here.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(JsonIn, ErrorsNameFilePathAndExpectation) {
    Json doc = ParseJson(R"({"a": {"b": [1, "x"]}, "mode": 7})", "assets/t.json");
    JsonIn in(doc, "assets/t.json");
    // Each step down returns a reader that knows its path, which is how a failed AsInt can name
    // /a/b/1.
    EXPECT_EQ(in["a"]["b"].At(0).AsInt(), 1);
    EXPECT_EQ(ErrorOf([&] { in["a"]["b"].At(1).AsInt(); }),
              "assets/t.json: /a/b/1: expected an integer, found \"x\"");
    // A missing member is reported at the object that lacks it, /a, and not at a path that does
    // not exist.
    EXPECT_EQ(ErrorOf([&] { in["a"]["c"]; }), "assets/t.json: /a: missing member \"c\"");
    EXPECT_NE(ErrorOf([&] {
                  in["mode"].AsEnum({"Editor", "AssetBundle"});
              }).find("/mode: expected one of 0 (Editor), 1 (AssetBundle), found 7"),
              std::string::npos);
}

TEST(JsonIn, SyntaxErrorsGiveLineAndColumn) {
    auto msg = ErrorOf([] { ParseJson("{\n  \"a\": 1,\n  oops\n}", "assets/bad.json"); });
    EXPECT_EQ(msg.rfind("assets/bad.json:3:3: not valid JSON", 0), 0u) << msg;
}

TEST(JsonIn, NestingDeeperThanAnyRealFileIsRefusedWhileParsing) {
    // 50,000 levels (100 KB) would exhaust the stack of the recursive copy and dump.
    std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Brackets 1 to 256 are accepted and the 257th, in column 257, is refused.
    EXPECT_EQ(ErrorOf([&] { ParseJson(deep, "assets/deep.json"); }),
              "assets/deep.json:1:257: nested deeper than 256 levels");
    std::string objects;
    for (int i = 0; i < 50000; ++i)
        objects += "{\"a\":";
    EXPECT_EQ(ErrorOf([&] { ParseJson("\n" + objects, "save.json"); }),
              "save.json:2:1281: nested deeper than 256 levels");
    // The limit itself is fine, and brackets inside strings are text.
    std::string limit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_EQ(ParseJson(limit, "ok.json").dump(), limit);
    std::string text = "[\"" + std::string(1000, '[') + "\\\"{\"]";
    // 1000 brackets, a quote and a brace make 1002; the escaped quote must not end the string, or
    // the brace would be read as structure.
    EXPECT_EQ(ParseJson(text, "ok.json")[0].get<std::string>().size(), 1002u);
}

TEST(JsonIn, NumbersOutOfRangeNameFileLineAndPath) {
    // The column is that of the number's first character, and the path counts list entries from 0.
    EXPECT_EQ(ErrorOf([] { ParseJson("{\"a\": [1, {\"b\": 1e400}]}", "assets/n.json"); }),
              "assets/n.json:1:17: /a/1/b: the number 1e400 is out of range");
    EXPECT_EQ(ErrorOf([] { ParseJson("[[0], 2, -1e999]", "assets/n.json"); }),
              "assets/n.json:1:10: /2: the number -1e999 is out of range");
    // Numbers a double holds but the reader's type does not.
    Json doc = ParseJson(R"({"f": 1e300, "u": 18446744073709551615, "i": 9223372036854775807})",
                         "assets/n.json");
    // Parsing accepts all three numbers; the limit depends on the type asked for. 1e300 is beyond
    // a float, and 18446744073709551615 fits only an unsigned 64-bit integer. These errors carry a
    // path but no line, since the text is no longer at hand.
    JsonIn in(doc, "assets/n.json");
    EXPECT_EQ(ErrorOf([&] { in["f"].AsFloat(); }),
              "assets/n.json: /f: expected a number in the range of a float, found 1e+300");
    EXPECT_EQ(ErrorOf([&] { in["u"].AsInt64(); }),
              "assets/n.json: /u: expected an integer in the 64-bit range, found "
              "18446744073709551615");
    EXPECT_EQ(in["i"].AsInt64(), INT64_MAX);
}
