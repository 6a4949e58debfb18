// The desktop stand-in for the analytics services: every reported event becomes one JSON line
// {"time": unix seconds, "sink": "engine"|"umeng", "event": name, "attributes": {...}} appended
// to one file (analytics.log beside the save file), so a designer can read a session's events.
// Thread-safe; with no file set, events are dropped. Like the engine log it never grows past
// log::MaxFileBytes (the full file becomes "analytics.log.1"), and something other than a
// regular file in its place is not written to.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace engine {

class AnalyticsLog {
  public:
    // Appends every later event to `path` (its folder is created); empty: stop writing.
    static void SetFile(const std::filesystem::path& path);
    static std::filesystem::path File();
    // Writes one line; false when no file is set or it cannot be written.
    static bool Write(double unixSeconds, const std::string& sink, const std::string& event,
                      const Json& attributes);

    AnalyticsLog() = delete;
};

}  // namespace engine
