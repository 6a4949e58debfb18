// Phase hooks run in their declared order, not in the order they were added, and live as long
// as their handle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using engine::Engine;
using engine::FramePhase;
using engine::PhaseHook;

// Registers callbacks on a local Engine, drives it with direct Frame calls and reads the effect
// from a shared call list or counters. Each handle is kept in a variable, since dropping it would
// remove the callback before the frame meant to run it. Within a phase lower numbers run first,
// and equal ones in the order they were added.
TEST(PhaseHook, HooksRunByOrderThenByAdditionAndPhaseByPhase) {
    Engine engine;
    std::vector<std::string> calls;
    auto note = [&](std::string name) { return [&calls, name](float) { calls.push_back(name); }; };
    PhaseHook late = engine.AddPhaseHook(FramePhase::Animate, 30, note("late"));
    PhaseHook render = engine.AddPhaseHook(FramePhase::Render, 0, note("render"));
    PhaseHook early = engine.AddPhaseHook(FramePhase::Animate, 10, note("early"));
    PhaseHook alsoEarly = engine.AddPhaseHook(FramePhase::Animate, 10, note("alsoEarly"));
    // Order 99 does not put this after the Animate hooks, because the number only sorts within one
    // phase.
    PhaseHook input = engine.AddPhaseHook(FramePhase::Input, 99, note("input"));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"input", "early", "alsoEarly", "late", "render"}));
}

TEST(PhaseHook, TheHandleRemovesItsHookAndAMovedHandleKeepsIt) {
    Engine engine;
    int a = 0, b = 0;
    PhaseHook kept;
    {
        PhaseHook gone = engine.AddPhaseHook(FramePhase::Animate, 0, [&](float) { ++a; });
        PhaseHook moved = engine.AddPhaseHook(FramePhase::Animate, 0, [&](float) { ++b; });
        // The registration moves to the outer handle, so the end of the block removes only the
        // other hook: a stays at 1 while b reaches 2.
        kept = std::move(moved);
        engine.Frame(0.1f);
    }
    engine.Frame(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    kept.Reset();
    engine.Frame(0.1f);
    EXPECT_EQ(b, 2);
}

TEST(PhaseHook, AHookAddedOrRemovedWhileItsPhaseRunsTakesEffectInThatPass) {
    Engine engine;
    std::vector<std::string> calls;
    PhaseHook added, second;
    PhaseHook first = engine.AddPhaseHook(FramePhase::Animate, 0, [&](float) {
        calls.push_back("first");
        second.Reset();  // not called in this pass
        // Without this guard each frame would register the hook again. Order -5 sorts before the
        // running hook, yet the pass still picks it up.
        if (!added)
            added = engine.AddPhaseHook(FramePhase::Animate, -5,
                                        [&](float) { calls.push_back("added"); });
    });
    second = engine.AddPhaseHook(FramePhase::Animate, 1, [&](float) { calls.push_back("second"); });
    engine.Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    calls.clear();
    engine.Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "first"}));
}
