// The settings popup from the hall: the language of the texts (Chinese or English, switched at
// once and kept in the save), sound effects on or off, and the game's version.
//
//   settings.Show();
#pragma once

#include "engine/Ref.h"
#include "engine/i18n/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/ui/UIPopup.h"

namespace Game::Logics::Hall {

class HallSettings : public ZRKit::UI::UIPopup {
  public:
    engine::Ref<engine::Button> _btnChinese;
    engine::Ref<engine::Button> _btnEnglish;
    engine::Ref<engine::Button> _btnSound;
    engine::Ref<engine::Text> _textSound;    // "on" or "off" on the sound button
    engine::Ref<engine::Text> _textVersion;  // "Version {version}"

    void Show() { Open(); }
    void OnChinese() { OnLanguage(engine::Language::Chinese); }
    void OnEnglish() { OnLanguage(engine::Language::English); }
    void OnToggleSound();
    void OnClose() { Close(); }
    // The chosen language's button lit, the other grey; the sound switch; the version.
    void UpdateUI();

    void Refresh() override { UpdateUI(); }
    void Update() override;

  private:
    void OnLanguage(engine::Language language);
    int _shownRevision = -1;
};

}  // namespace Game::Logics::Hall
