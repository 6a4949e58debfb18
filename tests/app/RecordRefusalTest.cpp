// A damaged or hostile record is refused before anything runs: cut anywhere (inside its header
// too), with flipped bytes, with numbers that would run for hours or take the clock past 9999,
// a million lines long. Each is refused at its line, as merge-rooms reads it (the script, then
// the record's header and bounds), and the replay's save folder stays empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/RecordHeader.h"
#include "app/RecordText.h"
#include "engine/RegularFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A record of a session that began from a save of 100 bytes (two save lines):
//   1-2 the opening comment, 3 session, 4 start-save, 5-6 save, 7... the session.
std::string Header(const std::string& dt = "0.016666668") {
    App::RecordHeader h;
    h.options = App::ParseCommandLine(
        {"--seed", "1", "--clock", "1767225600", "--dt", "0.016666668", "--no-guide"});
    h.saves.push_back({"save.json", std::string(100, 'x')});
    std::string text = App::WriteRecordHeader(h);
    auto at = text.find("--dt 0.016666668");
    return text.replace(at, 16, "--dt " + dt);
}

const std::string kBody =  // lines 7 to 12
    "frames 0.016666668*60\n"
    "press 100 200\n"
    "frames 0.016666668\n"
    "release 100 200\n"
    "frames 0.016666668*30\n"
    "end\n";

// `text` with its line `number` (from 1) replaced by `line`.
std::string WithLine(const std::string& text, int number, const std::string& line) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = text.find('\n', start) + 1;
    return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

// What merge-rooms does with `text` before it runs: "" when it would play it, else why not.
std::string Refusal(const std::string& text, const fs::path& saveDir) {
    testsupport::TempFolder files;
    files.Write("r.txt", text);
    App::Options o;
    o.script = files / "r.txt";
    o.saveDir = saveDir;
    try {
        App::ScriptCommands commands = App::ScriptCommands::Default(o.dt);
        auto script = App::LoadScript(*o.script, commands);
        App::PrepareRecording(o, script, commands);
    } catch (const App::ScriptError& e) {
        const std::string what = e.what();
        return what.substr(what.find("r.txt:") + 6);
    }
    return "";
}

TEST(RecordRefusal, EachDamagedOrHostileRecordIsRefusedAtItsLineWritingNothing) {
    const std::string record = Header() + kBody;
    {  // The record as written plays, from its save.
        testsupport::TempFolder saves;
        ASSERT_EQ(Refusal(record, saves.path()), "");
        EXPECT_EQ(saves.Read("save.json"), std::string(100, 'x'));
    }
    const std::string saveLine = record.substr(record.find("\nsave ") + 1, 81);
    std::string manyWords = "frames";
    for (int i = 0; i < 40; ++i)
        manyWords += " 0.016666668*999999999";
    std::string millionLines = Header();
    for (int i = 0; i < 1000000; ++i)
        millionLines += "frames 0.016666668\n";
    millionLines += "elapse soon\n";
    struct Case {
        std::string what, text;
        int line;
        std::string says;
    } cases[] = {
        // Cut.
        {"cut inside its opening comment", record.substr(0, 30), 1, "cut or damaged in its header"},
        {"cut after its opening comment", record.substr(0, record.find("\nsession") + 1), 2,
         "cut or damaged in its header"},
        {"cut inside the session line", record.substr(0, record.find(" --clock") + 5), 3,
         "\"--cl\" is not an option a record holds"},
        {"cut after the session line", record.substr(0, record.find("\nstart-save") + 1), 3,
         "followed by start-save"},
        {"cut inside a save line", record.substr(0, record.find("\nsave ") + 40), 5,
         "the line is not base64"},
        {"cut inside its save", record.substr(0, record.find("\nsave ") + 42), 4,
         "the record is damaged"},
        {"cut inside a frames word", record.substr(0, record.find("*60")) + "*", 7, "N of DT*N"},
        // Flipped bytes.
        {"a flipped command", WithLine(record, 3, "sessioN 1 zone 0 network on --seed 1"), 3,
         "unknown command \"sessioN\""},
        {"a flipped count", WithLine(record, 7, "frames 0.016666668*6\x80"), 7, "N of DT*N"},
        {"a flipped point",
         WithLine(record, 8,
                  "press 100 2\xff"
                  "0"),
         8, "Y must be a number"},
        {"a flipped save byte", WithLine(record, 5, "save A" + saveLine.substr(6)), 4,
         "the record is damaged"},
        {"a lost line break", WithLine(record, 8, "press 100 200 frames 0.016666668"), 8,
         "expected press X Y"},
        // Numbers that would run for hours, or take the clock outside 1970 to 9999.
        {"10^9 frames", WithLine(record, 9, "frames 0.016666668*999999999"), 9,
         "more than 36288000 frames (a week at 60 a second)"},
        {"many words of 10^9 frames", WithLine(record, 9, manyWords), 9, "more than 36288000"},
        {"an elapse past 9999", WithLine(record, 9, "elapse 253402300799"), 9,
         "game time would pass a week"},
        {"elapses adding up past a week",
         WithLine(WithLine(record, 9, "elapse 600000"), 11, "elapse 4801"), 11,
         "game time would pass a week"},
        {"a clock moved past 9999", WithLine(record, 9, "clock +251635075200"), 9,
         "the clock would read 253402300801 s by this line, outside 1970 to 9999"},
        {"a clock moved before 1970", WithLine(record, 9, "clock -1767225700"), 9,
         "outside 1970 to 9999"},
        {"a wait too long for the record's frames", Header("0.001") + "wait 3000000\n", 7,
         "SECONDS must be at most 2147483"},
        {"a frame of 1e-30 s", Header("1e-30") + kBody, 3, "--dt must be from 0.001 to 1 second"},
        {"a frame of 1e-50 s", Header("1e-50") + kBody, 3, "--dt must be from 0.001 to 1 second"},
        {"a cut record of 1e-7 s frames", Header("1e-7") + "frames 0.016666668\n", 3,
         "--dt must be from 0.001 to 1 second"},
        {"a coordinate past a float", WithLine(record, 8, "press 1e39 200"), 8,
         "X must be a number"},
        // Long: every line is read before the first frame.
        {"a million lines", millionLines, 1000007, "SECONDS must be a number"},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder saves;
        const std::string refusal = Refusal(c.text, saves / "replay");
        EXPECT_EQ(refusal.rfind(std::to_string(c.line) + ": ", 0), 0u) << c.what << ": " << refusal;
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.what << ": " << refusal;
        EXPECT_FALSE(fs::exists(saves / "replay")) << c.what << ": the replay wrote its save";
    }
}

}  // namespace
