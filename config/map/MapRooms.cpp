/*
 * Builds the map from a list asset naming one asset per room, then checks it against the quest
 * graphs. Readers nested from room to spot to look throw on bad content; the collecting Load
 * catches that per room and turns it into a message, so one broken room doesn't hide problems in
 * the next. Two tables span the whole load: the look names taken so far, and the place where each
 * quest stands. The second also serves the closing check that no quest was left without a spot.
 */
#include "config/map/MapRooms.h"

#include <set>

#include "config/ContentReader.h"
#include "config/GameCatalogue.h"
#include "config/map/RoomFloor.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/QuestOrder.h"
#include "engine/Assets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::JsonIn;

// Fail throws, so the dereference after it is reached with a parsed colour.
engine::Color ReadColor(const JsonIn& node) {
    auto c = ZRKit::UI::Theme::ParseColor(node.AsString());
    if (!c) node.Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *c;
}

engine::Vec2 ReadPoint(const JsonIn& node) {
    ContentReader r(node);
    engine::Vec2 p{r.Float("x"), r.Float("y")};
    r.Finish();
    return p;
}

bool IsMotion(const std::string& name) {
    for (auto motion : SpotMotions)
        if (motion == name) return true;
    return false;
}

// With needMotion false the motion isn't read and keeps the default of SpotLookDef; the scene and
// decoration looks are read that way, the named looks of a spot with it true.
SpotLookDef ReadLook(const JsonIn& node, bool needMotion) {
    ContentReader r(node);
    SpotLookDef look;
    if (needMotion) {
        look.motion = r.Text("motion");
        if (!IsMotion(look.motion))
            r["motion"].Fail("a built-in motion such as \"Static\" or \"Shake\"");
    }
    look.emoji = r.Text("emoji");
    if (auto t = r.Optional("tint")) look.tint = ReadColor(*t);
    if (auto o = r.Optional("overlay")) look.overlay = o->AsString();
    if (auto g = r.Optional("glow")) look.glow = g->AsBool();
    r.Finish();
    return look;
}

// clipNames is shared by the spots of all rooms, so a look name must be unique across the map, not
// just within its spot. Names taken by a room that fails later on stay taken, so a following room
// that reuses one is reported as well.
SpotDef ReadSpot(const JsonIn& node, std::set<std::string>& clipNames) {
    ContentReader r(node);
    SpotDef spot;
    spot.name = r.Text("name");
    spot.position = ReadPoint(r["position"]);
    spot.size = r.FloatIn("size", 20, 400);
    spot.scene = ReadLook(r["scene"], false);
    // Looks are read ahead of quests because the four statuses of a quest are checked against
    // spot.looks.
    r["looks"].ForEachMember([&](const std::string& name, const JsonIn& look) {
        if (!clipNames.insert(name).second) look.Fail("a look name not used by another spot");
        spot.looks.emplace(name, ReadLook(look, true));
    });
    r["quests"].ForEach([&](const JsonIn& q) {
        ContentReader qr(q);
        SpotQuestDef def;
        def.quest = qr.Text("quest");
        auto status = [&](const char* key) {
            std::string name = qr.Text(key);
            if (!spot.looks.count(name)) qr[key].Fail("the name of one of this spot's looks");
            return name;
        };
        def.initStatus = status("initStatus");
        def.transitionStatus = status("transitionStatus");
        def.appearStatus = status("appearStatus");
        def.completedStatus = status("completedStatus");
        qr.Finish();
        spot.quests.push_back(std::move(def));
    });
    if (auto w = r.Optional("watchPoint")) spot.watchPoint = ReadPoint(*w);
    if (auto d = r.Optional("decoration")) spot.decoration = ReadLook(*d, false);
    r.Finish();
    return spot;
}

RoomDef ReadRoom(const JsonIn& document, std::set<std::string>& clipNames) {
    ContentReader r(document);
    RoomDef room;
    room.id = r.Text("id");
    room.file = document.file();
    room.floor = ReadColor(r["floor"]);
    room.wall = ReadColor(r["wall"]);
    room.trim = ReadColor(r["trim"]);
    r["decorations"].ForEach([&](const JsonIn& d) {
        ContentReader dr(d);
        room.decorations.push_back(
            {dr.Text("emoji"), ReadPoint(dr["position"]), dr.FloatIn("size", 10, 400)});
        dr.Finish();
    });
    r["spots"].ForEach([&](const JsonIn& s) { room.spots.push_back(ReadSpot(s, clipNames)); });
    r.Finish();
    return room;
}

}  // namespace

