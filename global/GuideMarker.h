// A tutorial target: a component on a UI element or a scene object that the tutorial's commands
// find by key. The screens put it on what a lesson points at; from its first activation to its
// destruction it is in the game's registry of targets (GuideTargetRegistry).
#pragma once

#include <functional>
#include <string>

#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class GuideTargetRegistry;

class GuideMarker : public ZRKit::ZRBehavior {
  public:
    virtual std::string GetKey() const = 0;
    // A scene object that is not a button (a quest marker on the map, a cat box) acts as if
    // tapped when the mask's hole over it is tapped; false when the marker has no such action.
    virtual bool OnGuideCall() { return false; }

    void Awake() override;
    void OnDestroy() override;

  private:
    GuideTargetRegistry* _registry = nullptr;  // the registry it joined; outlives the scene
};

// A marker whose key is set in the scene or by code.
class GuideIdMarker : public GuideMarker {
  public:
    std::string targetId;
    // What a tap on the mask's hole does for a target without a button (may be empty).
    std::function<void()> onGuideCall;
    std::string GetKey() const override { return targetId; }
    bool OnGuideCall() override {
        if (!onGuideCall) return false;
        onGuideCall();
        return true;
    }
};

// Puts a marker with key `key` on `target`; returns it.
GuideIdMarker& MarkGuideTarget(engine::GameObject& target, const char* key);

}  // namespace Game::Logics::Global
