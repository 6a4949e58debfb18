/*
 * Lets a cat out of its box once. Start either removes a box whose cat is already out or hooks the
 * end of the opening animation; Open then runs the stars and that animation side by side. The
 * listener brings the cat out when the animation completes, so Start must have run before Open for
 * the cat to appear.
 */
#include "gameplay/map/GameCatBox.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameCharacter.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/ZRRandom.h"

namespace Game::Logics::Gameplay {

void GameCatBox::Start() {
    GameCharacter* cat = _gameCharacter.Get();
    if (cat && cat->IsShow()) {
        engine::Destroy(gameObject());
        return;
    }
    if (auto* anim = _skeletonAnimation.Get())
        _listener = anim->AddCompleteListener(
            [self = engine::Ref<GameCatBox>(this)](engine::TrackEntry& entry) {
                // The listener hears the end of the skeleton's other animations too; only the
                // opening one may release the cat.
                if (!self || entry.name != AnimOpen) return;
                ZRKit::EventManager::Notify(ZRKit::GameEvent::GuideEventChecker,
                                            std::string("Open_CatBox"));
                if (GameCharacter* cat = self->_gameCharacter.Get()) {
                    cat->Show();
                    // Cat and box positions are both local, so the two must share a parent's
                    // space. The cat keeps its own z.
                    engine::Vec3 at = self->gameObject().transform.localPosition;
                    cat->gameObject().transform.localPosition.x = at.x;
                    cat->gameObject().transform.localPosition.y = at.y;
                }
                // The box vanishes at once and goes when its stars are done.
                if (auto* anim = self->_skeletonAnimation.Get()) anim->SetEnabled(false);
                self->gameObject().transform.localScale = {0, 0, 1};
                // PlayStars waits at most 0.2 + 8 * 0.3 = 2.6 seconds in all and began with the
                // animation, so by this delay after its end the last star is out.
                engine::Destroy(self->gameObject(), StarDelay + StarCount * StarMaxGap);
            });
}

void GameCatBox::Open() {
    if (opening) return;  // a second tap while it opens does nothing
    // The flag is not reset here, so a box opens a single time.
    opening = true;
    StartRoutine(PlayStars());
    if (auto* anim = _skeletonAnimation.Get()) anim->SetAnimation(0, AnimOpen, false);
}

engine::Routine GameCatBox::PlayStars() {
    co_await engine::WaitSeconds{StarDelay};
    engine::Vec2 half = gameObject().rect.size * 0.5f;
    auto& random = ZRKit::ZRRandom::Default();
    for (int i = 0; i < StarCount; ++i) {
        engine::Vec2 at{random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
        // The stars go beside the box, so they keep their size when the box vanishes.
        engine::GameObject* parent = gameObject().parent();
        engine::GameObject& star =
            engine::ui::Emoji(parent ? *parent : gameObject(), "Star", starFx, 40,
                              gameObject().transform.localPosition.xy() + at)
                .gameObject();
        // A star is normally the box's sibling and would outlive it, so it carries its own timer.
        engine::Destroy(star, StarLifetime);
        co_await engine::WaitSeconds{random.Range(0.0f, StarMaxGap)};
    }
}

}  // namespace Game::Logics::Gameplay
