/*
 * Fills one card of the cat manual with a cat or a locked placeholder, and passes a tap on a cat's
 * card to the detail popup.
 */
#include "hall/HallCatManualCell.h"

#include "engine/i18n/Localization.h"
#include "gameplay/map/CatFigure.h"
#include "hall/HallCatManual.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Hall {

// Both branches set the figure's visibility, the background, the text, its size and its outline,
// so a cell can be given another cat, or null, later.
void HallCatManualCell::Init(const Gameplay::GameRoleConfig* conf) {
    config = conf;
    engine::Text& name = *_textName;
    if (conf) {
        _imgDisplay->SetActive(true);
        Gameplay::SetCatFigure(*_imgDisplay, conf->animalDisplay);
        name.text = engine::Localization::Get().Text(conf->fullName);
        name.fontSize = NameFontSize;
        name.outlineColor = *ZRKit::UI::Theme::ParseColor(NameOutline);
        _imgBg->color = _bgSprites[0];
    } else {
        _imgDisplay->SetActive(false);
        _imgBg->color = _bgSprites[1];
        name.text = engine::Localization::Get().Text("cats.manual.locked");
        name.fontSize = LockedFontSize;
        name.outlineColor = *ZRKit::UI::Theme::ParseColor(LockedOutline);
    }
}

void HallCatManualCell::OnLockAt() {
    // A null config marks a locked slot, where a tap does nothing.
    if (!config) return;
    if (HallCatDetail* detail = HallCatDetail::Find()) detail->Show(*config);
}

}  // namespace Game::Logics::Hall
