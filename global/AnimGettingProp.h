// The reward fly-in: copies of an icon leave a start point one after another (0.05 s apart)
// and fly in 0.5 s to the status bar counter of the reward's currency; the completion action
// (which grants the reward) runs once, when the last copy arrives. Built by
// AnimManager::PlayGettingProp:
//
//   AnimManager::PlayGettingProp(PropType::Gold, AnimManager::Icon(PropType::Gold), at)
//       .SetCount(3)
//       .OnComplete([] { /* pay the gold */ })
//       .Start();
#pragma once

#include <functional>

#include "config/ConfigEnums.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace Game::Logics::Global {

// Builds one copy of the flying icon under `parent` and returns it.
using PropIconFactory = std::function<engine::GameObject&(engine::GameObject& parent)>;

class AnimGettingProp {
  public:
    static constexpr int DefaultCount = 8;
    static constexpr float Spacing = 0.05f;    // seconds between two copies leaving
    static constexpr float FlySeconds = 0.5f;  // each copy's flight

    AnimGettingProp(Gameplay::PropType propType, PropIconFactory prefab, engine::Vec3 startPos);

    AnimGettingProp& SetCount(int count);
    AnimGettingProp& OnComplete(std::function<void()> action);
    // Launches the copies under the popup root. With no copy to fly (a count below 1, no popup
    // root or no icon) the completion runs at once, so a reward is never lost.
    void Start();

    // The status bar position the copies of `type` fly to (the world origin for other types
    // and in scenes without a status bar).
    static engine::Vec3 TargetOf(Gameplay::PropType type);

  private:
    std::function<void()> _onCompleted;
    int _count = DefaultCount;
    PropIconFactory _prefab;
    engine::Vec3 _startPos;
    Gameplay::PropType _propType;
};

}  // namespace Game::Logics::Global
