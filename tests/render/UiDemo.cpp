/*
 * Builds a sample screen on two canvases in one call and returns pointers to the parts that tests
 * look at or press. The main canvas gets its background, status bar, board and toast; the popup
 * goes on a second canvas with a higher sorting number. Small helpers make the repeated pieces, a
 * panel with its shadow and a pill with icon and amount, while layout components place the pills,
 * cells and reward tiles. The button handlers write to or read from the returned UiDemo when
 * clicked, so it has to outlive the buttons.
 */
#include "render/UiDemo.h"

#include <array>
#include <memory>

#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiBuild.h"

namespace engine::ui {
namespace {

constexpr Color kSkyTop{1.00f, 0.93f, 0.80f, 1};
constexpr Color kSkyBottom{0.98f, 0.76f, 0.60f, 1};
constexpr Color kCream{1.00f, 0.97f, 0.91f, 1};
constexpr Color kBrown{0.42f, 0.26f, 0.15f, 1};
constexpr Color kPill{0.36f, 0.22f, 0.13f, 0.80f};
constexpr Color kCell{1.00f, 1.00f, 1.00f, 0.55f};
constexpr Color kOrange{1.00f, 0.55f, 0.22f, 1};
constexpr Color kGreenTop{0.55f, 0.86f, 0.38f, 1};
constexpr Color kGreenBottom{0.27f, 0.64f, 0.20f, 1};

// Makes two siblings, the shadow first and 10 units lower, and returns the panel, so callers hang
// children on the panel and never on its shadow.
Image& Shadowed(GameObject& parent, const char* name, Vec2 size, Vec2 at, Color color,
                float radius) {
    Image& shadow = Panel(parent, std::string(name) + "Shadow", size, {at.x, at.y - 10},
                          {0.25f, 0.12f, 0.05f, 0.30f}, radius);
    shadow.shape.softness = 22;
    // The blurred shadow reaches beyond the panel, and taps there should not land on it.
    shadow.raycastTarget = false;
    return Panel(parent, name, size, at, color, radius);
}

// The radius is half the height, which gives round ends. The icon spans -92 to -40 and the amount
// -41 to 89, both within the pill's -100 to 100. The pill has no position of its own because the
// bar's layout sets it.
void Pill(GameObject& bar, const char* name, const char* emoji, const char* amount) {
    Image& pill = Panel(bar, name, {200, 64}, {}, kPill, 32);
    Emoji(pill.gameObject(), "Icon", emoji, 52, {-66, 0});
    Text& t = Label(pill.gameObject(), "Amount", amount, 30, Color::White(), {130, 64}, {24, 0});
    t.bold = true;
}

}  // namespace

std::unique_ptr<UiDemo> BuildUiDemo() {
    auto demo = std::make_unique<UiDemo>();
    Canvas& canvas = AddCanvas("DemoCanvas", 0);
    GameObject& root = canvas.gameObject();
    demo->canvas = &root;

    Image& sky = Stretched(root, "Background").AddComponent<Image>();
    sky.VerticalGradient(kSkyTop, kSkyBottom);
    sky.raycastTarget = false;

    GameObject& safe = Stretched(root, "Safe");
    safe.AddComponent<SafeArea>();

    // Status bar: three pills in a row along the top.
    GameObject& bar = Element(safe, "StatusBar", {680, 80});
    // Anchor and pivot both sit at the top centre, so the offset below is the gap between the safe
    // area's top and the bar's top edge, whatever the screen height.
    bar.rect.anchorMin = bar.rect.anchorMax = {0.5f, 1};
    bar.rect.pivot = {0.5f, 1};
    bar.transform.localPosition = {0, -24, 0};
    auto& row = bar.AddComponent<HorizontalLayout>();
    // Three pills of 200 and two gaps of 20 take 640 of the bar's 680.
    row.spacing = 20;
    row.childAlignment = TextAnchor::MiddleCenter;
    Pill(bar, "Gold", "🪙", "1,280");
    Pill(bar, "Diamond", "💎", "36");
    Pill(bar, "Energy", "⚡", "100/100");

    // A board of rounded cells, some holding items.
    Image& boardBg = Shadowed(root, "Board", {7 * 92 + 6 * 6 + 32, 5 * 92 + 4 * 6 + 32}, {0, 160},
                              {0.99f, 0.90f, 0.76f, 1}, 30);
    // The board's size above is worked out from these same numbers: 7 * 92 + 6 * 6 + 32 = 712 wide
    // and 516 high for five rows. Change cell, spacing, padding or column count in both places.
    auto& grid = boardBg.gameObject().AddComponent<GridLayout>();
    grid.cellSize = {92, 92};
    grid.spacing = {6, 6};
    grid.padding = {16, 16, 16, 16};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 7;
    // Seven columns by five rows. Keep 35 entries when editing: a shorter list would leave null
    // pointers at the end, and the loop reads the first character of each.
    static constexpr std::array<const char*, 35> kItems{
        "🌱", "🌿", "",  "🪴", "🌳",    "",  "🌱", "",     "🌸", "🌷", "", "🌹",
        "",  "🌻", "🐱", "",     "🧶", "",  "🎁", "🪙", "",  "🌿", "", "🍎",
        "🍐", "",  "💎", "⚡",    "",     "🌱", "🌱", "",     "🏠", "",  "🌳"};
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        Image& cell =
            Panel(boardBg.gameObject(), "Cell" + std::to_string(i), {92, 92}, {}, kCell, 18);
        if (i == 0) demo->firstCell = &cell;
        if (*kItems[i]) Emoji(cell.gameObject(), "Item", kItems[i], 70);
    }

