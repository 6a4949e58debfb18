// The save file: one JSON object, save.json, mapping each record key ("KeyPlayerDBO",
// "appDbo", ...) to its record. The store keeps the in-memory copy and writes it the way a
// trusted store does:
//   1. write save.json.tmp and flush it to disk (fsync);
//   2. keep the file being replaced as save.json.bak (a hard link, so save.json never vanishes);
//   3. rename save.json.tmp over save.json and flush the folder.
// A kill at any moment leaves the old or the new save.json whole (the temporary file of a
// killed write is removed when the file is next opened). A write that would put the very
// bytes save.json already holds is skipped.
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
#include <optional>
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
    // Stores under `key` the record text that `write(std::string& out)` appends to `out`
    // (compact JSON, e.g. through JsonWriter); returns whether the stored text changed. Once
    // the key is stored and the buffers have grown to the record's size, this allocates
    // nothing (the text is written into a kept buffer and swapped in).
    template <class Write>
    bool SetText(std::string_view key, Write&& write) {
        _scratch.clear();
        write(_scratch);
        return StoreScratch(key);
    }
    void Remove(std::string_view key);
    // Every record as one object, keyed as in the file (for the `state` command and tools).
    Json Records() const;
    std::vector<std::string> Keys() const;

    // Writes the memory copy to disk. False when the write failed or writing is blocked because
    // a damaged file could not be moved aside; lastError() then says why. A failed write
    // leaves the files on disk as they were. When save.json already holds exactly the memory
    // copy (no record changed since this store read or wrote it) nothing is written: true.
    bool Write();
    // save.json is a file this store read or wrote (false for a new game before its first
    // write, and after the main file was damaged or missing).
    bool onDisk() const { return _mainOnDisk; }
    // Some record changed since the file was read or last written.
    bool changed() const { return _changed; }
    const std::string& lastError() const { return _lastError; }

    // The exact bytes Write() puts in the file.
    std::string Serialize() const;
    // The same, into `out` (cleared first).
    void SerializeInto(std::string& out) const;

    const std::filesystem::path& folder() const { return _folder; }
    const std::filesystem::path& path() const { return _mainPath; }
    const std::filesystem::path& backupPath() const { return _backupPath; }

  private:
    struct Entry {
        std::string text;                   // the record as written in the file
        mutable std::optional<Json> value;  // read from text when first asked for
    };

    bool StoreScratch(std::string_view key);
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
    // The files of a write, named once: save.json, save.json.tmp, save.json.bak and the
    // backup's staging name save.json.bak.tmp.
    std::filesystem::path _mainPath, _tempPath, _backupPath, _backupStagingPath;
    std::map<std::string, Entry, std::less<>> _records;
    OpenReport _report;
    bool _mainOnDisk = false;   // save.json exists and is a file this store read or wrote
    bool _changed = false;      // a record changed after save.json was read or written
    std::string _writeBlocked;  // why writing is refused (a damaged file is still in place)
    std::string _lastError;
    std::string _scratch;    // the text of the record being stored (then the replaced one)
    std::string _fileBytes;  // the bytes of the last write, kept for the next
};

// Replaces `file` with `bytes` the way the store writes save.json (a flushed temporary file
// renamed over it), so a kill leaves the old or the new file whole. False with `error` set
// when it failed; the old file is then untouched.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
