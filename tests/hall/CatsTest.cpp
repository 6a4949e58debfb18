// The cats on the real main scene: the cat manual opened from the hall (twelve slots, cats in
// order, placeholders, the detail and its jump to the cat), and the cat detail popup (pet once
// a day, comb through a watched ad, the daily and the interval gift with its clock and daily limit,
// likability rising a level and the gift with it, the day change, and all of it surviving a
// restart).
#include <gtest/gtest.h>

#include "board/BoardGame.h"
#include "config/role/GameRoles.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameCharacterManager.h"
#include "gameplay/map/GameRoleDetail.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "hall/HallCatManual.h"
#include "hall/HallCatManualCell.h"
#include "kit/ui/Theme.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameCharacterInfo;
using Game::Logics::Gameplay::GameCharacterManager;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameRoleConfig;
using Game::Logics::Gameplay::GameRoleDetail;
using Game::Logics::Gameplay::GameRoles;
using Game::Logics::Global::Context;
using Game::Logics::Hall::HallCatDetail;
using Game::Logics::Hall::HallCatManual;
using Game::Logics::Hall::HallCatManualCell;

// Ends in a slash because Text and Tap append a child path to it, such as "BtnTouch/Line" or
// "Exp".
constexpr const char* Detail = "Popup Root/GameRoleDetail/Panel/";
// Noon leaves room on both sides: the gift tests move the clock on by up to an hour and a half
// without leaving the day, and Start + 86400 is noon of the next one.
constexpr std::int64_t Start = 1767240000;  // 2026-01-01 12:00 in UTC+8

// The first start and every restart take their options from here, so a test changes only the time
// and the zone stays the same. The offset is in seconds: 8 * 3600 = 28800.
engine::testkit::DriverOptions At(std::int64_t now) {
    engine::testkit::DriverOptions o;
    o.clockStart = static_cast<double>(now);
    o.utcOffset = 8 * 3600;
    return o;
}

// Member order matters. C++ builds members from top to bottom and destroys them in reverse, so the
// tuned role files are in place before the game is built, and both they and the save folder
// outlive it. The driver pointer is taken from the game and has to come after it.
struct Cats : ::testing::Test {
    // The rules are shown with Mimi's steps of 10, 20, 35 ... points and Oreo giving its gold at
    // most three times a day.
    testsupport::TunedAssets content{
        {"roles/Mimi.json",
         [](engine::Json& j) {
             // Each entry holds the points needed to leave one level: entry 0 asks 10 to go from
             // level 1 to 2, entry 1 asks 20 to go from 2 to 3.
             int step = 0;
             for (int points : {10, 20, 35, 55, 80})
                 j["roleLikabilityList"][step++]["likability"] = points;
         }},
        {"roles/Oreo.json", [](engine::Json& j) { j["productDailyLimit"] = 3; }}};
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game =
        std::make_unique<BoardGame>(saves.path(), At(Start), BoardGame::View::Hall);
    // Points into the current game, so it has to be set again whenever the game is replaced, as
    // Restart does.
    engine::testkit::Driver* d = &game->driver();

