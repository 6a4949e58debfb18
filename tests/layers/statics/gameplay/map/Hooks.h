// A fixture of the statics check: each marked line must be reported, the others not.
#pragma once

#include <functional>

#include "engine/Ref.h"

class GameCharacter;

struct Hooks {
    static inline std::function<bool(const GameCharacter&)> findSpot;  // reported
    static std::vector<engine::Ref<GameCharacter>> cats;                // reported
    static void Each(std::function<void(GameCharacter&)> visit);       // a function: passes
    static const engine::Ref<GameCharacter>& First();                   // a function: passes
    engine::Ref<GameCharacter> member;                                  // a member: passes
    std::function<void()> onDone;                                       // a member: passes
    using Visit = std::function<void(GameCharacter&)>;                  // a type: passes
};
