// Navigation meshes kept on disk between runs, so a start reads a room's mesh instead of
// building it again with Recast. One file per mesh name in `<folder>/nav/`, holding the floor it
// was built from and the mesh's bytes: a mesh is used only for exactly the floor it was built
// from (a changed map gives another floor) by a build with the same mesh settings. Each file
// carries a checksum, and the mesh's bytes are checked before Detour sees them; a damaged,
// stale or foreign file is noted in the log and built anew. Files are written whole under a
// temporary name and renamed, so processes sharing the folder never read half a file.
//
//   engine.Service<NavMeshStore>().SetFolder(cacheFolder);
//   auto mesh = engine.Service<NavMeshStore>().Get("kitchen", floor, error);
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/nav/NavMesh.h"

namespace engine {

class Engine;

class NavMeshStore {
  public:
    NavMeshStore() = default;          // keeps nothing
    explicit NavMeshStore(Engine&) {}  // as an engine service: keeps nothing until SetFolder
    explicit NavMeshStore(const std::filesystem::path& folder) { SetFolder(folder); }
    NavMeshStore(const NavMeshStore&) = delete;
    NavMeshStore& operator=(const NavMeshStore&) = delete;

    // Keeps meshes under `folder` (empty: keeps nothing, every mesh is built).
    void SetFolder(const std::filesystem::path& folder);
    bool enabled() const { return !_folder.empty(); }

    // The mesh of `floor`: the one kept under `name` when it was built from exactly this
    // floor, else built now (and kept). Null, with `error` set, when the floor makes no mesh.
    // Safe on several threads at once for different names.
    std::unique_ptr<NavMesh> Get(std::string_view name, const NavFloor& floor,
                                 std::string& error) const;
    // The mesh kept under `name` for `floor`, or null: none kept, or the file is damaged or
    // was made for another floor or build (then the log says which and why).
    std::unique_ptr<NavMesh> Find(std::string_view name, const NavFloor& floor) const;
    // Keeps `mesh` under `name`. A failure is logged once; the game goes on building.
    void Put(std::string_view name, const NavMesh& mesh) const;

    // The file kept under `name` (empty when nothing is kept); for tests.
    std::filesystem::path FileOf(std::string_view name) const;

  private:
    std::filesystem::path _folder;
    mutable std::atomic<bool> _writeFailed = false;
};

}  // namespace engine
