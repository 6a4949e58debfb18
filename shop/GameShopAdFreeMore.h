// The choice after a free-ad offer's ad: take the plain reward, or watch one more ad for the
// larger one. Reached as GameShopAdFreeMore::instance(), a port the wiring
// connects (the gameplay context's shopAdFreeMore).
#pragma once

#include <functional>

#include "config/GameShopConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/CommonAdButton.h"
#include "global/Context.h"
#include "kit/ZRBehavior.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Shop {

class GameShopAdFreeMore : public ZRKit::ZRBehavior {
  public:
    // The current engine's popup: the port the wiring connects (empty without one).
    static ZRKit::Port<GameShopAdFreeMore>& instance() {
        return Global::Context::Of<GameShopAdFreeMore>();
    }

    engine::Ref<engine::Text> _textCur;
    engine::Ref<engine::Text> _textMore;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Image> _imgMoreIcon;
    engine::Ref<engine::Image> _imgShopIcon;
    engine::Ref<Global::CommonAdButton> _adButton;
    // The dim and the window ("Window", which scales in and out); shown while open.
    engine::Ref<engine::GameObject> _panel;
    const Gameplay::GameShopGoodsConfig* _curGoods = nullptr;
    const Gameplay::GameShopGoodsConfig* _moreGoods = nullptr;
    std::function<void(const Gameplay::GameShopGoodsConfig&)> _onCompleted;

    // Opens with the plain line `curGoods` and the larger `moreGoods`; `onCompleted` gets the
    // one the player takes.
    void Init(const Gameplay::GameShopGoodsConfig& curGoods,
              const Gameplay::GameShopGoodsConfig& moreGoods,
              std::function<void(const Gameplay::GameShopGoodsConfig&)> onCompleted);
    // The take button: the plain reward.
    void OnReceived();
    // The end of the second ad: the larger reward.
    void OnMore();
    void Close();
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    // Closes and hands `goods` to the waiting action, once.
    void Complete(const Gameplay::GameShopGoodsConfig* goods);
    ZRKit::UI::UIPopupAnim* PopupAnim();
    int _escapeListener = 0;
};

}  // namespace Game::Logics::Shop
