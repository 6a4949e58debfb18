/*
 * Translates the screen's name first, then puts it into the "screen" slot of the toast's sentence;
 * without a registered tip nothing is shown.
 */
#include "hall/ComingSoon.h"

#include <string>

#include "engine/i18n/Localization.h"
#include "global/CommonTip.h"
#include "global/Context.h"

namespace Game::Logics::Hall {

void SayComingSoon(std::string_view screenNameKey) {
    auto& terms = engine::Localization::Get();
    const std::string screen = terms.Text(screenNameKey);
    if (Global::CommonTip* tip = Global::Context::tip.Get())
        tip->Show(terms.Format("hall.comingSoon", {{"screen", screen}}));
}

}  // namespace Game::Logics::Hall
