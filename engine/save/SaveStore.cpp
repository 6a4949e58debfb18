/*
 * Keeps records in memory as ready-made JSON text and carries them to and from one file with a
 * backup beside it. Open fills the record map from the main file, or else from the backup, and
 * sets the two flags and the block text that Write later consults to decide whether to refuse,
 * skip or write, and whether to keep a backup. Setting a record compares its text with the one
 * held, so only a real difference marks the store as changed. The helpers in the unnamed namespace
 * do the disk work, and WriteFileWhole shares the flushing ones.
 */
#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/Engine.h"
#include "engine/RegularFile.h"
#include "engine/save/JsonWriter.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called before any cleanup such as close or unlink, which may
// overwrite it.
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Prefers the current engine's clock, so a clock moved by a test also decides the names of damaged
// copies; without an engine the system clock serves.
std::int64_t NowSeconds() {
    if (Engine::HasCurrent()) return ClockSeconds(Engine::Current().clock().Now());
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Writes all of `bytes` to a new file at `file` and flushes it to disk.
bool WriteDurably(const fs::path& file, std::string_view bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create " + file.string());
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 6 of 10 are accepted, the next round starts at
        // offset 6 with 4 left. Empty input skips the loop and leaves an empty file.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno("cannot write " + file.string());
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The callers rename this file over the real one next. Without the flush, the new name could
    // reach the disk before the bytes do.
    if (::fsync(fd) != 0) {
        error = Errno("cannot flush " + file.string());
        ::close(fd);
        return false;
    }
    // Closing can still report a failed write, so its result counts too.
    if (::close(fd) != 0) {
        error = Errno("cannot close " + file.string());
        return false;
    }
    return true;
}

// Whether `folder` is an existing folder (asked without allocating).
bool IsFolder(const fs::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Flushes the folder's entries (renames, links) to disk.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: by now the renames have taken effect, so a failure here is not reported to the
    // caller.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes `backup` a second name of `file` (the same bytes, no copy), staged under `staging`;
// copies when the file system has no hard links.
bool KeepAsBackup(const fs::path& file, const fs::path& backup, const fs::path& staging,
                  std::string& error) {
    ::unlink(staging.c_str());
    // Linking fails if the staging name is taken, hence the unlink first. Whatever the reason for
    // a failure, a plain copy is tried next.
    if (::link(file.c_str(), staging.c_str()) != 0) {
        std::error_code ec;
        fs::copy_file(file, staging, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot keep " + file.string() + " as the backup: " + ec.message();
            return false;
        }
        // A copy has bytes of its own that may not be on disk yet, whereas a link merely names the
        // existing ones.
        int fd = ::open(staging.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    // The rename swaps the old backup for the new one in a single step, so the backup name is
    // never without a file.
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        error = Errno("cannot rename " + staging.string() + " to " + backup.string());
        return false;
    }
    return true;
}

}  // namespace

fs::path SaveStore::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "merge-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "merge-rooms";
    return fs::path("merge-rooms");
}

SaveStore::SaveStore(fs::path folder)
    : _folder(folder.empty() ? DefaultFolder() : std::move(folder)), _mainPath(_folder / FileName) {
    // += extends the file name itself, giving save.json.tmp, where / would add a path component.
    // All four names share one folder, so the renames stay within one file system.
    _tempPath = _mainPath;
    _tempPath += ".tmp";
    _backupPath = _mainPath;
    _backupPath += ".bak";
    _backupStagingPath = _backupPath;
    _backupStagingPath += ".tmp";
}

// Has three outcomes: true with the records loaded, false with `missing` set, or false with
// `problem` filled. Open moves a file aside only in the last case.
bool SaveStore::TryLoad(const fs::path& file, const Validator& validate, bool& missing,
                        std::string& problem) {
    missing = false;
    FileRead read = ReadRegularFile(file);
    if (read.status == FileRead::Missing) {
        missing = true;
        return false;
    }
    if (read.status != FileRead::Ok) {
        problem = read.problem;
        return false;
    }
    try {
        Json doc = ParseJson(read.bytes, file.string());
        JsonIn root(doc, file.string());
        if (!doc.is_object()) root.Fail("an object of records keyed by name");
        if (validate) validate(root);
        // Cleared only once the document has passed the validator, so a rejected one does not
        // touch the memory copy.
        _records.clear();
        // The braces evaluate left to right, so the text is dumped before the value is moved from.
        for (auto& [key, value] : doc.items())
            _records[key] = Entry{value.dump(), std::move(value)};
        return true;
    } catch (const ContentError& e) {
        problem = e.what();
        return false;
    } catch (const std::exception& e) {
        // Other exceptions need not name the file, so its path is put in front.
        problem = file.string() + ": " + e.what();
        return false;
    }
}

// Returns the new file name, or an empty string when the rename fails. In that case _writeBlocked
// is set, and Write refuses until the next Open clears it, which keeps the damaged file from being
// overwritten.
std::string SaveStore::KeepAside(const fs::path& file) {
    // A copy taken in the same second as an earlier one gets the next number, so the names
    // always sort from oldest to newest.
    const std::int64_t stamp = NowSeconds();
    // Stays 0 when no copy has this stamp, giving a name without a number. An unnumbered copy
    // counts as 1, so the second one ends in -2 and the third in -3.
    int n = 0;
    for (const DamagedCopy& c : DamagedCopies(file))
        if (c.seconds == stamp) n = std::max(n, c.n);
    fs::path target = file;
    target += ".damaged-" + std::to_string(stamp) + (n > 0 ? "-" + std::to_string(n + 1) : "");
    if (::rename(file.c_str(), target.c_str()) != 0) {
        _writeBlocked = Errno("cannot move the damaged " + file.string() + " aside");
        return "";
    }
    // Listed again after the rename so that the new copy counts towards the limit.
    std::vector<DamagedCopy> copies = DamagedCopies(file);
    if (copies.size() > KeptDamagedCopies) {
        // Newest first, so everything from index KeptDamagedCopies on is the surplus to delete.
        std::sort(copies.begin(), copies.end(), [](const DamagedCopy& a, const DamagedCopy& b) {
            return a.seconds != b.seconds ? a.seconds > b.seconds : a.n > b.n;
        });
        std::error_code ec;
        for (std::size_t i = KeptDamagedCopies; i < copies.size(); ++i)
            fs::remove_all(copies[i].path, ec);
    }
    SyncFolder(_folder);
    return target.filename().string();
}

std::vector<SaveStore::DamagedCopy> SaveStore::DamagedCopies(const fs::path& file) const {
    // Copies are named <file>.damaged-<seconds>[-<n>], n from 2.
    const std::string prefix = file.filename().string() + ".damaged-";
    std::vector<DamagedCopy> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(_folder, ec)) {
        std::string name = entry.path().filename().string();
        // The prefix holds the full file name, so copies of save.json.bak are not counted as
        // copies of save.json.
        if (name.rfind(prefix, 0) != 0) continue;
        std::string rest = name.substr(prefix.size());
        DamagedCopy c{0, 1, entry.path()};
        // The search starts at 1 so that a minus sign in front of the seconds is not taken for the
        // separator. "1767225600-2" gives those seconds and n 2; without a second part n stays 1.
        std::size_t dash = rest.find('-', 1);
        try {
            c.seconds = std::stoll(rest.substr(0, dash));
            if (dash != std::string::npos) c.n = std::stoi(rest.substr(dash + 1));
        } catch (const std::exception&) {
            continue;  // not a name this store gave
        }
        copies.push_back(std::move(c));
    }
    return copies;
}

