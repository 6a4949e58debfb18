// The whole-content check behind tools/content_check: every configuration file of assets/,
// every reference between them, the catalogue's rules, that every level of every chain can be
// had in play, and a Chinese and an English text for every term key the catalogue and the
// quest graphs use.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game::Logics::Gameplay {

class GameCatalogue;
class GameQuestCategory;

// What the game reads and checks as the board starts: the build profile, the catalogue, the
// proof that every level of every chain can be had, and a text in both languages for every
// term key it uses. The checker runs the very same, so the two
// refuse the same content in the same words. Problems are collected in `problems`; what could
// not be read is left out of the catalogue.
std::shared_ptr<GameCatalogue> LoadGameContent(std::vector<std::string>& problems);
// The same for the game: throws engine::ContentError with the first problem (and how many more
// there are) when anything is wrong.
std::shared_ptr<GameCatalogue> LoadGameContent();

// Every problem found in engine::Assets' folder, one message each naming the file and the path
// inside it: the game's content above, plus the theme and the UI atlas (which the game reads
// with the same readers when it first draws). Empty when the content is sound. The outside
// services' settings are added above this layer (SDK::CheckAllContentAndServices).
std::vector<std::string> CheckAllContent();

// The term keys of `catalogue` missing from the term tables assets/i18n/zh.json and en.json.
void CheckCatalogueTerms(const GameCatalogue& catalogue, std::vector<std::string>& problems);
// The same for the rooms' titles and the quests' titles and descriptions.
void CheckQuestTerms(const GameQuestCategory& quests, std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
