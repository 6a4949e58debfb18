/*
 * Reads the tutorial's scripts and gathers their faults as messages, so one run can report many.
 * One ScriptCheck takes the scripts in turn: it parses a script, has the game's own reader build
 * its commands, then walks the command tree and tests keys, targets, terms, items and events
 * against fixed tables, the catalogue and the quests. Event names are collected during that walk
 * and compared once it is over. A ContentError ends only the script it came from. Ids are compared
 * between scripts by the caller, which keeps the first file seen for each id.
 */
#include "guide/GuideContentCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "config/GameCatalogue.h"
#include "config/GameUpgradeableConfig.h"
#include "config/quest/GameQuestCategory.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/i18n/TermTable.h"
#include "global/GuideTargetKeys.h"
#include "guide/GuideContext.h"
#include "guide/GuideJson.h"
#include "guide/GuideUtils.h"

namespace Game::Logics::Guide {

namespace {

using Keys = std::set<std::string>;
namespace TargetKeys = Global::GuideTargetKeys;

const Keys DialogueKeys = {"Content", "IsShowMask"};
// Used both for a "Finger" command and for the "Finger" object inside a Click. "Type" is left out
// because only the command form has one; Command adds it there.
const Keys FingerKeys = {"Style",    "Text",     "EventNames", "IsShowDisplay",
                         "TargetId", "AnimName", "Dialogue"};
const Keys ModifierKeys = {"ClassName", "FieldName", "FieldValue"};
// An ItemFinger's "Modifiers" are Modifier commands; their "Type" may be given.
const Keys ItemModifierKeys = {"Type", "IsRecord", "ClassName", "FieldName", "FieldValue"};

// The keys each type takes besides "Type" and "IsRecord".
const std::map<std::string, Keys>& TypeKeys() {
    // Built on the first call and kept from then on. A new command type needs an entry here, even
    // an empty one like "Save", or Command reports it as unknown and looks no further into it.
    static const std::map<std::string, Keys> keys = {
        {"Sequence", {"Commands"}},
        {"Parallel", {"Commands"}},
        {"Click", {"TargetId", "ClickType", "IsTriggerButton", "Finger"}},
        {"Save", {}},
        {"Mask", {"IsShow", "IsBlock", "IsTransparent"}},
        {"Wait", {"Time"}},
        {"WaitEvent", {"EventName"}},
        {"Highlight", {"TargetIds"}},
        {"Finger", FingerKeys},
        {"SendEvent", {"EventName"}},
        {"Pause", {}},
        {"Resume", {}},
        {"ItemFinger",
         {"Style", "EventNames", "ItemId", "ItemLevel", "AnimName", "IsSingle", "ToItemMustBeLock",
          "Dialogue", "Modifiers"}},
        {"Dialogue", {"Close"}},
        {"Modifier", ModifierKeys},
        {"CharacterDialogue", {"IsShow", "Content"}},
    };
    return keys;
}

const Keys& GameEvents() {
    // Listed by hand from the constants of GuideContext: an event added there must be added here
    // too, or scripts that wait for it are reported.
    static const Keys events = {GuideContext::SpawnStart,
                                GuideContext::ItemFingerEnd,
                                GuideContext::SpawnItem,
                                GuideContext::PutItemFinished,
                                GuideContext::MergeItem,
                                GuideContext::FingerHide,
                                GuideContext::FingerReset,
                                GuideContext::DialogueHide,
                                GuideContext::OpenCatBox,
                                GuideContext::OpenQuestDetail,
                                GuideContext::CharacterDialogueNext};
    return events;
}

// Holds what is shared by all scripts of a run (terms, catalogue, quests, the problem list) and
// the event names of the script being checked, which Check resets.
class ScriptCheck {
  public:
    ScriptCheck(const Gameplay::GameCatalogue* catalogue, const Gameplay::GameQuestCategory* quests,
                std::vector<std::string>& problems)
        : _catalogue(catalogue), _quests(quests), _problems(problems) {
        // Each language is loaded in its own try, so a table that fails is reported once and left
        // out of _terms; Term then tests only the languages that did load.
        for (auto language : {engine::Language::Chinese, engine::Language::English})
            try {
                _terms.emplace_back(language, engine::TermTable::Load(language));
            } catch (const engine::ContentError& e) {
                _problems.push_back(e.what());
            }
    }