const SaveStore::OpenReport& SaveStore::Open(const Validator& validate) {
    _records.clear();
    _report = {};
    _writeBlocked.clear();
    _mainOnDisk = false;
    _changed = false;

    // KeepAside has to run before the message is built, as it sets the _writeBlocked text used
    // when the move fails.
    auto note = [&](const std::string& problem, const fs::path& file) {
        std::string kept = KeepAside(file);
        _report.problems.push_back(problem +
                                   (kept.empty() ? "; " + _writeBlocked : "; kept it as " + kept));
    };

    // A write killed before its rename left its temporary file: never read, removed now.
    ::unlink(_tempPath.c_str());

    bool missing = false;
    std::string problem;
    if (TryLoad(path(), validate, missing, problem)) {
        _report.source = Source::Main;
        _mainOnDisk = true;
        return _report;
    }
    // The next TryLoad overwrites `missing`, and the message about the backup still needs the
    // answer for the main file.
    bool mainMissing = missing;
    if (!mainMissing) note(problem, path());

    if (TryLoad(backupPath(), validate, missing, problem)) {
        // _mainOnDisk stays false here, so the next Write leaves the good backup in place instead
        // of replacing it.
        _report.source = Source::Backup;
        _changed = true;  // save.json is to hold these records again
        _report.problems.push_back(
            path().string() + (mainMissing ? " is missing" : " could not be read") +
            "; restored the previous save from " + backupPath().filename().string());
        return _report;
    }
    // A load that failed partway may have left some records behind.
    _records.clear();
    if (!missing) note(problem, backupPath());
    if (!_report.problems.empty())
        _report.problems.push_back("no readable save in " + _folder.string() +
                                   "; starting a new game (the damaged files are kept there)");
    return _report;
}

