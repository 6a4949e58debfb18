// Layout groups place their active children where the player expects: rows and columns from
// the top-left with spacing and padding, grids filled row by row, hidden children skipped, and
// a group that fits its content grows to it.
#include <gtest/gtest.h>

#include "engine/testing/Driver.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct Screen {
    testkit::Driver d;
    GameObject* root = nullptr;
    Screen() { root = &ui::AddCanvas("Canvas").gameObject(); }
    // The canvas rect (y down) of `o` after the next layout.
    RectF At(GameObject& o) { return d.engine().Service<UiSystem>().CanvasRectOf(o); }
};

TEST(Layout, ARowPlacesChildrenLeftToRightWithSpacingAndPaddingAndSkipsHiddenOnes) {
    Screen s;
    GameObject& row = ui::Element(*s.root, "Row", {600, 100});
    auto& layout = row.AddComponent<HorizontalLayout>();
    layout.spacing = 10;
    layout.padding = {20, 0, 5, 0};
    GameObject& a = ui::Element(row, "A", {100, 50});
    GameObject& hidden = ui::Element(row, "Hidden", {100, 50});
    hidden.SetActive(false);
    GameObject& b = ui::Element(row, "B", {80, 50});
    s.d.Step();
    const RectF r = s.At(row), ra = s.At(a), rb = s.At(b);
    EXPECT_NEAR(ra.x, r.x + 20, 0.5f);
    EXPECT_NEAR(ra.y, r.y + 5, 0.5f);
    EXPECT_NEAR(rb.x, ra.x + 100 + 10, 0.5f);  // the hidden child takes no place
    EXPECT_NEAR(rb.w, 80, 0.5f);
}

// What sizes a child in a row that controls its children's widths, frame after frame as the
// child's components come and change: its LayoutElement, else its Text's words, else its rect.
TEST(Layout, AChildIsSizedByItsLayoutElementElseItsTextElseItsRect) {
    Screen s;
    GameObject& row = ui::Element(*s.root, "Row", {700, 100});
    row.AddComponent<HorizontalLayout>().childControlWidth = true;
    GameObject& plain = ui::Element(row, "Plain", {100, 50});
    GameObject& label = ui::Element(row, "Label", {300, 50});
    Text& text = label.AddComponent<Text>();
    text.text = "喵喵";
    text.wrap = false;
    GameObject& later = ui::Element(row, "Later", {100, 50});
    GameObject& last = ui::Element(row, "Last", {60, 50});
    s.d.Step();
    EXPECT_NEAR(s.At(plain).w, 100, 0.5f);
    EXPECT_NEAR(s.At(label).w, text.PreferredSize().x, 0.5f);
    EXPECT_NEAR(s.At(later).w, 100, 0.5f);

    auto& element = later.AddComponent<LayoutElement>();  // comes after the first layout
    element.preferredWidth = 150;
    s.d.Step();
    EXPECT_NEAR(s.At(later).w, 150, 0.5f);
    EXPECT_NEAR(s.At(last).x, s.At(later).x + 150, 0.5f);

    element.ignoreLayout = true;  // left out: the next child takes its place
    s.d.Step();
    EXPECT_NEAR(s.At(last).x, s.At(label).x + s.At(label).w, 0.5f);
    element.SetEnabled(false);  // a disabled element counts for nothing: back in, as its rect
    s.d.Step();
    EXPECT_NEAR(s.At(last).x, s.At(later).x + s.At(later).w, 0.5f);
}

TEST(Layout, AColumnThatFitsItsContentGrowsToIt) {
    Screen s;
    GameObject& column = ui::Element(*s.root, "Column", {300, 10});
    auto& layout = column.AddComponent<VerticalLayout>();
    layout.spacing = 8;
    layout.fitHeight = true;
    for (int i = 0; i < 3; ++i)
        ui::Element(column, "Item", {300, 60});
    s.d.Step();
    EXPECT_NEAR(s.At(column).h, 3 * 60 + 2 * 8, 0.5f);
    const auto& kids = column.children();
    EXPECT_NEAR(s.At(*kids[2]).y - s.At(*kids[1]).y, 68, 0.5f);
}

TEST(Layout, AGridFillsRowByRowAndSizesItsCells) {
    Screen s;
    GameObject& grid = ui::Element(*s.root, "Grid", {330, 330});
    auto& layout = grid.AddComponent<GridLayout>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.constraint = GridConstraint::FixedColumnCount;
    layout.constraintCount = 3;
    for (int i = 0; i < 5; ++i)
        ui::Element(grid, "Cell", {10, 10});
    s.d.Step();
    const auto& cells = grid.children();
    const RectF g = s.At(grid), c3 = s.At(*cells[3]), c4 = s.At(*cells[4]);
    EXPECT_NEAR(s.At(*cells[0]).x, g.x, 0.5f);
    EXPECT_NEAR(s.At(*cells[2]).x, g.x + 220, 0.5f);
    EXPECT_NEAR(c3.x, g.x, 0.5f);  // the fourth cell starts the second row
    EXPECT_NEAR(c3.y, g.y + 110, 0.5f);
    EXPECT_NEAR(c4.w, 100, 0.5f);  // the grid sets the cells' size
    EXPECT_EQ(layout.Columns(5, 330), 3);
}

TEST(Layout, GroupsAddedOrShownLaterAreLaidOutAndDestroyedOnesAreForgotten) {
    Screen s;
    GameObject& panel = ui::Element(*s.root, "Panel", {600, 400});
    GameObject& deep = ui::Element(ui::Element(panel, "Inner", {600, 400}), "Row", {600, 100});
    GameObject& a = ui::Element(deep, "A", {100, 50});
    GameObject& b = ui::Element(deep, "B", {100, 50});
    s.d.Step();  // laid out once without a group: the children overlap
    EXPECT_NEAR(s.At(a).x, s.At(b).x, 0.5f);

    deep.AddComponent<HorizontalLayout>().spacing = 20;
    s.d.Step();
    EXPECT_NEAR(s.At(b).x - s.At(a).x, 120, 0.5f);

    GameObject& hiddenRow = ui::Element(panel, "HiddenRow", {600, 100});
    hiddenRow.SetActive(false);
    hiddenRow.AddComponent<VerticalLayout>().spacing = 10;
    GameObject& c = ui::Element(hiddenRow, "C", {100, 40});
    GameObject& d = ui::Element(hiddenRow, "D", {100, 40});
    s.d.Step();
    hiddenRow.SetActive(true);
    s.d.Step();
    EXPECT_NEAR(s.At(d).y - s.At(c).y, 50, 0.5f);

    s.d.engine().Destroy(panel);
    s.d.Step(2);  // the destroyed groups no longer take part
    EXPECT_EQ(s.root->childCount(), 0u);
}

}  // namespace
}  // namespace engine
