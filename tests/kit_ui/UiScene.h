// A headless screen for the kit's UI tests: a white "UI Root" canvas and a "Popup Root"
// canvas above it, built as a scene (so components wake after the layout is complete), with
// the UI manager, plus whatever the test adds.
#pragma once

#include <functional>

#include "engine/Scene.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/UIManager.h"

namespace testsupport {

struct UiScene {
    engine::testkit::Driver driver;

    // `setup` runs on the engine before the scene is built (the game's content, for example).
    explicit UiScene(std::function<void(engine::GameObject& popupRoot)> build,
                     std::function<void(engine::Engine&)> setup = {}) {
        if (setup) setup(driver.engine());
        driver.engine().scenes().Register("ui", [build](engine::Scene& scene) {
            auto& uiRoot = engine::ui::AddCanvas("UI Root", 0).gameObject();
            uiRoot.tag = ZRKit::UI::UIManager::TagUIRoot;
            engine::ui::Stretched(uiRoot, "Background")
                .AddComponent<engine::Image>()
                .raycastTarget = false;
            auto& popupRoot = engine::ui::AddCanvas("Popup Root", 100).gameObject();
            popupRoot.tag = ZRKit::UI::UIManager::TagPopupCanvas;
            scene.CreateObject("UIManager").AddComponent<ZRKit::UI::UIManager>();
            if (build) build(popupRoot);
        });
        driver.LoadScene("ui");
    }

    // How many pixels of row `y` (canvas points) have exactly the colour `rgb` (0xRRGGBB).
    int CountRow(int y, std::uint32_t rgb) {
        const engine::Bitmap& frame = driver.Capture();
        int n = 0;
        for (int x = 0; x < frame.width(); ++x) {
            engine::Rgba8 c = engine::pixel::Unpremultiply(frame.row(y)[x]);
            std::uint32_t packed = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
            if (packed == rgb) ++n;
        }
        return n;
    }
};

}  // namespace testsupport
