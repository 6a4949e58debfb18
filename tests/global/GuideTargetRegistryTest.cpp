// The registry of the tutorial's targets: a marker joins when its object first becomes active
// (a popup's buttons when the popup first opens), stays known while hidden again, and leaves when
// destroyed; among markers of one key the first to join is found.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/Driver.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetRegistry.h"

namespace {

using Game::Logics::Global::GuideTargetRegistry;
using Game::Logics::Global::MarkGuideTarget;

TEST(GuideTargetRegistry, FindsMarkersFromTheirFirstActivationToTheirDestruction) {
    engine::testkit::Driver d;
    GuideTargetRegistry& registry = GuideTargetRegistry::Current();
    engine::GameObject& popup = d.engine().CreateObject("Popup");
    popup.SetActive(false);
    engine::GameObject& close = d.engine().CreateObject("Close");
    close.SetParent(&popup);
    auto& marker = MarkGuideTarget(close, "Popup_Close");
    EXPECT_EQ(registry.Find("Popup_Close"), nullptr) << "never shown yet";

    popup.SetActive(true);  // the step opens the popup
    EXPECT_EQ(registry.Find("Popup_Close"), &marker);
    popup.SetActive(false);
    EXPECT_EQ(registry.Find("Popup_Close"), &marker) << "hidden again, still a target";

    auto& later = MarkGuideTarget(d.engine().CreateObject("Later"), "Popup_Close");
    EXPECT_EQ(registry.Find("Popup_Close"), &marker) << "the first to join wins";
    d.engine().Destroy(popup);
    d.Step();
    EXPECT_EQ(registry.Find("Popup_Close"), &later);
    EXPECT_EQ(registry.Markers().size(), 1u);
}

}  // namespace
