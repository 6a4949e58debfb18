/*
 * Keeps a camera as a map position and a zoom, and turns them into the transform of `content`.
 * Dragging, zooming and gliding all go through SetCamera, which clamps the zoom, then the
 * position, then applies both, so the stored camera and the transform stay in step. Taps go the
 * other way, from a canvas point or a hit object to the cat, box, decoration or marker that should
 * answer. A glide is a tween under one shared id, which a new glide or a drag cancels.
 */
#include "gameplay/map/GameMapView.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/SpotDecoration.h"

namespace Game::Logics::Gameplay {

void GameMapView::Awake() {
    _zoom = std::clamp(_defaultZoom, minZoom, maxZoom);
    _position = Clamp(_position, _zoom);
    Apply();
}

// At zoom 2 a 720-point-wide view covers 360 map units, so on a map from -1000 to 1000 x stays
// within -820 and 820. The narrow-map case also keeps std::clamp from getting a lower limit above
// the upper one.
engine::Vec2 GameMapView::Clamp(engine::Vec2 p, float zoom) const {
    // Half the view, in map units; a map narrower than the view stays centred.
    float hx = viewSize.x * 0.5f / zoom, hy = viewSize.y * 0.5f / zoom;
    auto axis = [](float v, float lo, float hi, float half) {
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + half, hi - half);
    };
    return {axis(p.x, mapMin.x, mapMax.x, hx), axis(p.y, mapMin.y, mapMax.y, hy)};
}

void GameMapView::SetCamera(engine::Vec2 position, float zoom) {
    _zoom = std::clamp(zoom, minZoom, maxZoom);
    // Uses the new zoom, because the allowed positions widen as the view covers less of the map.
    _position = Clamp(position, _zoom);
    Apply();
}

void GameMapView::Apply() {
    engine::GameObject* c = content.Get();
    if (!c) return;
    // A map point p lands at (p - position) * zoom from the view's centre. With position 100 and
    // zoom 2 the content sits at -200, and point 100 comes out at 0.
    c->transform.localPosition = {-_position.x * _zoom, -_position.y * _zoom, 0};
    c->transform.localScale = {_zoom, _zoom, 1};
}

// Reverses Apply: the distance from the view's centre is divided by the zoom and added to the
// camera position.
engine::Vec2 GameMapView::MapPointAt(engine::Vec2 canvasPoint) const {
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    engine::Vec2 world = ui.CanvasToWorld(gameObject(), canvasPoint);
    engine::Vec3 origin = gameObject().WorldPosition();
    return {(world.x - origin.x) / _zoom + _position.x, (world.y - origin.y) / _zoom + _position.y};
}

void GameMapView::Pinch(engine::Vec2 around, float factor) {
    engine::Vec2 before = MapPointAt(around);
    float z = std::clamp(_zoom * factor, minZoom, maxZoom);
    // Keep `before` under the finger: position moves by the change of the point's offset.
    engine::Vec2 offset{(before.x - _position.x) * _zoom, (before.y - _position.y) * _zoom};
    // From position 0 and zoom 1, doubling around map point 100 gives an offset of 100 and a new
    // position of 100 - 100 / 2 = 50; the point is then at (100 - 50) * 2 = 100, as before. Near
    // the map's edge the clamp in SetCamera can still shift it.
    SetCamera({before.x - offset.x / z, before.y - offset.y / z}, z);
}

