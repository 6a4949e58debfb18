/*
 * Loads the cats' role files and the settings they share, and answers lookups on the result. Load
 * walks the names in characterConfigs, and ReadRole turns each file into a GameRoleConfig, with
 * small helpers for enumerations, lines and display. ReadRole stops at the first fault in a file
 * by throwing ContentError; Load records it and goes on to the next role, then reads the general
 * settings. Find and TermKeys work on the finished list, which owns the roles.
 */
#include "config/role/GameRoles.h"

#include <set>

#include "config/ContentReader.h"
#include "config/GameGeneralConfig.h"
#include "engine/Assets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::JsonIn;

// An enumeration written as its name.
template <class E>
E NamedEnum(const JsonIn& node, std::initializer_list<std::string_view> names) {
    // The index of the matching name becomes the enum value, so callers must list the names in the
    // enum's order, counting from 0: "Gold" is second in the ability list and gives
    // GameRoleAbility::Gold, which is 1. The match is exact, including case.
    std::string s = node.AsString();
    int i = 0;
    for (auto n : names) {
        if (n == s) return static_cast<E>(i);
        ++i;
    }
    // Reached only when no name matched; the joined list makes a message such as "one of Energy,
    // Gold, Diamond".
    std::string all;
    for (auto n : names)
        all += (all.empty() ? "" : ", ") + std::string(n);
    node.Fail("one of " + all);
}

std::vector<GameRoleDialogueConfig> ReadLines(const JsonIn& list) {
    std::vector<GameRoleDialogueConfig> lines;
    list.ForEach([&](const JsonIn& line) {
        ContentReader r(line);
        lines.push_back({r.Text("content")});
        r.Finish();
    });
    // An empty list is refused, so both the popup lines and the bubble lines of a loaded role have
    // at least one entry to show.
    if (lines.empty()) list.Fail("at least one line");
    return lines;
}

RoleDisplay ReadDisplay(const JsonIn& node) {
    ContentReader r(node);
    RoleDisplay d;
    d.emoji = r.Text("emoji");
    auto tint = r["tint"];
    auto colour = ZRKit::UI::Theme::ParseColor(tint.AsString());
    // ParseColor gives an empty result for text it cannot read, so this test has to come before
    // the dereference below.
    if (!colour) tint.Fail("a colour \"#rrggbb\"");
    d.tint = *colour;
    d.accessory = r.Text("accessory");
    r.Finish();
    return d;
}

// Either returns a complete role or throws; a half-read role never reaches the list.
std::unique_ptr<GameRoleConfig> ReadRole(const std::string& address) {
    ContentReader r(engine::Assets::Read(address));
    auto role = std::make_unique<GameRoleConfig>();
    role->file = r.in().file();
    role->id = r.Text("id");
    role->roleName = r.Text("roleName");
    role->fullName = r.Text("fullName");
    role->desc = r.Text("desc");
    role->animalDisplay = ReadDisplay(r["animalDisplay"]);
    role->relationRoom = r.Text("relationRoom");
    role->ability = NamedEnum<GameRoleAbility>(r["ability"], {"Energy", "Gold", "Diamond"});
    role->productType = NamedEnum<GameRoleProductType>(r["productType"], {"EveryDay", "Interval"});
    // Required for an EveryDay role too, although the value is the wait of an Interval role.
    role->productTime = r.IntAtLeast("productTime", 1);
    // Leaving the member out keeps the default 0, which DailyLimitReached treats as no limit;
    // writing 0 means the same.
    if (r.Optional("productDailyLimit"))
        role->productDailyLimit = r.IntAtLeast("productDailyLimit", 0);
    role->dialogueConfigs = ReadLines(r["dialogueConfigs"]);
    role->bubbleConfigs = ReadLines(r["bubbleConfigs"]);
    auto ladder = r["roleLikabilityList"];
    ladder.ForEach([&](const JsonIn& step) {
        ContentReader s(step);
        GameRoleLikability l;
        l.level = s.Int("level");
        // MaxLevel is the number of steps stored so far, so the first step must be level 1 and,
        // after two steps, the next must be level 3. This rules out gaps, repeats and wrong order,
        // and FindNextLevelConf depends on it when it takes entry level - 1.
        if (l.level != role->MaxLevel() + 1)
            step["level"].Fail("level " + std::to_string(role->MaxLevel() + 1) +
                               " (entry k is level k)");
        l.likability = s.IntAtLeast("likability", 1);
        l.quantity = s.IntAtLeast("quantity", 1);
        s.Finish();
        role->roleLikabilityList.push_back(l);
    });
    if (role->roleLikabilityList.empty()) ladder.Fail("a ladder of at least one level");
    r.Finish();
    return role;
}

}  // namespace

