/*
 * Keeps resized emoji pixels in binary files and refuses those whose header, length or checksum do
 * not fit. The constructor turns the font file's identity into a folder name, and an empty name is
 * the one sign that storing is off. Reading goes from FileOf through Descriptor to ReadHeader;
 * SizeOf stops there, while Find goes on to the pixels and their checksum. Put writes the same
 * layout, so it must change together with ReadHeader and Checksum. A damaged file gives nothing
 * back and a failed write is only logged, so the caller then makes the emoji itself.
 */
#include "engine/text/EmojiStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Raised whenever the pixels the text system makes for an emoji change (the font's strike,
// the resampling), so files made by an older build are never read.
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[8] = {'M', 'R', 'E', 'M', 'O', 'J', 'I', '1'};
// Caps each side before Find allocates: 4096 x 4096 pixels of 4 bytes are 64 MiB, the most a wrong
// header can ask for.
constexpr int kMaxSide = 4096;

// Written and read as raw memory, in the machine's own byte order. The 8 + 4 * 4 + 8 bytes leave
// no padding, and the pixels begin right after them, at offset 32.
struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

std::uint64_t Fnv(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Each step can be undone (an xor with a shift by more than half the word, a product with an odd
// number), so two different inputs never give the same output.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// A checksum of the pixels in four independent lanes (a damaged byte anywhere changes it).
std::uint64_t Checksum(const std::uint32_t* p, std::size_t n, std::uint32_t width,
                       std::uint32_t height) {
    constexpr std::uint64_t kPrime = 0x100000001B3ull;
    std::uint64_t lane[4] = {1, 2, 3, 4};
    std::size_t i = 0;
    // Each round takes 8 pixels, two to a lane as one 64-bit word: of 19 pixels, 16 go through two
    // rounds and the last 3 go to lane 0 one by one. With `n` 0 nothing is read through `p`.
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w = p[i + 2 * k] | static_cast<std::uint64_t>(p[i + 2 * k + 1]) << 32;
            lane[k] = (lane[k] ^ w) * kPrime;
        }
    for (; i < n; ++i)
        lane[0] = (lane[0] ^ p[i]) * kPrime;
    // The size goes in too, so the same 16 pixels as 2 x 8 and as 8 x 2 have different checksums.
    std::uint64_t h = Mix(width | static_cast<std::uint64_t>(height) << 32);
    for (std::uint64_t l : lane)
        h = Mix(h ^ Mix(l));
    return h;
}

std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

EmojiStore::EmojiStore(const std::filesystem::path& folder, const std::filesystem::path& font) {
    if (folder.empty()) return;
    std::error_code ec;
    auto size = std::filesystem::file_size(font, ec);
    if (ec) return;
    auto time = std::filesystem::last_write_time(font, ec);
    if (ec) return;
    // The absolute path makes the key independent of the working directory.
    std::string key = std::filesystem::absolute(font, ec).string() + '\n' + std::to_string(size) +
                      '\n' + std::to_string(time.time_since_epoch().count()) + '\n' +
                      std::to_string(kFormat);
    _fontFolder = folder / ("emoji-" + Hex(Fnv(key)));
}

std::filesystem::path EmojiStore::FileOf(std::string_view cluster, int height) const {
    if (!enabled()) return {};
    std::string name;
    // Unsigned, or bytes from 0x80 up could index `digits` below zero. The bytes F0 9F 98 80 at
    // height 38 give "f09f9880-38.px", a name without separators whatever the cluster holds.
    for (unsigned char c : cluster) {
        static constexpr char digits[] = "0123456789abcdef";
        name += digits[c >> 4];
        name += digits[c & 15];
    }
    return _fontFolder / (name + "-" + std::to_string(height) + ".px");
}

namespace {

// A file opened for reading with the system's own calls: a start looks at some 240 headers,
// and a stdio stream would allocate and fill a buffer for each.
struct Descriptor {
    int fd;
    explicit Descriptor(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY)) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Reads `n` bytes at `offset` whole; false when the file ends first or cannot be read.
    bool ReadAt(void* into, std::size_t n, off_t offset) const {
        auto* at = static_cast<char*>(into);
        while (n > 0) {
            // One call may return fewer bytes than asked for, hence the loop; 0 means the file has
            // ended.
            const ssize_t got = ::pread(fd, at, n, offset);
            if (got <= 0) return false;
            at += got;
            n -= static_cast<std::size_t>(got);
            offset += got;
        }
        return true;
    }
};

// Reads the header of the open file and checks it against the file's length; the damage
// found, or null.
const char* ReadHeader(const Descriptor& file, Header& h) {
    if (!file.ReadAt(&h, sizeof h, 0)) return "is shorter than its header";
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat)
        return "is not an emoji cache file of this version";
    // 0 x 0 is valid and stands for an emoji the font does not have; a single zero side is not.
    if (h.width > kMaxSide || h.height > kMaxSide || (h.width == 0) != (h.height == 0))
        return "names an impossible size";
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return "cannot be read";
    // For 40 x 38 this is 32 + 4 * 40 * 38 = 6112 bytes. Both sides are capped above, so the
    // product cannot overflow.
    const auto want = static_cast<off_t>(sizeof h + std::size_t{4} * h.width * h.height);
    if (st.st_size < want) return "is shorter than its pixels";
    if (st.st_size > want) return "is longer than its pixels";
    return nullptr;
}

}  // namespace

