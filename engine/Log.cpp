/*
 * Turns each message into one cleaned line and hands it to stderr, the log file and the sinks, in
 * that order. Settings and outputs live in a single State; the functions that use it take its
 * mutex, while the file helpers expect it to be held already. Exceptions are logged through Write
 * as well. The file is rotated after the line that fills it, so no line is split between two
 * files.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

#include "engine/RegularFile.h"
#include "engine/text/Utf8.h"

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    // Running size of the open file, so that Write need not ask the file system for each line.
    std::uintmax_t fileBytes = 0;
    bool toStderr = true;
    Level stderrMinimum = Level::Info;
    std::map<int, Sink> sinks;
    // Only grows, so the id of a removed sink is not handed out again.
    int nextSink = 1;
};

State& state() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static State s;
    return s;
}

// Opens the log file for appending; false (and a warning) when it is not a file one can append
// to. Called with the lock held.
bool OpenFile(State& s) {
    // Tested before opening, since opening a FIFO for writing would wait for a reader. The
    // warnings go straight to cerr: Write would lock the held mutex again.
    if (std::string kind = NonRegularKind(s.path); !kind.empty()) {
        std::cerr << "warning: the log file " << s.path.string() << " is " << kind
                  << ", not a file; not writing to it\n";
        return false;
    }
    s.file.open(s.path, std::ios::app);
    if (!s.file) {
        std::cerr << "warning: cannot write the log file " << s.path.string() << '\n';
        return false;
    }
    std::error_code ec;
    s.fileBytes = std::filesystem::file_size(s.path, ec);
    // On error file_size returns the largest value, which would look like a full file.
    if (ec) s.fileBytes = 0;
    return true;
}

// Starts a new file once the current one is full, keeping the full one as "<name>.1".
void RotateIfFull(State& s) {
    if (s.fileBytes < MaxFileBytes) return;
    // Closed before the rename, or the stream would go on writing into the renamed file. OpenFile
    // then measures the size afresh.
    s.file.close();
    RotateWhenFull(s.path, MaxFileBytes);
    OpenFile(s);
}

}  // namespace

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
        case Level::Exception:
            return "exception";
    }
    return "?";
}

void Write(Level level, std::string_view message) {
    auto& s = state();
    // Done before locking, to keep the time under the lock short.
    std::string line = text::ValidUtf8(message);
    std::lock_guard lock(s.mutex);
    // Relies on the enumerators being declared from quietest to gravest.
    if (s.toStderr && level >= s.stderrMinimum) {
        if (level == Level::Info)
            std::cerr << line << '\n';
        else
            std::cerr << LevelName(level) << ": " << line << '\n';
    }
    if (s.file.is_open()) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::tm tm{};
        localtime_r(&now, &tm);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
        s.file << stamp << ' ' << LevelName(level) << ' ' << line << '\n';
        s.file.flush();
        // The 3 stands for two spaces and the newline: a 19-byte stamp, "info" and a 10-byte
        // message make 36.
        s.fileBytes += std::strlen(stamp) + std::strlen(LevelName(level)) + line.size() + 3;
        RotateIfFull(s);
    }
    // Sinks get the line without stamp or level name, whatever the stderr minimum is.
    for (auto& [id, sink] : s.sinks)
        sink(level, line);
}

void Exception(const std::exception& e) {
    Write(Level::Exception, e.what());
}

// Rethrows to recover the type. The pointer must not be null, as rethrowing a null one is
// undefined.
void Exception(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Write(Level::Exception, "unknown exception");
    }
}

void SetFile(const std::filesystem::path& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = path;
    if (path.empty()) return;
    std::error_code ec;
    // An error here is left unreported; if the file cannot be opened as a result, OpenFile warns.
    std::filesystem::create_directories(path.parent_path(), ec);
    // A file left full by an earlier run is rotated at once.
    if (OpenFile(s)) RotateIfFull(s);
}

void SetStderr(bool enabled, Level minimum) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
    s.stderrMinimum = minimum;
}

int AddSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace engine::log