    GameRoles& Roles() { return *GameContext::Instance()->roles; }
    const GameRoleConfig& Role(const char* id) { return *Roles().Find(id); }
    // The result is dereferenced unchecked, so the cat needs a record first, from Open or
    // TryAddCharacterInfo. Looking it up on every call also keeps the tests from holding a record
    // across a restart.
    GameCharacterInfo& Info(const char* id) { return *DB::characterDbo().FindCharacterInfo(id); }
    GameRoleDetail& Popup() { return *GameRoleDetail::Find(); }
    // Reads the last message written to the tip without checking that the tip is still on screen.
    std::string Tip() { return Context::tip()->_textMsg->text; }
    // A wrong path comes back as a readable text, so the comparison fails with the path in its
    // message instead of crashing on a null object.
    std::string Text(const std::string& path) {
        auto* o = d->FindObject(std::string(Detail) + path);
        return o ? o->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The second stepped
    // here also runs on the game's clock, which the gift countdowns below have to allow for.
    void Tap(const std::string& path) {
        auto r = d->TapObject(std::string(Detail) + path);
        ASSERT_TRUE(r) << r.error;
        d->StepSeconds(1);  // the heart lands, the tip shows
    }
    // The record is added before Show because the popup stays closed for a cat without one.
    void Open(const char* id) {
        DB::characterDbo().TryAddCharacterInfo(id);
        Popup().Show(Role(id));
        d->StepSeconds(0.5);
    }
    // The order is save, destroy, build: the old game must be gone before another opens the same
    // folder, so what the new one knows comes from the save. References taken from the old game
    // are dead after this.
    void Restart(std::int64_t now) {
        DB::ForceSave();
        game.reset();
        game = std::make_unique<BoardGame>(saves.path(), At(now), BoardGame::View::Hall);
        d = &game->driver();
    }
};

TEST_F(Cats, TheManualShowsTheCatsInOrderThenLockedSlotsUpToTwelve) {
    ASSERT_TRUE(d->TapObject("UI Root/Hall/HallButtons/BtnCatManual"));
    d->StepSeconds(0.5);
    HallCatManual& manual = *HallCatManual::Find();
    ASSERT_TRUE(manual.shown());
    ASSERT_EQ(manual._cells.size(), 12u);
    const auto outline = [](const char* hex) { return *ZRKit::UI::Theme::ParseColor(hex); };
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        HallCatManualCell& cell = *manual.Cell(i);
        // Slots below the role count must point at the role objects themselves, in list order; the
        // slots after them have no config and show the locked look.
        if (i < Roles().roles.size()) {
            EXPECT_EQ(cell.config, Roles().roles[i].get());
            EXPECT_EQ(cell._textName->text,
                      engine::Localization::Get().Text(cell.config->fullName));
            EXPECT_EQ(cell._textName->fontSize, 24);
            EXPECT_EQ(cell._textName->outlineColor, outline("#C43AA8"));
            EXPECT_TRUE(cell._imgDisplay->activeSelf());
        } else {
            EXPECT_EQ(cell.config, nullptr);
            EXPECT_EQ(cell._textName->text, "未解锁");
            EXPECT_EQ(cell._textName->fontSize, 21);
            EXPECT_EQ(cell._textName->outlineColor, outline("#948ba3"));
            EXPECT_FALSE(cell._imgDisplay->activeSelf());
        }
    }
    EXPECT_TRUE(d->ShowsText("咪咪"));
    EXPECT_TRUE(d->ShowsText("露娜"));
    // A placeholder does nothing (the last slot made one, should twelve cats fill the grid).
    manual.Cell(11)->Init(nullptr);
    ASSERT_TRUE(d->TapObject("Popup Root/HallCatManual/Panel/List/Cell11"));
    d->StepSeconds(0.5);
    EXPECT_FALSE(HallCatDetail::Find()->shown());
}

// A cat still in its box shows as a dark silhouette; once out, the next look shows it.
TEST_F(Cats, TheManualShowsCatsNotYetFoundAsSilhouettes) {
    auto body = [](HallCatManualCell& cell) {
        return cell._imgDisplay->Find("Body")->GetComponent<engine::Image>()->color;
    };
    auto accessory = [](HallCatManualCell& cell) {
        return cell._imgDisplay->Find("Accessory")->activeSelf();
    };
    DB::characterDbo().TryAddCharacterInfo("mimi");
    // A cat counts as not found in two ways: it has no record, or it has one with isShow off. Mimi
    // is put in the second state here.
    Info("mimi").isShow = false;
    ASSERT_TRUE(d->TapObject("UI Root/Hall/HallButtons/BtnCatManual"));
    d->StepSeconds(0.5);
    HallCatManual& manual = *HallCatManual::Find();
    for (std::size_t i = 0; i < Roles().roles.size(); ++i) {
        HallCatManualCell& cell = *manual.Cell(i);
        SCOPED_TRACE(cell.config->id);
        const GameCharacterInfo* info = DB::characterDbo().FindCharacterInfo(cell.config->id);
        const bool found = info && info->isShow;
        EXPECT_EQ(cell.found(), found);
        // Compares two truths: the body has the silhouette colour exactly when the cat is not
        // found, so both a found cat left dark and an unfound one left coloured fail.
        EXPECT_EQ(body(cell) == HallCatManualCell::SilhouetteColor, !found);
        EXPECT_EQ(accessory(cell), found);
    }
    // This reference is read again after the manual is closed and reopened, so the test relies on
    // the same cell being refreshed and not rebuilt.
    HallCatManualCell& mimi = *manual.Cell(0);
    ASSERT_EQ(mimi.config->id, "mimi");
    EXPECT_FALSE(mimi.found());
    manual.OnClose();
    d->StepSeconds(0.5);
    Info("mimi").isShow = true;  // out of her box
    ASSERT_TRUE(d->TapObject("UI Root/Hall/HallButtons/BtnCatManual"));
    d->StepSeconds(0.5);
    EXPECT_TRUE(mimi.found());
    EXPECT_EQ(body(mimi), mimi.config->animalDisplay.tint);
    EXPECT_TRUE(accessory(mimi));
}

