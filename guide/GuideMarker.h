// A tutorial target: a component on a UI element or a board item that commands find by key.
// It is in the tutorial's registry from its first activation to its destruction.
#pragma once

#include <string>

#include "kit/ZRBehavior.h"

namespace Game::Logics::Guide {

class GuideMarker : public ZRKit::ZRBehavior {
  public:
    virtual std::string GetKey() const = 0;

    void Awake() override;
    void OnDestroy() override;

  private:
    bool _registered = false;
};

// A marker whose key is set in the scene or by code.
class GuideIdMarker : public GuideMarker {
  public:
    std::string targetId;
    std::string GetKey() const override { return targetId; }
};

}  // namespace Game::Logics::Guide
