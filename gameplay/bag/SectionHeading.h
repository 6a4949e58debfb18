// A section heading of the bag's panels: a small accent bar and a bold caption.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Gameplay {

// Builds the heading `name` under `parent`, left aligned at `at`; returns its caption.
engine::Text& BuildSectionHeading(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 at, float width);

}  // namespace Game::Logics::Gameplay
