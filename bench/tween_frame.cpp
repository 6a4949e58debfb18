// One frame of the animation phase of a busy screen: 1,000 endless tweens (moves, scales and
// fades) and 200 looping skeletal animations, stepped through the engine's frame.
//
// Target: under 0.3 ms per frame, and no allocation per frame once everything runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "global/GameContent.h"

namespace {

using namespace engine;
namespace tw = engine::tween;

struct Glow : Component {
    float a = 1;
    float alpha() const { return a; }
    void SetAlpha(float v) { a = v; }
};

testkit::DriverOptions Quiet() {
    testkit::DriverOptions options;
    options.captureLogs = false;
    return options;
}

void BM_AnimationPhase(benchmark::State& state) {
    log::SetStderr(false);
    testkit::Driver driver(Quiet());
    Game::Logics::Global::RegisterGameContent(driver.engine());  // the clips played below
    GameObject& root = CreateObject("Root");
    for (int i = 0; i < 500; ++i) {
        GameObject& o = root.AddChild("Tweened");
        auto& glow = o.AddComponent<Glow>();
        float d = 0.3f + static_cast<float>(i % 10) * 0.1f;
        tw::LocalMove(o, {static_cast<float>(i), 40, 0}, d).Loops(-1, tw::LoopType::Yoyo);
        if (i % 2 == 0)
            tw::Scale(o, 1.2f, d).Ease(tw::Ease::OutBack).Loops(-1, tw::LoopType::Yoyo);
        else
            tw::Fade(glow, 0.2f, d).Loops(-1, tw::LoopType::Yoyo);
    }
    for (int i = 0; i < 200; ++i) {
        auto& anim = root.AddChild("Animated").AddComponent<SkeletonAnimation>();
        anim.SetAnimation(0, i % 2 ? "Idle" : "CanMerge", true);
    }
    driver.Step(120);  // warm: every tween started, every vector at its size

    const auto before = mr_bench::AllocCount();
    for (auto _ : state)
        driver.Step();
    mr_bench::ReportAllocs(state, before);
    state.counters["tweens"] = static_cast<double>(tw::Runner().ActiveCount());
}
BENCHMARK(BM_AnimationPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
