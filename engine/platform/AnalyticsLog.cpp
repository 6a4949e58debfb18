/*
 * Turns each reported event into one JSON line at the end of a file. The path and its mutex sit in
 * one process-wide static: SetFile replaces the path, and Write opens, appends and closes on every
 * call, so a new path takes effect with the next event.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>
#include <mutex>

#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace {

struct LogFile {
    std::mutex lock;
    std::filesystem::path path;
};

LogFile& file() {
    static LogFile f;
    return f;
}

}  // namespace

void AnalyticsLog::SetFile(const std::filesystem::path& path) {
    std::lock_guard lock(file().lock);
    file().path = path;
    if (path.empty() || !path.has_parent_path()) return;
    // The error code keeps a failed folder creation from throwing; the path stays set.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
}

std::filesystem::path AnalyticsLog::File() {
    std::lock_guard lock(file().lock);
    return file().path;
}

bool AnalyticsLog::Write(double unixSeconds, const std::string& sink, const std::string& event,
                         const Json& attributes) {
    Json line = {{"time", unixSeconds},
                 {"sink", sink},
                 {"event", event},
                 {"attributes", attributes.is_null() ? Json::object() : attributes}};
    // Held from the path check through rotation to the append, so two threads can neither rotate
    // together nor mix their lines.
    std::lock_guard lock(file().lock);
    if (file().path.empty()) return false;
    // A FIFO in the file's place would block the game on the open; a device would swallow
    // every line.
    if (!NonRegularKind(file().path).empty()) return false;
    RotateWhenFull(file().path, log::MaxFileBytes);
    std::ofstream out(file().path, std::ios::app | std::ios::binary);
    // An indent of -1 keeps the JSON on one line, and invalid UTF-8 is replaced where the default
    // handler would throw.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
