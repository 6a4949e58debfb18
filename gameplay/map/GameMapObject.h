// Depth sorting of map objects by their height on the map: lower objects are drawn in front.
// The sorting order is -(reference y x 100) (less half the height unless _dontCareSize), from
// a reference point of the renderer's bounds; objects under the same parent are drawn in
// ascending order. Computed at the first frame and, for Dynamic objects, every frame; a Static
// object whose renderer has no size yet tries again each frame until it has one; sorted, it is
// disabled (it costs no update at rest).
#pragma once

#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/ui/Graphic.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

enum class PosType { Center = 0, LeftUp = 1, RightUp = 2, LeftBottom = 3, RightBottom = 4 };
enum class SortingOrderUpdateType { Dynamic = 0, Static = 1 };

class GameMapObject : public ZRKit::ZRBehavior {
  public:
    static constexpr engine::Vec2 CenterPivot{0.5f, 0.5f};

    engine::Ref<engine::Graphic> _renderer;  // taken when created
    PosType _posType = PosType::Center;
    engine::Vec2 _pivot = CenterPivot;  // kept for the editor; no effect
    bool _isCalcOnce = false;
    SortingOrderUpdateType _orderUpdateType = SortingOrderUpdateType::Static;
    bool _dontCareSize = false;

    int sortingOrder() const { return _sortingOrder; }
    // The order for an object at `position` with half sizes `extents` (pure; for tests).
    static int ComputeOrder(engine::Vec2 position, engine::Vec2 extents, PosType posType,
                            bool dontCareSize);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Calc();
    int _sortingOrder = 0;
};

}  // namespace Game::Logics::Gameplay
