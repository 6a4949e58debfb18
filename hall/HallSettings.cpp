/*
 * Applies the player's language and sound choices and paints the popup from the stored state. The
 * handlers write to GameSettings first and then call UpdateUI, which reads everything back, so the
 * buttons show what is really set.
 */
#include "hall/HallSettings.h"

#include "config/GameGeneralSettings.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "global/GameSettings.h"
#include "kit/ext/ImageExt.h"

namespace Game::Logics::Hall {
namespace {

// The chosen option in colour, the other grey but still tappable.
void Mark(const engine::Ref<engine::Button>& button, bool chosen) {
    if (engine::Button* b = button.Get())
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) {
            if (chosen)
                ZRKit::Ext::ImageExt::SetDefaultMaterial(*image);
            else
                ZRKit::Ext::ImageExt::SetGrayMaterial(*image);
        }
}

}  // namespace

void HallSettings::OnLanguage(engine::Language language) {
    // Choosing the current language again skips the setter but still repaints.
    if (Global::GameSettings::language() != language) Global::GameSettings::SetLanguage(language);
    UpdateUI();
}

void HallSettings::OnToggleSound() {
    Global::GameSettings::SetSoundOn(!Global::GameSettings::soundOn());
    UpdateUI();
}

void HallSettings::UpdateUI() {
    auto& terms = engine::Localization::Get();
    // Recording the revision here keeps Update from painting a second time after a handler has
    // already done so.
    _shownRevision = terms.revision();
    const bool english = terms.language() == engine::Language::English;
    Mark(_btnChinese, !english);
    Mark(_btnEnglish, english);
    const bool on = Global::GameSettings::soundOn();
    Mark(_btnSound, on);
    if (auto* t = _textSound.Get())
        t->text = terms.Text(on ? "settings.sound.on" : "settings.sound.off");
    if (auto* t = _textVersion.Get()) {
        const auto& version = ZRKit::Profiles::General::GameGeneralSettings::Instance().appVersion;
        t->text = terms.Format("settings.version", {{"version", version}});
    }
}

void HallSettings::Update() {
    // Compares revisions every frame, so a language change made elsewhere also reaches the
    // formatted texts.
    if (_shownRevision != engine::Localization::Get().revision()) UpdateUI();
}

}  // namespace Game::Logics::Hall
