// How the login asks the player to retry once the automatic retries of loading the main scene
// ran out: a routine that ends when the player confirms. With nothing connected (the game) the
// login scene's alert asks; tests connect their own through Context::OptionalOf<RetryPrompt>().
#pragma once

#include <string>

#include "engine/Routine.h"

namespace Game::Logics::Boot {

class RetryPrompt {
  public:
    virtual ~RetryPrompt() = default;
    virtual engine::Routine AskRetry(const std::string& content,
                                     const std::string& confirmTitle) = 0;
};

}  // namespace Game::Logics::Boot
