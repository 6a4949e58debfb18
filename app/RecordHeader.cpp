/*
 * Writes the head of a session record, reads it back, and sets up a replay from it. The three
 * Check functions at the top judge one line each while a script is parsed, and ReadRecordHeader
 * then takes words from those lines by position without testing them again, so it needs lines that
 * have passed. PrepareRecording drives a replay: it reads the header, puts its options in force,
 * checks the lines again under the new frame length, and checks the bounds. Only after that does
 * it touch the save folder, so a script refused earlier leaves the disk as it was.
 */
#include "app/RecordHeader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "app/Numbers.h"
#include "app/RecordBounds.h"
#include "app/RecordText.h"
#include "engine/RegularFile.h"
#include "engine/save/SaveStore.h"

namespace App {
namespace {

// Format 2 writes down when the ad network's answers reached the game (`answers N`) and plays
// the game's own random draws; format 1 records (before both) replay with the standard
// library's draws they were made with, and the answers at the frame after they were asked.
constexpr const char* kFormat = "2";
// Still accepted by CheckSession and turned into format 1 by ReadRecordHeader; WriteRecordHeader
// writes only kFormat.
constexpr const char* kOldFormat = "1";
// The comment a record opens with; a file that opens with it (or with a cut piece of it, at
// least "# merge-rooms") is a record, even when cut or damaged before its session line.
constexpr std::string_view kOpening =
    "# merge-rooms session record: what the player did, frame by frame. A bug report is\n"
    "# this one file; replay it with: merge-rooms --script FILE --save-dir EMPTY_DIR\n";
// Must stay the start of kOpening. A text with these words counts as a record even when what
// follows them in the comment is changed.
constexpr std::string_view kOpeningWords = "# merge-rooms session record";
// 13 characters. A shorter piece, such as "# m", could open an ordinary script, so it is not taken
// for a cut record.
constexpr std::size_t kShortestOpening = std::string_view("# merge-rooms").size();
// A multiple of four, so a full line holds whole base64 groups (76 characters are 57 bytes) and
// can be decoded alone, as CheckSaveLine does.
constexpr std::size_t kBase64Line = 76;
// The options a header may hold: those that change the game.
const std::set<std::string> kGameOptions = {"--seed",     "--clock",   "--dt",      "--lang",
                                            "--no-guide", "--offline", "--test-ads"};

// The order matters: ReadStartingSave returns the files in it, WriteRecordHeader keeps it, and
// PrepareReplayFolder compares the two lists index by index.
std::vector<std::string> SaveFileNames() {
    std::string main(engine::SaveStore::FileName);
    return {main, main + ".bak"};
}

// Fixes the places ReadRecordHeader relies on: word 0 is the format, 2 the zone, 4 the network
// state, and the options start at 5.
void CheckSession(const ScriptLine& l) {
    // The count is tested first, so words 1 and 3 are read only when they exist.
    if (l.args.size() < 5 || l.args[1] != "zone" || l.args[3] != "network")
        throw std::invalid_argument(
            "expected session FORMAT zone SECONDS network on|off OPTIONS...");
    if (l.args[0] != kFormat && l.args[0] != kOldFormat)
        throw std::invalid_argument("the record's format is " + l.args[0] +
                                    "; this game reads formats " + kOldFormat + " and " + kFormat);
    auto zone = ParseWholeNumber(l.args[2]);
    // 18 hours either way, which also keeps the value well inside the int that ReadRecordHeader
    // casts it to.
    if (!zone || *zone < -18 * 3600 || *zone > 18 * 3600)
        throw std::invalid_argument("zone must be seconds from UTC (-64800 to 64800), got \"" +
                                    l.args[2] + "\"");
    if (l.args[4] != "on" && l.args[4] != "off")
        throw std::invalid_argument("network must be on or off, got \"" + l.args[4] + "\"");
    std::vector<std::string> options(l.args.begin() + 5, l.args.end());
    // Only words starting with "--" are looked up here. In "--seed 42" the "42" passes this loop
    // and is left to ParseCommandLine.
    for (const auto& a : options)
        if (a.rfind("--", 0) == 0 && !kGameOptions.count(a))
            throw std::invalid_argument("\"" + a + "\" is not an option a record holds");
    // The parsed options are dropped; the call is made for its errors. They are rethrown as
    // std::invalid_argument because CheckScriptLine catches that type and adds the file and line
    // number.
    try {
        ParseCommandLine(options);
    } catch (const UsageError& e) {
        throw std::invalid_argument(e.what());
    }
}

// Judges the shape of the line alone. Whether the size and digest fit the bytes is known only once
// the save lines are joined, in ReadRecordHeader.
void CheckStartSave(const ScriptLine& l) {
    if (l.args.size() == 1 && l.args[0] == "new") return;
    if (l.args.size() != 3)
        throw std::invalid_argument("expected start-save new|FILE BYTES DIGEST");
    auto names = SaveFileNames();
    if (std::find(names.begin(), names.end(), l.args[0]) == names.end())
        throw std::invalid_argument("FILE must be " + names[0] + " or " + names[1] + ", got \"" +
                                    l.args[0] + "\"");
    auto size = ParseWholeNumber(l.args[1]);
    if (!size || *size < 0) throw std::invalid_argument("BYTES must be a size, got " + l.args[1]);
    // Capital letters are refused: the digest is later compared as text, where "9F" and "9f" would
    // differ.
    if (l.args[2].size() != 16 ||
        l.args[2].find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::invalid_argument("DIGEST must be 16 hex digits, got \"" + l.args[2] + "\"");
}

// Decodes the line only to see that it can be; ReadRecordHeader decodes the joined text of all of
// a file's lines.
void CheckSaveLine(const ScriptLine& l) {
    ExpectArgs(l, 1, "save BASE64");
    if (!FromBase64(l.args[0])) throw std::invalid_argument("the line is not base64");
}

}  // namespace

std::string WriteRecordHeader(const RecordHeader& h) {
    const Options& o = h.options;
    std::string out(kOpening);
    out += std::string("session ") + kFormat + " zone " + std::to_string(h.utcOffset) +
           " network " + (h.online ? "on" : "off");
    // A seed or clock that is not set is written as 0, so both options are there for
    // ReadRecordHeader, which refuses a session line without them.
    out += " --seed " + std::to_string(o.seed.value_or(0));
    out += " --clock " + ExactText(o.clock.value_or(0));
    out += " --dt " + ExactText(o.dt);
    if (o.langGiven) out += " --lang " + o.lang;
    if (o.noGuide) out += " --no-guide";
    if (o.offline) out += " --offline";
    if (o.testAds) out += " --test-ads " + *o.testAds;
    out += "\n";
    // A new game needs its own line, since ReadRecordHeader refuses a header that has no
    // start-save at all.
    if (h.saves.empty()) out += "start-save new\n";
    for (const StartingSave& s : h.saves) {
        out += "start-save " + s.file + " " + std::to_string(s.bytes.size()) + " " +
               Digest(s.bytes) + "\n";
        std::string text = Base64(s.bytes);
        // The last line may be shorter than the rest. A file of 114 bytes gives 152 characters, so
        // two full save lines.
        for (std::size_t i = 0; i < text.size(); i += kBase64Line)
            out += "save " + text.substr(i, kBase64Line) + "\n";
    }
    return out;
}

void CheckRecordOpening(std::string_view text, const std::vector<ScriptLine>& script,
                        const std::string& file) {
    // Two ways to match: the text has the whole opening words, or the text itself is a piece cut
    // from the opening. "# merge-rooms ses" matches only the second way, and "# merge-rooms notes"
    // matches neither.
    bool opensAsRecord = text.starts_with(kOpeningWords) ||
                         (text.size() >= kShortestOpening && kOpening.starts_with(text));
    if (!opensAsRecord || (!script.empty() && script.front().name == "session")) return;
    // The line where the session line should have been: the first command, else the last line.
    int number = !script.empty() ? script.front().number
                                 : static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                                    (text.ends_with('\n') ? 0 : 1));
    throw ScriptError(file + ":" + std::to_string(number) +
                      ": the record is cut or damaged in its header: after its opening comment "
                      "comes its session line (session FORMAT zone SECONDS network on|off "
                      "OPTIONS...)");
}

// Needs lines that have passed CheckScriptLine. It walks the script once with one index: the
// session line, the start-save block, then the rest, where header commands are refused.
std::optional<RecordHeader> ReadRecordHeader(const std::vector<ScriptLine>& script,
                                             const std::string& file) {
    auto fail = [&](const ScriptLine& l, const std::string& why) {
        return ScriptError(file + ":" + std::to_string(l.number) + ": " + l.name + ": " + why);
    };
    bool isRecord = !script.empty() && script.front().name == "session";
    if (!isRecord) {
        // In a plain script a header command is an error wherever it stands, so a record with a
        // line put before its session line is not played as an ordinary script.
        for (const ScriptLine& l : script)
            if (l.name == "session" || l.name == "start-save" || l.name == "save")
                throw fail(l, "a record's header must come first (session, then start-save)");
        return std::nullopt;
    }
    const ScriptLine& session = script.front();
    RecordHeader h;
    h.format = session.args[0] == kOldFormat ? 1 : 2;
    // CheckSession has shown that this word is a whole number, so the optional holds a value.
    h.utcOffset = static_cast<int>(*ParseWholeNumber(session.args[2]));
    h.online = session.args[4] == "on";
    h.options = ParseCommandLine({session.args.begin() + 5, session.args.end()});
    // CheckSession does not ask for these two itself. PrepareRecording reads the clock without a
    // test because of this check.
    if (!h.options.seed || !h.options.clock)
        throw fail(session, "a record's session line gives --seed and --clock");

    // The starting save: "start-save new", or each file with its lines.
    std::size_t i = 1;
    // `started` is set by the first start-save line of either kind. `open` is the start-save line
    // whose bytes are being gathered in `text`, or null between files; it points into `script`,
    // which must not change meanwhile.
    bool started = false;
    const ScriptLine* open = nullptr;
    std::string text;
    // Finishes the file in hand, and does nothing when there is none, so it can be called before
    // every start-save line and again after the loop.
    auto close = [&]() {
        if (!open) return;
        auto bytes = FromBase64(text);
        // The size is compared as text, so it must be spelled as std::to_string spells it.
        if (!bytes || std::to_string(bytes->size()) != open->args[1] ||
            Digest(*bytes) != open->args[2])
            throw fail(*open, "the save lines after it do not hold the " + open->args[1] +
                                  " bytes of digest " + open->args[2] + " (the record is damaged)");
        h.saves.push_back({open->args[0], std::move(*bytes)});
        open = nullptr;
        text.clear();
    };
    for (; i < script.size(); ++i) {
        const ScriptLine& l = script[i];
        if (l.name == "start-save") {
            close();
            // `new` must stand alone. After a file, `started` is already set and it is refused;
            // after `new` the loop ends, and a further start-save line is caught by the scan at
            // the end.
            if (l.args[0] == "new") {
                if (started) throw fail(l, "a record starts from a new game or from its save");
                started = true;
                ++i;
                break;
            }
            // close() has just moved the previous file into h.saves, so a name given twice in a
            // row is found as well.
            for (const auto& s : h.saves)
                if (s.file == l.args[0]) throw fail(l, l.args[0] + " is given twice");
            started = true;
            open = &l;
        } else if (l.name == "save") {
            if (!open) throw fail(l, "a save line belongs after a start-save FILE line");
            text += l.args[0];
        } else {
            break;
        }
    }
    // No start-save line follows the last file, so it is checked and stored here.
    close();
    if (!started)
        throw fail(session,
                   "the session line is followed by start-save (new, or the save's files)");
    // `i` stands at the first line after the header, where the loop above stopped.
    for (; i < script.size(); ++i) {
        const ScriptLine& l = script[i];
        if (l.name == "session" || l.name == "start-save" || l.name == "save")
            throw fail(l, "belongs to the record's header, at the top");
    }
    return h;
}

void ApplyRecordHeader(const RecordHeader& h, Options& options) {
    // dt and lang hold a value even when not given, so their Given flags are tested instead. All
    // of this comes before the first assignment: on a throw `options` is unchanged.
    if (options.seed || options.clock || options.dtGiven || options.langGiven || options.noGuide ||
        options.offline || options.testAds || options.timeServer)
        throw UsageError(
            "a recorded session sets its own --seed, --clock, --dt, --lang, --no-guide, "
            "--offline and --test-ads (and plays without --time-server); give only --script, "
            "--save-dir, --screenshot-dir and --record");
    const Options& r = h.options;
    options.seed = r.seed;
    options.clock = r.clock;
    options.dt = r.dt;
    options.lang = r.lang;
    options.langGiven = r.langGiven;
    options.noGuide = r.noGuide;
    // These two end up as exact opposites. With "network off" and no --offline, offline becomes
    // true and online false.
    options.offline = r.offline || !h.online;
    options.online = h.online && !r.offline;
    options.testAds = r.testAds;
    options.utcOffset = h.utcOffset;
    options.recordFormat = h.format;
    options.headless = true;
}

std::vector<StartingSave> ReadStartingSave(const std::filesystem::path& folder) {
    std::vector<StartingSave> saves;
    for (const std::string& name : SaveFileNames()) {
        engine::FileRead read = engine::ReadRegularFile(folder / name);
        // A missing file is normal, and with neither file the list is empty, meaning a new game.
        // Any other failure throws, so an unreadable save is not recorded as a new game.
        if (read.status == engine::FileRead::Missing) continue;
        if (read.status != engine::FileRead::Ok)
            throw UsageError("cannot record the starting save: " + read.problem);
        saves.push_back({name, std::move(read.bytes)});
    }
    return saves;
}

void PrepareReplayFolder(const RecordHeader& h, const std::filesystem::path& folder) {
    std::vector<StartingSave> found;
    try {
        found = ReadStartingSave(folder);
    } catch (const UsageError&) {
        throw UsageError("the save folder " + folder.string() +
                         " holds a save file that cannot be read; replay into an empty folder "
                         "(--save-dir EMPTY_DIR)");
    }
    // Empty means neither save file is there; other files in the folder do not count. For a record
    // of a new game the folder is made and nothing is written into it.
    if (found.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw UsageError("cannot create the save folder " + folder.string() + ": " +
                             ec.message());
        for (const StartingSave& s : h.saves) {
            std::string error;
            if (!engine::WriteFileWhole(folder / s.file, s.bytes, error))
                throw UsageError("cannot write the record's starting save: " + error);
        }
        return;
    }
    // The sizes are compared first, and `same` guards the loop, so h.saves[i] exists for each
    // index used. A folder with only one of the record's two files is refused.
    bool same = found.size() == h.saves.size();
    for (std::size_t i = 0; same && i < found.size(); ++i)
        same = found[i].file == h.saves[i].file && found[i].bytes == h.saves[i].bytes;
    if (!same)
        throw UsageError("the save folder " + folder.string() + " holds a save (" +
                         found.front().file + ") that is not the one this record started from (" +
                         (h.saves.empty() ? std::string("a new game") : "its own save") +
                         "); the replay would overwrite it, so it stops. Replay into an empty "
                         "folder: --save-dir EMPTY_DIR");
}

void PrepareRecording(Options& options, std::vector<ScriptLine>& script, ScriptCommands& commands) {
    if (options.record && options.script) {
        std::error_code ec;
        // Finds the same file under two spellings of its path. When the record file does not exist
        // yet, the call gives false through `ec` and the run goes on.
        if (std::filesystem::equivalent(*options.record, *options.script, ec))
            throw UsageError("--record " + options.record->string() +
                             " would overwrite the script it plays");
    }
    const std::string file = options.script ? options.script->string() : "";
    auto header = ReadRecordHeader(script, file);
    // No script, or a plain one: options, lines and commands stay as they were.
    if (!header) return;
    ApplyRecordHeader(*header, options);
    // The lines were checked for the command line's --dt; a wait's limit follows the record's.
    commands = ScriptCommands::Default(options.dt);
    for (const ScriptLine& l : script)
        CheckScriptLine(l, file, commands);
    // A record cut short (the game crashed or was killed) plays on a while past its last line,
    // so that the inputs it ends with are dispatched and what they did happens again (--dt is
    // at least 1/1000 s: at most 5000 frames).
    if (script.back().name != "end") {
        // Rounded up so that the frames cover the full time: at a dt of 0.016666668 the division
        // gives just under 300, so 300 frames.
        constexpr double kPlayOnSeconds = 5;
        auto frames = static_cast<long>(std::ceil(kPlayOnSeconds / options.dt));
        // Has the form a recorded line has, such as "frames 0.016666668*300", and is numbered one
        // past the last command, so an error naming it points just after the record's end.
        script.push_back({script.back().number + 1,
                          "frames",
                          {ExactText(options.dt) + "*" + std::to_string(frames)}});
    }
    // Every line is within what a replay may do before the save folder is touched.
    CheckRecordBounds(script, *options.clock, options.dt, file);
    PrepareReplayFolder(*header, ResolveSaveDir(options));
}

// The commands must be in the table even though they do nothing when run, or CheckScriptLine would
// reject a record's first line as unknown.
void AddRecordHeaderCommands(ScriptCommands& c) {
    // Read before the run starts (ReadRecordHeader); nothing to do while it runs.
    auto nothing = [](Session&, const ScriptLine&) {};
    c.Add("session",
          {"session FORMAT zone SECONDS network on|off OPTIONS...", CheckSession, nothing});
    c.Add("start-save", {"start-save new|FILE BYTES DIGEST", CheckStartSave, nothing});
    c.Add("save", {"save BASE64", CheckSaveLine, nothing});
}

}  // namespace App
