// The item queue button on the board screen: a bubble that shows the first rewarded item
// waiting for the board, with a badge counting the waiting items. A tap sends the shown item
// into the first empty board cell and the next one appears; the button hides while the queue
// is empty. The record (DB::itemQueueDbo()) is the only state: the shown item is rebuilt from it.
//
//   DB::itemQueueDbo().Add(entry);
//   DB::itemQueueDbo().Save();
//   EventManager::Notify(GameEvent::GameplayItemQueueRefresh);  // the button shows it
#pragma once

#include "engine/Ref.h"
#include "engine/Vec.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;
class GameBoard;

class GameItemQueue : public ZRKit::ZRBehavior {
  public:
    static constexpr float Size = 92;  // the bubble's diameter, canvas units
    // From the board's centre: just above the board's upper left corner, clear of the cells
    // and of the item status bar under the board.
    static constexpr engine::Vec2 Position{-296, 455};

    engine::Ref<GameBlockUpgradeableItem> _item;  // the item shown, or none
    engine::Ref<GameBoard> _board;
    engine::Ref<engine::GameObject> _slot;   // where the shown item sits
    engine::Ref<engine::GameObject> _badge;  // the waiting count
    engine::Ref<engine::Text> _count;

    // Builds the button as a child of the board's object.
    static GameItemQueue& Build(engine::GameObject& boardObject, GameBoard& board);
    // Shows the first waiting item unless one is shown; hides the button when none waits.
    void CheckQueueItem();
    // The button's tap: the shown item flies into the first empty board cell (nothing happens
    // on a full board), leaves the record, and the next one is shown.
    void OnPutItem();

    // Listens to GameplayItemQueueRefresh (sent by the reward dispatcher and GameBoard::Show).
    void Awake() override;
    void Start() override;

  private:
    void RefreshCount();
};

}  // namespace Game::Logics::Gameplay