// A configured decoration wins and is returned unchanged. Otherwise the completed look of the
// spot's last quest is copied, made to glow and given a sparkle if it has no overlay; the stored
// look stays as it was. Empty when the spot has neither a decoration nor a quest.
std::optional<SpotLookDef> SpotDef::DecorationLook() const {
    if (decoration) return decoration;
    if (quests.empty()) return std::nullopt;
    auto final = looks.find(quests.back().completedStatus);
    if (final == looks.end()) return std::nullopt;
    SpotLookDef look = final->second;
    look.glow = true;
    if (look.overlay.empty()) look.overlay = "✨";
    return look;
}

// Appends to problems instead of throwing on bad content, and returns what could be read: a room
// that fails to parse or matches no quest graph is left out, while one with misplaced quests is
// kept.
MapRooms MapRooms::Load(const GameQuestCategory& quests, std::vector<std::string>& problems) {
    MapRooms map;
    std::set<std::string> clipNames;
    std::map<std::string, std::string> questSpot;  // quest id -> where it stands
    try {
        ContentReader r(engine::Assets::Read(Address));
        map.decorationPrice = r.IntAtLeast("decorationPrice", 1);
        map.decorationPriceStep = r.IntAtLeast("decorationPriceStep", 0);
        JsonIn list = r["rooms"];
        list.ForEach([&](const JsonIn& address) {
            try {
                RoomDef room = ReadRoom(engine::Assets::Read(address.AsString()), clipNames);
                const GameQuestGraph* graph = quests.FindArea(room.id);
                if (!graph) address.Fail("a room whose id is a quest graph's id");
                for (std::size_t s = 0; s < room.spots.size(); ++s)
                    for (std::size_t q = 0; q < room.spots[s].quests.size(); ++q) {
                        const std::string& id = room.spots[s].quests[q].quest;
                        std::string at = room.file + ": /spots/" + std::to_string(s) + "/quests/" +
                                         std::to_string(q) + "/quest";
                        // The checks form one chain, so a quest gets at most one message here. Its
                        // place is recorded only once it is known to belong to this room; a quest
                        // put in the wrong room therefore also shows up below as standing on no
                        // spot, unless its own room has it too.
                        if (quests.AreaOf(id) != graph)
                            problems.push_back(at + ": expected a quest of room \"" + room.id +
                                               "\", found \"" + id + "\"");
                        else if (auto [it, added] = questSpot.emplace(id, at); !added)
                            problems.push_back(at + ": quest \"" + id + "\" already stands at " +
                                               it->second);
                        // The spot shows its quests one after the other: one that opens before
                        // the quest ahead of it is handed in cannot be reached on the map.
                        else if (const std::string& ahead =
                                     q > 0 ? room.spots[s].quests[q - 1].quest : std::string();
                                 graph && !ahead.empty() && CanOpenBefore(*graph, id, ahead))
                            problems.push_back(
                                at + ": quest \"" + id + "\" can open before \"" + ahead +
                                "\", the quest ahead of it on the spot, is handed in");
                    }
                map.rooms.push_back(std::move(room));
            } catch (const engine::ContentError& e) {
                problems.push_back(e.what());
            }
        });
        r.Finish();
    } catch (const engine::ContentError& e) {
        // Without a readable list the checks below would report rooms and quests as missing for no
        // reason of their own, so they are skipped.
        problems.push_back(e.what());
        return map;
    }
    // Every quest needs a spot: a quest no spot shows can never be opened on the map.
    for (const auto& area : quests.graphs) {
        // A room dropped above counts as not drawn, so its one error is followed by a missing-room
        // message and one for each of its quests.
        bool drawn = false;
        for (const auto& room : map.rooms)
            drawn = drawn || room.id == area->id;
        if (!drawn)
            problems.push_back(engine::Assets::DisplayName(Address) +
                               ": /rooms: no room for quest graph \"" + area->id + "\" (" +
                               area->file + ")");
        // Nodes of other kinds, and quest nodes without a configuration, need no spot.
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()); q && q->questConfig)
                if (!questSpot.count(q->questConfig->id))
                    problems.push_back(area->file + ": quest \"" + q->questConfig->id +
                                       "\" stands on no spot of assets/map/");
    }
    return map;
}

// Throws the first problem found, so a caller gets either a map that passed the checks or none.
MapRooms MapRooms::Load(const GameQuestCategory& quests) {
    std::vector<std::string> problems;
    MapRooms map = Load(quests, problems);
    if (!problems.empty()) throw engine::ContentError(problems.front());
    return map;
}

// A catalogue or quest graph that fails to load ends the check with a single message, since the
// map can't be judged without them. Map problems are collected, and the floors are then checked
// for the rooms that did load.
std::vector<std::string> CheckMapContent() {
    std::vector<std::string> problems;
    try {
        auto catalogue = GameCatalogue::Load();
        auto quests = GameQuestCategory::Load(*catalogue);
        quests->Init();
        MapRooms map = MapRooms::Load(*quests, problems);
        CheckRoomFloors(map, problems);
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
    return problems;
}

}  // namespace Game::Logics::Gameplay
