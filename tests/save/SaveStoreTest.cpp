// The save store: records keyed by name in save.json, atomic writes that keep the previous
// file as save.json.bak, and damaged files kept aside and reported, never overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

using engine::Json;
using engine::SaveStore;
using testsupport::TempFolder;

namespace {

// Rejects a "KeyPlayerDBO" record whose "gold" is not an integer.
void CheckPlayer(const engine::JsonIn& doc) {
    // A missing record or a missing "gold" passes. The integer itself is dropped: AsInt is called
    // for its failure, which Open reports as a fault of the file.
    if (auto player = doc.Optional("KeyPlayerDBO"))
        if (auto gold = player->Optional("gold")) gold->AsInt();
}

std::vector<std::string> Damaged(const TempFolder& dir, const std::string& prefix) {
    // The suffix keeps the two kinds apart: asking for "save.json" does not also match the copies
    // of "save.json.bak".
    return dir.Files(prefix + ".damaged-");
}

}  // namespace

TEST(SaveStore, FirstRunThenRoundTrip) {
    TempFolder dir;
    SaveStore store(dir / "save");  // the folder does not exist yet
    const auto& report = store.Open();
    EXPECT_EQ(report.source, SaveStore::Source::New);
    EXPECT_TRUE(report.clean());
    EXPECT_FALSE(store.Has("appDbo"));

    store.Set("appDbo", Json{{"localVer", "0.0.2"}});
    // The time needs more than 32 bits, so the read below shows that large integers survive the
    // trip through the file.
    store.Set("KeyPlayerDBO", Json{{"gold", 100}, {"energyRestoreTime", 1767225600123}});
    ASSERT_TRUE(store.Write()) << store.lastError();

    // A second store on the same folder has only the file to go by, so equal records prove what
    // was written.
    SaveStore again(dir / "save");
    EXPECT_EQ(again.Open(CheckPlayer).source, SaveStore::Source::Main);
    EXPECT_EQ(again.Records(), store.Records());
    EXPECT_EQ((*again.Find("KeyPlayerDBO"))["energyRestoreTime"].get<std::int64_t>(),
              1767225600123);
    // Keys come sorted by byte and not in the order they were set: capital K sorts before small a.
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"KeyPlayerDBO", "appDbo"}));
}

TEST(SaveStore, WriteKeepsThePreviousFileAsBackup) {
    TempFolder dir;
    SaveStore store(dir.path());
    store.Open();
    store.Set("appDbo", Json{{"localVer", "1"}});
    ASSERT_TRUE(store.Write());
    EXPECT_FALSE(dir.Exists("save.json.bak"));  // nothing to keep yet
    // Taken before the second write, since that one replaces the file and these bytes must turn up
    // in the backup.
    std::string first = dir.Read("save.json");

    store.Set("appDbo", Json{{"localVer", "2"}});
    ASSERT_TRUE(store.Write());
    EXPECT_EQ(dir.Read("save.json.bak"), first);
    EXPECT_EQ(dir.Read("save.json"), store.Serialize());
    // The exact listing also shows that no temporary file is left behind.
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"save.json", "save.json.bak"}));
}

TEST(SaveStore, LeftoverTempFileOfAKilledWriteIsIgnored) {
    TempFolder dir;
    dir.Write("save.json", R"({"appDbo": {"localVer": "0.0.2"}})");
    dir.Write("save.json.tmp", R"({"appDbo": {"loc)");  // the kill hit mid-write
    SaveStore store(dir.path());
    EXPECT_EQ(store.Open().source, SaveStore::Source::Main);
    EXPECT_EQ((*store.Find("appDbo"))["localVer"], "0.0.2");
    // A successful write also gets rid of the stale temporary file, even though a killed run left
    // it there.
    ASSERT_TRUE(store.Write());
    EXPECT_FALSE(dir.Exists("save.json.tmp"));
}

