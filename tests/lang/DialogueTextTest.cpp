// Every line of the tutorial in both of its dialogues and in both languages, laid out in the
// dialogue's own text element of the main scene: each fits, splits no word and keeps the
// Chinese line rules (closing marks never start a line, no character alone on the last one).
#include <gtest/gtest.h>

#include <string>

#include "board/BoardGame.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "guide/GuideManager.h"
#include "lang/ShownTextCheck.h"
#include "support/TempFolder.h"

namespace {

using engine::Language;

TEST(DialogueText, EveryTutorialLineFitsItsDialogueInBothLanguages) {
    testsupport::TempFolder saves;
    boardtest::BoardGame game(saves.path(), {}, boardtest::BoardGame::View::Hall);
    auto& terms = engine::Localization::Get();
    // The tutorial's two dialogues, as it makes them for its first line.
    auto* guide = Game::Logics::Guide::GuideManager::Instance();
    guide->DialogueOverlay();
    guide->CharacterDialogueOverlay();
    std::string problems;
    int checked = 0;
    for (const char* path : {"Popup Root/GuideCharacterDialogue/Box/TextContent",
                             "Popup Root/GuideDialogue/Box/TextContent"}) {
        engine::GameObject* object = game.driver().FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        engine::Text& text = *object->GetComponent<engine::Text>();
        for (Language language : {Language::Chinese, Language::English}) {
            terms.SetLanguage(language);
            for (const auto& [key, term] : terms.table(language).terms()) {
                if (!key.starts_with("guide.")) continue;
                engine::LocalizedText::Attach(text, key);
                for (const auto& p : langtest::TextProblems(text, language))
                    problems += p + "\n";
                ++checked;
            }
        }
    }
    EXPECT_EQ(problems, "");
    EXPECT_GT(checked, 4 * 10);
}

}  // namespace
