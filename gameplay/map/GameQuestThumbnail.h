// The strip of quest cards above the board: one card per open quest (at least four, the rest
// empty), each showing the quest's items with a check mark once held, and turning green with
// "完成" once every item is there. A card focuses the quest's spot on the map and opens its
// detail (wherever it is tapped once ready; before, its item cells open the items' details).
// Rebuilt on every quest opening and whenever the board is shown.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "global/Context.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameQuest;
class GameBlockItem;

class GameQuestThumbnailCell : public ZRKit::ZRBehavior {
  public:
    // The card button's titles, as terms: "行动" and "完成" in Chinese.
    static constexpr const char* ActTitle = "quest.card.act";
    static constexpr const char* DoneTitle = "quest.button.complete";
    static constexpr const char* ActOutline = "#9b6b1e";
    static constexpr const char* DoneOutline = "#327612";

    engine::Ref<GameQuest> _quest;
    engine::Ref<engine::GameObject> _itemContent;
    engine::Ref<engine::Text> _textBtnTitle;
    engine::Ref<engine::Image> _btnDisplay;
    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::GameObject> _normalUI, _emptyUI;
    std::vector<engine::Ref<engine::GameObject>> _cells;
    std::vector<engine::Ref<GameBlockItem>> _items;
    std::vector<bool> _completedStatusList;
    std::vector<engine::Ref<engine::GameObject>> _imgChecks;
    std::vector<engine::Ref<engine::Image>> _imgCellBgs;
    bool _isAllCompleted = false;

    bool IsValid() const { return static_cast<bool>(_quest); }
    void Init(GameQuest* quest);
    void CheckStatus();
    bool CheckAllCompleted() const;
    void OnShow();

    void Awake() override;
    void OnDestroy() override;
};

class GameQuestThumbnail : public ZRKit::ZRBehavior {
  public:
    static constexpr int MinCards = 4;

    // The current engine's strip: the port the wiring connects (empty without one).
    static ZRKit::Port<GameQuestThumbnail>& current() {
        return Global::Context::Of<GameQuestThumbnail>();
    }

    engine::Ref<engine::GameObject> _questContent;
    engine::Ref<engine::ScrollList> _scroll;

    void UpdateList();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool BoardShown() const;
    bool _wasShown = false;
};

inline constexpr float ThumbnailCardPitch = 130;  // distance between two cards

// Builds the strip under `board` (the board view), in the gap above the grid.
GameQuestThumbnail& BuildQuestThumbnail(engine::GameObject& board);
// One card (empty until Init) at place `index` of the strip's content.
GameQuestThumbnailCell& BuildThumbnailCard(engine::GameObject& content, int index);

}  // namespace Game::Logics::Gameplay
