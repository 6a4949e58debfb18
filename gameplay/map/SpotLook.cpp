/*
 * Repaints a spot's images from a table of looks keyed by clip name; Apply finds the entry and
 * Show paints it, skipping an image whose Ref is empty.
 */
#include "gameplay/map/SpotLook.h"

#include "engine/Engine.h"
#include "engine/text/TextSystem.h"

namespace Game::Logics::Gameplay {

// Does not touch _current, so after a direct call current() still names the last applied clip.
void SpotLook::Show(const SpotLookDef& look) {
    auto& text = engine::Engine::Current().Service<engine::TextSystem>();
    if (engine::Image* b = body.Get()) {
        b->sprite = text.Emoji(look.emoji, static_cast<int>(size * 2));
        b->color = look.tint;
    }
    if (engine::Image* o = overlay.Get()) {
        o->gameObject().SetActive(!look.overlay.empty());
        if (!look.overlay.empty())
            o->sprite = text.Emoji(look.overlay, static_cast<int>(size * 0.9f));
    }
    if (engine::Image* g = glow.Get()) g->gameObject().SetActive(look.glow);
}

bool SpotLook::Apply(std::string_view name) {
    auto found = looks.find(name);
    if (found == looks.end()) return false;
    _current = found->first;
    Show(found->second);
    return true;
}

}  // namespace Game::Logics::Gameplay
