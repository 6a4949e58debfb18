// A button whose icon shows the currency it costs (gold or diamonds).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "global/CurrencyType.h"

namespace Game::Logics::Global {

class CommonCurrencyButton : public engine::Component {
  public:
    engine::Ref<engine::Image> icon;
    std::vector<engine::SpritePtr> _currencyTypeSprites;  // indexed by CurrencyType
    CurrencyType _currencyType = CurrencyType::Gold;

    // Shows `type`'s sprite. A type without a sprite keeps the icon as it is (logged).
    void ChangeType(CurrencyType type);
};

}  // namespace Game::Logics::Global
