/*
 * Gathers ports into one list so a single start-up check covers them all. The constructor enters
 * the fixed ports, Find appends each port made on demand, and RequireConnected turns what
 * Unconnected collects into one exception naming every gap.
 */
#include "global/Context.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "kit/asset/SpriteList.h"

namespace Game::Logics::Global {

// The list order is the order of names in the start-up message. The pointers stay valid because
// the class cannot be copied.
Context::Context(engine::Engine&)
    : _all{&_tip,       &_alert,       &_translation, &_statusBar, &_hallCtl,    &_catManual,
           &_catDetail, &_clearAllTip, &_shop,        &_inventory, &_roleDetail, &_guide} {}

Context& Context::Current() {
    return engine::Engine::Current().Service<Context>();
}

GuideStatus& Context::tutorial() {
    Context& c = Current();
    if (GuideStatus* guide = c._guide.Get()) return *guide;
    return c._noTutorial;
}

std::vector<std::string> Context::Unconnected() const {
    std::vector<std::string> names;
    for (const ZRKit::PortBase* port : _all)
        if (!port->connected() && !port->optional()) names.push_back(port->name());
    return names;
}

void Context::RequireConnected() const {
    std::vector<std::string> names = Unconnected();
    if (names.empty()) return;
    std::string message;
    for (const std::string& name : names)
        message += (message.empty() ? "" : "; ") + ("the port \"" + name + "\" is not connected");
    throw std::runtime_error("start-up: " + message);
}

void Context::LoadAtlas() {
    ZRKit::Asset::ZrAtlas& atlas = uiAtlas();
    // Emptied before loading, so a load that throws leaves no old sprites behind.
    atlas = ZRKit::Asset::ZrAtlas{};
    atlas.AddSprites(ZRKit::Asset::LoadSpriteList(UiAtlasAddress));
}

}  // namespace Game::Logics::Global
