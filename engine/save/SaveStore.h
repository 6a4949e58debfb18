// The save file: one JSON object, save.json, mapping each record key ("KeyPlayerDBO",
// "appDbo", ...) to its record. The store keeps the in-memory copy and writes it the way a
// trusted store does:
//   1. write save.json.tmp and flush it to disk (fsync);
//   2. keep the file being replaced as save.json.bak (a hard link, so save.json never vanishes);
//   3. rename save.json.tmp over save.json and flush the folder.
// A kill at any moment leaves the old or the new save.json whole.
//
// A file that cannot be read (not a regular file, not JSON, not an object of records, a record
// the validator rejects) is never overwritten: it is moved aside as
// save.json.damaged-<unix seconds>, the backup is tried next, and Open() reports what happened
// in words fit for the log and the player. Only the newest KeptDamagedCopies copies of each
// file are kept.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {

class SaveStore {
  public:
    static constexpr std::string_view FileName = "save.json";
    // Damaged copies kept of save.json and of save.json.bak each; older ones are deleted.
    static constexpr std::size_t KeptDamagedCopies = 5;

    // $XDG_DATA_HOME/merge-rooms, else $HOME/.local/share/merge-rooms, else ./merge-rooms.
    static std::filesystem::path DefaultFolder();

    // Checks a whole document (an object of records); throws ContentError naming the file, the
    // record and what is wrong.
    using Validator = std::function<void(const JsonIn& document)>;

    // Where the memory copy came from.
    enum class Source {
        New,     // no readable file: a first run, or every file was damaged (see problems)
        Main,    // save.json
        Backup,  // save.json.bak, because save.json was missing or damaged
    };

    struct OpenReport {
        Source source = Source::New;
        // One line per file that was missing or damaged, naming it, what was wrong and where it
        // was kept. Empty on a clean start.
        std::vector<std::string> problems;
        bool clean() const { return problems.empty(); }
    };

    // `folder` empty: DefaultFolder(). The folder is created on the first write.
    explicit SaveStore(std::filesystem::path folder = {});

    // Replaces the memory copy with the file's records (see the top of this file). A missing
    // file and a missing backup make an empty store: a first run.
    const OpenReport& Open(const Validator& validate = {});
    const OpenReport& report() const { return _report; }

    bool Has(std::string_view key) const;
    // The record under `key`, or null. Valid until the next Set, Remove or Open.
    const Json* Find(std::string_view key) const;
    // Stores `record` under `key` in the memory copy (serialised now, so Write stays cheap).
    void Set(const std::string& key, Json record);
    void Remove(std::string_view key);
    // Every record as one object, keyed as in the file (for the `state` command and tools).
    Json Records() const;
    std::vector<std::string> Keys() const;

    // Writes the memory copy to disk. False when the write failed or writing is blocked because
    // a damaged file could not be moved aside; lastError() then says why. A failed write
    // leaves the files on disk as they were.
    bool Write();
    const std::string& lastError() const { return _lastError; }

    // The exact bytes Write() puts in the file.
    std::string Serialize() const;

    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path path() const { return _folder / FileName; }
    std::filesystem::path backupPath() const;

  private:
    struct Entry {
        Json value;
        std::string text;  // value.dump(), kept so a write only joins strings
    };

    bool TryLoad(const std::filesystem::path& file, const Validator& validate, bool& missing,
                 std::string& problem);
    std::string KeepAside(const std::filesystem::path& file);
    struct DamagedCopy {
        std::int64_t seconds;  // when it was kept aside
        int n;                 // its number within that second, from 1
        std::filesystem::path path;
    };
    std::vector<DamagedCopy> DamagedCopies(const std::filesystem::path& file) const;

    std::filesystem::path _folder;
    std::map<std::string, Entry, std::less<>> _records;
    OpenReport _report;
    bool _mainOnDisk = false;   // save.json exists and is a file this store read or wrote
    std::string _writeBlocked;  // why writing is refused (a damaged file is still in place)
    std::string _lastError;
};

// Replaces `file` with `bytes` the way the store writes save.json (a flushed temporary file
// renamed over it), so a kill leaves the old or the new file whole. False with `error` set
// when it failed; the old file is then untouched.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
