// Reading a whole file that must be a regular file. A FIFO, a device, a socket or a folder in
// its place is refused at once instead of blocking the start (a FIFO with no writer) or reading
// forever (/dev/zero): the open never waits, and the type is checked on the opened file.
//
//   auto read = engine::ReadRegularFile(path);
//   if (read.status == engine::FileRead::Ok) Parse(read.bytes);
//   else Report(read.problem);  // "…/save.json: not a regular file (a FIFO)"
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
    enum Status {
        Ok,          // bytes holds the whole file
        Missing,     // nothing at the path (a dangling link counts as nothing)
        NotRegular,  // a FIFO, device, socket or folder: problem names which
        Failed,      // the file could not be opened or read: problem says why
    };
    Status status = Missing;
    std::string bytes;
    std::string problem;  // "<path>: <what is wrong>", empty when Ok or Missing
};

FileRead ReadRegularFile(const std::filesystem::path& path);

// When the file at `path` holds `maxBytes` or more, renames it to "<path>.1" (replacing the
// older one) so that the next write begins a new file. For logs that must not grow forever.
void RotateWhenFull(const std::filesystem::path& path, std::uintmax_t maxBytes);

// "a FIFO", "a folder", "a character device", ... for what stands at `path`; empty when it is
// a regular file or nothing.
std::string NonRegularKind(const std::filesystem::path& path);

}  // namespace engine
