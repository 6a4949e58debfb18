// The three sections of the item detail panel: the whole chain level by level (undiscovered
// levels locked), what the shown level produces when tapped, and which spawners produce it.
// Each section builds its cells into its list; the panel stacks the shown sections.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameItemDetail;
class GameItemDetailContentCell;
class GameUpgradeableConfig;
struct GameUpgradeableData;

// What the sections share: the heading, the list of cells and how to add one.
class GameItemDetailSection : public ZRKit::ZRBehavior {
  public:
    engine::Ref<engine::Text> _textDesc;    // the section's heading
    engine::Ref<engine::GameObject> _list;  // the container of the cells
    engine::Ref<GameItemDetail> _panel;
    std::vector<engine::Ref<GameItemDetailContentCell>> _cells;

    // Height of the section with its cells, in canvas units (0 while hidden).
    float Height() const;
    GameItemDetailContentCell* Cell(std::size_t i) const;

  protected:
    void Clear();
    GameItemDetailContentCell& AddCell();
    void SetShown(bool shown);
};

class GameItemDetailBasicContent : public GameItemDetailSection {
  public:
    void Init(int selectedLevel, const GameUpgradeableConfig& config);
};

class GameItemDetailContainContent : public GameItemDetailSection {
  public:
    // Shown for a spawner level the player has discovered, never for the currency chains.
    void Init(const GameUpgradeableConfig& config, const GameUpgradeableData& upgradeableData);
};

class GameItemDetailSourceContent : public GameItemDetailSection {
  public:
    // Hidden when no spawner produces this item at this level or below.
    void Init(const GameUpgradeableConfig& config, const GameUpgradeableData& data);
};

}  // namespace Game::Logics::Gameplay
