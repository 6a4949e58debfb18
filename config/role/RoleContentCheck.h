// The content checker's share of the cats: every role file reads, ids are unique, and every
// name, description and line of a role has a Chinese and an English text, and each role's
// dialogue graph reads and holds the role's popup lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Logics::Gameplay {

struct GameGeneralConfig;

// Adds one message per problem, naming the file and the path. `roomExists`, when given, checks
// each role's room against the quest map.
void CheckRoleContent(const GameGeneralConfig& general, std::vector<std::string>& problems,
                      const std::function<bool(std::string_view)>& roomExists = nullptr);

}  // namespace Game::Logics::Gameplay
