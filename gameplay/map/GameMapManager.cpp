/*
 * Links the quest spots under the map, the save database and the rooms. Awake collects the spots
 * and subscribes to the quest events; an open event goes to the first spot that can take the
 * quest, and a completed event records the quest and opens the rooms that have become due. Opening
 * a room writes its entries to the database first, then lifts its veil and sends open events that
 * come back through OnQuestOpen. The spots keep their own state, and the queries walk _allQuests,
 * which Awake fills, on every call.
 */
#include "gameplay/map/GameMapManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/quest/GameQuestCategory.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "database/quest/GameDecorationDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/StateReport.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/QuestNeeds.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/QuestItems.h"
#include "gameplay/map/SpotLook.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/LocalizationMaster.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {

using Database::DB;
using ZRKit::GameEvent;

void GameMapManager::Awake() {
    std::vector<GameQuest*> found;
    // Inactive children are searched too: a spot can be hidden until GameQuest::Open activates it,
    // and it must be listed here to get its open event.
    gameObject().GetComponentsInChildren<GameQuest>(found, true);
    _allQuests.assign(found.begin(), found.end());
    ListenEvent(GameEvent::GameplayQuestOpen, [this](const std::any& p) {
        // any_cast matches the exact pointer type, constness included: a payload sent as a
        // non-const GameQuestConfig* gives null here and is ignored. Senders must pass a const
        // GameQuestConfig*.
        if (auto* const* conf = std::any_cast<const GameQuestConfig*>(&p); conf && *conf)
            OnQuestOpen(**conf);
    });
    ListenEvent(GameEvent::GameplayQuestCompleted, [this](const std::any& p) {
        if (auto* const* quest = std::any_cast<GameQuest*>(&p); quest && *quest)
            OnQuestCompleted(**quest);
    });
    RefreshRooms();
    // The callback holds a bare `this`, so the id is kept for OnDestroy to remove the section
    // with.
    _reportId = engine::Engine::Current().Service<engine::StateReport>().Add(
        "map", [this] { return Report(); });
}

bool GameMapManager::Wants(const GameBlockItem& item) {
    for (GameQuest* spot : FindOpenedQuests())
        if (spot->Contains(item)) return true;
    return false;
}

// The cat's room is its direct parent. A cat without a parent, or in a room where no spot has a
// watch point, gets nullopt.
std::optional<CatSpot> GameMapManager::RandomSpotFor(const GameCharacter& cat) {
    const engine::GameObject* room = cat.gameObject().parent();
    GameQuest* spot = room ? FindRandomSpot(*room) : nullptr;
    return spot ? cat.SpotOf(*spot) : std::nullopt;
}

void GameMapManager::TrackTarget(engine::GameObject& target) {
    if (GameMapView* view = mapView.Get()) view->TrackTarget(target.WorldPosition(), {});
}

void GameMapManager::OnDestroy() {
    if (auto* report = engine::Engine::Current().FindService<engine::StateReport>())
        report->Remove(_reportId);
    RemoveListenEvent(GameEvent::GameplayQuestOpen);
    RemoveListenEvent(GameEvent::GameplayQuestCompleted);
    ZRBehavior::OnDestroy();
}

// Only the first spot in scene order that lists the config takes the quest; the return keeps a
// second one from opening it too. CanBeOpen refuses a quest the database has as completed, so a
// repeated event can't overwrite its entry with an uncompleted one.
void GameMapManager::OnQuestOpen(const GameQuestConfig& config) {
    for (auto& ref : _allQuests)
        if (GameQuest* spot = ref.Get(); spot && spot->CanBeOpen(config)) {
            spot->Open(config, true);
            return;
        }
}

