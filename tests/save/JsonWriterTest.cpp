// The save's text writer gives the very bytes Json::dump() gives for the same value, so saves
// written through it read and compare as before: numbers (the float a Vec2 holds, int64 at its
// ends, what is not finite), escapes, text outside ASCII, nesting, and a record's members in
// name order with int-keyed maps in key-text order. Text that is no UTF-8 fails as dump() does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/save/JsonWriter.h"
#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"

namespace {

using engine::Json;

struct Sample {
    int zeta = 0;
    std::string alpha;
    std::map<int, std::vector<int>> byNumber;
    std::optional<engine::Vec2> place;
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("zeta", &Sample::zeta), engine::Field("alpha", &Sample::alpha),
            engine::Field("byNumber", &Sample::byNumber), engine::Field("place", &Sample::place)};
    }
};

TEST(JsonWriter, WritesTheBytesOfDump) {
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3,
                            3.0f,
                            1e-7f,
                            1e20f,
                            -2.5e-3f,
                            16777216.0f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    for (float f : floats) {
        std::string text;
        engine::JsonWriter(text).Float(f);
        EXPECT_EQ(text, Json(f).dump()) << f;
    }
    for (std::int64_t i :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{4102444801},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        std::string text;
        engine::JsonWriter(text).Int(i);
        EXPECT_EQ(text, Json(i).dump());
    }
    for (std::string s :
         {std::string(""), std::string("plain"), std::string("q\"b\\s/"),
          std::string("\b\f\n\r\t\x01\x1f\x7f"), std::string("ü猫😀"), std::string("a\0b", 3)}) {
        std::string text;
        engine::JsonWriter(text).String(s);
        EXPECT_EQ(text, Json(s).dump());
    }
    std::string bad;
    EXPECT_THROW(engine::JsonWriter(bad).String("\xff\xfe"), Json::type_error);
}

TEST(JsonWriter, WritesARecordAsDumpWritesItsObject) {
    Sample sample{-7, "x", {{2, {1}}, {10, {}}, {-3, {4, 5}}, {1, {6}}}, engine::Vec2{0.5f, 7}};
    std::string text;
    engine::WriteRecord(text, sample);
    const Json expected = {
        {"zeta", -7},
        {"alpha", "x"},
        {"byNumber", {{"2", {1}}, {"10", Json::array()}, {"-3", {4, 5}}, {"1", {6}}}},
        {"place", {{"x", 0.5f}, {"y", 7.0f}}}};
    EXPECT_EQ(text, expected.dump());
    sample.place.reset();
    sample.byNumber.clear();
    text.clear();
    engine::WriteRecord(text, sample);
    EXPECT_EQ(text, R"({"alpha":"x","byNumber":{},"place":null,"zeta":-7})");
}

}  // namespace
