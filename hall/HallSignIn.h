// The daily sign-in popup: seven day cells of the cycle, the claim button and the ad button
// that claims twice. Once per calendar day the next day of the cycle can be claimed; a missed
// day waits, and after the seventh claim the cycle starts again on the following day. A claim
// pays every reward of the day through the reward dispatcher and writes the save file at once.
//
//   signIn.Show();  // refreshes the cells and scales the popup in
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "global/CommonAdButton.h"
#include "kit/ui/UIPopup.h"

namespace Game::Logics::Hall {

class HallSignIn : public ZRKit::UI::UIPopup {
  public:
    // Looks of the day cells.
    static constexpr const char* ClaimableNumColor = "#b5830b";
    static constexpr const char* ClaimableOutlineColor = "#947703";
    static constexpr const char* NormalNumColor = "#5b5cb0";
    static constexpr const char* NormalOutlineColor = "#7d46c2";
    static constexpr const char* CellSprite = "common_popup_qiandao_1";
    static constexpr const char* ClaimableCellSprite = "common_popup_qiandao_2";
    static constexpr const char* LastCellSprite = "common_popup_qiandao_3";
    static constexpr const char* LastClaimableCellSprite = "common_popup_qiandao_4";

    engine::Ref<engine::GameObject> _dayUiPanel;  // one child per day of the cycle, in order
    engine::Ref<Global::CommonAdButton> _adButton;
    engine::Ref<engine::Button> _btnAd;
    engine::Ref<engine::Button> _btnSignIn;

    // Refreshes the cells, then scales the popup in and activates it.
    void Show() { Open(); }
    // The claim buttons: once, or twice for a watched ad.
    void OnSignIn() { GetSignInReward(1); }
    void OnDoubleSignIn() { GetSignInReward(2); }
    void OnClose() { Close(); }
    // Every cell's picture, amount and state, and the buttons' state.
    void InitDays();

    void Refresh() override { InitDays(); }
    void Awake() override;
    void OnDestroy() override;

  private:
    void GetSignInReward(int count);
    void InitDay(engine::GameObject& cell, int index, int count, int day, bool used);
};

}  // namespace Game::Logics::Hall
