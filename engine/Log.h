// The engine log: information, warning, error and exception lines to stderr and to a log
// file. Thread-safe. Sinks let tests and tools see every line.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error, Exception };

const char* LevelName(Level level);

void Write(Level level, std::string_view message);
inline void Info(std::string_view m) { Write(Level::Info, m); }
inline void Warning(std::string_view m) { Write(Level::Warning, m); }
inline void Error(std::string_view m) { Write(Level::Error, m); }
// Logs an exception's message (what()) at exception level.
void Exception(const std::exception& e);
void Exception(std::exception_ptr e);

// Also append every line to `path` (created with its folder); empty path: stop.
void SetFile(const std::filesystem::path& path);
// Whether lines are echoed to stderr (default on); `minimum` drops quieter lines there.
void SetStderr(bool enabled, Level minimum = Level::Info);

using Sink = std::function<void(Level, const std::string&)>;
// Registers a sink (called under the log lock: a sink must not log); returns its id.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace engine::log
