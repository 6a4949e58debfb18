// Scene loading: builder functions registered by name or address, loads that replace the
// current scene at the end of the frame, and the persistent scene of objects that survive
// loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// The progress of an asynchronous scene load.
struct SceneLoad {
    enum class Status { Pending, Succeeded, Failed };
    std::string address;
    Status status = Status::Pending;
    std::string error;  // why it failed
    bool done() const { return status != Status::Pending; }
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    // Registers a scene builder under `name` (also its address). The builder fills a new, empty
    // scene; the components it adds are woken after it returns, in hierarchy order.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return _builders.count(name) != 0; }

    // Replaces the current scene with `name` at the end of this frame.
    void LoadScene(const std::string& name);
    // The same, reporting success or failure on the returned object when the load ran.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& address);

    // Test hook: the next `count` loads of `address` fail (as a failed download would).
    void FailNextLoads(const std::string& address, int count) { _failures[address] = count; }

    Scene* activeScene() const { return _active.get(); }
    Scene& persistentScene() { return _persistent; }
    // The loaded scenes in search order: the active one, then the persistent one.
    std::vector<Scene*> loadedScenes();

    // Marks a root object to survive scene loads (moves it to the persistent scene).
    void DontDestroyOnLoad(GameObject& object);

    // The first component of type T in the loaded scenes.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : loadedScenes())
            if (auto* t = s->FindObjectOfType<T>(includeInactive)) return t;
        return nullptr;
    }

  private:
    friend class Engine;
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> load;
    };

    std::map<std::string, Builder> _builders;
    std::map<std::string, int> _failures;
    std::vector<Pending> _pending;
    std::unique_ptr<Scene> _active;
    Scene _persistent{"DontDestroyOnLoad"};
    Scene* _building = nullptr;
};

}  // namespace engine
