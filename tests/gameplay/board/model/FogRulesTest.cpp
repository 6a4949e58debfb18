// Which fog a merge opens: ordinary full fog next to a merge under half fog turns half,
// unlock-all fog clears and passes the opening on, places off the grid are ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/board/model/Board.h"

namespace Game::Logics::Gameplay::Model {
namespace {

// A board drawn as rows of characters: '.' clear, 'h' half fog, 'f' full fog, 'A' unlock-all
// full fog.
Board Drawn(const std::vector<std::string>& rows) {
    Board board;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            Cell& cell = board.cells()[r * Cols + c];
            char k = rows[r][c];
            cell.fog = k == 'h' ? Fog::Half : k == 'f' || k == 'A' ? Fog::Full : Fog::Clear;
            cell.unlockAll = k == 'A';
        }
    return board;
}

std::vector<std::string> Drawing(const Board& board, std::size_t rowCount) {
    std::vector<std::string> rows(rowCount, std::string(Cols, '.'));
    for (std::size_t r = 0; r < rowCount; ++r)
        for (std::size_t c = 0; c < Cols; ++c) {
            const Cell& cell = board.cells()[r * Cols + c];
            char k = cell.fog == Fog::Half ? 'h' : cell.fog == Fog::Full ? 'f' : '.';
            if (cell.fog == Fog::Full && cell.unlockAll) k = 'A';
            rows[r][c] = k;
        }
    return rows;
}

TEST(FogRules, AMergeOpensTheFullFogAroundIt) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        Place merge;
        bool wasHalf;
        std::vector<std::string> after;
        std::vector<std::size_t> opened;  // creation indexes, in the order they open
    } cases[] = {
        {"under half fog: full neighbours turn half",
         {".......", "...f...", "..fhf..", "...f..."},
         {3, 2},
         true,
         {".......", "...h...", "..hhh..", "...h..."},
         {16, 18, 10, 24}},
        {"in a clear cell: ordinary fog stays",
         {".......", "...f...", "..f.f..", "...f..."},
         {3, 2},
         false,
         {".......", "...f...", "..f.f..", "...f..."},
         {}},
        {"half-fogged neighbours never change",
         {"...h...", "..hhh..", "...h..."},
         {3, 1},
         true,
         {"...h...", "..hhh..", "...h..."},
         {}},
        {"unlock-all fog clears and opens on in a chain",
         {"..fAAf.", "....f..", "......."},
         {3, 1},
         false,  // (4, 1) stays full until the chain reaches it
         {"..h..h.", "....h..", "......."},
         {3, 2, 4, 5, 11}},
        {"at the corner the places off the grid are ignored",
         {".f.....", "f......"},
         {0, 0},
         true,
         {".h.....", "h......"},
         {1, 7}},
    };
    for (const Case& c : cases) {
        Board board = Drawn(c.before);
        std::vector<std::size_t> opened;
        board.OpenFogAround(c.merge, c.wasHalf, opened);
        EXPECT_EQ(Drawing(board, c.after.size()), c.after) << c.name;
        EXPECT_EQ(opened, c.opened) << c.name;
    }
}

TEST(FogRules, TheLastRowAndColumnOpenWithoutWrappingToTheNextRow) {
    Board board = Drawn({".......", "f......", "f......"});
    board.cells()[StartIndex({6, 8})].fog = Fog::Full;
    board.cells()[StartIndex({5, 8})].fog = Fog::Full;
    std::vector<std::size_t> opened;
    board.OpenFogAround({6, 1}, true, opened);  // (7, 1) is off the grid, not (0, 2) or (0, 1)
    board.OpenFogAround({6, 8}, true, opened);  // (6, 9) and (7, 8) are off the grid
    EXPECT_EQ(board.cells()[StartIndex({0, 2})].fog, Fog::Full);
    EXPECT_EQ(board.cells()[StartIndex({0, 1})].fog, Fog::Full);
    EXPECT_EQ(board.cells()[StartIndex({5, 8})].fog, Fog::Half);
    EXPECT_EQ(opened, (std::vector<std::size_t>{StartIndex({5, 8})}));
}

}  // namespace
}  // namespace Game::Logics::Gameplay::Model
