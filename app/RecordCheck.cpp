/*
 * Writes and verifies the lines that tell whether a replay still matches its recording. CheckLine
 * turns the current state into an "expect" line; VerifyCheck parses such a line and compares it
 * with the state at that moment. Both take the state from Now, and Parse reads the layout
 * CheckLine writes, so a change to the values or their order has to be made in Now and Parse
 * together.
 */
#include "app/RecordCheck.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/Numbers.h"
#include "app/RecordText.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/save/SaveStore.h"

namespace App {
namespace {

using Game::Logics::Database::DB;

// The words of a check: the frame, the player's values, then the records' digests.
struct Check {
    std::vector<std::pair<std::string, std::int64_t>> values;
    std::map<std::string, std::string> records;
};

Check Now(std::uint64_t frame) {
    Check c;
    const auto& p = DB::player();
    // VerifyCheck pairs these with the parsed values by position, so the order must be the one in
    // Parse.
    c.values = {{"frame", static_cast<std::int64_t>(frame)},
                {"level", p.level},
                {"energy", p.energy},
                {"gold", p.gold},
                {"diamond", p.diamond}};
    const auto& store = DB::Settings();
    for (const std::string& key : store.Keys())
        if (const engine::Json* record = store.Find(key)) c.records[key] = Digest(record->dump());
    return c;
}

Check Parse(const ScriptLine& l) {
    Check c;
    std::size_t i = 0;
    // Names are matched in this fixed order, two words at a time, which leaves i at 10 for
    // "records".
    for (const char* name : {"frame", "level", "energy", "gold", "diamond"}) {
        if (i + 1 >= l.args.size() || l.args[i] != name)
            throw std::invalid_argument(std::string("expected \"") + name + " N\" as word " +
                                        std::to_string(i + 1));
        auto v = ParseWholeNumber(l.args[i + 1]);
        if (!v) throw std::invalid_argument(std::string(name) + " must be a whole number");
        c.values.emplace_back(name, *v);
        i += 2;
    }
    if (i >= l.args.size() || l.args[i] != "records")
        throw std::invalid_argument("expected \"records\" and the records' digests");
    ++i;
    // No pairs at all is allowed: a save without records gives a line that ends at "records".
    if ((l.args.size() - i) % 2 != 0)
        throw std::invalid_argument("each record needs its KEY and DIGEST");
    for (; i < l.args.size(); i += 2)
        c.records[l.args[i]] = l.args[i + 1];
    return c;
}

}  // namespace

std::string CheckLine(std::uint64_t frame) {
    Check c = Now(frame);
    std::string out = "expect";
    for (auto& [name, v] : c.values)
        out += " " + name + " " + std::to_string(v);
    out += " records";
    for (auto& [key, digest] : c.records)
        out += " " + key + " " + digest;
    return out;
}

void CheckCheckLine(const ScriptLine& line) {
    // Only the shape is tested; the parsed values are dropped and the player's state is not read.
    Parse(line);
}

void VerifyCheck(const ScriptLine& line, std::uint64_t frame) {
    Check want = Parse(line), have = Now(frame);
    const std::string drift = " (the replay drifted from the recording before this line)";
    // For these values the message can show both numbers, while a digest can only tell that a
    // record differs.
    for (std::size_t i = 0; i < want.values.size(); ++i)
        if (want.values[i].second != have.values[i].second)
            throw std::runtime_error(want.values[i].first + " is " +
                                     std::to_string(have.values[i].second) + ", the record says " +
                                     std::to_string(want.values[i].second) + drift);
    for (auto& [key, digest] : want.records) {
        auto it = have.records.find(key);
        if (it == have.records.end())
            throw std::runtime_error("the save has no record " + key + drift);
        if (it->second != digest)
            throw std::runtime_error("the save record " + key + " differs" + drift);
    }
    // The loop above has matched each recorded key, so only keys the recording lacks are left to
    // find.
    for (auto& [key, digest] : have.records)
        if (!want.records.count(key))
            throw std::runtime_error("the save has a record " + key + " the recording had not" +
                                     drift);
}

}  // namespace App