// exchange empties openedAtStart as the loop takes it, so each id is revealed once. It runs only
// after the context test: without a quest category the ids stay in the list.
void GameMapManager::Start() {
    // The map opens on the room being played, the last one opened (with six rooms the first
    // is far from the quests of the last).
    if (GameMapView* view = mapView.Get(); view && !DB::questDbo().openedRooms.empty())
        if (engine::GameObject* room = RoomObject(DB::questDbo().openedRooms.back()))
            view->SetCamera(room->transform.localPosition.xy(), view->zoom());
    // A room the start opened (the room before it was finished before an update added it) is
    // named and shown as one opened by a hand-in is; the save database opens it in its own
    // start, which may come after this object's.
    if (auto* context = GameContext::Instance(); context && context->questCategory)
        for (const std::string& id : std::exchange(DB::questDbo().openedAtStart, {}))
            for (const auto& graph : context->questCategory->graphs)
                if (graph->id == id) RevealRoom(*graph);
}

// Expects GameQuest::Completed to have run on this spot, since that is what sets lastCompleted.
void GameMapManager::OnQuestCompleted(GameQuest& quest) {
    // The entry of the quest just handed in; a follower the same spot opened is left alone.
    if (const GameQuestConfig* done = quest.lastCompleted) {
        // Written before the loop below, which asks the database which room comes next.
        DB::questDbo().AddOrUpdateQuestInfo({done->id, true, true});
        DB::questDbo().Save();
    }
    auto* context = GameContext::Instance();
    if (!context || !context->questCategory) return;
    // Asks again after each room, as one hand-in may make several due. OpenNewRoom must record the
    // area before the next question, or the same room could be returned again.
    while (const GameQuestGraph* next = DB::questDbo().NextRoomToOpen(*context->questCategory)) {
        OpenNewRoom(*next);
        RevealRoom(*next);
    }
}

// The timers fire after this call has returned, so they copy the id and title and keep no
// reference to `area`.
void GameMapManager::RevealRoom(const GameQuestGraph& area) {
    // After the spot's change has played, and once the player sees the map again (no popup or
    // ad over it, the hall shown): the map glides onto the room and the toast names it.
    AddTimeout(RoomRevealDelay, [this, id = area.id, title = area.title] {
        // The interval stops itself, but its handle exists only once AddInterval has returned. The
        // shared object is captured first and filled afterwards. Checks begin 1.5 s after the call
        // and repeat every 0.25 s until one succeeds.
        auto reveal = std::make_shared<ZRKit::TimerHandle>();
        *reveal = AddInterval(RevealCheckSeconds, [this, reveal, id, title] {
            if (!MapInSight()) return;
            RemoveTimer(*reveal);
            if (auto* tip = Global::Context::tip().Get())
                tip->Show(engine::Localization::Get().Format(
                    RoomOpenedTip, {{"room", Global::LocalizationMaster::GetLocalization(title)}}));
            // View and room are looked up at this moment because either may be gone by then; the
            // toast doesn't depend on them.
            GameMapView* view = mapView.Get();
            if (engine::GameObject* room = RoomObject(id); room && view)
                view->TrackTarget(room->WorldPosition(), {});
        });
    });
}

bool GameMapManager::MapInSight() const {
    const GameMapView* view = mapView.Get();
    if (!view || !view->gameObject().activeInHierarchy()) return false;
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    // Brings the layout up to date before the rectangle and the raycast are taken from it.
    ui.Layout();
    engine::RectF rect = ui.CanvasRectOf(view->gameObject());
    if (rect.empty()) return false;  // the board is shown: the map is scaled away
    const engine::GameObject* hit = ui.Raycast(rect.center()).object.Get();
    // The ray may stop on something inside the map, such as a spot, so the parents are climbed
    // until the view turns up. A popup's parents never lead to the view and the loop ends in
    // false.
    for (; hit; hit = hit->parent())
        if (hit == &view->gameObject()) return true;
    return false;
}

// Rooms are found through their veils, the room being the veil's parent. A room with no entry in
// roomVeils, or whose veil is gone, gives null.
engine::GameObject* GameMapManager::RoomObject(const std::string& roomId) const {
    for (const auto& [room, veil] : roomVeils)
        if (room == roomId)
            if (engine::GameObject* v = veil.Get()) return v->parent();
    return nullptr;
}

