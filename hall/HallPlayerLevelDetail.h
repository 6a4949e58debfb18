// The level popup, opened from the status bar's level badge: the player's level, the experience
// towards the next one (a fill and "collected/needed") and the rewards of the current level's
// entry. When the experience suffices its button raises the level by one and hands out those
// rewards: items go to the item queue at once with a toast, each currency flies to its counter
// and is paid when it lands. Surplus experience carries over. At the table's last level the
// button stays grey: there is no level past the table.
//
//   levelDetail.Show();
#pragma once

#include <functional>
#include <vector>

#include "config/GameExpConfig.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/UIPopup.h"

namespace Game::Logics::Hall {

class HallPlayerLevelDetail : public ZRKit::UI::UIPopup {
  public:
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::Image> _imgExpProgress;   // the fill
    engine::Ref<engine::GameObject> _rewardList;  // parent of the reward cells
    // Builds one reward cell under the list (children "Image_Icon", "Text_Name", "Text_Num").
    std::function<engine::GameObject&(engine::GameObject& list)> _rewardCell;
    engine::Ref<engine::Button> _btnLevelUp;
    engine::Ref<engine::Text> _textExp;
    engine::Ref<engine::Text> _textMaxLevel;  // shown instead of the button's use at the top
    std::vector<engine::Ref<engine::GameObject>> _cells;  // made by the last refresh

    void Show() { Open(); }
    void OnLevelUp();
    void OnClose() { Close(); }
    // The level, the fill, "{0}/{1}", the reward cells and the button's state.
    void UpdateUI();

    void Refresh() override { UpdateUI(); }
    void Awake() override;
    void OnDestroy() override;

  private:
    // The table's entry of the player's level, or null.
    static const Gameplay::ExpConfig* Entry();
    // The player stands on the table's last level: no entry for the next one.
    static bool AtTop();
    void BuildCell(const Gameplay::GameReward& reward, int index);
};

}  // namespace Game::Logics::Hall
