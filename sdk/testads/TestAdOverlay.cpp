/*
 * Builds the test ad's screen in code and runs its show from fade-in to close. Open creates the
 * widgets and keeps references to those that change; Update then advances the clock and Refresh
 * redraws from it. A show ends through Skip before completion or through Close after it, and both
 * go to End, which reports the close and destroys the overlay. Listener events are handed to
 * TestAdNetwork::Deliver, so they run on a worker thread in the order they were sent here.
 */
#include "sdk/testads/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::SDK {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

std::string Term(const char* key) {
    return engine::Localization::Get().Text(key);
}

// A pill-shaped button with a label; `onClick` runs on release.
engine::Button& Pill(GameObject& parent, const std::string& name, const std::string& text,
                     Vec2 size, Vec2 at, Color fill, Color label, float fontSize) {
    // A corner radius of half the height makes the ends round: 32 for a 64-high button.
    engine::Image& face = ui::Panel(parent, name, size, at, fill, size.y * 0.5f);
    engine::Text& t = ui::Label(face.gameObject(), "Label", text, fontSize, label, size);
    t.bold = true;
    // The label takes no taps, so they land on the face that carries the button.
    t.raycastTarget = false;
    return face.gameObject().AddComponent<engine::Button>();
}

}  // namespace

TestAdOverlay& TestAdOverlay::Open(std::shared_ptr<ITestAdShowListener> listener, float seconds,
                                   std::optional<float> skipAfter) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::Canvas& canvas = ui::AddCanvas(ObjectName, SortingOrder);
    GameObject& root = canvas.gameObject();
    auto& overlay = root.AddComponent<TestAdOverlay>();
    overlay._listener = std::move(listener);
    overlay._seconds = seconds;
    // Without a value the ad does not skip itself; the player can still press Skip.
    overlay._skipAfter = skipAfter;
    overlay._group = root.AddComponent<engine::CanvasGroup>();
    overlay._group->SetAlpha(0);
    // The button handlers capture this Ref by value and test it before use, because a plain
    // reference could not tell that the overlay is gone.
    engine::Ref<TestAdOverlay> self(&overlay);

    // The backdrop swallows every tap meant for the game below.
    GameObject& back = ui::Stretched(root, "Backdrop");
    engine::Image& dim = back.AddComponent<engine::Image>();
    dim.color = Color::White();
    dim.VerticalGradient({0.10f, 0.08f, 0.16f, 1}, {0.03f, 0.03f, 0.06f, 1});

    // The sponsor card: the "video" itself.
    const Vec2 cardSize{640, 880};
    const Vec2 cardAt{0, 20};
    engine::Image& shadow = ui::Panel(root, "CardShadow", cardSize, {cardAt.x, cardAt.y - 12},
                                      {0, 0, 0, 0.45f}, theme.radius.large);
    shadow.shape.softness = 30;
    shadow.raycastTarget = false;
    engine::Image& card =
        ui::Panel(root, "Card", cardSize, cardAt, Color::White(), theme.radius.large);
    card.VerticalGradient({1.00f, 0.80f, 0.52f, 1}, {0.94f, 0.45f, 0.52f, 1});
    card.gameObject().AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->Click();
    });
    GameObject& c = card.gameObject();
    engine::Image& glow = ui::Panel(c, "Glow", {420, 420}, {0, 170}, {1, 1, 1, 0.28f}, 210);
    glow.shape.kind = engine::ShapeKind::Circle;
    glow.shape.softness = 40;
    // Decorations on the card take no taps, so a tap on them is left to the card's own button.
    glow.raycastTarget = false;
    ui::Emoji(c, "Product", "🐟", 200, {-40, 190}).raycastTarget = false;
    ui::Emoji(c, "Mascot", "🐱", 150, {120, 120}).raycastTarget = false;
    // Positions are measured from the card's centre: the tag sits at (-220, 396), which puts its
    // left edge at -295, 25 inside the card's edge at -320.
    engine::Image& tagBack =
        ui::Panel(c, "TagBack", {150, 44}, {-cardSize.x / 2 + 100, cardSize.y / 2 - 44},
                  {0, 0, 0, 0.30f}, 22);
    tagBack.raycastTarget = false;
    engine::Text& tag = ui::Label(tagBack.gameObject(), "Tag", Term("ad.test.tag"),
                                  static_cast<float>(theme.font.caption), p.textLight, {150, 44});
    tag.bold = true;
    tag.raycastTarget = false;
    engine::Text& title =
        ui::Label(c, "Title", Term("ad.test.product"), static_cast<float>(theme.font.title) + 6,
                  Color::White(), {cardSize.x - 60, 90}, {0, -60});
    title.bold = true;
    title.outline = 4;
    title.outlineColor = {0.62f, 0.22f, 0.30f, 1};
    title.raycastTarget = false;
    engine::Text& slogan =
        ui::Label(c, "Slogan", Term("ad.test.slogan"), static_cast<float>(theme.font.body) + 2,
                  {1, 1, 1, 0.95f}, {cardSize.x - 80, 80}, {0, -140});
    slogan.raycastTarget = false;
    // This button has its own handler, but it reports the same click as the card does.
    Pill(c, "Cta", Term("ad.test.cta"), {340, 96}, {0, -300}, Color::White(),
         {0.86f, 0.34f, 0.42f, 1}, static_cast<float>(theme.font.button) + 4)
        .onClick.AddListener([self] {
            if (self) self->Click();
        });

    // The top bar: skip on the left, the countdown (then close) on the right.
    const float barY = cardAt.y + cardSize.y / 2 + 70;
    // barY is 20 + 440 + 70 = 530, so a 64-high button reaches down to 498 and stays clear of the
    // card's top edge at 460.
    engine::Button& skip =
        Pill(root, "Skip", Term("ad.test.skip"), {150, 64}, {-250, barY}, {1, 1, 1, 0.16f},
             Color::White(), static_cast<float>(theme.font.body));
    skip.onClick.AddListener([self] {
        if (self) self->Skip();
    });
    overlay._skip = skip.gameObject();
    engine::Image& pill =
        ui::Panel(root, "Countdown", {300, 64}, {170, barY}, {1, 1, 1, 0.16f}, 32);
    pill.raycastTarget = false;
    overlay._countdownPill = pill;
    overlay._countdown = ui::Label(pill.gameObject(), "Label", "",
                                   static_cast<float>(theme.font.body), Color::White(), {300, 64});
    overlay._countdown->raycastTarget = false;
    engine::Button& close = Pill(root, "Close", "✕", {72, 72}, {290, barY}, Color::White(),
                                 p.textDark, static_cast<float>(theme.font.heading));
    close.onClick.AddListener([self] {
        if (self) self->Close();
    });
    overlay._close = close.gameObject();
    close.gameObject().SetActive(false);

    // The progress of the "video" under the card, and who serves it.
    const float bottomY = cardAt.y - cardSize.y / 2 - 50;
    // bottomY is 20 - 440 - 50 = -470. Track and progress bar share size and position, so the
    // growing fill covers the track exactly.
    ui::Panel(root, "Track", {600, 12}, {0, bottomY}, {1, 1, 1, 0.18f}, 6).raycastTarget = false;
    engine::Image& bar = ui::Panel(root, "Progress", {600, 12}, {0, bottomY}, p.accentLight, 6);
    bar.shape.fillMethod = engine::FillMethod::Horizontal;
    bar.SetFillAmount(0);
    bar.raycastTarget = false;
    overlay._progress = bar;
    ui::Label(root, "Network", Term("ad.test.network"), static_cast<float>(theme.font.caption),
              {1, 1, 1, 0.55f}, {600, 40}, {0, bottomY - 44})
        .raycastTarget = false;
    // Sets the countdown text, which was created empty, and the button states before the first
    // Update.
    overlay.Refresh();
    return overlay;
}

