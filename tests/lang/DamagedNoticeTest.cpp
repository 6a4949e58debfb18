// The notice of a damaged board, as an English player reads it at start-up: the number of
// damaged cells takes its form by the number ("1 cell", "2 cells"), and the notice fits its
// alert as every text does.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardGame.h"
#include "engine/Json.h"
#include "lang/ShownTextCheck.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;

TEST(DamagedNotice, TheCountOfDamagedCellsTakesItsFormByTheNumberInEnglish) {
    testsupport::TempFolder saves;
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    const engine::Json good = engine::Json::parse(saves.Read("save.json"));
    struct Case {
        int damaged;
        const char* told;
    };
    for (const Case& c : {Case{1,
                               "1 cell of the saved board was damaged and emptied, losing: an "
                               "unknown item. What it held is kept beside the save."},
                          Case{2,
                               "2 cells of the saved board were damaged and emptied, losing: "
                               "an unknown item, an unknown item."}}) {
        SCOPED_TRACE(c.damaged);
        engine::Json doc = good;
        doc["settingsDbo"] = {{"language", "en"}, {"soundOn", true}};
        for (int i = 0; i < c.damaged; ++i)
            doc["GameBoardDbo"]["blocks"][i]["itemDbo"]["typeOrId"] = "nope";
        saves.Write("save.json", doc.dump());
        BoardGame game(saves.path(), {}, BoardGame::View::Hall);  // the alert covers the hall
        game.Wait(0.5);
        EXPECT_TRUE(game.driver().ShowsText(c.told));
        std::string problems;
        for (const auto& p : langtest::ShownTextProblems(engine::Language::English))
            problems += p + "\n";
        EXPECT_EQ(problems, "");
    }
}

}  // namespace
