/*
 * Stores each mesh as a raw header, the floor's floats and then the mesh bytes, and takes it back
 * only after a chain of checks. Get tries Find first; on null it builds the mesh and passes it to
 * Put, whose failure doesn't affect the mesh returned. Find and Put share FloorBytes, Fnv and the
 * header layout, so a change to one side must be matched in the other. After one failed write the
 * store stops writing but goes on reading.
 */
#include "engine/nav/NavMeshStore.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Raised whenever the file's layout changes.
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[8] = {'M', 'R', 'N', 'A', 'V', 'M', 'S', '1'};
// 64 MiB, checked for the floor and the mesh separately, so a damaged header can make Find
// allocate 128 MiB at most.
constexpr std::uint32_t kMaxBytes = 1u << 26;

struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t buildVersion;  // NavMesh::kBuildVersion of the build that made the mesh
    std::uint32_t floorBytes;
    std::uint32_t meshBytes;
    std::uint64_t checksum;  // of the floor's and the mesh's bytes
};
// 8 + 4 * 4 + 8 = 32 means no padding, so the struct can be written and read as raw memory.
static_assert(sizeof(Header) == 32);

// 64-bit FNV-1a; empty input returns `h` unchanged.
std::uint64_t Fnv(const unsigned char* p, std::size_t n,
                  std::uint64_t h = 14695981039346656037ull) {
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The floor as bytes: what a kept mesh is compared against, exactly.
std::vector<unsigned char> FloorBytes(const NavFloor& floor) {
    // Six floats, then four per obstacle: one obstacle gives 10 floats, 40 bytes. Obstacle order
    // counts, and a new NavFloor field that shapes the mesh must be added here or stale meshes
    // would still match.
    std::vector<float> values = {floor.min.x, floor.min.y,       floor.max.x,
                                 floor.max.y, floor.agentRadius, floor.cellSize};
    for (const NavObstacle& o : floor.obstacles)
        values.insert(values.end(), {o.center.x, o.center.y, o.halfSize.x, o.halfSize.y});
    std::vector<unsigned char> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

void NavMeshStore::SetFolder(const std::filesystem::path& folder) {
    // An empty folder stays empty, because appending "nav" would give a relative path and turn the
    // store on.
    _folder = folder.empty() ? folder : folder / "nav";
}

std::filesystem::path NavMeshStore::FileOf(std::string_view name) const {
    if (!enabled()) return {};
    std::string file;
    // Unsigned, since isalnum is undefined for negative values and `c >> 4` indexes the digits.
    // "a/b" becomes "a%2fb"; '%' itself becomes "%25", so different names never share a file.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '_' || c == '-') {
            file += static_cast<char>(c);
        } else {  // anything else spelled out, so any name is one plain file name
            static constexpr char digits[] = "0123456789abcdef";
            file += '%';
            file += digits[c >> 4];
            file += digits[c & 15];
        }
    }
    return _folder / (file + ".navmesh");
}

std::unique_ptr<NavMesh> NavMeshStore::Get(std::string_view name, const NavFloor& floor,
                                           std::string& error) const {
    if (auto kept = Find(name, floor)) return kept;
    auto built = NavMesh::Build(floor, error);
    if (built) Put(name, *built);
    return built;
}

std::unique_ptr<NavMesh> NavMeshStore::Find(std::string_view name, const NavFloor& floor) const {
    if (!enabled()) return nullptr;
    const std::filesystem::path path = FileOf(name);
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return nullptr;  // not kept yet
    auto unused = [&](const std::string& what) -> std::unique_ptr<NavMesh> {
        log::Warning("navigation cache: " + path.string() + " " + what + "; it is built again");
        return nullptr;
    };
    Header h{};
    if (std::fread(&h, sizeof h, 1, f.get()) != 1) return unused("is shorter than its header");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat)
        return unused("is not a navigation cache file of this version");
    if (h.buildVersion != NavMesh::kBuildVersion)
        return unused("was made by a build with other mesh settings");
    if (h.floorBytes > kMaxBytes || h.meshBytes > kMaxBytes)
        return unused("names an impossible size");
    // Widened before adding, so the sum is not computed in 32 bits.
    std::vector<unsigned char> bytes(std::size_t{h.floorBytes} + h.meshBytes);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return unused("is shorter than its mesh");
    if (std::fgetc(f.get()) != EOF) return unused("is longer than its mesh");
    if (Fnv(bytes.data(), bytes.size()) != h.checksum) return unused("does not match its checksum");
    const std::vector<unsigned char> want = FloorBytes(floor);
    // The size is compared first, which keeps memcmp inside both buffers.
    if (h.floorBytes != want.size() || std::memcmp(bytes.data(), want.data(), want.size()) != 0)
        return unused("was built for another floor");
    std::string error;
    auto mesh = NavMesh::FromData(
        floor, std::span<const unsigned char>(bytes).subspan(h.floorBytes), error);
    if (!mesh) return unused(error);
    return mesh;
}

void NavMeshStore::Put(std::string_view name, const NavMesh& mesh) const {
    if (!enabled() || _writeFailed) return;
    const std::filesystem::path path = FileOf(name);
    static std::atomic<std::uint64_t> serial{0};
    std::filesystem::path temp = path;
    // The process id separates processes and the serial separates calls within one. The temporary
    // file sits beside its target, so the rename stays within one folder.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    auto fail = [&](const std::string& what) {
        // exchange returns the old value, so only the first of several failing threads logs.
        if (!_writeFailed.exchange(true))
            log::Warning("navigation cache: cannot " + what + " (" + temp.string() +
                         "); the rooms' meshes are built on every start");
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    };
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) return fail("create the folder: " + ec.message());
    std::vector<unsigned char> bytes = FloorBytes(mesh.Floor());
    const std::span<const unsigned char> data = mesh.Data();
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.buildVersion = NavMesh::kBuildVersion;
    // Taken before the mesh bytes are appended to the same vector.
    h.floorBytes = static_cast<std::uint32_t>(bytes.size());
    h.meshBytes = static_cast<std::uint32_t>(data.size());
    bytes.insert(bytes.end(), data.begin(), data.end());
    h.checksum = Fnv(bytes.data(), bytes.size());
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) return fail("write a file");
        bool ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
                  std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
        // fclose flushes, so a full disk may show only here. It runs even after a failed write,
        // and release() keeps FileCloser from closing twice.
        if (std::fclose(f.release()) != 0 || !ok) return fail("write a file");
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) fail("rename a file: " + ec.message());
}

}  // namespace engine