// Every way a file can be unreadable: it is moved aside byte for byte, the backup is used, and
// the report names the file and the fault.
TEST(SaveStore, DamagedFileIsKeptAsideAndTheBackupRestored) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string fault;  // expected in the report
    };
    // The two positions can be counted. The text before the first bracket is 17 characters and the
    // outer object is level 1, so the bracket in column 18 opens level 2 and the one in column 18
    // + 255 = 273 opens level 257, the first beyond 256. In the last case the number starts in
    // column 27.
    const Case cases[] = {
        {"not JSON", "{\"KeyPlayerDBO\": {\"gold\": 1", "not valid JSON"},
        {"empty file", "", "not valid JSON"},
        {"not an object", "[1, 2, 3]", "expected an object of records"},
        {"record of the wrong shape", R"({"KeyPlayerDBO": {"gold": "lots"}})",
         "/KeyPlayerDBO/gold: expected an integer"},
        // Would overflow the stack of the recursive copy and dump if it were parsed.
        {"nested 50,000 levels deep",
         "{\"KeyPlayerDBO\": " + std::string(50000, '[') + std::string(50000, ']') + "}",
         "save.json:1:273: nested deeper than 256 levels"},
        {"a number beyond a double", R"({"KeyPlayerDBO": {"gold": 1e400}})",
         "save.json:1:27: /KeyPlayerDBO/gold: the number 1e400 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.Write("save.json", c.bytes);
        // The backup's 7 occurs in none of the damaged texts, so finding it proves where the
        // record came from.
        dir.Write("save.json.bak", R"({"KeyPlayerDBO": {"gold": 7}})");

        SaveStore store(dir.path());
        const auto& report = store.Open(CheckPlayer);
        EXPECT_EQ(report.source, SaveStore::Source::Backup);
        EXPECT_EQ((*store.Find("KeyPlayerDBO"))["gold"], 7);
        // One entry for the damaged file and one for the restore, in that order. The assert stops
        // the test before the indexing below if there are fewer.
        ASSERT_EQ(report.problems.size(), 2u);
        EXPECT_NE(report.problems[0].find((dir / "save.json").string()), std::string::npos)
            << report.problems[0];
        EXPECT_NE(report.problems[0].find(c.fault), std::string::npos) << report.problems[0];
        EXPECT_NE(report.problems[0].find("kept it as save.json.damaged-"), std::string::npos);
        EXPECT_EQ(report.problems[1], (dir / "save.json").string() +
                                          " could not be read; restored the previous save from "
                                          "save.json.bak");

        auto kept = Damaged(dir, "save.json");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(dir.Read(kept[0]), c.bytes);

        // Saving afterwards writes a new save.json and touches neither kept file.
        ASSERT_TRUE(store.Write()) << store.lastError();
        EXPECT_EQ(dir.Read(kept[0]), c.bytes);
        // A write normally turns the current save.json into the backup. Here that file was moved
        // aside on opening, so there is nothing to rotate and the good backup stays.
        EXPECT_EQ(dir.Read("save.json.bak"), R"({"KeyPlayerDBO": {"gold": 7}})");
    }
}

TEST(SaveStore, NoReadableFileStartsNewAndSaysSo) {
    TempFolder dir;
    dir.Write("save.json", "garbage");
    dir.Write("save.json.bak", "[]");
    SaveStore store(dir.path());
    const auto& report = store.Open();
    EXPECT_EQ(report.source, SaveStore::Source::New);
    EXPECT_TRUE(store.Keys().empty());
    // One problem for each unreadable file, then the notice of the fresh start.
    ASSERT_EQ(report.problems.size(), 3u);
    EXPECT_NE(report.problems[2].find("starting a new game"), std::string::npos);
    EXPECT_EQ(Damaged(dir, "save.json").size(), 1u);
    EXPECT_EQ(Damaged(dir, "save.json.bak").size(), 1u);
    // Both names are free again, so the next write starts clean and cannot rotate garbage into the
    // backup.
    EXPECT_FALSE(dir.Exists("save.json"));
    EXPECT_FALSE(dir.Exists("save.json.bak"));
}

