// A live board's frames allocate nothing once warm: the game running (spawners' sparkles
// pulsing, the merge hint bouncing a new pair every 2 seconds, the 5-second save), each frame
// updated and drawn by the software renderer redrawing what changed. The sprite cache takes
// the hinted items' sizes into kept storage and the hint's looks reuse ended track entries.
// Counted with bench/alloc_count.cpp; counting is deterministic, so the test asserts none.
#include <gtest/gtest.h>

#include "bench/alloc_count.h"
#include "board/BoardGame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/TempFolder.h"

namespace {

// Items bouncing in the merge hint (the slow looping spawn bounce).
int Hinting(boardtest::BoardGame& game) {
    int n = 0;
    for (auto& ref : game.board().blocks())
        if (auto* item = ref ? ref->leveledItem() : nullptr)
            if (auto* s = item->gameObject().GetComponent<engine::SkeletonAnimation>())
                if (auto track = s->GetCurrent(0);
                    track && track->name == "ManualSpawn" && track->loop)
                    ++n;
    return n;
}

}  // namespace

TEST(SteadyFrames, ALiveBoardsFramesAllocateNothingOnceWarm) {
    testsupport::TempFolder saves;
    boardtest::BoardGame game(saves.path());
    engine::SoftwareRenderer renderer;
    int redrawn = 0, hints = 0;
    bool wasHinting = false;
    auto frame = [&] {
        game.driver().Step();
        game.driver().engine().Service<engine::Display>().Draw(renderer);
        if (renderer.lastFrameChanged()) ++redrawn;
        const bool hinting = Hinting(game) > 0;
        if (hinting && !wasHinting) ++hints;
        wasHinting = hinting;
    };
    // Warm: every item has bounced in the hint once (a sprite caches the sizes of its bounce
    // the first time; the hint later picks any pair), and the saves and hints have run a
    // few times.
    for (auto& ref : game.board().blocks())
        if (auto* item = ref ? ref->leveledItem() : nullptr) item->ShowMergeTip();
    for (int i = 0; i < 90; ++i)
        frame();
    for (auto& ref : game.board().blocks())
        if (auto* item = ref ? ref->leveledItem() : nullptr) item->StopMergeTip();
    for (int i = 0; i < 12 * 60; ++i)
        frame();
    redrawn = hints = 0;
    const std::uint64_t before = mr_bench::AllocCount();
    // Three hints and a save.
    for (int i = 0; i < 7 * 60; ++i)
        frame();
    EXPECT_EQ(mr_bench::AllocCount() - before, 0u);
    // The closed shop's card clocks turn their minute and their hour: they format no text
    // until the shop shows them.
    for (double minutes : {1.0, 60.0}) {
        game.driver().MoveClock(minutes * 60);
        const std::uint64_t turned = mr_bench::AllocCount();
        for (int i = 0; i < 2 * 60; ++i)
            frame();
        EXPECT_EQ(mr_bench::AllocCount() - turned, 0u) << "after " << minutes << " min";
    }
    // The board was live: frames were redrawn and the hint played.
    EXPECT_GT(redrawn, 60);
    EXPECT_GE(hints, 3);
}
