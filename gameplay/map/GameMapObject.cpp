#include "gameplay/map/GameMapObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {
namespace {

// Draws the siblings that are map objects in ascending sorting order, keeping the others where
// they are relative to the first of them.
void SortSiblings(engine::GameObject& parent) {
    // Collected first and moved afterwards, because SetSiblingIndex changes the list being walked.
    // The sorted objects end up in one run from the first one's slot: tree (5), sign (no map
    // object), cat (2) becomes cat, tree, sign.
    std::vector<std::pair<int, engine::GameObject*>> sorted;
    int first = -1, index = 0;
    for (const auto& child : parent.children()) {
        if (auto* m = child->GetComponent<GameMapObject>(); m && m->_isCalcOnce) {
            if (first < 0) first = index;
            sorted.emplace_back(m->sortingOrder(), child.get());
        }
        ++index;
    }
    // Stable, so objects of equal order do not swap places from one sort to the next.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i].second->SetSiblingIndex(first + static_cast<int>(i));
}

// Whether `self`, sorted as `order`, still stands between its neighbouring map objects, so a
// sort would keep every sibling where it is (a walking cat re-sorts only when it passes one).
bool InOrder(const engine::GameObject& parent, const engine::GameObject& self, int order) {
    const auto& all = parent.children();
    std::size_t at = 0;
    while (at < all.size() && all[at].get() != &self)
        ++at;
    if (at == all.size()) return false;
    // Counts down without wrapping the unsigned index: at 2 it visits 1 and 0, at 0 nothing.
    for (std::size_t i = at; i-- > 0;)
        if (auto* m = all[i]->GetComponent<GameMapObject>(); m && m->_isCalcOnce) {
            if (m->sortingOrder() > order) return false;
            break;
        }
    for (std::size_t i = at + 1; i < all.size(); ++i)
        if (auto* m = all[i]->GetComponent<GameMapObject>(); m && m->_isCalcOnce) {
            if (m->sortingOrder() < order) return false;
            break;
        }
    return true;
}

}  // namespace

// Here e is half the drawn size. The result is negated so that lower objects are drawn later, over
// those behind. For Center with p.y 2 and e.y 1, 200 - 50 gives -150, or -200 when size is
// ignored.
int GameMapObject::ComputeOrder(engine::Vec2 p, engine::Vec2 e, PosType posType,
                                bool dontCareSize) {
    engine::Vec2 ref = p;
    switch (posType) {
        case PosType::LeftUp:
            ref = {p.x - e.x, p.y + e.y};
            break;
        case PosType::RightUp:
            ref = {p.x + e.x, p.y + e.y};
            break;
        case PosType::LeftBottom:
            ref = {p.x - e.x, p.y - e.y};
            break;
        case PosType::RightBottom:
            ref = {p.x + e.x, p.y - e.y};
            break;
        case PosType::Center:
            break;
    }
    int v = static_cast<int>(ref.y * 100);
    if (!dontCareSize) v -= static_cast<int>(e.y * 100 * 0.5f);
    return -v;
}

void GameMapObject::Awake() {
    if (!_renderer) _renderer = gameObject().GetComponent<engine::Graphic>();
}

void GameMapObject::Start() {
    Calc();
}

void GameMapObject::Update() {
    if (_orderUpdateType == SortingOrderUpdateType::Dynamic || !_isCalcOnce) Calc();
    // A static object sorted once keeps its order: it needs no more updates.
    if (_orderUpdateType == SortingOrderUpdateType::Static && _isCalcOnce) SetEnabled(false);
}

void GameMapObject::Calc() {
    engine::Graphic* r = _renderer.Get();
    if (!r) return;
    const engine::GameObject& drawn = r->gameObject();
    const auto& s = drawn.transform.localScale;
    engine::Vec2 e{drawn.rect.size.x * s.x * 0.5f, drawn.rect.size.y * s.y * 0.5f};
    if (std::sqrt(e.x * e.x + e.y * e.y) == 0) return;
    bool was = _isCalcOnce;
    // Set before sorting, since SortSiblings skips objects without it.
    _isCalcOnce = true;
    const auto& lp = gameObject().transform.localPosition;
    int order = ComputeOrder({lp.x, lp.y}, e, _posType, _dontCareSize);
    if (was && order == _sortingOrder) return;
    _sortingOrder = order;
    engine::GameObject* parent = gameObject().parent();
    // A first calculation always sorts, as the object has not been placed among the others yet.
    if (parent && !(was && InOrder(*parent, gameObject(), order))) SortSiblings(*parent);
}

}  // namespace Game::Logics::Gameplay
