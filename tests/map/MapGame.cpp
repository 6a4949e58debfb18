/*
 * Plays the map as a player would, by finding live objects in the main scene and tapping them
 * through the driver of the wrapped board game. Lookups go from a quest id or spot name to the
 * spot, and the taps and queries build on them. A hand-in needs its order kept: items on the
 * board, the map in view, the marker tapped, then the popup's button. Void helpers fail with
 * ASSERT, which leaves only the helper, so the calling test runs on.
 */
#include "map/MapGame.h"

#include <gtest/gtest.h>

#include "config/quest/GameQuestConfig.h"
#include "engine/Engine.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/SpotLook.h"
#include "hall/HallCtl.h"

namespace maptest {

using namespace Game::Logics::Gameplay;

std::string Q(const std::string& key) {
    return "livingroom." + key;
}

MapGame::MapGame(const std::filesystem::path& saveDir, engine::testkit::DriverOptions options)
    : _game(std::make_unique<boardtest::BoardGame>(saveDir, options)) {}

GameMapManager& MapGame::map() {
    GameMapManager* m = GameMapManager::current().Get();
    // Throws because ASSERT macros work only in functions that return void.
    if (!m) throw std::runtime_error("the main scene has no map");
    return *m;
}

void MapGame::ShowMap() {
    auto* hall = engine::FindObjectOfType<Game::Logics::Hall::HallCtl>();
    ASSERT_NE(hall, nullptr);
    if (hall->IsBoardShown()) {
        auto tapped = driver().TapObject("UI Root/Hall/GameButtons/BtnBack");
        ASSERT_TRUE(tapped) << tapped.error;
    }
    // The board may stop counting as shown before the switch ends, so both are awaited, for at
    // most 5 seconds.
    ASSERT_TRUE(
        driver().StepUntil([hall] { return !hall->IsBoardShown() && !hall->switching(); }, 5));
}

bool MapGame::BoardShown() {
    auto* hall = engine::FindObjectOfType<Game::Logics::Hall::HallCtl>();
    return hall && hall->IsBoardShown() && !hall->switching();
}

// Matches the quest a spot shows now, so the answer can change when a follower takes over the same
// spot. Null when no spot shows it.
GameQuest* MapGame::SpotOf(const std::string& questId) {
    for (auto& ref : map()._allQuests)
        if (GameQuest* s = ref.Get(); s && s->QuestConfig() && s->QuestConfig()->id == questId)
            return s;
    return nullptr;
}

GameQuest* MapGame::Spot(const std::string& name) {
    for (auto& ref : map()._allQuests)
        if (GameQuest* s = ref.Get(); s && s->gameObject().name == "Spot_" + name) return s;
    return nullptr;
}

std::string MapGame::LookOf(const std::string& spotName) {
    GameQuest* s = Spot(spotName);
    // "?" stands for a missing spot or look, so a comparison fails instead of crashing.
    return s && s->look ? s->look->current() : "?";
}

std::string MapGame::Pointer(const std::string& questId) {
    GameQuest* s = SpotOf(questId);
    return s && s->_questStatus ? s->_questStatus->PointerAnimation() : "?";
}

bool MapGame::IsOpenOnMap(const std::string& questId) {
    for (GameQuest* s : map().FindOpenedQuests())
        if (s->QuestConfig()->id == questId) return true;
    return false;
}

void MapGame::TapQuest(const std::string& questId) {
    GameQuest* s = SpotOf(questId);
    ASSERT_NE(s, nullptr) << "no spot shows " << questId;
    // Closes the sign-in popup first so that it cannot take the tap.
    _game->CloseSignIn();
    auto tapped = driver().TapObject(s->_questStatus->_bgSkeletonGraphic->gameObject().Path());
    ASSERT_TRUE(tapped) << tapped.error;
    _game->Wait(0.5);
}

void MapGame::TapOn(engine::GameObject& object) {
    _game->CloseSignIn();
    auto tapped = driver().TapObject(object.Path());
    ASSERT_TRUE(tapped) << tapped.error;
}

void MapGame::PressDetailButton() {
    auto tapped = driver().TapObject("Popup Root/QuestDetail/Panel/Button/Face");
    ASSERT_TRUE(tapped) << tapped.error;
}

void MapGame::HandIn(const std::string& questId) {
    TapQuest(questId);
    PressDetailButton();
    _game->Wait(3);
}

void MapGame::Place(int col, int row, const std::string& name, int level) {
    auto* context = GameContext::Instance();
    const ItemTemplate* tmpl = context->catalogue->FindTemplate(name);
    GameBoardBlock* block = _game->At(col, row);
    // Checked before the template and block are dereferenced below; an occupied or locked cell
    // fails the test too.
    ASSERT_TRUE(tmpl && block && block->IsEmpty() && !block->IsLock());
    GameBlockUpgradeableItem& item = ItemFactory::CloneItem(*tmpl, level, block->gameObject());
    block->PutItem(item, false);
    _game->Wait(0.1);
}

void MapGame::PlaceAnywhere(const std::string& name, int level) {
    GameBoardBlock* empty = _game->board().FindEmptyBlock();
    ASSERT_NE(empty, nullptr) << "the board is full";
    Place(static_cast<int>(empty->Index.x), static_cast<int>(empty->Index.y), name, level);
}

// Adds the full amount whatever the board already holds: a condition with quantity 2 places two
// items, each in the next empty cell.
void MapGame::PlaceWanted(const std::string& questId) {
    auto* context = GameContext::Instance();
    const GameQuestConfig* quest = context->questCategory->FindQuest(questId);
    ASSERT_NE(quest, nullptr);
    for (const auto& cond : quest->mergeConditions)
        for (int n = 0; n < cond.quantity; ++n)
            PlaceAnywhere(cond.prefab->name, cond.level);
}

}  // namespace maptest