void GameMapManager::OpenNewRoom(const GameQuestGraph& area) {
    auto* context = GameContext::Instance();
    if (!context || !context->questCategory) return;
    // The entries first, so that a START quest no spot shows is still kept as open.
    DB::questDbo().OpenFirstQuests(*context->questCategory, area);
    // Must come before RefreshRooms, which asks the database whether the room is open and would
    // otherwise leave the veil up.
    DB::questDbo().OpenNewRoom(area.id);
    DB::questDbo().Save();
    // The room's cats get their records once; they wait in their boxes.
    if (context->roles) DB::characterDbo().CreateForOpenedRooms({area.id}, *context->roles);
    RefreshRooms();
    for (const GameQuestConfig* first : context->questCategory->GetFirstQuests(area))
        ZRKit::EventManager::Notify(GameEvent::GameplayQuestOpen, first);
}

// Sets every veil from the database, whatever it showed before, so calling it again changes
// nothing.
void GameMapManager::RefreshRooms() {
    for (auto& [room, veil] : roomVeils)
        if (engine::GameObject* v = veil.Get()) v->SetActive(!DB::questDbo().IsRoomOpen(room));
}

engine::Json GameMapManager::Report() const {
    engine::Json open = engine::Json::array();
    // The config is used without a null test because FindOpenedQuests takes only spots whose
    // IsOpen holds, and that needs a current quest.
    for (GameQuest* spot : FindOpenedQuests())
        open.push_back(spot->QuestConfig()->id);
    engine::Json looks = engine::Json::object();
    engine::Json markers = engine::Json::array();
    for (const auto& ref : _allQuests)
        if (GameQuest* spot = ref.Get()) {
            // Keyed by object name, so of two spots with the same name the later one's look is
            // reported.
            if (SpotLook* l = spot->look.Get()) looks[spot->gameObject().name] = l->current();
            const GameQuestStatus* marker = spot->_questStatus.Get();
            if (const GameQuestConfig* shown = marker ? marker->ShownQuest() : nullptr)
                markers.push_back(engine::Json{{"spot", spot->gameObject().name},
                                               {"quest", shown->id},
                                               {"ready", marker->IsReady()}});
        }
    return engine::Json{{"openQuests", std::move(open)},
                        {"openedRooms", DB::questDbo().openedRooms},
                        {"spots", std::move(looks)},
                        {"markers", std::move(markers)},
                        {"decorated", DB::decorationDbo().spots}};
}

std::vector<GameQuest*> GameMapManager::FindOpenedQuests() const {
    std::vector<GameQuest*> out;
    for (const auto& ref : _allQuests)
        if (GameQuest* spot = ref.Get();
            spot && spot->IsOpen() && spot->IsUnLock() && !spot->IsCompleted())
            out.push_back(spot);
    return out;
}

// Only direct children of `within` count; a spot nested deeper is passed over.
GameQuest* GameMapManager::FindRandomSpot(const engine::GameObject& within) const {
    std::vector<GameQuest*> candidates;
    for (const auto& ref : _allQuests)
        if (GameQuest* spot = ref.Get();
            spot && spot->watchPoint && spot->gameObject().parent() == &within)
            candidates.push_back(spot);
    if (candidates.empty()) return nullptr;
    // With 3 candidates this asks for Range(0, 3). Index 3 would be past the end, so the code
    // relies on the upper bound being left out.
    return candidates[static_cast<std::size_t>(
        engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}

GameQuest* GameMapManager::FindRandomQuest(const engine::GameObject* within) const {
    std::vector<GameQuest*> candidates;
    for (const auto& ref : _allQuests)
        if (GameQuest* spot = ref.Get(); spot && !spot->IsCompleted() && spot->watchPoint &&
                                         (!within || spot->gameObject().parent() == within))
            candidates.push_back(spot);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Game::Logics::Gameplay
