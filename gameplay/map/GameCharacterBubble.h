// A cat's speech bubble on the screen canvas: it follows a point above the cat (the target's
// world position plus an offset, every frame), grows in when it shows a line and shrinks away
// when hidden. It stays inside its parent's width (the room), and bubbles under one parent do
// not cover each other: a showing bubble that would cover one before it (in sibling order)
// goes up above it.
//
// It works out where it goes only while it can be seen: while it shows a line or shrinks away,
// and while its map is shown (the hall scales the map to nothing behind the board and says so
// with SetMapShown). Otherwise it is disabled and costs no update.
//
//   bubble.target = cat.Find("BubblePos");
//   bubble.Show("喵～");
//   bubble.Hide();
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameCharacterBubble : public ZRKit::ZRBehavior {
  public:
    static constexpr float ScaleSeconds = 0.4f;
    static constexpr float Gap = 8;  // canvas units between two stacked bubbles, unscaled

    engine::Ref<engine::Text> _textContent;
    engine::Vec3 _offset{0, 0, 0};  // canvas units from the target
    engine::Ref<engine::GameObject> target;
    bool IsShow = false;

    // Shows `content`: scales to 1 (ease-in-back) and cancels the bubble's own timers.
    void Show(const std::string& content);
    // Shows the term `key`, which follows a language switch while it is shown.
    void ShowTerm(const std::string& key);
    // Scales to 0 (linear).
    void Hide();

    // The map under `root` is shown or hidden: its bubbles follow their points again or rest.
    static void SetMapShown(engine::GameObject& root, bool shown);

    void Awake() override;
    void Update() override;

    // Where the bubble goes this frame (world space, whole canvas units).
    engine::Vec3 Place() const;

  private:
    void Appear();
    // Enables the bubble when it can be seen, placing it at once, else disables it.
    void Refresh();
    engine::Vec3 FollowPoint() const;

    // The bubbles before this one under its parent, found at the first layout (the map builds
    // every bubble of a room at once).
    mutable std::vector<engine::Ref<GameCharacterBubble>> _earlier;
    mutable bool _earlierFound = false;
    mutable std::vector<engine::Vec3> _placed;  // scratch of Place(), kept to spare allocations
    bool _mapShown = true;
};

}  // namespace Game::Logics::Gameplay
