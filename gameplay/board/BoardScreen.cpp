/*
 * Assembles the board as one object tree: backing panel, checkered cells, selection indicator, a
 * grid of blocks with their starting items and fog, the merge effect and the status bar. The start
 * layout comes from the game catalogue, which has to be loaded first. The GameBoard component is
 * added early because later steps hand their results to it through its fields. Cells and blocks
 * share one row-major numbering and the same CellPosition, so the two layers line up. The board
 * stays inactive until everything is in place.
 */
#include "gameplay/board/BoardScreen.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBlockSelectedIndicator.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameFog.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/board/ItemStatusBarLook.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
// No gap follows the last cell, hence one gap less: 7 columns give 7 * 90 - 4 = 626 and 9 rows
// give 806.
constexpr float GridWidth = GameBoard::MaxCol * BoardLook::CellPitch - BoardLook::CellGap;
constexpr float GridHeight = GameBoard::MaxRow * BoardLook::CellPitch - BoardLook::CellGap;
constexpr Vec2 PanelSize{GridWidth + 2 * BoardLook::Padding, GridHeight + 2 * BoardLook::Padding};
// The item status bar sits under the bag strip's band.
constexpr Vec2 ItemStatusBarPosition{0, -PanelSize.y / 2 - BoardLook::StripBand - 92};

// Added back to front. The rim is 6 units smaller than the panel, so it sits 3 inside each edge,
// and its radius shrinks by the same 3 to keep the corners parallel.
void BuildPanel(GameObject& board, const ZRKit::UI::Theme& theme) {
    engine::Image& shadow = engine::ui::Panel(board, "Shadow", PanelSize, theme.shadow.offset,
                                              theme.palette.shadow, theme.radius.large);
    shadow.shape.softness = theme.shadow.blur;
    shadow.raycastTarget = false;
    engine::Image& panel =
        engine::ui::Panel(board, "Panel", PanelSize, {}, theme.palette.panel, theme.radius.large);
    panel.raycastTarget = false;
    engine::Image& rim = engine::ui::Panel(board, "Rim", {PanelSize.x - 6, PanelSize.y - 6}, {},
                                           theme.palette.panelBorder, theme.radius.large - 3);
    rim.shape.thickness = 3;
    rim.raycastTarget = false;
}

// The checkered cells drawn under the blocks; they never move.
void BuildCells(GameObject& board, GameBoard& logic, const ZRKit::UI::Theme& theme) {
    GameObject& cells = engine::ui::Element(board, "Cells", {GridWidth, GridHeight});
    for (int row = 0; row < GameBoard::MaxRow; ++row)
        for (int col = 0; col < GameBoard::MaxCol; ++col) {
            engine::Vec3 at = BoardLook::CellPosition(col, row);
            // Side neighbours differ in the parity of row + col: (0, 0) is plain, (0, 1) and (1,
            // 0) are alternate.
            bool alt = (row + col) % 2 == 1;
            engine::Image& cell = engine::ui::Panel(
                cells, "Cell" + std::to_string(row * GameBoard::MaxCol + col),
                {BoardLook::CellSize, BoardLook::CellSize}, {at.x, at.y},
                alt ? theme.palette.cellAlt : theme.palette.cell, theme.radius.medium);
            cell.raycastTarget = false;
            // The append order is the index: col 3, row 2 becomes entry 2 * 7 + 3 = 17, so the
            // loops must stay row by row.
            logic._cells.emplace_back(&cell.gameObject());
        }
}

// The frame is 86 + 8 = 94 units, 4 beyond the cell on each side, and the corner radius grows by
// the same 4. It starts hidden.
GameBlockSelectedIndicator& BuildIndicator(GameObject& board, const ZRKit::UI::Theme& theme) {
    GameObject& o =
        engine::ui::Element(board, "Indicator", {BoardLook::CellSize + 8, BoardLook::CellSize + 8});
    o.SetActive(false);
    auto& glow = o.AddComponent<engine::Image>();
    glow.RoundedRect(theme.radius.medium + 4);
    glow.color = {theme.palette.accentLight.r, theme.palette.accentLight.g,
                  theme.palette.accentLight.b, 0.45f};
    glow.raycastTarget = false;
    engine::Image& ring = engine::ui::Panel(o, "Ring", o.rect.size, {}, theme.palette.accent,
                                            theme.radius.medium + 4);
    ring.shape.thickness = 5;
    ring.raycastTarget = false;
    o.AddComponent<engine::SkeletonAnimation>();
    return o.AddComponent<GameBlockSelectedIndicator>();
}

