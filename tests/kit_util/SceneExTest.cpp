// Scene-object shortcuts and layer masks.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"
#include "kit/util/LayerMaskEx.h"
#include "kit/util/SceneEx.h"

using ZRKit::LayerMaskEx;
using ZRKit::SceneEx;

namespace {
// Scene shortcuts are run on small object trees, and layer masks on plain numbers. Marker and
// Other are empty components that differ only in type, which lets a lookup find the right object
// yet miss the component. The destruction test needs the driver to step, because children are only
// marked at first and leave the tree when the frame ends.
struct Marker : engine::Component {};
struct Other : engine::Component {};
}  // namespace

TEST(SceneEx, DestroyAllChildrenRemovesThemAtTheEndOfTheFrame) {
    engine::testkit::Driver driver;
    auto& parent = engine::CreateObject("List");
    engine::Ref<engine::GameObject> first(parent.AddChild("Cell1"));
    // Icon is a grandchild, so it does not add to the count of 2 below.
    parent.AddChild("Cell2").AddChild("Icon");
    SceneEx::DestroyAllChildren(parent);
    EXPECT_EQ(parent.childCount(), 2u);  // deferred
    EXPECT_TRUE(parent.child(0).destroyRequested());
    driver.Step();
    EXPECT_EQ(parent.childCount(), 0u);
    // Held as a Ref because a plain reference to Cell1 would dangle once the step has removed it.
    EXPECT_FALSE(first);
    EXPECT_FALSE(parent.destroyRequested());
    SceneEx::DestroyAllChildren(parent);  // nothing to do
    driver.Step();
}

TEST(SceneEx, FindComponentFollowsAChildPath) {
    engine::testkit::Driver driver;
    auto& root = engine::CreateObject("Popup");
    auto& button = root.AddChild("Panel").AddChild("Close");
    auto& marker = button.AddComponent<Marker>();
    root.AddChild("Title").AddComponent<Other>();

    EXPECT_EQ(SceneEx::FindComponent<Marker>(root, "Panel/Close"), &marker);
    EXPECT_EQ(SceneEx::FindComponent<Other>(root, "Panel/Close"), nullptr);  // no such component
    EXPECT_EQ(SceneEx::FindComponent<Marker>(root, "Panel/Open"), nullptr);  // no such child
    EXPECT_EQ(SceneEx::FindComponent<Marker>(root, "Close"), nullptr);  // children only, not deep
    EXPECT_NE(SceneEx::FindComponent<Other>(root, "Title"), nullptr);
}

TEST(LayerMaskEx, ContainsTestsTheLayerBitModulo32) {
    struct Case {
        std::int32_t mask;
        int layer;
        bool expected;
    };
    // Bit 31 is the sign bit, so the value does not fit a signed literal and is cast from
    // unsigned.
    const std::int32_t top = static_cast<std::int32_t>(0x80000000u);
    // Layers wrap at 32: layer 37 tests bit 37 - 32 = 5, layer 32 tests bit 0 and layer -1 tests
    // bit 31. A mask of -1 has every bit set.
    for (const Case& c : {Case{1 << 5, 5, true}, Case{1 << 5, 4, false}, Case{1 << 5, 37, true},
                          Case{top, 31, true}, Case{top, -1, true}, Case{0, 0, false},
                          Case{-1, 17, true}, Case{1, 32, true}}) {
        SCOPED_TRACE(std::to_string(c.mask) + " layer " + std::to_string(c.layer));
        EXPECT_EQ(LayerMaskEx::Contains(c.mask, c.layer), c.expected);
    }
}
