/*
 * Draws one slot of the manual from a role configuration and the player's record of that cat. Init
 * is run again on the same cell at each opening, so both of its branches set the background, the
 * figure's visibility and the name's text, size and outline, leaving nothing over from the
 * previous state.
 */
#include "hall/HallCatManualCell.h"

#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "gameplay/map/CatFigure.h"
#include "hall/HallCatManual.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Hall {

void HallCatManualCell::Init(const Gameplay::GameRoleConfig* conf) {
    config = conf;
    engine::Text& name = *_textName;
    _found = conf && IsFound(*conf);
    if (conf) {
        _imgDisplay->SetActive(true);
        Gameplay::SetCatFigure(*_imgDisplay, conf->animalDisplay);
        if (engine::GameObject* accessory = _imgDisplay->Find("Accessory"))
            accessory->SetActive(_found);
        // Must follow SetCatFigure and the accessory switch, so that the silhouette's colours and
        // hidden accessory have the last word.
        if (!_found) ShowSilhouette(*_imgDisplay);
        engine::LocalizedText::Attach(name, conf->fullName);
        name.fontSize = NameFontSize;
        // The parsed colour is dereferenced untested, so the constant has to remain one that
        // ParseColor accepts.
        name.outlineColor = *ZRKit::UI::Theme::ParseColor(NameOutline);
        _imgBg->color = _bgSprites[0];
    } else {
        _imgDisplay->SetActive(false);
        _imgBg->color = _bgSprites[1];
        engine::LocalizedText::Attach(name, "cats.manual.locked");
        name.fontSize = LockedFontSize;
        name.outlineColor = *ZRKit::UI::Theme::ParseColor(LockedOutline);
    }
}

// A cat without a record counts as not found, just like one whose record has isShow false.
bool HallCatManualCell::IsFound(const Gameplay::GameRoleConfig& conf) {
    const Gameplay::GameCharacterInfo* info =
        Database::DB::characterDbo().FindCharacterInfo(conf.id);
    return info && info->isShow;
}

// Parts are looked up by name and a missing one is skipped, so renaming a figure's children would
// silently lose the effect.
void HallCatManualCell::ShowSilhouette(engine::GameObject& figure) {
    if (auto* body = figure.Find("Body"))
        if (auto* image = body->GetComponent<engine::Image>()) image->color = SilhouetteColor;
    if (auto* disc = figure.Find("Disc"))
        if (auto* image = disc->GetComponent<engine::Image>()) image->color = SilhouetteDisc;
    if (auto* accessory = figure.Find("Accessory")) accessory->SetActive(false);
}

// A cat not found yet opens its detail too, where it appears as a silhouette.
void HallCatManualCell::OnLockAt() {
    if (!config) return;
    if (HallCatDetail* detail = HallCatDetail::Find()) detail->Show(*config);
}

}  // namespace Game::Logics::Hall
