#include "gameplay/map/GameCharacterBubble.h"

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
    if (engine::GameObject* t = target.Get())
        gameObject().SetWorldPosition(t->WorldPosition() + _offset);
}

}  // namespace Game::Logics::Gameplay
