// One cell of the board as the rules see it: its place, at most one item and its fog. A fully
// fogged cell hides its item and cannot be touched; a half-fogged one shows its item grey, can
// be selected and merged onto, but not dragged or swapped.
#pragma once

#include <optional>

#include "gameplay/board/model/Item.h"
#include "gameplay/board/model/Place.h"

namespace Game::Logics::Gameplay::Model {

enum class Fog { Clear, Half, Full };

struct Cell {
    Place place;
    std::optional<Item> item;
    bool itemShown = true;  // false while the item is hidden (under full fog)
    Fog fog = Fog::Clear;
    bool unlockAll = false;  // its fog clears in one step and opens its neighbours
    bool canDrag = true;     // false while an animation moves the cell or its item
    bool present = true;     // false for a cell whose scene object is gone

    bool IsLock() const { return fog != Fog::Clear; }
    bool IsFullLock() const { return fog == Fog::Full; }
    // No shown item and no fog: a fogged cell is never empty.
    static constexpr bool EmptyWith(bool itemShown, bool locked) { return !itemShown && !locked; }
    bool IsEmpty() const { return present && EmptyWith(item && itemShown, IsLock()); }
    // One step of fog opens: full to half (to clear for an unlock-all fog), half to clear.
    void OpenFogStep() {
        if (fog == Fog::Full)
            fog = unlockAll ? Fog::Clear : Fog::Half;
        else
            fog = Fog::Clear;
    }
};

}  // namespace Game::Logics::Gameplay::Model
