// Content errors name the file, the path inside it and what was expected.
#include <gtest/gtest.h>

#include "engine/Json.h"

using namespace engine;

namespace {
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
    EXPECT_EQ(in["a"]["b"].At(0).AsInt(), 1);
    EXPECT_EQ(ErrorOf([&] { in["a"]["b"].At(1).AsInt(); }),
              "assets/t.json: /a/b/1: expected an integer, found \"x\"");
    EXPECT_EQ(ErrorOf([&] { in["a"]["c"]; }), "assets/t.json: /a: missing member \"c\"");
    EXPECT_NE(ErrorOf([&] { in["mode"].AsEnum({"Editor", "AssetBundle"}); })
                  .find("/mode: expected one of 0 (Editor), 1 (AssetBundle), found 7"),
              std::string::npos);
}

TEST(JsonIn, SyntaxErrorsGiveLineAndColumn) {
    auto msg = ErrorOf([] { ParseJson("{\n  \"a\": 1,\n  oops\n}", "assets/bad.json"); });
    EXPECT_EQ(msg.rfind("assets/bad.json:3:3: not valid JSON", 0), 0u) << msg;
}