    // Checks one script; returns its id when it has one.
    std::optional<int> Check(const GuideScript& script) {
        try {
            engine::Json root = engine::ParseJson(script.text, script.file);
            engine::JsonIn in(root, script.file);
            if (!in.IsObject()) in.Fail("a section object");
            in.ForEachMember([&](const std::string& key, const engine::JsonIn& v) {
                if (key != "Id" && key != "Commands" && key != "TriggerConditions")
                    Problem(v, "unknown key \"" + key + "\" of a section");
            });
            int id = in["Id"].AsInt();
            if (!GuideContext::IsSectionId(id))
                Problem(in["Id"], std::to_string(id) + " is no section id the game knows (" +
                                      std::to_string(GuideContext::FirstSectionId) + " to " +
                                      std::to_string(GuideContext::LastSectionId) + ")");
            // Reported here, and the check goes on: the walk below is skipped through Optional,
            // but the id is still returned for the duplicate test.
            if (!in.Has("Commands")) Problem(in, "no \"Commands\"");
            // The game's own reader: values of the right kind, known types built.
            GuideUtils::ParseCommands(id, in, -1);
            // The object outlives a script, so the names of the previous one must go first;
            // otherwise an event sent by one section would satisfy a wait in another.
            _sent.clear();
            _awaited.clear();
            if (auto commands = in.Optional("Commands")) {
                Commands(*commands);
                // Called for the top-level steps only, since recording is judged for a step as a
                // whole; Any then looks into the nested commands.
                commands->ForEach([&](const engine::JsonIn& step) { ReadyQuestStep(step); });
            }
            // Done after the whole walk, so a WaitEvent may stand before the SendEvent that
            // answers it, as in two branches of a Parallel.
            for (const auto& [name, at] : _awaited)
                if (!GameEvents().contains(name) && !_sent.contains(name))
                    _problems.push_back(at + ": waits for \"" + name +
                                        "\", which neither the game nor this section sends");
            return id;
        } catch (const engine::ContentError& e) {
            // Problems found before the error stay in the list. The script returns no id, even if
            // "Id" had been read, and so takes no part in the duplicate test.
            _problems.push_back(e.what());
        }
        return std::nullopt;
    }

  private:
    void Problem(const engine::JsonIn& at, const std::string& what) {
        _problems.push_back(at.file() + ": " + (at.path().empty() ? "/" : at.path()) + ": " + what);
    }

    // Calls Command for each entry, which calls back here for nested "Commands", so the whole tree
    // is visited depth first.
    void Commands(const engine::JsonIn& commands) {
        commands.ForEach([&](const engine::JsonIn& c) { Command(c); });
    }

    // Reports every key outside the set and goes on. Keys that are absent are not reported here.
    void OnlyKeys(const engine::JsonIn& object, const Keys& keys, const std::string& what) {
        if (!object.IsObject()) object.Fail("an object");
        object.ForEachMember([&](const std::string& key, const engine::JsonIn& v) {
            if (!keys.contains(key)) Problem(v, "\"" + key + "\" is no key of " + what);
        });
    }

