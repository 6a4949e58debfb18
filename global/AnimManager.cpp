/*
 * Turns a currency or sprite name into an icon factory and passes factories on to the flying
 * reward animation. Icon picks the sprite name and leaves the rest to AtlasIcon. Nothing is
 * created at that point: an icon object appears when the factory is called with a parent, one new
 * object per call.
 */
#include "global/AnimManager.h"

#include "engine/ui/Image.h"
#include "global/Context.h"

namespace Game::Logics::Global {

AnimGettingProp AnimManager::PlayGettingProp(Gameplay::PropType propType, PropIconFactory prefab,
                                             engine::Vec3 startPos) {
    return AnimGettingProp(propType, std::move(prefab), startPos);
}

PropIconFactory AnimManager::AtlasIcon(std::string spriteName, float size) {
    // The factory owns the name and size, so it can run after the caller's string is gone.
    return [spriteName = std::move(spriteName),
            size](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& icon = parent.AddChild("FlyingIcon");
        icon.rect.size = {size, size};
        auto& image = icon.AddComponent<engine::Image>();
        image.sprite = Context::uiAtlas().GetSprite(spriteName);
        image.preserveAspect = true;
        image.raycastTarget = false;
        return icon;
    };
}

PropIconFactory AnimManager::Icon(Gameplay::PropType type, float size) {
    switch (type) {
        case Gameplay::PropType::Gold:
            return AtlasIcon("icon_gold", size);
        case Gameplay::PropType::Diamond:
            return AtlasIcon("icon_diamond", size);
        case Gameplay::PropType::Energy:
            return AtlasIcon("icon_energy", size);
        case Gameplay::PropType::Exp:
            return AtlasIcon("icon_exp", size);
    }
    // Reached by a value outside the four cases, which gets the gold icon.
    return AtlasIcon("icon_gold", size);
}

}  // namespace Game::Logics::Global
