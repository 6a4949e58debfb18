/*
 * Classifies, rotates and reads files, reporting file system errors in the result or passing over
 * them rather than throwing. ReadRegularFile checks the descriptor it has opened, so what was
 * checked is what gets read, whereas NonRegularKind looks only at the path. Both take their
 * wording from KindOf.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

}  // namespace

std::string NonRegularKind(const std::filesystem::path& path) {
    struct stat st {};
    // Any failure of stat counts as nothing there, leaving the caller's own open to report it.
    // Links are followed, so a link to a folder is a folder.
    if (::stat(path.c_str(), &st) != 0) return "";
    return KindOf(st.st_mode);
}

void RotateWhenFull(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    // On error file_size returns the largest value and passes the first test, so ec must be tested
    // as well.
    if (std::filesystem::file_size(path, ec) < maxBytes || ec) return;
    std::filesystem::path older = path;
    older += ".1";
    std::filesystem::rename(path, older, ec);
}

FileRead ReadRegularFile(const std::filesystem::path& path) {
    FileRead result;
    // O_NONBLOCK: opening a FIFO does not wait for a writer; O_NOCTTY: a terminal device does
    // not become ours.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The result still says Missing, with no problem text.
        if (errno == ENOENT) return result;
        result.status = FileRead::Failed;
        result.problem = path.string() + ": cannot be opened (" + std::strerror(errno) + ")";
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.status = FileRead::NotRegular;
        result.problem = path.string() + ": not a regular file (" + KindOf(st.st_mode) + ")";
        ::close(fd);
        return result;
    }
    // Only a size hint: the loop reads to the end even if the file has grown.
    result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal or a read that would block is no failure, so the read is repeated.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            result.status = FileRead::Failed;
            // Built before close, which could overwrite errno.
            result.problem = path.string() + ": cannot be read (" + std::strerror(errno) + ")";
            // Drops the part already read, so a failed read carries no partial content.
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = FileRead::Ok;
    return result;
}

}  // namespace engine