TEST_F(Cats, TheManualsDetailTellsAboutTheCatAndJumpsToItAfterBothPopupsClose) {
    // A stand-in cat on the map and a camera that records what it tracks.
    engine::GameObject& oreo = d->engine().CreateObject("Oreo");
    // The registry is static and not tied to one test. It is emptied first so that Oreo is the
    // sole cat known, and again at the end because the entry refers to an object of this test's
    // engine.
    GameCharacterManager::_characters().clear();
    GameCharacterManager::AddCharacter("oreo", oreo);
    std::vector<std::string> tracked;
    bool popupsClosedFirst = false;
    // Connect takes ownership of the camera, so it reports through references to the test's own
    // variables.
    struct RecordingCamera final : Game::Logics::Gameplay::MapCamera {
        std::vector<std::string>& tracked;
        bool& popupsClosedFirst;
        RecordingCamera(std::vector<std::string>& t, bool& p) : tracked(t), popupsClosedFirst(p) {}
        void TrackTarget(engine::GameObject& cat) override {
            tracked.push_back(cat.name);
            // Evaluated at the moment of the call, because by the time the test looks, both popups
            // would be closed whichever came first.
            popupsClosedFirst = !HallCatManual::Find()->shown() &&
                                !HallCatDetail::Find()->gameObject().activeSelf();
        }
    };
    Game::Logics::Global::Context::Of<Game::Logics::Gameplay::MapCamera>().Connect(
        std::make_unique<RecordingCamera>(tracked, popupsClosedFirst));
    ASSERT_TRUE(d->TapObject("UI Root/Hall/HallButtons/BtnCatManual"));
    d->StepSeconds(0.5);
    ASSERT_TRUE(d->TapObject("Popup Root/HallCatManual/Panel/List/Cell1"));
    d->StepSeconds(0.5);
    ASSERT_TRUE(HallCatDetail::Find()->shown());
    EXPECT_TRUE(d->ShowsText("黑得发亮的小绅士"));
    ASSERT_TRUE(d->TapObject("Popup Root/HallCatDetail/Panel/BtnLockAt"));
    EXPECT_TRUE(tracked.empty());  // not before the popups are gone
    d->StepSeconds(0.6);
    // Comparing the whole list also proves that the camera was sent just once.
    EXPECT_EQ(tracked, std::vector<std::string>{"Oreo"});
    EXPECT_TRUE(popupsClosedFirst);
    // A cat not on the map, and no role at all, move nothing.
    GameCharacterManager::LockAt(&Role("luna"));
    GameCharacterManager::LockAt(nullptr);
    EXPECT_EQ(tracked.size(), 1u);
    GameCharacterManager::_characters().clear();
}

TEST_F(Cats, FourteenRolesShowOnlyTheFirstTwelve) {
    GameRoles many;
    for (int i = 0; i < 14; ++i) {
        many.roles.push_back(std::make_unique<GameRoleConfig>(Role("mimi")));
        // The roles are copies of Mimi, so distinct ids are needed to tell them apart.
        many.roles.back()->id = "cat" + std::to_string(i);
    }
    engine::GameObject& root = engine::ui::AddCanvas("Other Popups", 200).gameObject();
    HallCatManual& manual = HallCatManual::Build(root, many);
    ASSERT_EQ(manual._cells.size(), 12u);
    // The last cell holds "cat11", the twelfth role; "cat12" and "cat13" get no cell.
    EXPECT_EQ(manual.Cell(11)->config, many.roles[11].get());
}

