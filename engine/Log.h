// The engine log: information, warning, error and exception lines to stderr and to a log
// file. Thread-safe. Sinks let tests and tools see every line. Lines are valid UTF-8 (malformed
// bytes of a message show as U+FFFD). The file never grows past MaxFileBytes: it is then renamed
// to "<name>.1" (replacing the older one) and a new file begins.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error, Exception };

const char* LevelName(Level level);

void Write(Level level, std::string_view message);
inline void Info(std::string_view m) {
    Write(Level::Info, m);
}
inline void Warning(std::string_view m) {
    Write(Level::Warning, m);
}
inline void Error(std::string_view m) {
    Write(Level::Error, m);
}
// Logs an exception's message (what()) at exception level.
void Exception(const std::exception& e);
void Exception(std::exception_ptr e);

inline constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// Also append every line to `path` (created with its folder); empty path: stop. Something
// other than a regular file in its place (a FIFO, a device, a folder) is not written to.
void SetFile(const std::filesystem::path& path);
// Whether lines are echoed to stderr (default on); `minimum` drops quieter lines there.
void SetStderr(bool enabled, Level minimum = Level::Info);

using Sink = std::function<void(Level, const std::string&)>;
// Registers a sink (called under the log lock: a sink must not log); returns its id.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace engine::log
