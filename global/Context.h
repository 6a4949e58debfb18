// The registry of the connections between layers, one per engine (an engine service): the main
// scene's shared UI objects (toast, alert, transition, status bar, the hall's views, the cat
// popups), the screens the hall opens (shop, bag, role detail), the tutorial's status, the UI
// sprites, and the ports that the layers above this one declare (looked up by interface type
// with Of<I>()). boot/Wiring.cpp connects every port once the main scene's layouts are built and
// refuses to start with one left unconnected. Two engines in one process are two games.
//
//   if (CommonTip* tip = Context::tip().Get()) tip->Show("...");
//   Context::Of<Gameplay::QuestNeeds>().Connect(map);   // in the wiring
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "global/GuideStatus.h"
#include "global/HallViews.h"
#include "global/ShopViews.h"
#include "global/StatusBarTargets.h"
#include "kit/TypeName.h"
#include "kit/asset/ZrAtlas.h"
#include "kit/port/Port.h"

namespace engine {
class Engine;
}

namespace Game::Logics::Global {

class CommonAlert;
class CommonTip;
class CommonTranslation;

class Context {
  public:
    static constexpr const char* UiAtlasAddress = "ui_atlas";

    explicit Context(engine::Engine& engine);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The current engine's registry.
    static Context& Current();

    // Every UI sprite by name; filled by LoadAtlas.
    static ZRKit::Asset::ZrAtlas& uiAtlas() { return Current()._uiAtlas; }
    // The toast every part uses for short messages.
    static ZRKit::Port<CommonTip>& tip() { return Current()._tip; }
    // The main scene's modal alert (the login scene's own alert while that scene runs).
    static ZRKit::Port<CommonAlert>& alert() { return Current()._alert; }
    // The full-screen transition between the hall and the board.
    static ZRKit::Port<CommonTranslation>& translation() { return Current()._translation; }
    // The hall's status bar: where reward icons fly to.
    static ZRKit::Port<StatusBarTargets>& statusBar() { return Current()._statusBar; }
    // The switch between the hall view and the board view.
    static ZRKit::Port<HallViews>& hallCtl() { return Current()._hallCtl; }
    // The cat manual, its cat detail and the all-rooms-cleared notice (their popup objects).
    static ZRKit::Port<engine::GameObject>& catManual() { return Current()._catManual; }
    static ZRKit::Port<engine::GameObject>& catDetail() { return Current()._catDetail; }
    static ZRKit::Port<engine::GameObject>& clearAllTip() { return Current()._clearAllTip; }
    // The shop screen: the hall's shop button and the status bar's "+" buttons open its pages.
    static ZRKit::Port<ShopViews>& shop() { return Current()._shop; }
    // The bag popup's object (its GameInventory belongs to the bag).
    static ZRKit::Port<engine::GameObject>& inventory() { return Current()._inventory; }
    // The cat detail popup's object (its GameRoleDetail belongs to the map).
    static ZRKit::Port<engine::GameObject>& roleDetail() { return Current()._roleDetail; }
    // The tutorial as the board and the hall see it.
    static ZRKit::Port<GuideStatus>& guide() { return Current()._guide; }
    // The connected tutorial, or one that never runs (no tutorial in the scene).
    static GuideStatus& tutorial();

    // The port of interface I, declared by a layer above this one (the quest needs the board
    // asks for, the item-built notice, the map's spots and camera, ...); made on first use and
    // named after I.
    template <class I>
    static ZRKit::Port<I>& Of() {
        return Current().Find<I>();
    }
    // The same for a port the game works without (a test's seam); the start-up check passes
    // it by.
    template <class I>
    static ZRKit::Port<I>& OptionalOf() {
        ZRKit::Port<I>& port = Current().Find<I>();
        port.MarkOptional();
        return port;
    }

    // The names of the ports nothing is connected to (or whose implementation is gone), in the
    // order they were made; optional ones are left out.
    std::vector<std::string> Unconnected() const;
    // Throws std::runtime_error naming every port left unconnected ("the port \"shop\" is not
    // connected").
    void RequireConnected() const;

    // Loads the sprite list "ui_atlas" and adds every sprite to uiAtlas, from an empty table.
    // Throws engine::ContentError naming the file and path of a bad entry.
    static void LoadAtlas();

  private:
    class NoTutorial final : public GuideStatus {
      public:
        bool IsSectionRunning() const override { return false; }
        bool StartSection(const std::string&) override { return false; }
        bool PointsAtItem(const std::string&, int) override { return false; }
    };
    struct Keyed {
        std::type_index type;
        std::unique_ptr<ZRKit::PortBase> port;
    };

    template <class I>
    ZRKit::Port<I>& Find() {
        for (Keyed& k : _keyed)
            if (k.type == std::type_index(typeid(I))) return static_cast<ZRKit::Port<I>&>(*k.port);
        auto port = std::make_unique<ZRKit::Port<I>>(ZRKit::FullTypeName<I>());
        ZRKit::Port<I>& ref = *port;
        _all.push_back(&ref);
        _keyed.push_back({std::type_index(typeid(I)), std::move(port)});
        return ref;
    }

    ZRKit::Asset::ZrAtlas _uiAtlas;
    ZRKit::Port<CommonTip> _tip{"tip"};
    ZRKit::Port<CommonAlert> _alert{"alert"};
    ZRKit::Port<CommonTranslation> _translation{"translation"};
    ZRKit::Port<StatusBarTargets> _statusBar{"statusBar"};
    ZRKit::Port<HallViews> _hallCtl{"hallCtl"};
    ZRKit::Port<engine::GameObject> _catManual{"catManual"};
    ZRKit::Port<engine::GameObject> _catDetail{"catDetail"};
    ZRKit::Port<engine::GameObject> _clearAllTip{"clearAllTip"};
    ZRKit::Port<ShopViews> _shop{"shop"};
    ZRKit::Port<engine::GameObject> _inventory{"inventory"};
    ZRKit::Port<engine::GameObject> _roleDetail{"roleDetail"};
    ZRKit::Port<GuideStatus> _guide{"guide"};
    NoTutorial _noTutorial;
    std::vector<Keyed> _keyed;
    std::vector<const ZRKit::PortBase*> _all;
};

}  // namespace Game::Logics::Global