void GameMapView::TrackTarget(engine::Vec3 target, std::function<void()> onCompleted) {
    engine::tween::KillId(IdScrollToTarget);
    engine::GameObject* c = content.Get();
    if (!c) {
        // With nothing to move, the action runs at once, so a caller waiting for it still goes on.
        if (onCompleted) onCompleted();
        return;
    }
    engine::Vec3 origin = c->WorldPosition();
    // Taken once in content units, so a target that moves during the glide isn't followed. Each
    // step reads the current zoom, so zooming meanwhile doesn't spoil the goal.
    engine::Vec2 goal{(target.x - origin.x) / _zoom, (target.y - origin.y) / _zoom};
    engine::Vec2 from = _position;
    engine::Ref<GameMapView> self(this);
    engine::tween::Value(
        0, 1, TrackSeconds,
        [self, from, goal](float t) {
            if (GameMapView* v = self.Get())
                v->SetCamera({from.x + (goal.x - from.x) * t, from.y + (goal.y - from.y) * t},
                             v->_zoom);
        })
        .Ease(engine::tween::Ease::Linear)
        .Id(IdScrollToTarget)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

void GameMapView::OnPointerClick(const engine::PointerEvent& e) {
    // Set by OnBeginDrag: the click that comes after a drag only clears the flag and picks
    // nothing.
    if (_dragged) {
        _dragged = false;
        return;
    }
    if (GameCharacter* cat = CatAt(e.position)) {
        cat->ShowDetail();
        return;
    }
    OnPickupItem(e.hit.Get());
}

GameCharacter* GameMapView::CatAt(engine::Vec2 canvasPoint) const {
    engine::GameObject* c = content.Get();
    if (!c) return nullptr;
    std::vector<GameCharacter*> cats;
    c->GetComponentsInChildren<GameCharacter>(cats);
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    GameCharacter* best = nullptr;
    float bestDistance = 0;
    for (GameCharacter* cat : cats) {
        if (!cat->IsShow() || !cat->gameObject().activeInHierarchy()) continue;
        engine::RectF r = ui.CanvasRectOf(cat->gameObject());
        // A 100 by 200 cat answers within 160 by 260, as 30% is added on each side.
        float mx = r.w * CatTapMargin, my = r.h * CatTapMargin;
        engine::RectF area{r.x - mx, r.y - my, r.w + 2 * mx, r.h + 2 * my};
        if (area.empty() || !area.Contains(canvasPoint)) continue;
        engine::Vec2 d = r.center() - canvasPoint;
        // The squared distance is enough to compare, and on a tie the cat found first stays.
        float distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance) {
            best = cat;
            bestDistance = distance;
        }
    }
    return best;
}

void GameMapView::OnPickupItem(engine::GameObject* hit) {
    if (!hit) return;
    // Cats (tag "Role") take the tap first: their detail; then a cat's closed box opens.
    for (engine::GameObject* o = hit; o; o = o->parent())
        if (o->tag == GameCharacter::Tag) {
            if (auto* cat = o->GetComponent<GameCharacter>()) cat->ShowDetail();
            return;
        }
    // Each search climbs from the hit and stops below the view. Kind goes before depth: a box
    // further up wins over a decoration or marker nearer the hit.
    for (engine::GameObject* o = hit; o && o != &gameObject(); o = o->parent())
        if (auto* box = o->GetComponent<GameCatBox>()) {
            // A box of a room still behind its veil stays shut.
            if (GameCharacter* cat = box->_gameCharacter.Get(); cat && cat->Info()) box->Open();
            return;
        }
    for (engine::GameObject* o = hit; o && o != &gameObject(); o = o->parent())
        if (auto* decorate = o->GetComponent<SpotDecoration>()) {
            decorate->OnTap();
            return;
        }
    for (engine::GameObject* o = hit; o && o != &gameObject(); o = o->parent())
        if (auto* marker = o->GetComponent<GameQuestStatus>()) {
            marker->ShowDetail();
            return;
        }
}

void GameMapView::OnBeginDrag(const engine::PointerEvent&) {
    // A running glide would keep setting the camera against the finger.
    engine::tween::KillId(IdScrollToTarget);
    _dragged = true;
}

// Dividing by the zoom keeps the map under the finger: at zoom 2, a 100-point drag moves the
// camera 50 units.
void GameMapView::OnDrag(const engine::PointerEvent& e) {
    // Canvas points are y down, the map is y up.
    SetCamera({_position.x - e.delta.x / _zoom, _position.y + e.delta.y / _zoom}, _zoom);
}

// Only the sign of the scroll counts. Up and then down multiplies by 1.15 and divides by it again,
// which restores the zoom unless a limit cut one step short.
void GameMapView::OnScroll(const engine::PointerEvent& e) {
    if (e.scrollDelta == 0) return;
    Pinch(e.position, e.scrollDelta > 0 ? WheelStep : 1 / WheelStep);
}

}  // namespace Game::Logics::Gameplay