bool SaveStore::Has(std::string_view key) const {
    return _records.find(key) != _records.end();
}

const Json* SaveStore::Find(std::string_view key) const {
    auto it = _records.find(key);
    if (it == _records.end()) return nullptr;
    const Entry& entry = it->second;
    // Records set as text are parsed on first request and the result is kept; `value` is mutable
    // so that this works in a const method.
    if (!entry.value) entry.value = Json::parse(entry.text);
    return &*entry.value;
}

void SaveStore::Set(const std::string& key, Json record) {
    std::string text = record.dump();
    auto it = _records.find(key);
    // Identical text leaves _changed alone, so a later Write can still be skipped.
    if (it != _records.end() && it->second.text == text) return;
    _records[key] = Entry{std::move(text), std::move(record)};
    _changed = true;
}

bool SaveStore::StoreScratch(std::string_view key) {
    auto it = _records.find(key);
    if (it == _records.end()) {
        _records.emplace(std::string(key), Entry{std::move(_scratch), std::nullopt});
        // A moved-from string has unspecified contents, so the scratch buffer starts afresh.
        _scratch = std::string();
        _changed = true;
        return true;
    }
    Entry& entry = it->second;
    if (entry.text == _scratch) return false;
    entry.text.swap(_scratch);  // the replaced text's buffer serves the next record
    // The parsed value belongs to the old text. Dropping it makes Find parse the new one, and ends
    // the life of a pointer Find gave out for this key.
    entry.value.reset();
    _changed = true;
    return true;
}

void SaveStore::Remove(std::string_view key) {
    if (auto it = _records.find(key); it != _records.end()) {
        _records.erase(it);
        _changed = true;
    }
}

Json SaveStore::Records() const {
    Json all = Json::object();
    for (auto& [key, entry] : _records)
        all[key] = *Find(key);
    return all;
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, entry] : _records)
        keys.push_back(key);
    return keys;
}

std::string SaveStore::Serialize() const {
    std::string out;
    SerializeInto(out);
    return out;
}

void SaveStore::SerializeInto(std::string& out) const {
    // 4 covers the opening brace and the closing "\n}\n"; the 8 per record covers quotes, colon,
    // comma, newline and spaces. It is only a reservation, so a key that grows by escaping still
    // fits.
    std::size_t size = 4;
    for (auto& [key, entry] : _records)
        size += key.size() + entry.text.size() + 8;
    out.clear();
    out.reserve(size);
    out += "{";
    bool first = true;
    // The map iterates in key order, so the same records give the same bytes whatever order they
    // were set in. An empty store gives "{\n}\n".
    for (auto& [key, entry] : _records) {
        out += first ? "\n" : ",\n";
        first = false;
        AppendJsonString(out, key);
        out += ": ";
        out += entry.text;
    }
    out += "\n}\n";
}

bool SaveStore::Write() {
    if (!_writeBlocked.empty()) {
        _lastError = "not writing the save: " + _writeBlocked;
        return false;
    }
    if (_mainOnDisk && !_changed) {  // the file holds these very bytes
        _lastError.clear();
        return true;
    }
    if (!IsFolder(_folder)) {
        std::error_code ec;
        fs::create_directories(_folder, ec);
        if (ec) {
            _lastError = "cannot create the save folder " + _folder.string() + ": " + ec.message();
            return false;
        }
    }
    const fs::path& temp = _tempPath;
    SerializeInto(_fileBytes);
    if (!WriteDurably(temp, _fileBytes, _lastError)) {
        ::unlink(temp.c_str());
        return false;
    }
    // Runs after the new bytes are safely flushed and before they replace the main file. It is
    // skipped when the main file was missing or damaged, so a backup that was just restored from
    // survives this write.
    if (_mainOnDisk && !KeepAsBackup(path(), backupPath(), _backupStagingPath, _lastError)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path().c_str()) != 0) {
        _lastError = Errno("cannot rename " + temp.string() + " to " + path().string());
        ::unlink(temp.c_str());
        return false;
    }
    // One flush covers both renames, the backup's and the main file's.
    SyncFolder(_folder);
    _mainOnDisk = true;
    _changed = false;
    _lastError.clear();
    return true;
}

// Unlike SaveStore::Write, this keeps no backup and writes even if the bytes are unchanged. The
// temporary file sits beside the target, so the rename does not cross file systems.
bool WriteFileWhole(const fs::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path temp = file;
    temp += ".tmp";
    if (!WriteDurably(temp, bytes, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Errno("cannot rename " + temp.string() + " to " + file.string());
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace engine
