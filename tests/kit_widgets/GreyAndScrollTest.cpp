// The grey material draws a coloured button in grey; a bare image greys without touching any
// button; a list scrolls when the drag starts on a cell that handles the finger itself, and
// jumps to its ends.
#include <gtest/gtest.h>

#include "engine/input/PointerHandlers.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "kit/ext/ImageExt.h"
#include "kit/ext/UIButtonEx.h"
#include "kit/ext/UIScrollRectEx.h"
#include "kit/widgets/ZRScrollRectDragable.h"

namespace ZRKit {
namespace {

TEST(GreyMaterial, AGreyedButtonDrawsGreyAndItsColourComesBack) {
    engine::testkit::Driver d;
    auto& canvas = engine::ui::AddCanvas("Canvas");
    auto& button = engine::ui::TextButton(canvas.gameObject(), "Buy", "购买", {300, 120}, {},
                                          {0.9f, 0.2f, 0.2f, 1});
    d.Step();
    auto pixel = [&] { return d.Capture().At(230, 640); };  // on the button, left of the label
    auto red = pixel();
    EXPECT_GT(red.r, red.g + 100);

    Ext::UIButtonEx::SetGrayMaterial(button);
    auto grey = pixel();
    EXPECT_FALSE(button.interactable);
    // Grey (the disabled tint lets a little of the warm background through), not black.
    EXPECT_NEAR(grey.r, grey.g, 12);
    EXPECT_NEAR(grey.g, grey.b, 12);
    EXPECT_GT(grey.r, 30);

    Ext::UIButtonEx::SetDefaultMaterial(button);
    EXPECT_TRUE(button.interactable);
    auto back = pixel();
    EXPECT_GT(back.r, back.g + 100);

    auto& image = engine::ui::Panel(canvas.gameObject(), "Badge", {50, 50}, {}, {0, 0, 1, 1});
    Ext::ImageExt::SetGrayMaterial(image);
    EXPECT_TRUE(image.greyed());
    Ext::ImageExt::SetDefaultMaterial(image);
    EXPECT_FALSE(image.greyed());
}

// A cell that takes the finger itself (a press starts its own drag, like a board item).
class Cell : public engine::Component, public engine::IPointerDownHandler {
  public:
    int presses = 0;
    void OnPointerDown(const engine::PointerEvent&) override { ++presses; }
};

TEST(ZRScrollRectDragable, ADragOnACellMovesTheListAndTheListJumpsToItsEnds) {
    engine::testkit::Driver d;
    auto& canvas = engine::ui::AddCanvas("Canvas");
    auto& view = engine::ui::Element(canvas.gameObject(), "List", {400, 400});
    auto& list = view.AddComponent<engine::ScrollList>();
    list.inertia = false;
    auto& content = engine::ui::Element(view, "Content", {400, 1200});
    content.rect.pivot = {0.5f, 1};
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    list.content = engine::Ref<engine::GameObject>(content);
    auto& cell = engine::ui::Panel(content, "Cell", {400, 1200}, {}, {1, 1, 1, 1});
    auto& taker = cell.gameObject().AddComponent<Cell>();
    auto& forward = cell.gameObject().AddComponent<ZRScrollRectDragable>();
    d.Step();
    ASSERT_EQ(forward.scrollRect(), &list);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1, 1e-3);

    d.Drag(360, 750, 360, 550);  // up by 200 points
    EXPECT_EQ(taker.presses, 1);
    EXPECT_LT(list.verticalNormalizedPosition(), 0.9f);

    Ext::UIScrollRectEx::ScrollToBottom(list);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0, 1e-3);
    Ext::UIScrollRectEx::ScrollToTop(list);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace
}  // namespace ZRKit