std::optional<EmojiStore::Size> EmojiStore::SizeOf(std::string_view cluster, int height) const {
    if (!enabled()) return std::nullopt;
    const std::filesystem::path path = FileOf(cluster, height);
    Descriptor file(path);
    if (file.fd < 0) return std::nullopt;  // not stored yet
    Header h{};
    if (const char* damage = ReadHeader(file, h)) {
        log::Warning("emoji cache: " + path.string() + " " + damage + "; it is made again");
        return std::nullopt;
    }
    return Size{static_cast<int>(h.width), static_cast<int>(h.height)};
}

std::optional<Bitmap> EmojiStore::Find(std::string_view cluster, int height) const {
    if (!enabled()) return std::nullopt;
    const std::filesystem::path path = FileOf(cluster, height);
    Descriptor file(path);
    if (file.fd < 0) return std::nullopt;  // not stored yet
    auto damaged = [&](const char* what) -> std::optional<Bitmap> {
        log::Warning("emoji cache: " + path.string() + " " + what + "; it is made again");
        return std::nullopt;
    };
    Header h{};
    if (const char* damage = ReadHeader(file, h)) return damaged(damage);
    Bitmap out(static_cast<int>(h.width), static_cast<int>(h.height));
    const std::size_t n = static_cast<std::size_t>(h.width) * h.height;
    // A 0 x 0 file has no pixels to read and comes back as an empty bitmap, which, unlike nullopt,
    // tells the caller not to make the emoji again.
    if (n && !file.ReadAt(out.data(), n * sizeof(std::uint32_t), sizeof h))
        return damaged("is shorter than its pixels");
    if (Checksum(out.data(), n, h.width, h.height) != h.checksum)
        return damaged("does not match its checksum");
    return out;
}

void EmojiStore::Put(std::string_view cluster, int height, const Bitmap& bitmap) const {
    if (!enabled() || _writeFailed) return;
    const std::filesystem::path path = FileOf(cluster, height);
    // Shared by all stores of the process, so two threads storing the same emoji write to
    // different temporary files; the process id does the same between processes.
    static std::atomic<std::uint64_t> serial{0};
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    auto fail = [&](const std::string& what) {
        // Turns each later Put on this object into a no-op, which is why the warning comes once.
        _writeFailed = true;
        log::Warning("emoji cache: cannot " + what + " (" + temp.string() +
                     "); emoji are made afresh on every start");
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    };
    std::error_code ec;
    std::filesystem::create_directories(_fontFolder, ec);
    if (ec) return fail("create the folder: " + ec.message());
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.width = static_cast<std::uint32_t>(std::max(0, bitmap.width()));
    h.height = static_cast<std::uint32_t>(std::max(0, bitmap.height()));
    const std::size_t n = bitmap.empty() ? 0 : static_cast<std::size_t>(h.width) * h.height;
    // ReadHeader refuses a size with one zero side, so without pixels both become 0. This comes
    // before the checksum, which covers the size.
    if (!n) h.width = h.height = 0;
    h.checksum = Checksum(bitmap.data(), n, h.width, h.height);
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) return fail("write a file");
        bool ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
                  (!n || std::fwrite(bitmap.data(), sizeof(std::uint32_t), n, f.get()) == n);
        // fclose writes out what stdio still buffers, so a full disk may show only here. It runs
        // before `ok` is looked at, so the file is closed either way, and release() keeps
        // FileCloser from closing it again.
        if (std::fclose(f.release()) != 0 || !ok) return fail("write a file");
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older file in one step.
    std::filesystem::rename(temp, path, ec);
    if (ec) fail("rename a file: " + ec.message());
}

}  // namespace engine
