/*
 * Builds the catalogue through CatalogueLoader and answers lookups by scanning the owned lists.
 * The collecting Load returns a catalogue even when problems were found, while the strict Load
 * turns a non-empty list into an exception. Lookups hand out borrowed pointers, or null when
 * nothing matches.
 */
#include "config/GameCatalogue.h"

#include "config/CatalogueLoader.h"

namespace Game::Logics::Gameplay {

std::shared_ptr<GameCatalogue> GameCatalogue::Load(std::vector<std::string>& problems) {
    auto catalogue = std::make_shared<GameCatalogue>();
    CatalogueLoader(*catalogue, problems).Run();
    return catalogue;
}

std::shared_ptr<GameCatalogue> GameCatalogue::Load() {
    std::vector<std::string> problems;
    auto catalogue = Load(problems);
    if (!problems.empty()) ThrowContentProblems(problems);
    return catalogue;
}

void ThrowContentProblems(const std::vector<std::string>& problems) {
    // An empty list gets a general text, since front() needs at least one element. Three problems
    // give the first one followed by "and 2 more".
    std::string message = problems.empty() ? "content problems" : problems.front();
    if (problems.size() > 1)
        message += " (and " + std::to_string(problems.size() - 1) +
                   " more problems; tools/content_check lists them all)";
    throw engine::ContentError(message);
}

const ItemTemplate* GameCatalogue::FindTemplate(std::string_view name) const {
    for (const auto& t : _templates)
        if (t->name == name) return t.get();
    return nullptr;
}

const GameUpgradeableConfig* GameCatalogue::FindChain(std::string_view id) const {
    for (const auto& c : _chains)
        if (c->id == id) return c.get();
    return nullptr;
}

const GameProp* GameCatalogue::FindProp(std::string_view id) const {
    for (const auto& p : _props)
        if (p->id == id) return p.get();
    return nullptr;
}

// When several currencies share a type, the first in _props order is returned.
const GameProp* GameCatalogue::FindProp(PropType type) const {
    for (const auto& p : _props)
        if (p->type == type) return p.get();
    return nullptr;
}

}  // namespace Game::Logics::Gameplay
