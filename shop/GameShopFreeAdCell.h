// A free-ad card: the free gold or diamonds for an ad, with the plain reward and the larger
// one a second ad brings, its ad button and, once claimed, the clock until the offer returns.
// Its one-second clock runs from the moment the shop is built, shown or not.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/CommonAdButton.h"
#include "shop/GameShopCategoryCellBase.h"

namespace Game::Logics::Shop {

class GameShopFreeAdCell : public GameShopCategoryCellBase {
  public:
    static constexpr float TickSeconds = 1.0f;

    engine::Ref<engine::Text> _textCategoryTitle;
    engine::Ref<engine::Image> _imgShopIcon;
    std::array<engine::Ref<engine::GameObject>, 2> _rewards;  // "Image_Icon", "Text_Num"
    engine::Ref<Global::CommonAdButton> _adButton;
    engine::Ref<engine::GameObject> _rewardPanel;
    engine::Ref<engine::Text> _textTimeTip;
    const Gameplay::GameShopCategoryConfig* _config = nullptr;

    Gameplay::GameShopCategory Category() const override;
    void Init(const Gameplay::GameShopCategoryConfig& config) override;
    // The rewards and the ad button while the offer is there; else the clock alone.
    void RefreshGoods();
    void InitRewards();
    // The units left of line `idx` (the record's entry, else its configured stock).
    int GetStock(std::size_t idx) const;
    // The return clock of a taken offer; when it runs out the offer returns.
    void UpdateTime();
    // The ad was watched: the choice between the plain and the larger reward.
    void OnAdCompleted();
    // The player took `chosen` (the plain line or, after a second ad, the larger one).
    void OnReceived(const Gameplay::GameShopGoodsConfig& chosen);

    void Awake() override;
};

}  // namespace Game::Logics::Shop