void TestAdOverlay::Start() {
    // The event runs later on a worker thread, perhaps after the overlay is destroyed, so it holds
    // its own shared_ptr to the listener and does not touch the overlay. The other events do the
    // same.
    auto listener = _listener;
    TestAdNetwork::Deliver([listener] { listener->OnShown(); });
}

void TestAdOverlay::Update() {
    // After End nothing more may be counted, delivered or redrawn.
    if (_ended) return;
    // Unscaled time keeps the ad running while the game's time scale is zero.
    float dt = engine::Time::unscaledDeltaTime();
    _elapsed += dt;
    if (_group) _group->SetAlpha(std::min(1.0f, _elapsed / FadeSeconds));
    // Tested before completion: if one long frame passes both limits, the skip wins and
    // OnVideoComplete is not sent. Skip has ended the show, hence the return.
    if (_skipAfter && _elapsed >= *_skipAfter && !_completed) {
        Skip();
        return;
    }
    // _completed makes OnVideoComplete go out once. The overlay then stays up until the player
    // closes it.
    if (!_completed && _elapsed >= _seconds) {
        _completed = true;
        auto listener = _listener;
        TestAdNetwork::Deliver([listener] { listener->OnVideoComplete(); });
    }
    Refresh();
}

// Draws the state from _elapsed and _completed alone. With 5 seconds and 1.2 elapsed, 3.8 are
// left: the label rounds up to 4 and the bar is filled to 0.24.
void TestAdOverlay::Refresh() {
    float left = std::max(0.0f, _seconds - _elapsed);
    if (_progress) _progress->SetFillAmount(std::min(1.0f, _elapsed / _seconds));
    if (_countdown) {
        _countdown->text =
            _completed ? engine::Localization::Get().Text("ad.test.rewarded")
                       : engine::Localization::Get().Format(
                             "ad.test.countdown",
                             {{"seconds", std::to_string(static_cast<int>(std::ceil(left)))}});
    }
    // Exactly one of the two buttons is active, matching the conditions that Close and Skip check.
    if (_close) _close->SetActive(_completed);
    if (_skip) _skip->SetActive(!_completed);
    if (_countdownPill) {
        // The Close button covers x 254 to 326. The 300-wide pill at 170 reaches 320 and would
        // overlap it; moved to 90 it ends at 240.
        _countdownPill->gameObject().transform.localPosition.x = _completed ? 90 : 170;
        const engine::Color good = ZRKit::UI::Theme::Get().palette.good;
        _countdownPill->color = _completed ? engine::Color{good.r, good.g, good.b, 0.95f}
                                           : engine::Color{1, 1, 1, 0.16f};
    }
}

