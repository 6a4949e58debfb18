/*
 * Gathers the problems of the game's content into one list of messages instead of stopping at the
 * first. CheckAllContent loads the general settings and the catalogue, then hands the catalogue to
 * CheckCatalogueTerms, which looks up its text keys in the Chinese and English tables. The same
 * problems list is passed through the steps, and an empty one at the end means nothing was
 * reported.
 */
#include "gameplay/board/config/ContentCheck.h"

#include <set>

#include "boot/GameGeneralSettings.h"
#include "engine/Assets.h"
#include "gameplay/board/config/GameCatalogue.h"

namespace Game::Logics::Gameplay {
namespace {

struct TermTable {
    const char* address;
    std::set<std::string, std::less<>> keys;
    bool loaded = false;
};

void LoadTable(TermTable& table, std::vector<std::string>& problems) {
    try {
        engine::JsonIn doc = engine::Assets::Read(table.address);
        doc.ForEachMember([&](const std::string& key, const engine::JsonIn& text) {
            // Called for its check alone: a value that is not text fails here, and the text itself
            // is not kept.
            text.AsString();
            table.keys.insert(key);
        });
        // Set last, so a table that fails halfway counts as not loaded, even though some keys are
        // already in it.
        table.loaded = true;
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
}

}  // namespace

void CheckCatalogueTerms(const GameCatalogue& catalogue, std::vector<std::string>& problems) {
    TermTable tables[] = {{"i18n/zh"}, {"i18n/en"}};
    for (auto& t : tables)
        LoadTable(t, problems);

    auto need = [&](const std::string& key, const std::string& where) {
        // A table that did not load is skipped. Its failure is already in the list, and otherwise
        // each key would be reported as missing too. A key missing from both tables gives two
        // messages.
        for (auto& t : tables)
            if (t.loaded && !t.keys.count(key))
                problems.push_back(engine::Assets::DisplayName(t.address) + ": no text for \"" +
                                   key + "\" (used by " + where + ")");
    };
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
}

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> problems;
    // Drops what was read earlier, so the check sees the files as they are now.
    engine::Assets::ClearCache();
    try {
        ZRKit::Profiles::General::GameGeneralSettings::Load();
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
    auto catalogue = GameCatalogue::Load(problems);
    // Runs even if loading reported problems, and so covers the chains and currencies that made it
    // into the catalogue.
    CheckCatalogueTerms(*catalogue, problems);
    return problems;
}

}  // namespace Game::Logics::Gameplay
