/*
 * Fills the three sections of the detail panel. Each Init clears the old cells, decides whether
 * the section is shown and adds one cell per item through AddCell, which places it in a grid by
 * its index. The vector of cells is the shared state: its size gives both the next cell's position
 * and the section's height.
 */
#include "gameplay/bag/GameItemDetailContent.h"

#include "config/GameGeneralConfig.h"
#include "config/GameUpgradeableConfig.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "engine/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/bag/GameItemDetailContentCell.h"
#include "gameplay/board/GameContext.h"
#include "kit/util/StringEx.h"

namespace Game::Logics::Gameplay {
namespace {

// Space above the first row; it matches the list's offset of -50 in BuildSection.
constexpr float HeadingHeight = 50;

}  // namespace

float GameItemDetailSection::Height() const {
    if (!gameObject().activeSelf()) return 0;
    // Rounds up to whole rows: if there were 5 columns, 7 cells would give (7 + 4) / 5 = 2 rows
    // and 0 cells would give 0. A shown section without cells still takes the heading's height.
    const std::size_t rows = (_cells.size() + BagLook::DetailColumns - 1) / BagLook::DetailColumns;
    return HeadingHeight + static_cast<float>(rows) * BagLook::DetailPitch.y;
}

GameItemDetailContentCell* GameItemDetailSection::Cell(std::size_t i) const {
    return i < _cells.size() ? _cells[i].Get() : nullptr;
}

void GameItemDetailSection::Clear() {
    for (auto& cell : _cells)
        if (GameItemDetailContentCell* c = cell.Get()) engine::Destroy(c->gameObject());
    // Emptying the vector also restarts the numbering, so the next AddCell begins again at the top
    // left.
    _cells.clear();
}

GameItemDetailContentCell& GameItemDetailSection::AddCell() {
    engine::GameObject* list = _list.Get();
    GameItemDetail* panel = _panel.Get();
    // The panel must be set before the first cell is added, as BuildSection does.
    GameItemDetailContentCell& cell =
        GameItemDetailContentCell::Build(list ? *list : gameObject(), *panel);
    const std::size_t i = _cells.size();
    const auto col = static_cast<float>(i % BagLook::DetailColumns);
    const auto row = static_cast<float>(i / BagLook::DetailColumns);
    // Centre of the first column, half a pitch inside the grid's left edge. With 5 columns it
    // would be -2 pitches, and cell 7 would land in column 2 of row 1, on the grid's centre line.
    const float left =
        -BagLook::DetailColumns * BagLook::DetailPitch.x * 0.5f + BagLook::DetailPitch.x * 0.5f;
    cell.gameObject().name = "Cell" + std::to_string(i);
    cell.gameObject().transform.localPosition = {left + col * BagLook::DetailPitch.x,
                                                 -BagLook::DetailPitch.y * (row + 0.5f), 0};
    _cells.emplace_back(&cell);
    return cell;
}

void GameItemDetailSection::SetShown(bool shown) {
    gameObject().SetActive(shown);
}

void GameItemDetailBasicContent::Init(int selectedLevel, const GameUpgradeableConfig& config) {
    if (engine::Text* heading = _textDesc.Get())
        engine::LocalizedText::Attach(*heading, config.category);
    Clear();
    SetShown(true);
    // A chain without a prefab has nothing to clone, so only the heading remains.
    if (!config.prefab) return;
    // Levels above openLevel are left out, and the list's size is the second bound: openLevel 8
    // with 12 entries gives 8 cells, and so does 12 with 8 entries. The cells are not clickable,
    // since the panel already shows this chain.
    const auto levels = static_cast<std::size_t>(config.openLevel);
    for (std::size_t i = 0; i < levels && i < config.dataList.size(); ++i)
        AddCell().Init(*config.prefab, config.dataList[i], selectedLevel, false);
}

void GameItemDetailContainContent::Init(const GameUpgradeableConfig& config,
                                        const GameUpgradeableData& upgradeableData) {
    Clear();
    // An undiscovered spawner level hides the section, so its products are not given away.
    bool shown = upgradeableData.spawnType != SpawnType::None &&
                 !GameUpgradeableConfig::IsSpecSpawnItem(config.id) &&
                 Database::DB::itemUnlockDbo().IsUnlock(config.id, upgradeableData.level);
    SetShown(shown);
    if (!shown) return;
    for (const auto& entry : upgradeableData.spawnData)
        if (entry.spawnItem) AddCell().Init(*entry.spawnItem, entry.level);
}

void GameItemDetailSourceContent::Init(const GameUpgradeableConfig& config,
                                       const GameUpgradeableData& data) {
    Clear();
    GameContext* context = GameContext::Instance();
    const GameGeneralConfig* general = context ? context->generalConfig : nullptr;
    std::vector<SpawnRelation> sources;
    // With no context, general config or prefab the list stays empty, which hides the section just
    // as having no spawner does.
    if (general && config.prefab) sources = general->FindAllSpawnItItems(config.prefab, data.level);
    SetShown(!sources.empty());
    for (const SpawnRelation& source : sources)
        if (source.config && source.config->prefab && source.upgradeableData)
            AddCell().Init(*source.config->prefab, source.upgradeableData->level);
}

}  // namespace Game::Logics::Gameplay
