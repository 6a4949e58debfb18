// The to-do list opened from the hall: one row per open quest with its title and, for each
// item it wants, the item, its level ("等级 {0}") and how many the player holds ("1/2", or
// "2/2 ✓" once there are enough).
// A row focuses the quest's spot and opens its detail, hiding the list at once; a row whose
// quest can be handed in is green, as its marker and its card. Esc closes the list.
// Once every room is done the list opens with a notice that more rooms are coming and today's
// daily orders (GameDailyOrderCell), refreshed when one is handed in or new ones are drawn.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "global/Context.h"
#include "kit/ZRBehavior.h"
#include "kit/ui/IEscapeClosable.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
class GameQuest;

class GameQuestTodoCell : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* LevelFormat = "quest.todo.level";  // a term: "等级 {0}"

    engine::Ref<engine::GameObject> _item;  // the condition entry copied for each condition
    engine::Ref<engine::Text> _textTitle;
    const GameQuestConfig* _questConfig = nullptr;
    engine::Ref<GameQuest> _gameQuest;
    bool _isCompleted = false;

    void Init(GameQuest& gameQuest);
    void OnShow();
};

class GameQuestTodoList : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    // The current engine's list: the port the wiring connects (empty without one).
    static ZRKit::Port<GameQuestTodoList>& current() {
        return Global::Context::Of<GameQuestTodoList>();
    }

    engine::Ref<engine::GameObject> _content;
    std::vector<engine::Ref<GameQuestTodoCell>> _cells;
    engine::Ref<ZRKit::UI::UIPopupAnim> _popupAnim;

    void Show();
    void Hide();
    // Builds the rows again: the notice and the daily orders when they are on, then the quests.
    void Refresh();
    void OnClose() { Hide(); }
    bool isShown() const { return _shown; }
    bool IsOpenForEscape() const override { return _shown; }
    void CloseForEscape() override { OnClose(); }

  private:
    bool _shown = false;
    bool _listening = false;  // to the daily orders' changes
};

// The list, full screen under `parent` (the popup root), hidden.
GameQuestTodoList& BuildQuestTodoList(engine::GameObject& parent);
// Row `index` of the list's content (its condition entry template "Entry" hidden).
GameQuestTodoCell& BuildTodoRow(engine::GameObject& content, int index);
// Condition entry `index` of a row: "ItemPlace", "Text_Level", "Text_Num", "Button_Info".
engine::GameObject& BuildTodoEntry(engine::GameObject& row, int index);

}  // namespace Game::Logics::Gameplay