TEST_F(Cats, PettingOnceADayAddsTheTouchLikabilityAndASecondPetIsRefused) {
    Open("mimi");
    EXPECT_TRUE(Popup().shown());
    EXPECT_EQ(Text("BtnTouch/Line"), "亲密度+1");
    EXPECT_EQ(Text("BtnComb/Line"), "亲密度+2");
    EXPECT_EQ(Text("Level"), "亲密度 Lv.1");
    EXPECT_EQ(Text("Exp"), "0 / 10");
    Tap("BtnTouch");
    EXPECT_EQ(Info("mimi").likability, 1);
    EXPECT_TRUE(Info("mimi").isTouch);
    EXPECT_EQ(Tip(), "亲密度+1！");
    EXPECT_EQ(Text("Exp"), "1 / 10");
    EXPECT_TRUE(Popup()._btnTouchLock->activeSelf());
    Tap("BtnTouch");
    EXPECT_EQ(Tip(), "明日继续！");
    // The refusal must leave the points alone: still 1 from the first pet, not 2.
    EXPECT_EQ(Info("mimi").likability, 1);
}

TEST_F(Cats, CombingNeedsAWatchedAdAndThenLevelsUpPastTheLadderStep) {
    Open("mimi");
    Info("mimi").likability = 9;
    // Tapped without the Tap helper, whose extra second would put time between the tap and the
    // check that nothing is paid yet.
    ASSERT_TRUE(d->TapObject(std::string(Detail) + "BtnComb"));
    EXPECT_EQ(Info("mimi").likability, 9);  // nothing before the ad has played
    ASSERT_TRUE(game->WatchAd());
    d->StepSeconds(1);
    EXPECT_TRUE(Info("mimi").isComb);
    EXPECT_EQ(Info("mimi").level, 2);
    // 9 points plus 2 for the comb make 11; the step of 10 is taken off, leaving 1 towards the
    // next step of 20.
    EXPECT_EQ(Info("mimi").likability, 1);
    EXPECT_EQ(Text("Level"), "亲密度 Lv.2");
    EXPECT_EQ(Text("Exp"), "1 / 20");
    EXPECT_EQ(Text("BtnReward/Amount"), "⚡8");  // the level-2 gift
    Tap("BtnComb");
    EXPECT_EQ(Tip(), "明日继续");
    EXPECT_EQ(Info("mimi").likability, 1);
    // The gift now pays the level-2 amount.
    int energy = DB::player().energy;
    Tap("BtnReward");
    EXPECT_EQ(DB::player().energy, energy + 8);
}

TEST_F(Cats, APetWorthManyStepsRaisesExactlyOneLevel) {
    // The settings are reached through a const pointer, so the cast is needed to change them in
    // memory.
    const_cast<Game::Logics::Gameplay::GameRoleGeneral*>(GameContext::Instance()->roleGeneral)
        ->touchLikabilityUp = 25;
    Open("mimi");
    Tap("BtnTouch");
    EXPECT_EQ(Info("mimi").level, 2);
    // 0 + 25 passes the first step of 10 and leaves 15, which is short of the next step of 20.
    EXPECT_EQ(Info("mimi").likability, 15);
    // Back to the 1 point that the petting test expects.
    const_cast<Game::Logics::Gameplay::GameRoleGeneral*>(GameContext::Instance()->roleGeneral)
        ->touchLikabilityUp = 1;
}

TEST_F(Cats, TheDailyGiftPaysOnceUntilTheNextDayWhichClearsPetCombAndGift) {
    Open("mimi");
    EXPECT_EQ(Text("BtnReward/Line"), "可以领取");
    int energy = DB::player().energy;
    Tap("BtnReward");
    EXPECT_EQ(DB::player().energy, energy + 5);
    EXPECT_EQ(Tip(), "领取成功！");
    EXPECT_EQ(Text("BtnReward/Line"), "明日继续");
    EXPECT_TRUE(Popup()._btnReward->greyed());
    // The greyed button still takes the tap: it answers with a tip and pays nothing.
    Tap("BtnReward");
    EXPECT_EQ(Tip(), "明日继续！");
    EXPECT_EQ(DB::player().energy, energy + 5);
    Tap("BtnTouch");
    Popup().OnClose();
    d->StepSeconds(0.5);

    Restart(Start + 86400);  // the next day
    EXPECT_FALSE(Info("mimi").isTouch);
    EXPECT_FALSE(Info("mimi").isReceivedReward);
    EXPECT_EQ(Info("mimi").likability, 1);  // kept
    // Show is called directly, not through Open, so the record has to come from the save.
    Popup().Show(Role("mimi"));
    d->StepSeconds(0.5);
    EXPECT_EQ(Text("BtnReward/Line"), "可以领取");
    EXPECT_FALSE(Popup()._btnTouchLock->activeSelf());
}

