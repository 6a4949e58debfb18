// The whole content check of tools/content_check: the configuration layer's check
// (CheckAllContent) plus the outside services' settings, which live in this layer. The game
// reads the same files with the same readers as it starts, so both refuse the same content in
// the same words.
#pragma once

#include <string>
#include <vector>

namespace Game::Logics::SDK {

// Every problem of engine::Assets' folder, one message each naming the file; empty when sound.
std::vector<std::string> CheckAllContentAndServices();

}  // namespace Game::Logics::SDK
