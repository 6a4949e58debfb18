// The registry of the cats on the map, in the order they were created, and the jump of the
// map camera onto one of them (the cat manual's "go see", through the port MapCamera).
//
//   GameCharacterManager::AddCharacter("mimi", catObject);
//   GameCharacterManager::LockAt(role);   // the map camera tracks that cat
#pragma once

#include <string>
#include <vector>

#include "config/role/GameRoleConfig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "gameplay/map/MapCamera.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {

class GameCharacterManager {
  public:
    struct Entry {
        std::string roleId;
        engine::Ref<engine::GameObject> cat;
    };
    // The cats of one engine (an engine service).
    struct Registry {
        explicit Registry(engine::Engine&) {}
        std::vector<Entry> characters;
    };
    // Every cat registered so far in the current engine; entries are never removed (a
    // destroyed cat reads as null).
    static std::vector<Entry>& _characters() {
        return engine::Engine::Current().Service<Registry>().characters;
    }

    static void AddCharacter(std::string roleId, engine::GameObject& cat) {
        _characters().push_back({std::move(roleId), &cat});
    }
    // Tracks the first registered cat of `roleConfig` that still exists (a map built again
    // registers its cats again, after the destroyed ones); nothing for null or an absent cat.
    static void LockAt(const GameRoleConfig* roleConfig) {
        if (!roleConfig) return;
        for (auto& e : _characters())
            if (e.roleId == roleConfig->id && e.cat) {
                if (MapCamera* camera = Global::Context::Of<MapCamera>().Get())
                    camera->TrackTarget(*e.cat);
                return;
            }
    }
};

}  // namespace Game::Logics::Gameplay
