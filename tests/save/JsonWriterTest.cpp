// The save's text writer gives the bytes Json::dump() gives for the same value, so saves
// written through it read and compare as before: numbers (the float a Vec2 holds, int64 at its
// ends, what is not finite; a few with other shortest digits that read back the same), escapes, text outside ASCII, nesting, and a record's members in
// name order with int-keyed maps in key-text order. Text that is no UTF-8 fails as dump() does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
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
                            123456789012345.0f,
                            1e15f,
                            1e16f,
                            1.5e-4f,
                            1e-5f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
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

// Numbers of every size, as floats (what the records hold) and doubles: the same text as
// dump(), or, for the few where the library's digits are not the shortest or are the other of
// two equally short (about 1 in 250), no longer digits that read back as the same number.
TEST(JsonWriter, WritesNumbersOfEverySizeAsDumpDoes) {
    std::mt19937_64 draw(20270103);
    int differ = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = draw();
        double value;
        if (i % 2 == 0) {
            const auto low = static_cast<std::uint32_t>(bits);
            float f;
            std::memcpy(&f, &low, sizeof f);
            value = f;
        } else {
            std::memcpy(&value, &bits, sizeof value);
        }
        if (!std::isfinite(value)) continue;
        std::string text;
        engine::JsonWriter(text).Float(value);
        const std::string dumped = Json(value).dump();
        if (text == dumped) continue;
        ++differ;
        ASSERT_LE(text.size(), dumped.size()) << dumped;
        ASSERT_EQ(Json::parse(text).get<double>(), value) << text;
    }
    EXPECT_LT(differ, 2000);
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
