// The hall: the main screen around the board. It owns the switch between the hall view (the
// map of rooms and the hall buttons) and the board view (the board and the game buttons), made
// behind the full-screen transition, the entry buttons, the back button (Esc on the board goes
// back to the map) and the status bar's start. Views are switched by scaling their panels
// between 1 and 0, so every component in them keeps running.
//
//   hall.Init();                       // once, by the main scene's boot
//   hall.OnShowBoard();                // to the board, through the transition
//   hall.ShowHall([] { /* back */ });  // to the map, then the action
#pragma once

#include <functional>

#include "engine/Ref.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/HallViews.h"
#include "hall/HallStatusBar.h"

namespace Game::Logics::Gameplay {
class GameBoard;
}

namespace Game::Logics::Hall {

class HallPlayerLevelDetail;
class HallSettings;
class HallSignIn;

class HallCtl : public Global::HallViews {
  public:
    // Seconds between the end of the covering animation and the start of the uncovering one.
    static constexpr float SwitchPause = 0.3f;
    // The tutorial sections CheckGuide tries, in order.
    static constexpr const char* GuideSections[] = {"Welcome_Guide", "Play_Guide",  "Play_Guide2",
                                                    "Play_Guide3",   "Play_Guide4", "Play_Guide5",
                                                    "Play_Guide6"};

    engine::Ref<engine::GameObject> _boardPanel;  // the board view (the board itself)
    engine::Ref<Global::CommonTranslation> translation;
    engine::Ref<engine::GameObject> _hallButtonsPanel;
    engine::Ref<engine::GameObject> _gameButtonsPanel;
    engine::Ref<engine::GameObject> _mapView;  // the map of rooms, shown with the hall buttons
    engine::Ref<engine::GameObject> _basicUi;  // the status bar and hall chrome
    engine::Ref<engine::GameObject> _inventoryItemBar;  // the bag shortcut bar (may be none)
    engine::Ref<engine::GameObject> _btnShop;
    engine::Ref<engine::GameObject> _btnShopShadow;
    engine::Ref<engine::GameObject>
        guideBlockTip;  // the tutorial's tip over the board (may be none)
    engine::Ref<HallStatusBar> statusBar;
    engine::Ref<Global::CommonTip> _commonTip;
    engine::Ref<engine::GameObject> _imgSignInTip;  // the red dot on the sign-in button
    engine::Ref<HallPlayerLevelDetail> levelDetail;
    engine::Ref<HallSignIn> signIn;
    engine::Ref<HallSettings> settings;

    // Starts the status bar, registers the shared screens in Context, runs the tutorial and
    // sign-in checks and listens to the hall events. Does not switch views.
    void Init();

    void ShowHall(std::function<void()> onCompleted) override;
    void OnShowBoard() override;
    void ShowClearAllTip() override;
    bool IsBoardShown() const override;
    // A view switch is under way (from the covering animation to the end of the uncovering).
    bool switching() const { return _switching; }

    // Starts the first due tutorial section; the shop button and the bag bar show when none
    // runs.
    void CheckGuide();
    // The daily sign-in popup when today's sign-in is unused and no tutorial runs.
    void ShowPopupUI();
    // The sign-in button's red dot marks an unused sign-in of today.
    void CheckSignInTip();

    // Button handlers.
    void OnShop();
    void OnTodo();
    void OnInventory();
    void OnCatManual();
    void OnShowSignIn();
    void OnSettings();
    void OnBack() { ShowHall(nullptr); }

    void Awake() override;
    void OnDestroy() override;

  private:
    // The back button: on the board (no switch running) it goes to the map.
    bool OnEscape();
    void SetView(bool board);
    // A switch starts: the covering animation plays, then `covered` runs (at once without a
    // transition).
    void Cover(std::function<void()> covered);
    // The uncovering animation plays; the switch is over when it ends.
    void Uncover();
    Gameplay::GameBoard* Board() const;

    bool _switching = false;
    int _escapeListener = 0;
    int _reportId = 0;
};

}  // namespace Game::Logics::Hall