// Reports a click without ending the show, so each tap is delivered, also after completion.
void TestAdOverlay::Click() {
    if (_ended) return;
    auto listener = _listener;
    TestAdNetwork::Deliver([listener] { listener->OnClicked(); });
}

void TestAdOverlay::Skip() {
    // Once the video is complete a skip is refused, so a finished show cannot turn into a skipped
    // one.
    if (_ended || _completed) return;
    auto listener = _listener;
    TestAdNetwork::Deliver([listener] { listener->OnSkipped(); });
    // OnSkipped is queued before End queues OnClosed, so the listener hears of the skip first.
    End(true);
}

void TestAdOverlay::Close() {
    // The counterpart of Skip: before completion a close request does nothing.
    if (_ended || !_completed) return;
    End(false);
}

void TestAdOverlay::End(bool skipped) {
    // Set first, because it is what makes Update, Click, Skip and Close return early from now on.
    _ended = true;
    auto listener = _listener;
    bool completed = _completed && !skipped;
    TestAdNetwork::Deliver([listener, completed] { listener->OnClosed(completed); });
    // Clears the network's showing flag; without it every later TestAdNetwork::Show would return
    // false.
    TestAdNetwork::Get().OverlayClosed();
    engine::Destroy(gameObject());
}

}  // namespace Game::Logics::SDK
