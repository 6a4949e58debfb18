// Whether an open quest wants a board item: asked by the items for their quest mark. The map
// (above the board, gameplay/map/GameMapManager) answers it through the port
// Context::Of<QuestNeeds>(), which the wiring connects; until then no item is wanted.
//
//   bool marked = QuestNeeds::IsWanted(item);
#pragma once

namespace Game::Logics::Gameplay {

class GameBlockItem;

class QuestNeeds {
  public:
    virtual ~QuestNeeds() = default;
    // Whether an opened quest lists `item` among its conditions.
    virtual bool Wants(const GameBlockItem& item) = 0;

    // The connected answer for the current engine; false when nothing is connected.
    static bool IsWanted(const GameBlockItem& item);
};

}  // namespace Game::Logics::Gameplay
