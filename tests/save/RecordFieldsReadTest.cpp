// Reading a record by its field list: a field it always writes may not go missing, a field it
// gained later keeps its default when absent, and bounds hold for every integer a field holds
// (in lists, maps and optionals too), each failure naming the path and the range.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"

namespace {

// Declares a record whose field list mixes ranged, time, plain and later-added fields, then reads
// it from small JSON texts. Fields() ties each JSON name to a member and its bounds, and
// ReadRecord walks that list over a JsonIn positioned at a path. A good text gives a filled
// Sample; a bad one throws ContentError, whose message joins the file name, the path and the
// reason. The table pairs each text with the message expected.
struct Sample {
    int count = 1;
    std::int64_t since = 0;
    std::vector<int> steps;
    std::map<std::string, int> levels;
    std::optional<int> spare;
    bool later = true;

    // Within() on a list or map bounds the values it holds: the steps run 0 to 5 and the levels 1
    // to 3. On the optional it bounds a value that is present, and null still reads.
    static constexpr auto Fields() {
        return std::tuple{engine::RangedField("count", &Sample::count, 0, 10),
                          engine::TimeField("since", &Sample::since),
                          engine::Field("steps", &Sample::steps).Within(0, 5),
                          engine::Field("levels", &Sample::levels).Within(1, 3),
                          engine::Field("spare", &Sample::spare).Within(0, 1),
                          engine::AddedField("later", &Sample::later)};
    }
};

TEST(RecordFieldsRead, MissingFieldsAndBoundsAreDamageNamedByTheirPath) {
    // Several values sit exactly on their upper bound (the time, the step 5, the level 3), so this
    // text also shows that the bounds are inclusive.
    const std::string whole =
        R"("count": 2, "since": 253402300799, "steps": [0, 5], "levels": {"a": 3}, "spare": null)";
    // The text has no outer braces; the loop adds them, which lets a case extend the good text by
    // appending a member. Among the times, 18446744073709551615 does not fit a signed 64-bit
    // integer and must still be reported as out of range.
    struct Case {
        std::string text;   // the record's members
        std::string error;  // what the message says; empty: it reads
    } cases[] = {
        {whole, ""},
        {whole + R"(, "later": false)", ""},
        {R"("since": 0, "steps": [], "levels": {}, "spare": 1)", "/r: missing member \"count\""},
        {R"("count": 2, "steps": [], "levels": {}, "spare": 1)", "/r: missing member \"since\""},
        {R"("count": 11, "since": 0, "steps": [], "levels": {}, "spare": 1)",
         "/r/count: expected an integer 0..10"},
        {R"("count": 1, "since": -1, "steps": [], "levels": {}, "spare": 1)",
         "/r/since: expected an integer 0..253402300799"},
        {R"("count": 1, "since": 9223372036854775807, "steps": [], "levels": {}, "spare": 1)",
         "/r/since: expected an integer 0..253402300799"},
        {R"("count": 1, "since": 18446744073709551615, "steps": [], "levels": {}, "spare": 1)",
         "/r/since: expected an integer 0..253402300799"},
        {R"("count": 1, "since": 0, "steps": [1, 6], "levels": {}, "spare": 1)",
         "/r/steps/1: expected an integer 0..5"},
        {R"("count": 1, "since": 0, "steps": [], "levels": {"b": 0}, "spare": 1)",
         "/r/levels/b: expected an integer 1..3"},
        {R"("count": 1, "since": 0, "steps": [], "levels": {}, "spare": -2147483648)",
         "/r/spare: expected an integer 0..1"},
        {R"("count": 1.5, "since": 0, "steps": [], "levels": {}, "spare": 1)",
         "/r/count: expected an integer 0..10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Json doc = engine::Json::parse("{" + c.text + "}");
        // The starting path "/r" is what the messages begin with; list indexes and map keys are
        // added to it, as in /r/steps/1.
        const engine::JsonIn in(doc, "save.json", "/r");
        if (c.error.empty()) {
            Sample read = engine::ReadRecord<Sample>(in);
            EXPECT_EQ(read.levels.at("a"), 3);
            // The text that names the member sets it to false, against the default of true, so a
            // reader that ignored it would be caught.
            EXPECT_EQ(read.later, doc.contains("later") ? false : true);
            continue;
        }
        try {
            engine::ReadRecord<Sample>(in);
            // Reached when a damaged text reads without an exception; it records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "read";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("save.json: " + c.error), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
