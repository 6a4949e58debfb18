// A text showing a term follows a language switch without running every frame: a shown text
// at once, a hidden one when it is shown again, and one destroyed is forgotten.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/testing/Driver.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"

namespace engine {
namespace {

TEST(LocalizedText, ASwitchReachesShownTextsAtOnceAndHiddenOnesWhenShown) {
    testkit::Driver d;
    auto& terms = Localization::Get();
    terms.SetLanguage(Language::Chinese);
    GameObject& root = ui::AddCanvas("Canvas").gameObject();
    Text& shown = ui::Label(root, "Shown", "", 30, Color::White(), {300, 60});
    Text& hidden = ui::Label(root, "Hidden", "", 30, Color::White(), {300, 60});
    Text& gone = ui::Label(root, "Gone", "", 30, Color::White(), {300, 60});
    for (Text* t : {&shown, &hidden, &gone})
        LocalizedText::Attach(*t, "signin.title");
    hidden.gameObject().SetActive(false);
    d.Step();
    EXPECT_EQ(shown.text, "每日签到");
    EXPECT_EQ(d.engine().lastFrameUpdates(), 0u);  // texts have nothing to do in a frame

    Destroy(gone.gameObject());
    d.Step();
    terms.SetLanguage(Language::English);
    EXPECT_EQ(shown.text, "Daily Sign-in");  // before any frame
    EXPECT_EQ(hidden.text, "每日签到");
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text, "Daily Sign-in");

    hidden.gameObject().SetActive(false);
    terms.SetLanguage(Language::Chinese);
    EXPECT_EQ(shown.text, "每日签到");
    EXPECT_EQ(hidden.text, "Daily Sign-in");
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text, "每日签到");
}

}  // namespace
}  // namespace engine
