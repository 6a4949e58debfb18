// A screen changed at random frame after frame (elements moved, scaled, resized, recoloured,
// hidden and shown, reordered, masked, faded, texts rewritten, graphics switched off) is drawn
// by a renderer that redraws only what changed and by one that redraws everything: the two
// pictures are the same, pixel for pixel, every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBuild.h"

namespace engine {
namespace {

// Builds a scene from a seed and then alters it at random, while two software renderers draw the
// same Display after each engine step. The constructor fills lists of elements, images and texts
// plus one group, and Change() picks its targets from them. Layout and changes draw on one
// generator, so a seed replays the same run and a failure can be reproduced from the seed and
// frame in its message. The test applies a batch of changes, steps the driver once, draws with
// both renderers and compares the raw bytes of their frames.
struct RandomScreen {
    testkit::Driver d;
    std::mt19937 rng;
    std::vector<GameObject*> elements;
    std::vector<Image*> images;
    std::vector<Text*> texts;
    GameObject* group = nullptr;

    explicit RandomScreen(unsigned seed) : rng(seed) {
        GameObject& root = ui::AddCanvas("Canvas").gameObject();
        GameObject& masked =
            ui::Panel(root, "Masked", {500, 500}, {0, 200}, {0.9f, 0.9f, 1, 1}, 20).gameObject();
        masked.AddComponent<RectMask>();
        group = &ui::Element(root, "Group", {600, 400}, {0, -350});
        group->AddComponent<CanvasGroup>();
        // The index picks the parent in turn, so the canvas, the masked panel and the faded group
        // get 12 of the 36 elements each.
        GameObject* parents[] = {&root, &masked, group};
        for (int i = 0; i < 36; ++i) {
            GameObject& parent = *parents[i % 3];
            // One element in four is translucent, so its pixels depend on what lies beneath and a
            // change below it must show through.
            Color c{Unit(), Unit(), Unit(), i % 4 == 0 ? 0.6f : 1.0f};
            Image& image =
                ui::Panel(parent, "E" + std::to_string(i), {Span(40, 220), Span(40, 220)},
                          {Span(-300, 300), Span(-300, 300)}, c, Span(0, 30));
            if (i % 5 == 1) image.Circle();
            if (i % 5 == 2) image.Ring(Span(4, 16));
            elements.push_back(&image.gameObject());
            images.push_back(&image);
            // The same remainder chose the canvas as parent, so the 12 labels hang under elements
            // outside the mask and the group.
            if (i % 3 == 0) {
                Text& t = ui::Label(image.gameObject(), "T", "金币 " + std::to_string(i), 24,
                                    Color::White(), {160, 40});
                texts.push_back(&t);
            }
        }
    }

    float Unit() { return std::uniform_real_distribution<float>(0, 1)(rng); }
    float Span(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    // Both ends of the distribution are included, hence n - 1; n must be at least 1, since zero
    // would wrap to the largest size.
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    }

    // One random change.
    void Change() {
        // Both targets are drawn before the switch, whichever case follows, and they may belong to
        // different elements.
        GameObject& e = *elements[Pick(elements.size())];
        Image& image = *images[Pick(images.size())];
        switch (Pick(9)) {
            case 0:
                // Moves add up over the frames, while scale and size below are replaced and so
                // stay within their ranges.
                e.transform.localPosition =
                    e.transform.localPosition + Vec3{Span(-40, 40), Span(-40, 40), 0};
                break;
            case 1:
                e.transform.localScale = {Span(0.5f, 1.5f), Span(0.5f, 1.5f), 1};
                break;
            case 2:
                e.rect.size = {Span(20, 240), Span(20, 240)};
                break;
            case 3:
                image.color = {Unit(), Unit(), Unit(), Span(0.2f, 1)};
                break;
            case 4:
                e.SetActive(!e.activeSelf());
                break;
            case 5:
                // The parent has at least this element as a child, so Pick gets a count above
                // zero.
                e.SetSiblingIndex(static_cast<int>(Pick(e.parent()->childCount())));
                break;
            case 6:
                image.SetEnabled(!image.enabled());
                break;
            case 7:
                group->GetComponent<CanvasGroup>()->SetAlpha(Span(0, 1));
                break;
            case 8:
                if (!texts.empty())
                    texts[Pick(texts.size())]->text = std::to_string(Pick(100000)) + " 体力";
                break;
        }
    }
};

TEST(PartialRedraw, RandomChangesDrawTheSamePixelsAsAWholeRedraw) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomScreen screen(seed);
        SoftwareRenderer partial, whole;
        whole.SetFullRedraw(true);
        Display& display = screen.d.engine().Service<Display>();
        int redrawnFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Most frames change a little, some nothing, some a lot.
            const int changes = frame % 7 == 3 ? 0 : frame % 11 == 5 ? 12 : 1 + frame % 3;
            // Frame 3 makes no change, frame 5 makes 12 and frame 4 makes 1 + 4 % 3 = 2. The zero
            // rule is tested first, so frame 38, which meets both conditions, stays still.
            for (int i = 0; i < changes; ++i)
                screen.Change();
            screen.d.Step();
            display.Draw(partial);
            display.Draw(whole);
            redrawnFrames += partial.lastFrameChanged();
            const Bitmap& a = partial.frame();
            const Bitmap& b = whole.frame();
            // The sizes must agree first, because memcmp reads that many bytes from both frames.
            ASSERT_EQ(a.byteSize(), b.byteSize());
            ASSERT_EQ(std::memcmp(a.data(), b.data(), a.byteSize()), 0) << "frame " << frame;
        }
        // Nine of the 60 frames make no change and others may touch something hidden, so the bound
        // is well below 60; it stops two still pictures from passing.
        EXPECT_GT(redrawnFrames, 30);  // the changes showed
    }
}

}  // namespace
}  // namespace engine
