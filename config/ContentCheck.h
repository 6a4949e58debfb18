// The whole-content check behind tools/content_check: every configuration file of assets/,
// every reference between them, the catalogue's rules, that every level of every chain can be
// had in play, and a Chinese and an English text for every term key the catalogue uses.
#pragma once

#include <string>
#include <vector>

namespace Game::Logics::Gameplay {

class GameCatalogue;

// Every problem found in engine::Assets' folder, one message each naming the file and the path
// inside it. Empty when the content is sound.
std::vector<std::string> CheckAllContent();

// The term keys of `catalogue` missing from the term tables assets/i18n/zh.json and en.json.
void CheckCatalogueTerms(const GameCatalogue& catalogue, std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
