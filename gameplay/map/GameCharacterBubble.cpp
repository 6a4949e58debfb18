#include "gameplay/map/GameCharacterBubble.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game::Logics::Gameplay {

namespace tween = engine::tween;

void GameCharacterBubble::Awake() {
    gameObject().transform.localScale = {0, 0, 1};
}

void GameCharacterBubble::Show(const std::string& content) {
    if (auto* text = _textContent.Get()) engine::LocalizedText::ShowPlain(*text, content);
    Appear();
}

void GameCharacterBubble::ShowTerm(const std::string& key) {
    if (auto* text = _textContent.Get()) engine::LocalizedText::Attach(*text, key);
    Appear();
}

void GameCharacterBubble::Appear() {
    IsShow = true;
    tween::KillTarget(gameObject());
    tween::Scale(gameObject(), 1.0f, ScaleSeconds).Ease(tween::Ease::InBack);
    RemoveAllTimers();
    Refresh();
}

void GameCharacterBubble::Hide() {
    IsShow = false;
    tween::KillTarget(gameObject());
    tween::Scale(gameObject(), 0.0f, ScaleSeconds).Ease(tween::Ease::Linear);
    Refresh();
}

void GameCharacterBubble::Refresh() {
    const bool seen = _mapShown && (IsShow || gameObject().transform.localScale.x != 0);
    if (seen == enabled()) return;
    SetEnabled(seen);
    // Where it would have gone had it been updated all along.
    if (seen && target.Get()) gameObject().SetWorldPosition(Place());
}

void GameCharacterBubble::SetMapShown(engine::GameObject& root, bool shown) {
    for (const auto& c : root.components())
        if (auto* bubble = dynamic_cast<GameCharacterBubble*>(c.get())) {
            bubble->_mapShown = shown;
            bubble->Refresh();
        }
    for (const auto& child : root.children())
        SetMapShown(*child, shown);
}

engine::Vec3 GameCharacterBubble::FollowPoint() const {
    // In whole canvas units: a cat walking a fraction of a pixel a frame does not make the
    // renderer repaint its bubble every frame.
    engine::Vec3 to = target.Get()->WorldPosition() + _offset;
    // Inside its parent's width (the room), so a cat by the wall keeps its line in view.
    if (const engine::GameObject* parent = gameObject().parent()) {
        float room = parent->RectSize().x * parent->LossyScale().x;
        float own = gameObject().RectSize().x * parent->LossyScale().x;
        float centre = parent->WorldPosition().x;
        if (room > own)
            to.x = std::clamp(to.x, centre - (room - own) * 0.5f, centre + (room - own) * 0.5f);
    }
    to.x = std::round(to.x);
    to.y = std::round(to.y);
    return to;
}

namespace {

// Moves `p` up above every bubble of `placed` it would cover (bubbles of `size`, `gap` apart).
engine::Vec3 StackAbove(engine::Vec3 p, const std::vector<engine::Vec3>& placed, engine::Vec2 size,
                        float gap) {
    // Each move goes up, so every placed bubble is passed at most once.
    for (std::size_t pass = 0; pass <= placed.size(); ++pass) {
        bool moved = false;
        for (const engine::Vec3& q : placed)
            if (std::abs(p.x - q.x) < size.x && std::abs(p.y - q.y) < size.y + gap) {
                p.y = q.y + std::ceil(size.y) + gap;
                moved = true;
            }
        if (!moved) break;
    }
    return p;
}

}  // namespace

engine::Vec3 GameCharacterBubble::Place() const {
    const engine::GameObject* parent = gameObject().parent();
    if (!IsShow || !parent) return FollowPoint();
    // The size the bubble has when fully grown (its own scale tweens, the layout does not).
    const engine::Vec3 scale = parent->LossyScale();
    const engine::Vec2 size{gameObject().RectSize().x * scale.x,
                            gameObject().RectSize().y * scale.y};
    const float gap = std::round(Gap * scale.y);
    if (!_earlierFound) {
        _earlierFound = true;
        for (const auto& child : parent->children()) {
            if (child.get() == &gameObject()) break;
            if (auto* other = child->GetComponent<GameCharacterBubble>())
                _earlier.emplace_back(other);
        }
    }
    // The showing bubbles before this one, each placed the same way, in order.
    std::vector<engine::Vec3>& placed = _placed;
    placed.clear();
    for (const auto& ref : _earlier)
        if (const GameCharacterBubble* other = ref.Get(); other && other->IsShow && other->target)
            placed.push_back(StackAbove(other->FollowPoint(), placed, size, gap));
    return StackAbove(FollowPoint(), placed, size, gap);
}

void GameCharacterBubble::Update() {
    if (target.Get()) gameObject().SetWorldPosition(Place());
    // Shrunk away: nothing to follow until the next line.
    if (!IsShow && gameObject().transform.localScale.x == 0) Refresh();
}

}  // namespace Game::Logics::Gameplay