GameObject& BuildMergeFx(GameObject& grid, GameBoard& logic, const ZRKit::UI::Theme& theme) {
    GameObject& o =
        engine::ui::Element(grid, "MergeFx", {BoardLook::CellSize + 10, BoardLook::CellSize + 10});
    o.SetActive(false);
    auto& glow = o.AddComponent<engine::Image>();
    glow.RoundedRect(theme.radius.medium + 5);
    glow.color = {theme.palette.good.r, theme.palette.good.g, theme.palette.good.b, 0.35f};
    glow.shape.softness = 6;
    glow.raycastTarget = false;
    engine::Image& ring =
        engine::ui::Panel(o, "Ring", o.rect.size, {}, theme.palette.good, theme.radius.medium + 5);
    ring.shape.thickness = 5;
    ring.raycastTarget = false;
    auto& sg = o.AddComponent<engine::SkeletonAnimation>();
    sg.startingAnimation = "CanMerge";
    sg.startingLoop = true;
    // Only the skeleton is stored here; the caller stores the returned object in _mergetFx.
    logic._mergeSG = &sg;
    return o;
}

// A null `start`, or one without an item, still yields a working empty block.
void BuildBlock(GameObject& grid, int col, int row, const StartCell* start,
                const GameGeneralConfig* general) {
    engine::Vec3 at = BoardLook::CellPosition(col, row);
    // Sized by the pitch, not the cell, so neighbouring blocks touch and leave no dead strip in
    // the 4-unit gaps.
    GameObject& o =
        engine::ui::Element(grid, "Block" + std::to_string(row * GameBoard::MaxCol + col),
                            {BoardLook::CellPitch, BoardLook::CellPitch}, {at.x, at.y});
    o.SetActive(false);
    // Invisible: the cell under it is drawn by the checkered background.
    auto& hit = o.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();
    if (start && start->item) ItemFactory::CloneItem(*start->item, start->level, o);
    // The fog is cloned after the item, which makes it the later sibling. Without a "GameFog"
    // prefab the cell simply starts unfogged.
    if (start && start->fog && general && general->GetItemPrefab("GameFog")) {
        GameFog& fog = ItemFactory::CloneFog(o);
        fog._unlockAll = start->fog->isUnlockAll;
        // Any status other than the half fog one falls back to full fog.
        fog.Play(start->fog->fogStatus == GameFog::AnimSetHalfFog ? GameFog::AnimSetHalfFog
                                                                  : GameFog::AnimSetFullFog);
    }
    // Added last, once the item and fog are already children of the block.
    o.AddComponent<GameBoardBlock>();
    o.SetActive(true);
}

}  // namespace

GameBoard& BuildBoardScreen(engine::GameObject& uiRoot) {
    auto* context = GameContext::Instance();
    // Must come before the catalogue is dereferenced on the next line.
    context->EnsureLoaded();
    const GameCatalogue& catalogue = *context->catalogue;
    const auto& theme = ZRKit::UI::Theme::Get();

    GameObject& board = engine::ui::Element(uiRoot, "Board", PanelSize, BoardLook::BoardCentre);
    // Held inactive so that the board first becomes active with its cells, indicator, blocks and
    // merge effect already set.
    board.SetActive(false);
    BuildPanel(board, theme);
    auto& logic = board.AddComponent<GameBoard>();
    BuildCells(board, logic, theme);
    logic._indicator = &BuildIndicator(board, theme);
    GameObject& grid = engine::ui::Element(board, "Grid", {GridWidth, GridHeight});
    const auto& layout = catalogue.startBoard;
    for (int row = 0; row < GameBoard::MaxRow; ++row)
        for (int col = 0; col < GameBoard::MaxCol; ++col) {
            auto k = static_cast<std::size_t>(row * GameBoard::MaxCol + col);
            // A layout shorter than the grid leaves the remaining blocks empty; entries beyond the
            // grid are ignored.
            const StartCell* start = k < layout.cells.size() ? &layout.cells[k] : nullptr;
            BuildBlock(grid, col, row, start, &catalogue.generalConfig);
        }
    logic._mergetFx = &BuildMergeFx(grid, logic, theme);
    BuildItemStatusBar(board, ItemStatusBarPosition);
    board.SetActive(true);
    return logic;
}

}  // namespace Game::Logics::Gameplay
