/*
 * Runs the content checks in sequence and gathers their messages in one list instead of stopping
 * at the first fault. LoadGameContent reads the settings and the catalogue and checks levels,
 * terms and roles; CheckAllContent puts the theme and atlas before it and the quests, rooms and
 * floors after it. Loaders that throw are wrapped so that their message joins the list, while the
 * others append to it directly. The catalogue comes before the quests, and the quests before the
 * map rooms, since each is built from the one before.
 */
#include "config/ContentCheck.h"

#include <optional>

#include "config/ContentReach.h"
#include "config/GameCatalogue.h"
#include "config/GameGeneralSettings.h"
#include "config/map/MapRooms.h"
#include "config/map/RoomFloor.h"
#include "config/quest/QuestGraphLoader.h"
#include "config/quest/RoomEnergy.h"
#include "config/role/RoleContentCheck.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/TermTable.h"
#include "kit/asset/SpriteList.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

// A language's table, or nothing (with the reason in `problems`).
std::optional<engine::TermTable> LoadTable(engine::Language language,
                                           std::vector<std::string>& problems) {
    // A failed load becomes a message and an empty optional, so the checks can go on with the
    // other language.
    try {
        return engine::TermTable::Load(language);
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

// Turns a ContentError into a message and carries on with the next step. Other exceptions pass
// through, and whatever f changed before throwing stays changed.
template <class F>
void Try(std::vector<std::string>& problems, F&& f) {
    try {
        f();
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
}

}  // namespace

namespace {

// An empty terms means the language's table could not be loaded, which has already been reported.
struct Table {
    engine::Language language;
    std::optional<engine::TermTable> terms;
};

// Checks that both tables hold a key: need(key, where).
class TermNeeds {
  public:
    // Loads both tables on construction. Their order matters: CheckCatalogueTerms takes index 0 as
    // Chinese and index 1 as English.
    explicit TermNeeds(std::vector<std::string>& problems)
        : _problems(problems),
          _tables{{engine::Language::Chinese, LoadTable(engine::Language::Chinese, problems)},
                  {engine::Language::English, LoadTable(engine::Language::English, problems)}} {}

    // A key missing from both tables gives two messages, one per language. A table that did not
    // load is skipped; otherwise every key would be reported as missing from it.
    void operator()(const std::string& key, const std::string& where) {
        for (auto& t : _tables)
            if (t.terms && !t.terms->Find(key))
                _problems.push_back("assets/i18n/" + std::string(engine::LanguageCode(t.language)) +
                                    ": no text for \"" + key + "\" (used by " + where + ")");
    }
    // Points into this object, so it is valid only as long as the TermNeeds lives.
    Table* tables() { return _tables; }

  private:
    // A reference to the caller's list, which must outlive this object.
    std::vector<std::string>& _problems;
    Table _tables[2];
};

}  // namespace

void CheckQuestTerms(const GameQuestCategory& quests, std::vector<std::string>& problems) {
    TermNeeds need(problems);
    for (const auto& area : quests.graphs) {
        need(area->title, area->file + " /title");
        const auto& nodes = area->nodes();
        // The index counts every node, including those skipped for not being quests or having no
        // questConfig, so the path in a message gives the position in the whole node list.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (auto* q = dynamic_cast<const GameQuestNode*>(nodes[i].get()); q && q->questConfig) {
                std::string at = area->file + " /nodes/" + std::to_string(i) + "/questConfig";
                need(q->questConfig->questTitle, at + "/questTitle");
                need(q->questConfig->questDesc, at + "/questDesc");
            }
    }
}

void CheckCatalogueTerms(const GameCatalogue& catalogue, std::vector<std::string>& problems) {
    TermNeeds need(problems);
    Table* tables = need.tables();
    for (const auto& chain : catalogue.chains()) {
        need(chain->category, chain->file + " /category");
        for (std::size_t k = 0; k < chain->dataList.size(); ++k) {
            std::string at = chain->file + " /dataList/" + std::to_string(k);
            need(chain->dataList[k].name, at + "/name");
            need(chain->dataList[k].desc, at + "/desc");
        }
    }
    for (const auto& prop : catalogue.props()) {
        need(prop->propName, prop->file + " /propName");
        need(prop->propDesc, prop->file + " /propDesc");
    }
    // Comparing the tables with each other needs both; with one missing, only the key checks above
    // apply.
    if (tables[0].terms && tables[1].terms) {
        auto differences = engine::Localization(*tables[0].terms, *tables[1].terms).Check();
        problems.insert(problems.end(), differences.begin(), differences.end());
    }
}

std::shared_ptr<GameCatalogue> LoadGameContent(std::vector<std::string>& problems) {
    // A fault in the settings is only noted, so the catalogue's problems are reported in the same
    // run.
    Try(problems, [] { ZRKit::Profiles::General::GameGeneralSettings::Load(); });
    auto catalogue = GameCatalogue::Load(problems);
    // The proof of play needs a whole catalogue: on broken content it would only repeat the
    // faults above as levels that cannot be had.
    if (problems.empty()) CheckEveryLevelReachable(*catalogue, problems);
    // Runs on a faulty catalogue too, covering whatever did load.
    CheckCatalogueTerms(*catalogue, problems);
    CheckRoleContent(catalogue->generalConfig, problems);
    return catalogue;
}

std::shared_ptr<GameCatalogue> LoadGameContent() {
    std::vector<std::string> problems;
    auto catalogue = LoadGameContent(problems);
    // All checks have finished by now, so the exception can tell how many problems there are; the
    // caller gets either a catalogue without reported problems or none at all.
    if (!problems.empty()) ThrowContentProblems(problems);
    return catalogue;
}

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> problems;
    // Comes before the first read, so that the checks do not work on content cached earlier.
    engine::Assets::ClearCache();
    Try(problems, [] { ZRKit::UI::Theme::Load(); });
    Try(problems, [] {
        // The UI sprites bake their emoji through an engine's text system.
        std::optional<engine::Engine> own;
        // An engine that is already running is used as it is. Otherwise a temporary one lives
        // until the end of this lambda, also when loading the sprites throws.
        if (!engine::Engine::HasCurrent()) own.emplace();
        ZRKit::Asset::LoadSpriteList("ui_atlas");
    });
    auto catalogue = LoadGameContent(problems);
    auto quests = GameQuestCategory::Load(*catalogue, problems);
    // The graphs are initialised before the checks below use them.
    quests->Init();
    CheckQuestContent(*catalogue, *quests, problems);
    CheckRoomEnergy(*catalogue, *quests, problems);
    CheckQuestTerms(*quests, problems);
    // The rooms are loaded from the quests first, adding their own problems, and the result goes
    // straight to the floor check.
    CheckRoomFloors(MapRooms::Load(*quests, problems), problems);
    return problems;
}

}  // namespace Game::Logics::Gameplay
