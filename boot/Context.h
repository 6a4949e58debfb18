// The registry of the main scene's shared UI objects, so that any part of the game reaches
// them without a search. Fields are filled once while the main scene boots and stay valid while
// it lives. Screens add their fields here as they arrive.
#pragma once

namespace Game::Logics::Global {

class Context {
public:
    Context() = delete;
};

}  // namespace Game::Logics::Global
