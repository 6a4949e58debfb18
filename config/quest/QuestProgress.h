// What the graph walks ask of the quest progress record: whether a quest is handed in.
#pragma once

#include <string_view>

namespace Game::Logics::Gameplay {

class QuestProgress {
  public:
    virtual ~QuestProgress() = default;
    // The quest has an entry that is open and completed.
    virtual bool IsCompleted(std::string_view questId) const = 0;
};

}  // namespace Game::Logics::Gameplay