// The strict form: the first problem is thrown and the others are dropped. Use the overload with a
// problems list to see them all.
std::shared_ptr<GameRoles> GameRoles::Load(const GameGeneralConfig& general) {
    std::vector<std::string> problems;
    auto roles = Load(general, problems);
    if (!problems.empty()) throw engine::ContentError(problems.front());
    return roles;
}

std::shared_ptr<GameRoles> GameRoles::Load(
    const GameGeneralConfig& general, std::vector<std::string>& problems,
    const std::function<bool(std::string_view)>& roomExists) {
    auto result = std::make_shared<GameRoles>();
    std::set<std::string, std::less<>> ids;
    for (const auto& name : general.characterConfigs) {
        try {
            auto role = ReadRole(std::string(Folder) + "/" + name);
            // A repeated id or an unknown room is recorded without throwing, so the role still
            // joins the list; of two roles with one id, Find returns the earlier. An empty
            // roomExists skips the room check.
            if (!ids.insert(role->id).second)
                problems.push_back(role->file + ": /id: the role id \"" + role->id +
                                   "\" is used by another role");
            if (roomExists && !roomExists(role->relationRoom))
                problems.push_back(role->file + ": /relationRoom: no room \"" + role->relationRoom +
                                   "\" on the map");
            // The move comes last because the checks above still read from role.
            result->roles.push_back(std::move(role));
        } catch (const engine::ContentError& e) {
            problems.push_back(e.what());
        }
    }
    // A separate try, so a fault in the general file is reported along with those of the roles.
    // Zero is accepted for both settings and means that the action gives no points.
    try {
        ContentReader r(engine::Assets::Read(GeneralAddress));
        result->general.touchLikabilityUp = r.IntAtLeast("touchLikabilityUp", 0);
        result->general.combLikabilityUp = r.IntAtLeast("combLikabilityUp", 0);
        r.Finish();
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
    return result;
}

// The pointer belongs to this object and must not outlive it; an unknown id gives null.
const GameRoleConfig* GameRoles::Find(std::string_view id) const {
    for (const auto& r : roles)
        if (r->id == id) return r.get();
    return nullptr;
}

// Pairs each term key with the place that uses it, so a message about a missing term can point
// there: the first popup line ends in "/dialogueConfigs/0/content". A key used in two places is
// listed twice, once for each place.
std::vector<std::pair<std::string, std::string>> GameRoles::TermKeys() const {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& r : roles) {
        keys.emplace_back(r->fullName, r->file + " /fullName");
        keys.emplace_back(r->desc, r->file + " /desc");
        for (std::size_t i = 0; i < r->dialogueConfigs.size(); ++i)
            keys.emplace_back(r->dialogueConfigs[i].content,
                              r->file + " /dialogueConfigs/" + std::to_string(i) + "/content");
        for (std::size_t i = 0; i < r->bubbleConfigs.size(); ++i)
            keys.emplace_back(r->bubbleConfigs[i].content,
                              r->file + " /bubbleConfigs/" + std::to_string(i) + "/content");
    }
    return keys;
}

}  // namespace Game::Logics::Gameplay