TEST_F(Cats, AnIntervalGiftIsRefusedBeforeItsTimeAndPaidAfterIt) {
    Open("oreo");                                   // gold every 30 minutes
    EXPECT_EQ(Text("BtnReward/Line"), "可以领取");  // ready before the first collection
    int gold = DB::player().gold;
    Tap("BtnReward");
    EXPECT_EQ(DB::player().gold, gold + 20);
    EXPECT_GT(Info("oreo").productStartTime, Start);
    d->StepSeconds(1);
    // About two seconds have run since the collection, one in Tap and one here, giving roughly
    // 29:58. Matching "29:5" accepts anything from 29:50 to 29:59.
    EXPECT_EQ(Text("BtnReward/Line").substr(0, 4), "29:5") << Text("BtnReward/Line");
    Tap("BtnReward");
    EXPECT_EQ(Tip(), "奖励还未就绪，请耐心等待！");
    EXPECT_EQ(DB::player().gold, gold + 20);
    // Jumps the whole 30 minutes at once; the second stepped after it lets the popup update its
    // line.
    d->MoveClock(1800);
    d->StepSeconds(1);
    EXPECT_EQ(Text("BtnReward/Line"), "可以领取");
    Tap("BtnReward");
    EXPECT_EQ(DB::player().gold, gold + 40);
    // Above an hour the clock shows hours.
    Roles().roles[1]->productTime = 90;
    d->StepSeconds(1);
    // The gift was collected about two seconds ago, so 90 minutes leave 01:29:58, eight characters
    // where the shorter form has five.
    EXPECT_EQ(Text("BtnReward/Line").size(), 8u) << Text("BtnReward/Line");  // "01:29:58"
    Roles().roles[1]->productTime = 30;
}

TEST_F(Cats, AnIntervalGiftStopsAtItsDailyLimitUntilTheNextDay) {
    Open("oreo");  // gold every 30 minutes, three times a day
    const int gold = DB::player().gold;
    // Each round collects and then moves past the interval, the last one included, so afterwards
    // only the daily limit can hold the gift back. Three gifts of 20 make the 60 checked below.
    for (int gift = 0; gift < 3; ++gift) {
        EXPECT_EQ(Text("BtnReward/Line"), "可以领取") << "gift " << gift;
        Tap("BtnReward");
        d->MoveClock(1800);
        d->StepSeconds(1);
    }
    EXPECT_EQ(DB::player().gold, gold + 60);
    EXPECT_EQ(Info("oreo").giftsToday, 3);
    // The interval has passed again, but the day's gifts are given.
    EXPECT_EQ(Text("BtnReward/Line"), "明日继续");
    EXPECT_TRUE(Popup()._btnReward->greyed());
    Tap("BtnReward");
    EXPECT_EQ(Tip(), "明日继续！");
    EXPECT_EQ(DB::player().gold, gold + 60);
    Popup().OnClose();
    d->StepSeconds(0.5);

    Restart(Start + 86400);  // the next day
    EXPECT_EQ(Info("oreo").giftsToday, 0);
    Popup().Show(Role("oreo"));
    d->StepSeconds(0.5);
    EXPECT_EQ(Text("BtnReward/Line"), "可以领取");
    Tap("BtnReward");
    // Counted from the gold before the restart: 60 from the first day, kept in the save, plus 20
    // from today.
    EXPECT_EQ(DB::player().gold, gold + 80);
}

TEST_F(Cats, ACatWithoutARecordOpensNoPopup) {
    // Luna is given no record here, which is why this test cannot use Open.
    Popup().Show(Role("luna"));
    d->StepSeconds(0.5);
    EXPECT_FALSE(Popup().shown());
}

}  // namespace

namespace {

TEST_F(Cats, TheAllClearedNoticeTellsThePlayerAndClosesOnOk) {
    using Game::Logics::Hall::HallClearAllTip;
    HallClearAllTip::Find()->Show();
    d->StepSeconds(0.5);
    EXPECT_TRUE(d->ShowsText("所有房间都已焕然一新！"));
    ASSERT_TRUE(d->TapObject("Popup Root/HallClearAllTip/Panel/BtnOk"));
    // Gives the notice time to finish closing; the check is on the object being inactive, not
    // merely on its way out.
    d->StepSeconds(0.6);
    EXPECT_FALSE(HallClearAllTip::Find()->gameObject().activeSelf());
}

}  // namespace