    void Command(const engine::JsonIn& c) {
        if (!c.IsObject()) c.Fail("a command object");
        std::string type = c["Type"].AsString();
        auto known = TypeKeys().find(type);
        if (known == TypeKeys().end()) {
            Problem(c["Type"], "unknown command type \"" + type + "\"");
            return;
        }
        // A copy, because the table is shared by all commands and must not take on the two common
        // keys.
        Keys keys = known->second;
        keys.insert({"Type", "IsRecord"});
        OnlyKeys(c, keys, "a \"" + type + "\" command");
        // From here on parts are checked by the keys present, not by type: a "TargetId" on a Wait
        // is reported as a wrong key and its value is tested as well.
        if (auto children = c.Optional("Commands")) Commands(*children);
        if (auto target = c.Optional("TargetId")) Target(*target);
        if (auto targets = c.Optional("TargetIds")) targets->ForEach([&](auto& t) { Target(t); });
        if (auto content = c.Optional("Content")) Term(*content);
        if (auto dialogue = c.Optional("Dialogue")) {
            OnlyKeys(*dialogue, DialogueKeys, "a dialogue");
            if (auto content = dialogue->Optional("Content")) Term(*content);
        }
        // A Click carries its finger as a nested object, so target, dialogue and events are
        // checked again one level down.
        if (auto finger = c.Optional("Finger")) {
            OnlyKeys(*finger, FingerKeys, "a finger");
            if (auto target = finger->Optional("TargetId")) Target(*target);
            if (auto d = finger->Optional("Dialogue")) {
                OnlyKeys(*d, DialogueKeys, "a dialogue");
                if (auto content = d->Optional("Content")) Term(*content);
            }
            if (auto names = finger->Optional("EventNames"))
                names->ForEach([&](auto& n) { GameEvent(n); });
        }
        if (auto modifiers = c.Optional("Modifiers"))
            modifiers->ForEach([&](auto& m) { OnlyKeys(m, ItemModifierKeys, "a modifier"); });
        if (auto names = c.Optional("EventNames")) names->ForEach([&](auto& n) { GameEvent(n); });
        if (type == "SendEvent") _sent.insert(c["EventName"].AsString());
        // The file and path are stored as text with the name, because the message is only written
        // after the walk, if nothing turns out to send the event.
        if (type == "WaitEvent")
            _awaited.emplace_back(c["EventName"].AsString(),
                                  c.file() + ": " + c["EventName"].path());
        if (type == "ItemFinger") Item(c);
    }

    // Any command of the step (nested ones too) for which `pred` holds.
    static bool Any(const engine::JsonIn& c,
                    const std::function<bool(const engine::JsonIn&)>& pred) {
        if (!c.IsObject()) return false;
        if (pred(c)) return true;
        bool found = false;
        // ForEach runs through all children, but once one matches the `found ||` keeps the rest
        // from being searched.
        if (auto children = c.Optional("Commands"))
            children->ForEach(
                [&](const engine::JsonIn& child) { found = found || Any(child, pred); });
        return found;
    }

    // The ready quest's marker is there only until its quest is handed in: the step that taps it
    // must be recorded (the hand-in with it), or a game started again after the hand-in waits
    // for a ready quest that no longer exists.
    void ReadyQuestStep(const engine::JsonIn& step) {
        bool tapsReady = Any(step, [](const engine::JsonIn& c) {
            auto target = c.Optional("TargetId");
            return c.Has("Type") && c["Type"].AsString() == "Click" && target &&
                   target->AsString() == TargetKeys::ReadyQuest;
        });
        if (!tapsReady) return;
        // The mark may sit on any command of the step: a Sequence with "IsRecord" true that holds
        // the Click passes, and so does a recorded sibling of the Click.
        bool recorded = Any(
            step, [](const engine::JsonIn& c) { return GuideJson::Bool(c, "IsRecord", false); });
        if (!recorded)
            Problem(step, "taps \"" + std::string(TargetKeys::ReadyQuest) +
                              "\" in a step that is not recorded; after a restart behind the "
                              "hand-in it would wait for a quest that is no longer ready");
    }

    void Target(const engine::JsonIn& v) {
        std::string key = v.AsString();
        // Whole keys are compared before the quest prefix is tried, so a key listed here is
        // accepted without a quest lookup.
        for (std::string_view fixed : TargetKeys::Fixed)
            if (key == fixed) return;
        if (key == TargetKeys::CatBox || key == TargetKeys::ReadyQuest) return;
        std::string prefix = TargetKeys::QuestPrefix;
        if (key.starts_with(prefix)) {
            // What follows the prefix is the quest's id as FindQuest takes it.
            if (_quests && _quests->FindQuest(key.substr(prefix.size()))) return;
            Problem(v, "\"" + key + "\" names no quest");
            return;
        }
        Problem(v, "no marker of the scene has the key \"" + key + "\"");
    }

    void GameEvent(const engine::JsonIn& v) {
        if (!GameEvents().contains(v.AsString()))
            Problem(v, "the game sends no event \"" + v.AsString() + "\"");
    }

    void Term(const engine::JsonIn& v) {
        std::string key = v.AsString();
        // One message per language that lacks the key, so a term missing from both tables gives
        // two.
        for (const auto& [language, table] : _terms)
            if (!table.Find(key))
                Problem(v, "no " + std::string(engine::LanguageCode(language)) + " text for \"" +
                               key + "\"");
    }

