// One drawn frame of a busy UI screen through the software renderer: 200 elements (rounded
// panels with gradients, circles and rings, colour emoji) and 60 text labels in Chinese,
// prepared (laid out) and drawn offscreen at 720 x 1280, as a screenshot or a window frame
// draws it. A second case moves 40 of the elements with tweens while it draws.
//
// Target: under 2 ms per frame on the development machine, and no allocation per frame once
// every text and emoji is cached.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "engine/Log.h"
#include "engine/render/Display.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuild.h"

namespace {

using namespace engine;

testkit::DriverOptions Quiet() {
    testkit::DriverOptions options;
    options.captureLogs = false;
    return options;
}

constexpr const char* kEmoji[] = {"🌱", "🌿", "🪴", "🌳", "🍎", "🧺", "🐱", "💎", "🪙", "⚡"};
constexpr const char* kWords[] = {"金币", "体力不足", "每日签到", "任务完成",
                                  "商店", "猫咪图鉴", "领取奖励", "等级 12"};

// A screen of 20 cards; each card is a panel with a shadow, a chip, a gradient header, a
// badge ring, an icon circle, a bar, three emoji and three labels: 10 elements and 3 texts a
// card.
GameObject& BuildScreen() {
    Canvas& canvas = ui::AddCanvas("Canvas");
    GameObject& root = canvas.gameObject();
    for (int i = 0; i < 20; ++i) {
        float x = -180.0f + 360.0f * static_cast<float>(i % 2);
        float y = 540.0f - 115.0f * static_cast<float>(i / 2);
        Color cream{1, 0.97f, 0.9f, 1};
        ui::Panel(root, "Shadow", {330, 100}, {x + 4, y - 6}, {0, 0, 0, 0.18f}, 22);
        ui::Panel(root, "Chip", {64, 28}, {x + 120, y + 52}, {0.98f, 0.45f, 0.4f, 1}, 14);
        Image& card = ui::Panel(root, "Card", {330, 100}, {x, y}, cream, 22);
        GameObject& c = card.gameObject();
        ui::Panel(c, "Header", {330, 24}, {0, 38}, Color::White(), 12)
            .VerticalGradient({1, 0.8f, 0.45f, 1}, {0.98f, 0.62f, 0.3f, 1});
        ui::Panel(c, "Icon", {70, 70}, {-120, -6}, {0.55f, 0.8f, 0.95f, 1}).Circle();
        ui::Panel(c, "Ring", {60, 60}, {120, -8}, {0.95f, 0.45f, 0.35f, 1}).Ring(6);
        ui::Panel(c, "Bar", {120, 12}, {10, -36}, {0.4f, 0.75f, 0.45f, 1}, 6);
        for (int e = 0; e < 3; ++e)
            ui::Emoji(c, "Emoji", kEmoji[(i * 3 + e) % 10], 44, {-120.0f + 120.0f * e, -6});
        for (int t = 0; t < 3; ++t) {
            Text& label = ui::Label(c, "Label", kWords[(i + t) % 8], 22, {0.35f, 0.25f, 0.2f, 1},
                                    {110, 30}, {-40.0f + 60.0f * t, 6.0f - 12.0f * t});
            label.raycastTarget = false;
        }
    }
    return root;
}

// Allocations over 100 frames outside the timed loop: "allocs/iter" also counts the ~40 the
// benchmark library makes around every run, which shows when a run has few iterations.
template <class F>
double ProbeAllocs(F&& frame) {
    const auto before = mr_bench::AllocCount();
    for (int i = 0; i < 100; ++i)
        frame();
    return static_cast<double>(mr_bench::AllocCount() - before);
}

void BM_UiFrame(benchmark::State& state) {
    log::SetStderr(false);
    testkit::Driver driver(Quiet());
    BuildScreen();
    driver.Step();
    Display& display = driver.engine().Service<Display>();
    // Every text rasterised and every emoji resampled to its size (sizes settle in frames).
    for (int i = 0; i < 20; ++i)
        display.Capture();
    state.counters["allocs/100frames"] = ProbeAllocs([&] { display.Capture(); });

    const auto before = mr_bench::AllocCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(display.Capture().data());
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_UiFrameMoving(benchmark::State& state) {
    log::SetStderr(false);
    testkit::Driver driver(Quiet());
    GameObject& root = BuildScreen();
    int moved = 0;
    for (auto& child : root.children())
        if (child->name == "Card" && moved++ < 20)
            tween::Scale(*child, 1.06f, 0.4f).Loops(-1, tween::LoopType::Yoyo);
    for (std::size_t i = 0; i < root.childCount() && i < 40; i += 2)
        tween::LocalMove(root.child(i), root.child(i).transform.localPosition + Vec3{0, 8, 0}, 0.5f)
            .Loops(-1, tween::LoopType::Yoyo);
    Display& display = driver.engine().Service<Display>();
    for (int i = 0; i < 120; ++i) {  // two full swings of every tween
        driver.Step();
        display.Capture();
    }

    state.counters["allocs/100frames"] = ProbeAllocs([&] {
        driver.Step();
        display.Capture();
    });

    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        driver.Step();
        benchmark::DoNotOptimize(display.Capture().data());
    }
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_UiFrameMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