// A lost save.json must not pass for a first run: the backup is loaded and the loss is reported.
// There is one problem only, because no file was damaged.
TEST(SaveStore, MissingFileWithBackupRestoresTheBackup) {
    TempFolder dir;
    dir.Write("save.json.bak", R"({"appDbo": {"localVer": "0.0.9"}})");
    SaveStore store(dir.path());
    const auto& report = store.Open();
    EXPECT_EQ(report.source, SaveStore::Source::Backup);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0], (dir / "save.json").string() +
                                      " is missing; restored the previous save from save.json.bak");
    EXPECT_EQ((*store.Find("appDbo"))["localVer"], "0.0.9");
}

TEST(SaveStore, FailedWriteIsReportedAndChangesNothing) {
    TempFolder dir;
    // A plain file as the parent makes creating the folder fail for any user, root included, which
    // removing permissions would not ensure.
    dir.Write("blocker", "a file where the save folder should be");
    SaveStore store(dir / "blocker" / "save");
    store.Open();
    store.Set("appDbo", Json::object());
    EXPECT_FALSE(store.Write());
    EXPECT_NE(store.lastError().find("blocker"), std::string::npos) << store.lastError();
    EXPECT_EQ(dir.Read("blocker"), "a file where the save folder should be");
}

TEST(SaveStore, DefaultFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, since changing the environment may invalidate the pointer from getenv.
    // Afterwards `old` serves only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(SaveStore::DefaultFolder(), std::filesystem::path("/data/here/merge-rooms"));
    // Without the variable the folder falls back to one under .local/share, with the same last
    // name.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SaveStore::DefaultFolder().filename(), "merge-rooms");
    EXPECT_NE(SaveStore::DefaultFolder().string().find(".local/share"), std::string::npos);
    // Puts the process-wide value back for later tests; if it was unset before, the unsetenv above
    // has already restored that.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(SaveStore, OnlyTheNewestDamagedCopiesAreKept) {
    TempFolder dir;
    for (int i = 0; i < 8; ++i) {
        // Written anew in each round because Open moves the broken file away. The rounds follow
        // within moments of each other, so the copies need distinct names and a right order even
        // then.
        dir.Write("save.json", "{broken " + std::to_string(i));
        SaveStore(dir.path()).Open();
    }
    auto kept = Damaged(dir, "save.json");
    ASSERT_EQ(kept.size(), SaveStore::KeptDamagedCopies);
    std::set<std::string> bytes;
    for (const auto& name : kept)
        bytes.insert(dir.Read(name));
    // Of the rounds 0 to 7 the last five remain, which fixes KeptDamagedCopies at 5. Comparing
    // contents as a set leaves the naming of the copies open.
    EXPECT_EQ(bytes, (std::set<std::string>{"{broken 3", "{broken 4", "{broken 5", "{broken 6",
                                            "{broken 7"}));
}

TEST(SaveStore, SomethingOtherThanAFileInPlaceOfTheSaveIsSetAsideNotRead) {
    // A FIFO would block the start on its open, a device would be read forever.
    struct Case {
        // `make` puts the odd object at the given path, and `reported` is the part of the first
        // problem that names its type.
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reported;
    };
    // The device is a symbolic link to /dev/zero, and the expected text names the target's type,
    // so the check has to look through the link.
    std::vector<Case> cases = {
        {"FIFO", [](const auto& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file (a FIFO)"},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); },
         "not a regular file (a folder)"},
        {"device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file (a character device)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        c.make(dir / "save.json");
        dir.Write("save.json.bak", R"({"KeyPlayerDBO": {"gold": 7}})");
        SaveStore store(dir.path());
        const auto& report = store.Open();
        EXPECT_EQ(report.source, SaveStore::Source::Backup);
        ASSERT_FALSE(report.problems.empty());
        EXPECT_NE(report.problems[0].find(c.reported), std::string::npos) << report.problems[0];
        // The object itself is moved aside under the usual name, like a damaged file, which frees
        // save.json for the write below.
        EXPECT_EQ(Damaged(dir, "save.json").size(), 1u);
        store.Set("appDbo", Json{{"localVer", "1"}});
        EXPECT_TRUE(store.Write()) << store.lastError();
        // As nothing usable stood at save.json, the write leaves the backup alone.
        EXPECT_EQ(dir.Read("save.json.bak"), R"({"KeyPlayerDBO": {"gold": 7}})");
    }
}
