/*
 * Swaps a button's icon by using the currency type as an index into the sprite list; a type
 * outside the list changes neither the icon nor the stored type.
 */
#include "global/CommonCurrencyButton.h"

#include <string>

#include "kit/Log.h"

namespace Game::Logics::Global {

void CommonCurrencyButton::ChangeType(CurrencyType type) {
    auto index = static_cast<std::size_t>(type);
    if (index >= _currencyTypeSprites.size()) {
        ZRKit::Log::Error("CommonCurrencyButton: no sprite for currency " +
                          std::to_string(static_cast<int>(type)));
        return;
    }
    if (icon) icon->sprite = _currencyTypeSprites[index];
    _currencyType = type;
}

}  // namespace Game::Logics::Global
