// Navigation meshes kept between runs: a kept mesh comes back as the very mesh that was built
// (same bytes, same paths); a damaged file, or one made for another floor (the map changed), is
// noted in the log, never used, and built and kept anew; bytes that pass the checksum but are not
// a consistent mesh are refused before Detour follows them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>

#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// One floor serves every test, so a case differs from the kept mesh only by what it changes
// itself. It returns by value, so a test can edit its own copy.
NavFloor Room() {
    NavFloor floor;
    floor.min = {-300, -400};
    floor.max = {300, 400};
    floor.obstacles = {{{-150, 200}, {90, 40}}, {{100, 0}, {60, 60}}, {{-100, -200}, {70, 90}}};
    return floor;
}

// Copies the mesh's data into a vector so that two meshes are compared by content, byte for byte.
std::vector<unsigned char> Bytes(const NavMesh& mesh) {
    return {mesh.Data().begin(), mesh.Data().end()};
}

// A failed search marks the test as failed but still returns, so two empty paths cannot pass as
// equal.
std::vector<Vec2> Path(const NavMesh& mesh, Vec2 from, Vec2 to) {
    std::vector<Vec2> path;
    EXPECT_TRUE(mesh.FindPath(from, to, path));
    return path;
}

// Binary mode keeps newline translation away from mesh bytes. A missing file reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line reads it. Truncation matters for the shortened cases, where an old tail would
// otherwise stay behind.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects warnings for as long as it lives. The sink captures this, so an instance must stay
// where it was made; the destructor unregisters the sink before the lines go away.
struct Warnings {
    std::vector<std::string> lines;
    int sink = log::AddSink([this](log::Level level, const std::string& line) {
        if (level == log::Level::Warning) lines.push_back(line);
    });
    ~Warnings() { log::RemoveSink(sink); }
};

TEST(NavMeshStore, AKeptMeshComesBackAsTheMeshThatWasBuilt) {
    testsupport::TempFolder cache;
    NavMeshStore store(cache.path());
    std::string error;
    auto built = store.Get("kitchen", Room(), error);
    ASSERT_TRUE(built) << error;
    ASSERT_TRUE(std::filesystem::is_regular_file(store.FileOf("kitchen")));

    // Listening starts after the first build, so only what reading the kept file logs is counted.
    Warnings warnings;
    auto kept = store.Find("kitchen", Room());
    ASSERT_TRUE(kept);
    EXPECT_EQ(Bytes(*kept), Bytes(*built));
    EXPECT_EQ(kept->Triangles().vertices, built->Triangles().vertices);
    EXPECT_EQ(kept->Triangles().indices, built->Triangles().indices);
    // The ends lie near opposite corners of the floor, so the query crosses the area with the
    // obstacles.
    EXPECT_EQ(Path(*kept, {-250, 350}, {250, -350}), Path(*built, {-250, 350}, {250, -350}));
    EXPECT_TRUE(warnings.lines.empty());
    // Another name is another file: nothing kept for it yet, and nothing noted.
    EXPECT_FALSE(store.Find("bedroom", Room()));
    EXPECT_TRUE(warnings.lines.empty());
}

TEST(NavMeshStore, ADamagedOrStaleFileIsNotedAndBuiltAgain) {
    // The damage is a plain function pointer, so its lambdas cannot capture. The floor is the one
    // asked for after the damage; the file was always kept for the unchanged room.
    struct Case {
        const char* what;
        void (*damage)(std::string& bytes);
        NavFloor floor;
        const char* noted;
    };
    NavFloor moved = Room();
    // The second obstacle's center goes from x 100 to 140 while the kept file stays intact, so
    // only the floor comparison can reject it.
    moved.obstacles[1].center.x += 40;  // a piece of furniture moved in the map file
    NavFloor bigger = Room();
    bigger.agentRadius += 4;
    auto none = [](std::string&) {};
    // The fixed offsets follow the store's header layout and must move with it: cutting at 12
    // bytes drops byte 12, which the settings case flips. Flipping with xor changes the byte
    // whatever it held.
    const Case cases[] = {
        {"a flipped mesh byte", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, Room(),
         "does not match its checksum"},
        {"cut short", [](std::string& b) { b.resize(b.size() - 5); }, Room(),
         "is shorter than its mesh"},
        {"a header only half there", [](std::string& b) { b.resize(12); }, Room(),
         "is shorter than its header"},
        {"a byte too many", [](std::string& b) { b += 'x'; }, Room(), "is longer than its mesh"},
        {"a foreign file", [](std::string& b) { b[0] = 'X'; }, Room(),
         "not a navigation cache file"},
        {"an older build's settings", [](std::string& b) { b[12] ^= 0x40; }, Room(),
         "other mesh settings"},
        {"an impossible size", [](std::string& b) { b[23] = 0x7F; }, Room(), "impossible size"},
        {"furniture moved", none, moved, "another floor"},
        {"a wider cat", none, bigger, "another floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and store for each case keep one case's file from reaching the next.
        testsupport::TempFolder cache;
        NavMeshStore store(cache.path());
        std::string error;
        ASSERT_TRUE(store.Get("kitchen", Room(), error)) << error;
        std::string bytes = ReadFile(store.FileOf("kitchen"));
        c.damage(bytes);
        WriteFile(store.FileOf("kitchen"), bytes);

        // The start goes on with a mesh built for the floor as it is now, and keeps that one.
        Warnings warnings;
        // The reference is built without the store, so equal bytes show that nothing of the
        // damaged or stale file was used. This relies on equal floors building to equal bytes.
        auto fresh = NavMesh::Build(c.floor, error);
        auto got = store.Get("kitchen", c.floor, error);
        ASSERT_TRUE(got && fresh) << error;
        EXPECT_EQ(Bytes(*got), Bytes(*fresh));
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(c.noted), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find("built again"), std::string::npos) << warnings.lines[0];
        // The replacement must be accepted for the floor as it is now, without adding a second
        // warning.
        auto kept = store.Find("kitchen", c.floor);
        ASSERT_TRUE(kept);
        EXPECT_EQ(Bytes(*kept), Bytes(*fresh));
        EXPECT_EQ(warnings.lines.size(), 1u);
    }
}

