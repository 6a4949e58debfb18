// The bag popup, opened from the hall: every owned slot with its stored item (in the order
// they were stored), the next slot for sale while the bag table has more, the slots in use and
// a close button. It rebuilds itself on every GameplayInventoryRefresh (an item went back to
// the board, a slot was bought). Reached as Context::inventory() (its object).
//
//   if (auto* bag = GameInventory::Find()) bag->Show();
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "global/PopupFrame.h"
#include "kit/ZRBehavior.h"
#include "kit/ui/IEscapeClosable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameInventoryCell;

class GameInventory : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    engine::Ref<engine::GameObject> _rect;  // the container of the slots
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _textUsage;
    engine::Ref<engine::Text> _textHint;
    std::vector<engine::Ref<GameInventoryCell>> _cells;
    Global::PopupFrame _window;

    // Builds the popup (inactive) under `popupRoot`; the wiring connects Context::inventory().
    static GameInventory& Build(engine::GameObject& popupRoot);
    // The scene's bag popup, or null.
    static GameInventory* Find();

    // Pops up, activated and built.
    void Show();
    // Plays the hide animation, then deactivates the popup.
    void OnClose();
    // Rebuilds every slot from the bag record.
    void Init();
    bool shown() const { return _window.shown; }
    // Slot `i` (0 = top left; the buy slot comes last), or null.
    GameInventoryCell* Cell(std::size_t i) const;

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    void Layout(std::size_t slots);
};

}  // namespace Game::Logics::Gameplay
