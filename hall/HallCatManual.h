// The cat manual, opened from the hall: twelve slots, one per cat in configuration order and
// "locked" placeholders for the rest, built once. Its small detail popup tells about a cat and
// jumps the map camera to it; HallClearAllTip tells the player every room is cleared.
//
//   HallCatManual::Build(popupRoot, roles);   // the wiring connects Context::catManual() ...
//   HallCatManual::Find()->Show();
#pragma once

#include <vector>

#include "config/role/GameRoles.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "global/PopupFrame.h"
#include "kit/ZRBehavior.h"
#include "kit/ui/IEscapeClosable.h"

namespace Game::Logics::Hall {

class HallCatDetail;
class HallCatManualCell;
class HallClearAllTip;

class HallCatManual : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    static constexpr int SlotCount = 12;

    engine::Ref<engine::GameObject> _list;
    std::vector<engine::Ref<HallCatManualCell>> _cells;
    Global::PopupFrame _window;
    // The detail popup and the all-clear notice built with the manual.
    engine::Ref<HallCatDetail> detail;
    engine::Ref<HallClearAllTip> clearAllTip;

    // Builds the manual, its detail and the all-clear notice (inactive) under `popupRoot`.
    static HallCatManual& Build(engine::GameObject& popupRoot, const Gameplay::GameRoles& roles);
    static HallCatManual* Find();

    void Show();
    void OnClose();
    HallCatManualCell* Cell(std::size_t i) const;
    bool shown() const { return _window.shown; }

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }
};

class HallCatDetail : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    engine::Ref<engine::Text> _textDesc;
    engine::Ref<engine::GameObject> _figure;
    Global::PopupFrame _window;
    const Gameplay::GameRoleConfig* config = nullptr;

    static HallCatDetail* Find();
    void Show(const Gameplay::GameRoleConfig& conf);
    void OnClose();
    // Closes the manual and this detail, then moves the map camera onto the cat.
    void OnLockAt();
    bool shown() const { return _window.shown; }

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }
};

class HallClearAllTip : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    Global::PopupFrame _window;

    static HallClearAllTip* Find();
    void Show() { _window.Open(); }
    void OnClose() { _window.Close(); }

    bool IsOpenForEscape() const override { return _window.shown; }
    void CloseForEscape() override { OnClose(); }
};

}  // namespace Game::Logics::Hall