    void Item(const engine::JsonIn& c) {
        // Without a catalogue there is nothing to compare with, so items are passed over.
        if (!_catalogue) return;
        auto idIn = c.Optional("ItemId");
        if (!idIn) {
            Problem(c, "no \"ItemId\"");
            return;
        }
        const Gameplay::GameUpgradeableConfig* chain = _catalogue->FindChain(idIn->AsString());
        if (!chain) {
            Problem(*idIn, "\"" + idIn->AsString() + "\" is no chain of the catalogue");
            return;
        }
        auto levelIn = c.Optional("ItemLevel");
        // The level may be a number or a string: 3 and "3" both arrive as the text 3. Left out, it
        // counts as 1.
        int level = levelIn ? std::stoi(levelIn->raw().is_string() ? levelIn->AsString()
                                                                   : levelIn->raw().dump())
                            : 1;
        // Levels count from 1 and dataList has one entry per level: a chain of 8 entries takes 1
        // to 8, and 0 or 9 is reported. With no "ItemLevel" to point at, the message names the
        // command.
        if (level < 1 || level > static_cast<int>(chain->dataList.size()))
            Problem(levelIn ? *levelIn : c,
                    "level " + std::to_string(level) + " is outside " + chain->file);
    }

    // Borrowed from the caller, like the quests and the problem list, which must all outlive this
    // object. Null when the catalogue did not load.
    const Gameplay::GameCatalogue* _catalogue;
    const Gameplay::GameQuestCategory* _quests;
    std::vector<std::string>& _problems;
    std::vector<std::pair<engine::Language, engine::TermTable>> _terms;
    std::set<std::string> _sent;
    std::vector<std::pair<std::string, std::string>> _awaited;
};

}  // namespace

std::vector<std::string> CheckGuideScripts(const std::vector<GuideScript>& scripts) {
    // A command that waits for an event listens once parsed; outside a game (the content
    // check's program) it listens on an engine of the check's own, gone with the check.
    std::optional<engine::Engine> outsideAGame;
    // The engine is declared before the other locals and so destroyed after them.
    if (!engine::Engine::HasCurrent())
        outsideAGame.emplace(engine::EngineOptions{.workerThreads = 1});
    std::vector<std::string> problems;
    std::shared_ptr<Gameplay::GameCatalogue> catalogue;
    std::shared_ptr<Gameplay::GameQuestCategory> quests;
    // The catalogue's and the quests' own faults are reported by the content check itself.
    std::vector<std::string> ignored;
    catalogue = Gameplay::GameCatalogue::Load(ignored);
    // The quests are loaded against the catalogue, so without one they stay null.
    if (catalogue) {
        quests = Gameplay::GameQuestCategory::Load(*catalogue, ignored);
        quests->Init();
    }
    ScriptCheck check(catalogue.get(), quests.get(), problems);
    std::map<int, std::string> ids;
    for (const GuideScript& script : scripts)
        if (std::optional<int> id = check.Check(script)) {
            // emplace leaves an existing entry alone, so if three files share 101, the second and
            // third are each reported against the first.
            auto [it, fresh] = ids.emplace(*id, script.file);
            if (!fresh)
                problems.push_back(script.file + ": /Id: " + std::to_string(*id) +
                                   " is already the id of " + it->second);
        }
    return problems;
}

std::vector<std::string> CheckGuideScripts() {
    std::vector<GuideScript> scripts;
    std::vector<std::string> problems;
    for (const char* name : GuideContext::Sections) {
        std::string address = std::string("Guide/") + name;
        if (!engine::Assets::Exists(address)) {
            // A missing section is noted and skipped, so the others are still checked; these
            // messages come before those of the scripts.
            problems.push_back("assets/" + address + ".json: the tutorial's section is missing");
            continue;
        }
        scripts.push_back(
            {name, engine::Assets::LoadText(address), engine::Assets::DisplayName(address)});
    }
    for (std::string& p : CheckGuideScripts(scripts))
        problems.push_back(std::move(p));
    return problems;
}

}  // namespace Game::Logics::Guide
