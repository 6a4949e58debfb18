/*
 * Shows the choice between two rewards and passes the chosen one to the caller's callback. Init
 * opens the panel and stores both lines with the callback; the take button and Esc lead to
 * OnReceived, the second ad to OnMore, and both end in Complete. Complete empties the callback
 * before anything else, so one opening pays at most once. Close only hides the window and pays
 * nothing.
 */
#include "shop/GameShopAdFreeMore.h"

#include "config/GameProp.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {

void GameShopAdFreeMore::Awake() {
    // Esc takes the plain reward: the ad was watched, so closing must not lose it.
    _escapeListener = engine::Engine::Current().Service<engine::Input>().AddEscapeListener(
        [self = engine::Ref<GameShopAdFreeMore>(this)] {
            if (!self || !self->IsOpen()) return false;
            self->OnReceived();
            return true;
        });
}

void GameShopAdFreeMore::OnDestroy() {
    if (auto* input = engine::Engine::Current().FindService<engine::Input>())
        input->RemoveEscapeListener(_escapeListener);
    ZRBehavior::OnDestroy();
}

ZRKit::UI::UIPopupAnim* GameShopAdFreeMore::PopupAnim() {
    engine::GameObject* panel = _panel.Get();
    engine::GameObject* window = panel ? panel->Find("Window") : nullptr;
    return window ? window->GetComponent<ZRKit::UI::UIPopupAnim>() : nullptr;
}

bool GameShopAdFreeMore::IsOpen() const {
    const engine::GameObject* panel = _panel.Get();
    // The panel stays active while the window scales out, so the callback is tested too: once a
    // reward is taken the popup counts as closed, and Esc is no longer used here.
    return panel && panel->activeSelf() && _onCompleted != nullptr;
}

void GameShopAdFreeMore::OnMore() {
    Complete(_moreGoods);
}

void GameShopAdFreeMore::Init(
    const Gameplay::GameShopGoodsConfig& curGoods, const Gameplay::GameShopGoodsConfig& moreGoods,
    std::function<void(const Gameplay::GameShopGoodsConfig&)> onCompleted) {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
    if (auto* anim = PopupAnim()) anim->Show(ZRKit::UI::UIPopupAnim::ShowSeconds);
    // Only the addresses are kept, so both lines must outlive the popup's use.
    _curGoods = &curGoods;
    _moreGoods = &moreGoods;
    _onCompleted = std::move(onCompleted);
    if (curGoods.prop) {
        auto icon = EmojiSprite(curGoods.prop->icon);
        if (auto* i = _imgIcon.Get()) i->sprite = icon;
        if (auto* i = _imgMoreIcon.Get()) i->sprite = icon;
        if (auto* i = _imgShopIcon.Get()) i->sprite = EmojiSprite(curGoods.prop->shopIcon);
    }
    if (auto* t = _textCur.Get()) t->text = "+" + std::to_string(curGoods.propNum);
    if (auto* t = _textMore.Get()) t->text = "+" + std::to_string(moreGoods.propNum);
}

void GameShopAdFreeMore::OnReceived() {
    Complete(_curGoods);
}

void GameShopAdFreeMore::Complete(const Gameplay::GameShopGoodsConfig* goods) {
    auto done = std::move(_onCompleted);
    // A moved-from std::function has no guaranteed state, so it is set to null explicitly; IsOpen
    // relies on that. A second press during the closing animation then finds no callback and pays
    // nothing.
    _onCompleted = nullptr;
    Close();
    if (done && goods) done(*goods);
}

void GameShopAdFreeMore::Close() {
    ZRKit::UI::UIPopupAnim* anim = PopupAnim();
    engine::Ref<engine::GameObject> panel = _panel;
    if (!anim) {
        if (panel) panel->SetActive(false);
        return;
    }
    // The panel is switched off only after the animation, or the window would vanish at once. The
    // callback holds a Ref to the panel and not this, so it does not depend on the popup object
    // still being there.
    anim->Hide(ZRKit::UI::UIPopupAnim::HideSeconds).OnCompleted([panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace Game::Logics::Shop
