/*
 * Pays the daily sign-in reward and paints the day cells from the saved record. The record's day
 * is the zero-based index of the next reward, and isUsed tells whether the current day's claim is
 * spent. GetSignInReward pays, moves both fields on and saves; InitDays then reads them back to
 * set the two buttons and each cell. The popup keeps no copy of this state, so a repaint is enough
 * to bring it up to date.
 */
#include "hall/HallSignIn.h"

#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/SaveScope.h"
#include "database/activity/GameActivityDbo.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameContext.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "hall/RewardIcon.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ext/UIButtonEx.h"
#include "kit/util/StringEx.h"

namespace Game::Logics::Hall {
namespace {

using Database::DB;

// Null when the gameplay context or its sign-in table is absent, so callers test it before use.
// The list still belongs to the configuration.
const std::vector<Gameplay::SignInData>* Days() {
    auto* context = Gameplay::GameContext::Instance();
    if (!context || !context->signInConfig) return nullptr;
    return &context->signInConfig->signInList;
}

template <class T>
T* Child(engine::GameObject& cell, const char* name) {
    engine::GameObject* o = cell.Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject& cell, const char* name, bool shown) {
    if (engine::GameObject* o = cell.Find(name)) o->SetActive(shown);
}

void SetButton(const engine::Ref<engine::Button>& button, bool enabled) {
    engine::Button* b = button.Get();
    if (!b) return;
    if (enabled)
        ZRKit::Ext::UIButtonEx::SetDefaultMaterial(*b);
    else
        ZRKit::Ext::UIButtonEx::SetGrayMaterial(*b);
}

}  // namespace

void HallSignIn::Awake() {
    if (auto* ad = _adButton.Get()) {
        // The listener is held by the ad button and may be called after this popup is gone. The
        // Ref then tests false, where a captured raw pointer would dangle.
        engine::Ref<HallSignIn> self(this);
        ad->onAdCompleted.AddListener([self] {
            if (self) self->OnDoubleSignIn();
        });
    }
    // Repaints on a day change, so a popup left open over midnight does not keep showing the old
    // state.
    ListenEvent(
        ZRKit::GameEvent::SystemDayChanged, [this](const std::any&) { InitDays(); }, 1);
}

void HallSignIn::OnDestroy() {
    UIPopup::OnDestroy();
}

void HallSignIn::GetSignInReward(int count) {
    const auto* days = Days();
    auto& signIn = DB::activityDbo().signIn;
    // A record past the table (a shorter table after an update) pays nothing rather than
    // reading past its end.
    if (!days || signIn.day < 0 || signIn.day >= static_cast<int>(days->size())) return;
    const Gameplay::SignInData& data = (*days)[static_cast<std::size_t>(signIn.day)];
    Database::SaveScope together;  // the rewards and the claimed day in one write
    // The whole reward list is paid count times: a day with three rewards claimed with count 2
    // makes six AddProp calls.
    for (int k = 0; k < count; ++k)
        for (const Gameplay::GameReward& reward : data.rewards)
            DB::bagDbo().AddProp(reward);
    // After the claim of index 6 the day stands at 7, which matches none of seven cells, so all of
    // them read as received.
    signIn.day += 1;
    signIn.isUsed = true;
    DB::activityDbo().Save();

    // The repaint and the tip check come after both fields have changed; any earlier they would
    // still see the day as unclaimed.
    InitDays();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::HallCheckSignInTip);
    if (auto* tip = Global::Context::tip().Get())
        tip->Show(engine::Localization::Get().Text("signin.toast.claimed"));
}

void HallSignIn::InitDays() {
    const auto& signIn = DB::activityDbo().signIn;
    SetButton(_btnAd, !signIn.isUsed);
    SetButton(_btnSignIn, !signIn.isUsed);
    engine::GameObject* panel = _dayUiPanel.Get();
    if (!panel) return;
    // The number of cells comes from the panel's children, not from the table. InitDay leaves a
    // cell without a table entry, or with an empty reward list, as it was.
    const int n = static_cast<int>(panel->children().size());
    for (int i = 0; i < n; ++i)
        InitDay(*panel->children()[static_cast<std::size_t>(i)], i, n, signIn.day, signIn.isUsed);
}

void HallSignIn::InitDay(engine::GameObject& cell, int i, int n, int day, bool used) {
    const auto* days = Days();
    if (!days || i >= static_cast<int>(days->size()) || (*days)[i].rewards.empty()) return;
    // The cell has room for one picture and amount, so it shows the first reward even when the day
    // pays several.
    const Gameplay::GameReward& r = (*days)[static_cast<std::size_t>(i)].rewards.front();

    if (engine::GameObject* icon = cell.Find("Image_Icon")) {
        // Cells are reused at each repaint, so the earlier reward item is cleared before a new one
        // is drawn.
        ClearRewardItem(*icon);
        auto* image = icon->GetComponent<engine::Image>();
        if (r.rewardType == Gameplay::RewardType::Item) {
            ShowRewardItem(*icon, r);
        } else if (image && r.prop) {
            image->SetEnabled(true);
            image->sprite = LookSprite(r.prop->iconBig, 128);
            image->preserveAspect = true;
        }
    }
    auto* num = Child<engine::Text>(cell, "Text_Num");
    if (num) num->text = "x" + std::to_string(r.rewardNum);
    auto* dayText = Child<engine::Text>(cell, "Text_Day");
    auto* bg = Child<engine::Image>(cell, "Image_Bg");
    const bool last = i == n - 1;
    // With day 2 unclaimed, cells 0 and 1 are received, cell 2 is claimable and the rest are to
    // come. Once claimed, day is 3 and used is true, so cell 3 falls to the other branch and
    // waits.
    if (i == day && !used) {
        if (num) num->color = ZRKit::StringEx::ToColor(ClaimableNumColor);
        if (dayText) dayText->outlineColor = ZRKit::StringEx::ToColor(ClaimableOutlineColor);
        if (bg)
            bg->sprite = Global::Context::uiAtlas().GetSprite(last ? LastClaimableCellSprite
                                                                   : ClaimableCellSprite);
        // Both branches set the same four children, so nothing from the cell's former state stays
        // visible.
        SetShown(cell, "Image_Received", false);
        SetShown(cell, "Image_Desc1", false);
        SetShown(cell, "Image_Desc2", true);
        SetShown(cell, "Image_Desc3", false);
    } else {
        if (num) num->color = ZRKit::StringEx::ToColor(NormalNumColor);
        if (dayText) dayText->outlineColor = ZRKit::StringEx::ToColor(NormalOutlineColor);
        const bool received = i < day;
        SetShown(cell, "Image_Received", received);
        if (bg)
            bg->sprite = Global::Context::uiAtlas().GetSprite(last ? LastCellSprite : CellSprite);
        // A received day reads as claimed; a day still to come as one to sign in for.
        SetShown(cell, "Image_Desc1", !received);
        SetShown(cell, "Image_Desc2", false);
        SetShown(cell, "Image_Desc3", received);
    }
}

}  // namespace Game::Logics::Hall
