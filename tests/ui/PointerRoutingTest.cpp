// How the finger reaches UI elements: the topmost raycast target takes it, taps click, drags
// begin past the threshold and do not click, and hidden, see-through or locked elements let
// the finger pass or refuse it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Writes every pointer event it receives as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Borrowed, not owned: it points at the log of the Screen that made the panel. Note
    // dereferences it unchecked, so it has to be set before the first pointer event arrives.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject().name + ":" + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

// One engine, one canvas and one log for each test. The driver is the first member, so it exists
// before the constructor body adds the canvas. Recorders keep the address of `log`, so a Screen
// has to stay where it was built.
struct Screen {
    testkit::Driver d;
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    Screen() { canvas = &ui::AddCanvas("Canvas", 0); }
    // A 200 x 200 panel centred on the canvas point (360 + dx, 640 - dy).
    Image& Panel(GameObject& parent, const char* name, Vec2 at = {}) {
        Image& image = ui::Panel(parent, name, {200, 200}, at, Color::White());
        // The log is attached in the same statement that adds the recorder, before a Step or Tap
        // can deliver an event to it.
        image.gameObject().AddComponent<Recorder>().log = &log;
        return image;
    }
    GameObject& root() { return canvas->gameObject(); }
};

TEST(PointerRouting, TheTopmostTargetTakesTheTapAndClicks) {
    Screen s;
    s.Panel(s.root(), "Below");
    s.Panel(s.root(), "Above");  // later sibling: drawn on top
    s.d.Step();
    s.d.Tap(360, 640);
    // Comparing the whole log also proves that "Below" received nothing and that the up comes
    // before the click.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Above:down", "Above:up", "Above:click"}));

    // Outside both: nothing.
    s.log.clear();
    s.d.Tap(50, 50);
    EXPECT_TRUE(s.log.empty());
}

TEST(PointerRouting, ElementsThatDoNotCatchTheFingerLetItThrough) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one alters
        // only the upper panel.
        void (*change)(Image& above);
    } cases[] = {
        {"not a raycast target", [](Image& a) { a.raycastTarget = false; }},
        {"inactive", [](Image& a) { a.gameObject().SetActive(false); }},
        {"group without raycasts",
         [](Image& a) { a.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }},
    };
    for (const auto& c : cases) {
        // A fresh screen for each case keeps one case's change and log entries out of the next.
        Screen s;
        s.Panel(s.root(), "Below");
        c.change(s.Panel(s.root(), "Above"));
        s.d.Step();
        s.d.Tap(360, 640);
        // Stops the test here when nothing was logged, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(s.log.empty()) << c.what;
        EXPECT_EQ(s.log.front(), "Below:down") << c.what;
    }
}

TEST(PointerRouting, AHigherCanvasIsHitFirstWhateverTheCreationOrder) {
    Screen s;
    // Order 10 against the 0 of the Screen's own canvas.
    Canvas& top = ui::AddCanvas("Top", 10);
    s.Panel(top.gameObject(), "OnTop");
    s.Panel(s.root(), "Under");  // created later, but on the lower canvas
    s.d.Step();
    s.d.Tap(360, 640);
    ASSERT_FALSE(s.log.empty());
    EXPECT_EQ(s.log.front(), "OnTop:down");
}

TEST(PointerRouting, ADragPastTheThresholdBeginsMovesEndsAndDoesNotClick) {
    Screen s;
    s.Panel(s.root(), "Card");
    s.d.Step();
    s.d.Drag(360, 640, 360, 740, 5);
    ASSERT_GE(s.log.size(), 5u);
    EXPECT_EQ(s.log.front(), "Card:down");
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "Card:begin"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "Card:drag"), s.log.end());
    // The end has to be the last entry, so an up logged after it would fail here.
    EXPECT_EQ(s.log.back(), "Card:end");
    EXPECT_EQ(std::find(s.log.begin(), s.log.end(), "Card:click"), s.log.end());
}

TEST(PointerRouting, ButtonsClickOnlyWhileInteractable) {
    Screen s;
    Button& button = ui::TextButton(s.root(), "Ok", "确定", {240, 88}, {}, Color::White());
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    s.d.Step();
    s.d.Tap(360, 640);
    EXPECT_EQ(clicks, 1);
    // A click also leaves the button selected in the event system.
    EXPECT_EQ(s.d.engine().Service<UiSystem>().events().currentSelected(), &button.gameObject());

    button.interactable = false;
    s.d.Tap(360, 640);
    // The count runs through the whole test, so staying at 1 means this tap was refused.
    EXPECT_EQ(clicks, 1);

    // The button's own flag is restored first, so only the group can be what refuses the next tap.
    button.interactable = true;
    button.gameObject().AddComponent<CanvasGroup>().interactable = false;
    s.d.Tap(360, 640);
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollListTest, DraggingMovesTheContentAndReleasedItGlidesThenStopsAtTheEnd) {
    Screen s;
    GameObject& view = ui::Element(s.root(), "List", {400, 400});
    // The image gives the view a raycast target for the finger to land on; the content has none of
    // its own.
    view.AddComponent<Image>().color = {1, 1, 1, 0.2f};
    GameObject& content = ui::Element(view, "Content", {400, 1600});
    // Anchored and pivoted at its top centre, the content has an offset of 0 at the top end, and
    // the offset grows as it scrolls up.
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    content.rect.pivot = {0.5f, 1};
    auto& list = view.AddComponent<ScrollList>();
    list.content = Ref<GameObject>(&content);
    list.movementType = ScrollMovement::Clamped;
    s.d.Step();
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1.0f, 1e-3f);  // top end shown

    // Flick upwards: the content follows the finger, then glides on after the release.
    s.d.Drag(360, 800, 360, 600, 4);
    const float released = content.transform.localPosition.y;
    // The finger travels 200 units; the bound of 150 leaves room for movement spent before the
    // drag begins.
    EXPECT_GT(released, 150.0f);
    s.d.StepSeconds(0.2);
    EXPECT_GT(content.transform.localPosition.y, released);
    s.d.StepSeconds(5);
    EXPECT_NEAR(list.velocity().y, 0.0f, 1.0f);
    EXPECT_GE(list.verticalNormalizedPosition(), 0.0f);
    // Staying below 1 shows that the content did not return to the top after the glide.
    EXPECT_LT(list.verticalNormalizedPosition(), 1.0f);

    list.SetVerticalNormalizedPosition(0);  // bottom end shown
    s.d.Step();
    // The full travel is the content's height less the view's: 1600 - 400 = 1200.
    EXPECT_NEAR(content.transform.localPosition.y, 1200.0f, 1.0f);
}

}  // namespace
}  // namespace engine
