// The looks of the shared popups and buttons, built from the theme: rounded cream windows with
// a soft shadow and a coloured title ribbon, big rounded gradient buttons with white bold
// labels, a dark translucent dim behind the alert and a dark pill for the toast. Each builder
// adds the piece under `parent` with its component wired, as a scene layout would.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Global {

class CommonAlert;
class CommonTip;
class CommonTranslation;
class CommonAdButton;

// A button's colours: the gradient from top to bottom and the label's outline.
struct ButtonLook {
    engine::Color top;
    engine::Color bottom;
    engine::Color outline;
};
ButtonLook GreenButton();
ButtonLook OrangeButton();
ButtonLook GreyButton();
ButtonLook BlueButton();  // diamond payments

// A rounded gradient button with a white bold label (object "Label") and a soft shadow.
engine::Button& BuildButton(engine::GameObject& parent, const std::string& name,
                            const std::string& text, engine::Vec2 size, engine::Vec2 position,
                            const ButtonLook& look);
// The label of a button made by BuildButton or BuildAdButton (object "Label" on its face)
// shows the term `key` from now on, following the language; null when it has no label.
engine::Text* LocalizeLabel(engine::Component& button, std::string key);
// The alert, full screen under `parent`, hidden (scale 0). Its window is "Panel", its buttons
// "Panel/Buttons/Confirm" and "Panel/Buttons/Cancel".
CommonAlert& BuildCommonAlert(engine::GameObject& parent);
// The toast, invisible until shown, at the middle of `parent`.
CommonTip& BuildCommonTip(engine::GameObject& parent);
// The full-screen transition, inactive until shown.
CommonTranslation& BuildCommonTranslation(engine::GameObject& parent);
// A green "watch an ad" button with the ad icon.
CommonAdButton& BuildAdButton(engine::GameObject& parent, const std::string& name,
                              const std::string& text, engine::Vec2 size, engine::Vec2 position);

}  // namespace Game::Logics::Global
