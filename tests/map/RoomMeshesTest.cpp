// The rooms' navigation meshes kept between starts: a second start reads every room's mesh back
// as it was built; after a room's map file changed, that room's kept mesh is noted in the log
// and built again from the file as it is now, and the other rooms are still read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameCatalogue.h"
#include "config/map/MapRooms.h"
#include "config/map/RoomFloor.h"
#include "config/quest/GameQuestCategory.h"
#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshStore.h"
#include "gameplay/map/RoomCats.h"
#include "support/TempFolder.h"
#include "tests/catalogue/ContentDamage.h"

namespace Game::Logics::Gameplay {
namespace {

using Meshes = std::vector<std::shared_ptr<const engine::NavMesh>>;

std::vector<unsigned char> Bytes(const engine::NavMesh& mesh) {
    return {mesh.Data().begin(), mesh.Data().end()};
}

std::vector<RoomDef> Rooms() {
    auto catalogue = GameCatalogue::Load();
    auto quests = GameQuestCategory::Load(*catalogue);
    quests->Init();
    return MapRooms::Load(*quests).rooms;
}

Meshes Start(const std::vector<RoomDef>& rooms, const engine::NavMeshStore& store) {
    return RoomMeshes(rooms, {RoomWidth, RoomHeight}, RoomWallHeight, store);
}

struct Warnings {
    std::vector<std::string> lines;
    int sink = engine::log::AddSink([this](engine::log::Level level, const std::string& line) {
        if (level == engine::log::Level::Warning) lines.push_back(line);
    });
    ~Warnings() { engine::log::RemoveSink(sink); }
};

TEST(RoomMeshes, AChangedMapFileGetsItsRoomBuiltAgainTheOthersAreReadBack) {
    testsupport::TempFolder cache;
    engine::NavMeshStore store(cache.path());
    engine::Assets::SetRoot(contenttest::RealAssets);
    const std::vector<RoomDef> rooms = Rooms();
    ASSERT_GE(rooms.size(), 2u);
    const Meshes first = Start(rooms, store);
    for (const RoomDef& room : rooms)
        EXPECT_TRUE(std::filesystem::is_regular_file(store.FileOf(room.id))) << room.id;

    {  // an unchanged map: every room read back as built, nothing noted
        Warnings warnings;
        const Meshes again = Start(rooms, store);
        for (std::size_t i = 0; i < rooms.size(); ++i)
            EXPECT_EQ(Bytes(*again[i]), Bytes(*first[i])) << rooms[i].id;
        EXPECT_TRUE(warnings.lines.empty());
    }

    // The first room's first spot moves in its file.
    const RoomDef& changed = rooms.front();
    ASSERT_EQ(changed.file.rfind("assets/", 0), 0u) << changed.file;
    const std::string file = changed.file.substr(7);  // inside assets/
    const contenttest::Damage cases[] = {
        {"a spot moved", file.c_str(),
         [](engine::Json& room) {
             auto& x = room["spots"][0]["position"]["x"];
             x = x.get<double>() + 40;
         },
         ""},
    };
    contenttest::WithEachDamage(cases, [&](const contenttest::Damage&) {
        const std::vector<RoomDef> edited = Rooms();
        Warnings warnings;
        const Meshes now = Start(edited, store);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(store.FileOf(changed.id).string()), std::string::npos)
            << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find("another floor"), std::string::npos) << warnings.lines[0];
        std::string error;
        auto fresh = engine::NavMesh::Build(
            RoomFloor(edited.front(), {RoomWidth, RoomHeight}, RoomWallHeight), error);
        ASSERT_TRUE(fresh) << error;
        EXPECT_EQ(Bytes(*now.front()), Bytes(*fresh));
        EXPECT_NE(Bytes(*now.front()), Bytes(*first.front()));
        for (std::size_t i = 1; i < rooms.size(); ++i)
            EXPECT_EQ(Bytes(*now[i]), Bytes(*first[i])) << rooms[i].id;
    });
}

// A floor the furniture covers whole stops the start with a message naming the room's file as
// the content check does (it read "map/assets/map/..." before).
TEST(RoomMeshes, AFloorWithNoRoomLeftNamesItsFile) {
    testsupport::TempFolder cache;
    engine::NavMeshStore store(cache.path());
    engine::Assets::SetRoot(contenttest::RealAssets);
    std::vector<RoomDef> rooms = Rooms();
    ASSERT_GE(rooms.size(), 2u);
    rooms[1].decorations.push_back({"🧱", {0, 0}, 2000});
    try {
        Start(rooms, store);
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(rooms[1].file + ": the floor of room \"" +
                                                  rooms[1].id + "\" makes no walkable area",
                                              0),
                  0u)
            << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(store.FileOf(rooms[1].id)));
}

}  // namespace
}  // namespace Game::Logics::Gameplay
