#include "gameplay/map/GameCharacterBubble.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game::Logics::Gameplay {

namespace tween = engine::tween;

void GameCharacterBubble::Awake() {
    gameObject().transform.localScale = {0, 0, 1};
}

void GameCharacterBubble::Show(const std::string& content) {
    IsShow = true;
    if (auto* text = _textContent.Get()) text->text = content;
    tween::KillTarget(gameObject());
    tween::Scale(gameObject(), 1.0f, ScaleSeconds).Ease(tween::Ease::InBack);
    RemoveAllTimers();
}

void GameCharacterBubble::Hide() {
    IsShow = false;
    tween::KillTarget(gameObject());
    tween::Scale(gameObject(), 0.0f, ScaleSeconds).Ease(tween::Ease::Linear);
}

void GameCharacterBubble::Update() {
    engine::GameObject* t = target.Get();
    if (!t) return;
    // In whole canvas units: a cat walking a fraction of a pixel a frame does not make the
    // renderer repaint its bubble every frame.
    engine::Vec3 to = t->WorldPosition() + _offset;
    to.x = std::round(to.x);
    to.y = std::round(to.y);
    gameObject().SetWorldPosition(to);
}

}  // namespace Game::Logics::Gameplay
