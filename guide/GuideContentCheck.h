// The content check of the tutorial's scripts (assets/Guide/<section>.json): each script reads
// as the game reads it; every command has a known type and only that type's keys; section ids
// are unique and ones the game knows (101 to 107); every target key is one the scene's markers
// answer to; every item is a real chain level; every event a command waits for is one the game
// (or the section itself) sends; every text is a term in Chinese and English. One message per
// fault, naming file and path.
#pragma once

#include <string>
#include <vector>

namespace Game::Logics::Guide {

// Every problem of the shipped scripts in engine::Assets' folder; empty when sound.
std::vector<std::string> CheckGuideScripts();

// The same for the given scripts (name, text, file), for tests.
struct GuideScript {
    std::string name, text, file;
};
std::vector<std::string> CheckGuideScripts(const std::vector<GuideScript>& scripts);

}  // namespace Game::Logics::Guide
