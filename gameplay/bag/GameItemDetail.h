// The item detail panel: one chain at one level. Its title is the level's name; below it the
// whole chain (levels not yet discovered locked, the shown level highlighted), what this level
// produces when tapped, and which spawners produce it. Product and source cells open the panel
// again for their item, so the player walks through the catalogue. Reached as
// Context::Of<ItemDetailPanel>() from the status bar's info button and the bag popup's slots.
//
//   detail.Show(3, flowerChain);
#pragma once

#include "engine/Ref.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "global/PopupFrame.h"
#include "kit/ui/IEscapeClosable.h"

namespace engine {
class Text;
}

namespace Game::Logics::Gameplay {

class GameItemDetailBasicContent;
class GameItemDetailContainContent;
class GameItemDetailSourceContent;
class GameUpgradeableConfig;

class GameItemDetail : public ItemDetailPanel, public ZRKit::UI::IEscapeClosable {
  public:
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<GameItemDetailBasicContent> _basicContent;
    engine::Ref<GameItemDetailContainContent> _containContent;
    engine::Ref<GameItemDetailSourceContent> _sourceContent;
    Global::PopupFrame _window;

    // Builds the panel (inactive) under `popupRoot`; the wiring makes it the ItemDetailPanel port.
    static GameItemDetail& Build(engine::GameObject& popupRoot);

    void Show(int level, const GameUpgradeableConfig& config) override;
    // Plays the hide animation, then deactivates the panel.
    void OnClose();
    bool shown() const { return _window.shown; }
    // What the panel shows now.
    const GameUpgradeableConfig* config() const { return _config; }
    int level() const { return _level; }

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }

  private:
    void Layout();
    const GameUpgradeableConfig* _config = nullptr;
    int _level = 0;
};

}  // namespace Game::Logics::Gameplay
