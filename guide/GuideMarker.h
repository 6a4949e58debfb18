// A tutorial target: a component on a UI element or a board item that commands find by key.
// It is in the tutorial's registry from its first activation to its destruction.
#pragma once

#include <functional>
#include <string>

#include "kit/ZRBehavior.h"

namespace Game::Logics::Guide {

class GuideMarker : public ZRKit::ZRBehavior {
  public:
    virtual std::string GetKey() const = 0;
    // A scene object that is not a button (a quest marker on the map, a cat box) acts as if
    // tapped when the mask's hole over it is tapped; false when the marker has no such action.
    virtual bool OnGuideCall() { return false; }

    void Awake() override;
    void OnDestroy() override;

  private:
    bool _registered = false;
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

}  // namespace Game::Logics::Guide