    // A toast near the bottom.
    Image& toast = Panel(root, "Toast", {300, 72}, {0, -430}, {0.15f, 0.12f, 0.10f, 0.82f}, 36);
    toast.raycastTarget = false;
    demo->toast = &toast.gameObject().AddComponent<CanvasGroup>();
    Label(toast.gameObject(), "Message", "金币不足", 32, Color::White(), {300, 72});

    // The popup, on its own canvas above the screen.
    Canvas& popups = AddCanvas("DemoPopups", 10);
    demo->popupCanvas = &popups.gameObject();
    Image& dim = Stretched(popups.gameObject(), "Dim").AddComponent<Image>();
    dim.color = {0.05f, 0.03f, 0.02f, 0.45f};  // catches taps outside the popup
    // The popup's contents all hang from this one object, so hiding it hides them together.
    GameObject& popup = Element(popups.gameObject(), "Popup", {580, 560}, {0, -40});
    demo->popup = &popup;
    Shadowed(popup, "Panel", {580, 560}, {}, kCream, 36);
    // Eight units in from the panel on each side; the thickness makes it a frame that leaves the
    // cream visible.
    Image& border = Panel(popup, "Border", {564, 544}, {}, {0.93f, 0.78f, 0.55f, 1}, 30);
    border.shape.thickness = 4;
    border.raycastTarget = false;

    // Centred at 270 and 84 high, it reaches 312, so it stands 32 above the panel's top edge at
    // 280.
    Image& ribbon = Panel(popup, "Ribbon", {360, 84}, {0, 270}, kOrange, 42);
    ribbon.shape.gradient = {true, {1.0f, 0.66f, 0.30f, 1}, {0.96f, 0.45f, 0.16f, 1}, -90};
    Text& title = Label(ribbon.gameObject(), "Title", "每日签到", 42, Color::White(), {360, 84});
    title.bold = true;
    title.outline = 3;
    title.outlineColor = {0.62f, 0.27f, 0.05f, 1};
    demo->title = &title;

    Text& body =
        Label(popup, "Body", "连续签到 7 天可以获得丰厚奖励！🎁 今天是第 3 天，继续加油哦～", 30,
              kBrown, {480, 120}, {0, 150});
    body.lineSpacing = 1.1f;

    GameObject& rewards = Element(popup, "Rewards", {480, 150}, {0, -10});
    auto& rewardRow = rewards.AddComponent<HorizontalLayout>();
    // Three tiles of 136 with two gaps of 24 take 456 of the 480.
    rewardRow.spacing = 24;
    rewardRow.childAlignment = TextAnchor::MiddleCenter;
    static constexpr std::array<std::pair<const char*, const char*>, 3> kRewards{
        {{"🪙", "×100"}, {"💎", "×5"}, {"⚡", "×20"}}};
    for (auto [emoji, amount] : kRewards) {
        Image& tile = Panel(rewards, "Reward", {136, 150}, {}, {1.0f, 0.92f, 0.78f, 1}, 24);
        Emoji(tile.gameObject(), "Icon", emoji, 76, {0, 18});
        Text& t = Label(tile.gameObject(), "Amount", amount, 28, kBrown, {136, 40}, {0, -50});
        t.bold = true;
    }

    Button& claim = TextButton(popup, "Claim", "领取奖励", {300, 96}, {0, -190}, Color::White());
    auto& claimImage = *claim.gameObject().GetComponent<Image>();
    claimImage.shape.gradient = {true, kGreenTop, kGreenBottom, -90};
    // Relies on TextButton giving the button an Image and a child named "Label" with a Text.
    // Neither lookup is checked, so renaming that child would crash here.
    Text& claimLabel = *claim.gameObject().Find("Label")->GetComponent<Text>();
    claimLabel.outline = 2;
    claimLabel.outlineColor = {0.16f, 0.42f, 0.10f, 1};
    // The handlers keep a plain pointer. Returning the unique_ptr moves the ownership and not the
    // object, so the pointer stays good after this function ends.
    UiDemo* d = demo.get();
    claim.onClick.AddListener([d] { ++d->claims; });
    demo->claim = &claim;

    // Overhangs the panel's top right corner by 8 both ways: 262 + 36 = 298 against 290, and 252 +
    // 36 = 288 against 280.
    Button& close = TextButton(popup, "Close", "✕", {72, 72}, {262, 252}, {0.90f, 0.33f, 0.25f, 1});
    close.onClick.AddListener([d] { d->popup->SetActive(false); });
    demo->close = &close;
    return demo;
}

}  // namespace engine::ui