// Bytes whose checksum holds (a file written by a faulty build, or made on purpose) are still
// checked against themselves: every count and index Detour would follow.
TEST(NavMeshStore, InconsistentMeshBytesAreRefusedBeforeDetourSeesThem) {
    std::string error;
    auto mesh = NavMesh::Build(Room(), error);
    ASSERT_TRUE(mesh) << error;
    const std::vector<unsigned char> good = Bytes(*mesh);
    auto header = [](std::vector<unsigned char>& b) {
        return reinterpret_cast<dtMeshHeader*>(b.data());
    };
    // Finds the first polygon behind the header and the vertices, each rounded up to 4 bytes; 10
    // vertices of three floats take 120 bytes. It reads the vertex count from the header, so that
    // count must still be intact.
    auto firstPoly = [&](std::vector<unsigned char>& b) {
        const dtMeshHeader& h = *header(b);
        std::size_t at =
            (sizeof(dtMeshHeader) + 3) / 4 * 4 + (sizeof(float) * 3 * h.vertCount + 3) / 4 * 4;
        return reinterpret_cast<dtPoly*>(b.data() + at);
    };
    struct Case {
        const char* what;
        // These lambdas capture the two helpers above, which a plain function pointer could not
        // hold.
        std::function<void(std::vector<unsigned char>&)> damage;
        const char* refused;
    };
    // Each case breaks one field and expects its own message. 0x7FFF leaves the top bit clear,
    // because Detour reads a neighbour with that bit set as a link out of the tile, not as a
    // polygon index.
    const Case cases[] = {
        {"no bytes", [](auto& b) { b.clear(); }, "too short"},
        {"another Detour version", [&](auto& b) { header(b)->version += 1; }, "Detour version"},
        {"more polygons than there are", [&](auto& b) { header(b)->polyCount += 1; },
         "counts a floor's mesh never has"},
        {"more vertices than there are", [&](auto& b) { header(b)->vertCount += 1; },
         "sizes its header announces"},
        {"a negative count", [&](auto& b) { header(b)->maxLinkCount = -5; }, "impossible count"},
        {"a corner past the vertices", [&](auto& b) { firstPoly(b)->verts[1] = 0xFFF0; },
         "corner past its vertices"},
        {"a neighbour past the polygons", [&](auto& b) { firstPoly(b)->neis[0] = 0x7FFF; },
         "neighbour past its polygons"},
        {"a polygon of one corner", [&](auto& b) { firstPoly(b)->vertCount = 1; },
         "impossible shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Damage goes to a fresh copy, so the cases do not add up.
        std::vector<unsigned char> bytes = good;
        c.damage(bytes);
        std::string why;
        EXPECT_FALSE(NavMesh::FromData(Room(), bytes, why));
        EXPECT_NE(why.find(c.refused), std::string::npos) << why;
    }
    // The untouched bytes still load, so the refusals above come from the damage alone.
    EXPECT_TRUE(NavMesh::FromData(Room(), good, error)) << error;
}

TEST(NavMeshStore, AnUnwritableFolderOnlyMeansBuildingEveryTime) {
    testsupport::TempFolder cache;
    // A plain file already holds the name the store needs for its folder, so the folder cannot be
    // made.
    WriteFile(cache / "nav", "a file where the folder should be");
    NavMeshStore store(cache.path());
    Warnings warnings;
    std::string error;
    EXPECT_TRUE(store.Get("kitchen", Room(), error)) << error;
    // The second room also gets its mesh, and the store does not repeat the warning for it.
    EXPECT_TRUE(store.Get("bedroom", Room(), error)) << error;
    ASSERT_EQ(warnings.lines.size(), 1u);  // said once
    EXPECT_NE(warnings.lines[0].find("built on every start"), std::string::npos);
}

}  // namespace
}  // namespace engine
