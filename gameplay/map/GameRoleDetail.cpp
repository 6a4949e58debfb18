/*
 * Builds and runs the popup for one cat, where the player pets it, combs it after an ad and
 * collects its gift. Build makes the widgets and wires the taps; Show picks the cat's config and
 * saved record, which the other methods then read, so it must succeed before any of the actions
 * run. Petting and combing send a heart flying through FlyHeart, and its landing adds points in
 * UpdateLikability, which levels up, saves and redraws. The gift has its own path: OnReward checks
 * the limits, pays and marks the record, while a timer keeps its countdown current.
 */
#include "gameplay/map/GameRoleDetail.h"

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/CatFigure.h"
#include "global/CommonAdButton.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/ZRGlobal.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"
#include "kit/util/ZRRandom.h"
#include "kit/widgets/ZRButton.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
namespace tween = engine::tween;
using Database::DB;
using engine::Vec2;

constexpr float Width = 620;
constexpr float Height = 940;
constexpr Vec2 ActionSize{172, 200};
// Shared by Build and UpdateLevelInfo: the fill is sized and shifted from this width, so
// background and fill have to use the same value.
constexpr float BarWidth = 360;

std::string Term(std::string_view key) {
    return engine::Localization::Get().Text(key);
}
std::string Term(std::string_view key, const std::string& value) {
    return engine::Localization::Get().Format(key, {{"0", value}});
}

// Without a tip port the message is dropped silently, and callers carry on as if it had been
// shown.
void Tip(const std::string& text) {
    if (auto* tip = Global::Context::tip().Get()) tip->Show(text);
}

// Energy leaves the switch and shares the final return with values outside the enum, so there is a
// picture for any input.
const char* GiftEmoji(GameRoleAbility ability) {
    switch (ability) {
        case GameRoleAbility::Gold:
            return "🪙";
        case GameRoleAbility::Diamond:
            return "💎";
        case GameRoleAbility::Energy:
            break;
    }
    return "⚡";
}

engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                      float size, engine::Color color, Vec2 box, Vec2 at = {}) {
    engine::Text& t = ui::Label(parent, name, text, size, color, box);
    t.transform().localPosition = {at.x, at.y, 0};
    // Lets a tap on the words reach the card or button beneath them.
    t.raycastTarget = false;
    // With wrapping off, a long line shrinks to fit, down to 60 percent of its size: 30 may go
    // down to 18. The dialogue line turns wrapping back on in Build.
    t.wrap = false;
    t.minFontSize = size * 0.6f;  // a longer translation is drawn smaller, never cut
    return t;
}

// One of the three action cards: an icon, a caption, a small line under it, and a lock
// overlay that marks it used. Returns the card.
engine::GameObject& ActionCard(engine::GameObject& parent, const std::string& name, Vec2 at,
                               const char* icon, const char* captionKey, engine::Color colour,
                               engine::Ref<engine::Text>& line,
                               engine::Ref<engine::GameObject>* lock) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::Image& card =
        ui::Panel(parent, name, ActionSize, at, engine::Color::White(), theme.radius.medium);
    card.VerticalGradient(colour, {colour.r * 0.85f, colour.g * 0.85f, colour.b * 0.85f, 1});
    card.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    // Build fetches this component from the finished card to attach the tap, so each card needs
    // it.
    card.gameObject().AddComponent<engine::Button>();
    ui::Emoji(card.gameObject(), "Icon", icon, 78, {0, 38});
    engine::Text& caption =
        Caption(card.gameObject(), "Caption", "", static_cast<float>(theme.font.button),
                p.textLight, {ActionSize.x - 12, 40}, {0, -28});
    caption.bold = true;
    engine::LocalizedText::Attach(caption, captionKey);
    // Handed back through the reference so that Show or UpdateRewardTime can fill it later.
    line = &Caption(card.gameObject(), "Line", "", static_cast<float>(theme.font.caption),
                    p.textLight, {ActionSize.x - 12, 34}, {0, -68});
    // The gift card passes null here: it shows that it can't be used by turning grey instead.
    if (lock) {
        engine::Image& dim = ui::Panel(card.gameObject(), "Lock", ActionSize, {},
                                       {0.2f, 0.2f, 0.25f, 0.55f}, theme.radius.medium);
        // Taps pass through the overlay, so a used card still answers with its "tomorrow" tip.
        dim.raycastTarget = false;
        ui::Emoji(dim.gameObject(), "Done", "✅", 64, {0, 10});
        dim.gameObject().SetActive(false);
        *lock = &dim.gameObject();
    }
    return card.gameObject();
}

}  // namespace

// Only creates and wires the popup. The cat's texts and numbers stay blank until Show, which also
// opens the window.
GameRoleDetail& GameRoleDetail::Build(engine::GameObject& popupRoot) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "GameRoleDetail", {.size = engine::Vec2{Width, Height}});
    engine::GameObject& panel = *w.panel;
    auto& popup = w.root->AddComponent<GameRoleDetail>();
    popup._window = w;
    popup._textName = w.title.Get();

    // The portrait on a soft stage, with its line above it.
    engine::Image& stage =
        ui::Panel(panel, "Stage", {Width - 60, 300}, {0, 190}, p.panelAlt, theme.radius.large);
    stage.raycastTarget = false;
    engine::GameObject& portrait = BuildCatFigure(stage.gameObject(), "Portrait", {}, 230);
    portrait.transform.localPosition = {0, -25, 0};
    popup._portrait = &portrait;
    popup._skeletonGraphic = &portrait.AddComponent<engine::SkeletonAnimation>();
    engine::Image& bubble = ui::Panel(panel, "Dialogue", {Width - 90, 96}, {0, 362},
                                      engine::Color::White(), theme.radius.medium);
    bubble.raycastTarget = false;
    popup._dialogueUi = &bubble.gameObject();
    popup._textContent =
        &Caption(bubble.gameObject(), "Line", "", static_cast<float>(theme.font.body), p.textDark,
                 {Width - 120, 80});
    // Undoes the single-line setting from Caption, since dialogue may need several lines in its
    // bubble.
    popup._textContent->wrap = true;
    engine::Image& arrow = ui::Emoji(bubble.gameObject(), "Arrow", "🔻", 30, {0, -56});
    popup._imgArrow = &arrow.gameObject();

    // Level, bar and points.
    popup._textLevel = &Caption(panel, "Level", "", static_cast<float>(theme.font.heading),
                                p.accentDark, {Width - 80, 44}, {0, 10});
    popup._textLevel->bold = true;
    engine::Image& heart = ui::Emoji(panel, "Heart", "💗", 58, {-BarWidth * 0.5f - 40, -52});
    popup._imgHeart = &heart.gameObject();
    ui::Panel(panel, "BarBack", {BarWidth, 30}, {10, -52}, p.panelAlt, 15).raycastTarget = false;
    // Starts at full width on the same centre as the background. UpdateLevelInfo narrows it and
    // moves it left, and repeats the centre's 10 in its sum.
    engine::Image& fill = ui::Panel(panel, "BarFill", {BarWidth, 30}, {10, -52}, p.bad, 15);
    fill.raycastTarget = false;
    popup._imgExp = &fill;
    popup._textExp = &Caption(panel, "Exp", "", static_cast<float>(theme.font.caption), p.textDark,
                              {BarWidth, 30}, {10, -52});

    // Pet, comb, gift.
    engine::GameObject& touch =
        ActionCard(panel, "BtnTouch", {-190, -215}, "🤚", "cats.detail.pet", p.good,
                   popup._textTouchUp, &popup._btnTouchLock);
    popup._btnTouch = &touch;
    engine::GameObject& comb = ActionCard(panel, "BtnComb", {0, -215}, "🪮", "cats.detail.comb",
                                          p.diamond, popup._textCombUp, &popup._btnCombLock);
    // The ad badge carries the ad button; the card's tap checks the day's comb first.
    engine::Image& ad =
        ui::Emoji(comb, "Ad", "📺", 40, {ActionSize.x * 0.5f - 24, ActionSize.y * 0.5f - 24});
    popup._btnCombObject = &comb;
    // Put on the badge and not on the card, so that a tap on the card goes through OnAdComb, which
    // calls the ad button only if the cat has not been combed.
    popup._btnComb = &ad.gameObject().AddComponent<Global::CommonAdButton>();
    engine::GameObject& gift = ActionCard(panel, "BtnReward", {190, -215}, "🎁", "cats.detail.gift",
                                          p.warn, popup._textRewardTime, nullptr);
    // Kept as an image because the code switches its material between normal and grey.
    popup._btnReward = gift.GetComponent<engine::Image>();
    popup._textRewardNum =
        &Caption(gift, "Amount", "", static_cast<float>(theme.font.badge), p.textLight, {80, 34},
                 {ActionSize.x * 0.5f - 36, ActionSize.y * 0.5f - 22});
    popup._textRewardNum->bold = true;
    popup._textRewardNum->outline = 2;
    popup._textRewardNum->outlineColor = p.accentDark;

    // The gift table: what the gift pays now and at the next level.
    engine::Image& info =
        ui::Panel(panel, "BtnRewardInfo", {Width - 80, 70}, {0, -380}, p.panelAlt, 35);
    info.gameObject().AddComponent<engine::Button>();
    engine::LocalizedText::AttachAfter(
        Caption(info.gameObject(), "Hint", "", static_cast<float>(theme.font.body), p.textMuted,
                {Width - 120, 50}),
        "ⓘ ", "cats.detail.rewardInfo");
    // Lies exactly over the hint, with the same size and colour, and covers it when scaled up.
    // Show sets its scale to zero, which brings the hint back.
    engine::Image& infoPanel =
        ui::Panel(info.gameObject(), "RewardInfo", {Width - 80, 70}, {}, p.panelAlt, 35);
    // Keeps the covering panel from taking the tap, so the same button opens and closes it.
    infoPanel.raycastTarget = false;
    popup._rewardInfoPanel = &infoPanel.gameObject();
    popup._textCurRewardNum =
        &Caption(infoPanel.gameObject(), "Current", "", static_cast<float>(theme.font.body),
                 p.textDark, {240, 50}, {-130, 0});
    // A holder of its own, so the next level's gift can be hidden as a whole once there is no
    // further level.
    engine::GameObject& next = ui::Element(infoPanel.gameObject(), "Next", {260, 50}, {130, 0});
    popup._nextRewardInfo = &next;
    popup._textNextRewardNum =
        &Caption(next, "Amount", "", static_cast<float>(theme.font.body), p.textDark, {260, 50});

    engine::Ref<GameRoleDetail> self(popup);
    // Wraps a method as a listener that does nothing once the popup is gone, as the buttons hold
    // only a Ref to it.
    auto on = [self](void (GameRoleDetail::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    w.close->onClick.AddListener(on(&GameRoleDetail::OnClose));
    touch.GetComponent<engine::Button>()->onClick.AddListener(on(&GameRoleDetail::OnTouch));
    // The card leads to OnAdComb, not to OnComb, which is reached only through the ad's completion
    // event hooked up in Awake.
    comb.GetComponent<engine::Button>()->onClick.AddListener(on(&GameRoleDetail::OnAdComb));
    gift.GetComponent<engine::Button>()->onClick.AddListener(on(&GameRoleDetail::OnReward));
    info.gameObject().GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (!self) return;
        engine::GameObject* panel = self->_rewardInfoPanel.Get();
        // The panel is never deactivated, so its scale tells whether it is open. In the middle of
        // an animation, a tap above 0.5 closes it and one at or below 0.5 opens it.
        if (panel && panel->transform.localScale.x > 0.5f)
            self->HideRewardInfoPanel();
        else
            self->OnShowRewardInfoPanel();
    });
    return popup;
}

// Null both when no detail object is connected and when that object lacks this component.
GameRoleDetail* GameRoleDetail::Find() {
    engine::GameObject* o = Global::Context::roleDetail().Get();
    return o ? o->GetComponent<GameRoleDetail>() : nullptr;
}

// Relies on the references set in Build. One that is empty at this moment is passed over, and its
// hook is not added later.
void GameRoleDetail::Awake() {
    if (auto* arrow = _imgArrow.Get()) {
        engine::Vec3 at = arrow->transform.localPosition;
        // Moves down by ArrowBob in half a second and back in the next, without end.
        tween::LocalMove(*arrow, {at.x, at.y - ArrowBob, at.z}, 0.5f)
            .Ease(tween::Ease::Linear)
            .Loops(-1, engine::tween::LoopType::Yoyo);
    }
    if (auto* comb = _btnComb.Get())
        comb->onAdCompleted.AddListener([self = engine::Ref<GameRoleDetail>(this)] {
            if (self) self->OnComb();
        });
    if (auto* portrait = _skeletonGraphic.Get())
        portrait->AddCompleteListener([portrait](engine::TrackEntry& entry) {
            // "animation2" is the reaction started without looping in UpdateLikability; when it
            // ends the cat goes back to its looping idle. The name check ignores completions of
            // the idle itself.
            if (entry.name == "animation2") portrait->SetAnimation(0, "animation", true);
        });
}

// Must find a record before anything else changes: on failure the popup keeps its earlier cat and
// is not opened. The config and record are kept as raw pointers, so both have to stay in place
// while the popup uses them.
void GameRoleDetail::Show(const GameRoleConfig& config) {
    GameCharacterInfo* info = DB::characterDbo().FindCharacterInfo(config.id);
    if (!info) return;  // a cat whose room is not open has no record to show
    const GameRoleGeneral& general = *GameContext::Instance()->roleGeneral;
    _roleConfig = &config;
    _characterInfo = info;
    _dialogueConfigs = &config.dialogueConfigs;
    _curDialogueIdx = -1;
    _maxDialogueCount = static_cast<int>(config.dialogueConfigs.size());
    engine::LocalizedText::Attach(*_textName, config.fullName);
    if (auto* portrait = _portrait.Get()) SetCatFigure(*portrait, config.animalDisplay);
    if (auto* anim = _skeletonGraphic.Get()) anim->SetAnimation(0, "animation", true);
    engine::LocalizedText::Attach(*_textTouchUp, "cats.detail.likabilityUp",
                                  {{"0", std::to_string(general.touchLikabilityUp)}});
    engine::LocalizedText::Attach(*_textCombUp, "cats.detail.likabilityUp",
                                  {{"0", std::to_string(general.combLikabilityUp)}});
    if (_maxDialogueCount > 0) {
        // The result is used directly as an index, so the upper end has to be excluded: three
        // lines give 0, 1 or 2. Without lines the index stays at -1.
        _curDialogueIdx = ZRKit::ZRRandom::Default().Range(0, _maxDialogueCount);
        engine::LocalizedText::Attach(
            *_textContent, (*_dialogueConfigs)[static_cast<std::size_t>(_curDialogueIdx)].content);
    }
    // Needs _roleConfig and _characterInfo set above, since it reads both without checking.
    UpdateLevelInfo();
    // Set directly and not by a tween, so a panel left open for the last cat doesn't show.
    if (engine::GameObject* panel = _rewardInfoPanel.Get()) panel->transform.localScale = {0, 0, 1};
    // Showing another cat without closing first would otherwise leave two timers running.
    RemoveTimer(_clock);
    _clock = AddInterval(1, [this] { UpdateRewardTime(); });
    _window.Open();
    // Paired with HallShowUI in OnClose; whoever hides the hall here has to send the other on
    // closing.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::HallHideUI);
}

void GameRoleDetail::OnClose() {
    // Makes a second close harmless: the hall is told once, and only for a window that was open.
    if (!_window.shown) return;
    ZRKit::EventManager::Notify(ZRKit::GameEvent::HallShowUI);
    RemoveTimer(_clock);
    _window.Close();
}

// Redraws everything that depends on the level, the points and the day's flags. Show and
// UpdateLikability call it after changing those, and it writes nothing to the record.
void GameRoleDetail::UpdateLevelInfo() {
    const GameCharacterInfo& c = *_characterInfo;
    const GameRoleConfig& role = *_roleConfig;
    engine::LocalizedText::Attach(*_textLevel, "cats.detail.level",
                                  {{"0", std::to_string(c.level)}});
    float fill = 0;
    if (c.level < role.MaxLevel()) {
        // Despite its name, the entry is looked up by the current level: its likability is what
        // this level needs to rise, and its quantity is the gift paid now. Below MaxLevel an entry
        // is expected to exist.
        const GameRoleLikability* e = role.FindNextLevelConf(c.level);
        _textExp->text = std::to_string(c.likability) + " / " + std::to_string(e->likability);
        // With 30 of 120 points the fill is 0.25; it is capped at 1 when the points exceed the
        // need.
        fill = std::min(1.0f, static_cast<float>(c.likability) / static_cast<float>(e->likability));
        _textRewardNum->text = std::string(GiftEmoji(role.ability)) + std::to_string(e->quantity);
    } else {
        // At the top level there is nothing left to reach, so the points text is blank and the
        // fill stays 0, which hides the bar further down.
        _textExp->text.clear();
        const GameRoleLikability* top = role.FindNextLevelConf(role.MaxLevel());
        _textRewardNum->text =
            top ? std::string(GiftEmoji(role.ability)) + std::to_string(top->quantity) : "";
    }
    if (engine::Image* bar = _imgExp.Get()) {
        bar->gameObject().rect.size.x = BarWidth * fill;
        // The bar is placed by its centre, so narrowing it alone would pull in both ends. At a
        // fill of 0.25 it is 90 wide and centred at -125, which puts its left edge at -170, the
        // same as the background's.
        bar->transform().localPosition.x = 10 - BarWidth * (1 - fill) * 0.5f;
        bar->gameObject().SetActive(fill > 0);
    }
    // Both locks follow the saved flags, so a cat already petted or combed opens with its card
    // marked.
    _btnTouchLock->SetActive(c.isTouch);
    _btnCombLock->SetActive(c.isComb);
    _btnReward->material = RewardAvailable() ? nullptr : ZRKit::ZRGlobal::UIGrayMaterial();
    UpdateRewardTime();
    const GameRoleLikability* cur = role.FindNextLevelConf(c.level);
    engine::LocalizedText::Attach(*_textCurRewardNum, "cats.detail.current", {},
                                  {{"", "  " + std::string(GiftEmoji(role.ability)) +
                                            std::to_string(cur ? cur->quantity : 0)}});
    // Null at the top level, so the lookup never goes past MaxLevel; a missing entry also hides
    // the next gift.
    const GameRoleLikability* next =
        c.level < role.MaxLevel() ? role.FindNextLevelConf(c.level + 1) : nullptr;
    _nextRewardInfo->SetActive(next != nullptr);
    if (next)
        engine::LocalizedText::Attach(
            *_textNextRewardNum, "cats.detail.next", {},
            {{"", "  " + std::string(GiftEmoji(role.ability)) + std::to_string(next->quantity)}});
}

// Seconds until the gift is ready. Zero means no wait, which is also the answer for gifts that
// don't run on an interval and before a cat is chosen.
std::int64_t GameRoleDetail::GetRewardRemainTime() const {
    if (!_roleConfig || !_characterInfo ||
        _roleConfig->productType != GameRoleProductType::Interval)
        return 0;
    // Never more than the gift's interval, whatever the clock did (TimeRule).
    return ZRKit::TimeRule::Left(_characterInfo->productStartTime,
                                 static_cast<std::int64_t>(_roleConfig->productTime) * 60,
                                 ZRKit::Utils::GetTimeStamp());
}

// True when no more gifts can be had today: a daily gift already taken, or the count at the
// config's limit, which applies to every product type. Reads the config and record unchecked, so a
// cat has to be chosen first.
bool GameRoleDetail::DoneForToday() const {
    return (_roleConfig->productType == GameRoleProductType::EveryDay &&
            _characterInfo->isReceivedReward) ||
           _roleConfig->DailyLimitReached(_characterInfo->giftsToday);
}

bool GameRoleDetail::RewardAvailable() const {
    return GetRewardRemainTime() <= 0 && !DoneForToday();
}

// Runs on the timer, after a gift and in each redraw. The day's limit is tested before the
// countdown, so an interval cat that has reached its limit says "tomorrow" even with time left. A
// wait of 5400 seconds is shown with hours, one of 90 with minutes and seconds only.
void GameRoleDetail::UpdateRewardTime() {
    if (!_roleConfig || !_characterInfo) return;
    std::int64_t remain = GetRewardRemainTime();
    engine::Text& time = *_textRewardTime;
    if (DoneForToday())
        engine::LocalizedText::Attach(time, "cats.detail.tomorrow");
    else if (remain <= 0)
        engine::LocalizedText::Attach(time, "cats.detail.canReceive");
    else
        engine::LocalizedText::ShowPlain(
            time, ZRKit::Utils::FormatTime(static_cast<float>(remain),
                                           remain > 3600 ? "hh:mm:ss" : "mm:ss"));
    // Grey is only a look: the card still takes taps, and OnReward tells the player why there is
    // no gift.
    _btnReward->material = RewardAvailable() ? nullptr : ZRKit::ZRGlobal::UIGrayMaterial();
}

void GameRoleDetail::OnReward() {
    GameCharacterInfo& c = *_characterInfo;
    const GameRoleConfig& role = *_roleConfig;
    // Tested again here because the grey card can be tapped. The order matches UpdateRewardTime,
    // so the tip agrees with the line on the card.
    if (DoneForToday()) {
        Tip(Term("cats.detail.tomorrowTip"));
        return;
    }
    if (GetRewardRemainTime() > 0) {
        Tip(Term("cats.detail.notReady"));
        return;
    }
    const GameRoleLikability* step = role.FindNextLevelConf(c.level);
    // The gift is that of the present level, the same entry UpdateLevelInfo shows; without an
    // entry the amount is 0.
    int amount = step ? step->quantity : 0;
    switch (role.ability) {
        case GameRoleAbility::Diamond:
            DB::player().ChangeDiamond(amount, true);
            break;
        case GameRoleAbility::Gold:
            DB::player().ChangeGold(amount, true);
            break;
        case GameRoleAbility::Energy:
            DB::player().ChangeEnergy(amount, true, false, true);
            break;
    }
    // Two stores change here, the player's balance and the cat's record, and each has its own
    // Save.
    DB::player().Save();
    // Only interval gifts need a start time; for the others GetRewardRemainTime returns 0 without
    // looking at it.
    c.productStartTime =
        role.productType == GameRoleProductType::Interval ? ZRKit::Utils::GetTimeStamp() : 0;
    // Set for every type, but DoneForToday heeds it only for daily gifts. The count on the next
    // line is what limits the rest.
    c.isReceivedReward = true;
    ++c.giftsToday;
    DB::characterDbo().Save();
    // Shows the new state at once instead of at the timer's next tick.
    UpdateRewardTime();
    Tip(Term("cats.detail.received"));
}

void GameRoleDetail::OnTouch() {
    if (_characterInfo->isTouch) {
        Tip(Term("cats.detail.tomorrowTip"));
        return;
    }
    // Marked and saved before the heart flies, so a second tap during the flight gets the tip and
    // no second heart. The points and the lock follow when it lands.
    _characterInfo->isTouch = true;
    DB::characterDbo().Save();
    FlyHeart(*_btnTouch, [this] {
        _btnTouchLock->SetActive(true);
        UpdateLikability(GameContext::Instance()->roleGeneral->touchLikabilityUp);
    });
}

void GameRoleDetail::OnAdComb() {
    // Checked before the ad starts, so nobody watches one for a comb that would not count.
    if (_characterInfo->isComb) {
        Tip(Term("cats.detail.tomorrow"));
        return;
    }
    SDK::AnalyticsEvent::CharacterComb();
    // Returns without giving points; they come from OnComb when the ad reports its completion.
    _btnComb->OnShowAd();
}

void GameRoleDetail::OnComb() {
    if (!_characterInfo || _characterInfo->isComb) return;  // one comb a day, even if two ads end
    FlyHeart(*_btnCombObject, [this] {
        // Not saved here, because UpdateLikability saves the same record, flag and points
        // together.
        _characterInfo->isComb = true;
        _btnCombLock->SetActive(true);
        UpdateLikability(GameContext::Instance()->roleGeneral->combLikabilityUp);
    });
}

// Sends a copy of the heart from the tapped card to the heart beside the bar, then runs the given
// action. The effect on the game belongs in that action, so it takes place on arrival.
void GameRoleDetail::FlyHeart(engine::GameObject& from, std::function<void()> landed) {
    engine::GameObject& heartIcon = *_imgHeart;
    engine::GameObject& panel = *_window.panel;
    engine::Image& flying = ui::Emoji(panel, "FlyingHeart", "💗", 58);
    // World positions are used because the card, the panel and the heart icon don't share one
    // local space.
    flying.gameObject().SetWorldPosition(from.WorldPosition());
    engine::Ref<engine::GameObject> heart(&heartIcon);
    engine::Ref<engine::GameObject> copy(&flying.gameObject());
    tween::Move(flying.gameObject(), heartIcon.WorldPosition(), HeartFlightSeconds)
        .Ease(tween::Ease::InQuad)
        .OnComplete([heart, copy, landed = std::move(landed)] {
            if (copy) engine::Destroy(*copy);
            if (heart) {
                // Reset first, so a heart landing while the last pulse still runs doesn't start
                // from an enlarged size. Four yoyo steps go up, down, up and down, ending at 1
                // again after 0.8 seconds.
                heart->transform.localScale = {1, 1, 1};
                tween::Scale(*heart, 1.2f, 0.2f).Loops(4, engine::tween::LoopType::Yoyo);
            }
            // Called even if the copy or the icon is gone, since it carries the points and not
            // just the effect.
            landed();
        });
}

// The order matters: the points go in first, the level is settled next, and only then is the
// record saved and the popup redrawn from it.
void GameRoleDetail::UpdateLikability(int up) {
    _characterInfo->likability += up;
    CheckLevelUp();
    DB::characterDbo().Save();
    Tip(Term("cats.detail.likabilityUpTip", std::to_string(up)));
    if (auto* anim = _skeletonGraphic.Get()) anim->SetAnimation(0, "animation2", false);
    UpdateLevelInfo();
}

// Rises by one level at most per call and carries the rest over: with 100 needed, 95 points plus
// 10 make 105, which leaves 5 at the next level. At the top level it returns early and the points
// simply add up.
void GameRoleDetail::CheckLevelUp() {
    GameCharacterInfo& c = *_characterInfo;
    if (c.level >= _roleConfig->MaxLevel()) return;
    const GameRoleLikability* e = _roleConfig->FindNextLevelConf(c.level);
    if (e && c.likability >= e->likability) {
        c.likability -= e->likability;
        ++c.level;
    }
}

// Opens by scale alone, which is what the tap listener in Build reads to choose between this and
// HideRewardInfoPanel.
void GameRoleDetail::OnShowRewardInfoPanel() {
    if (auto* panel = _rewardInfoPanel.Get()) tween::Scale(*panel, 1.0f, 0.3f);
}

void GameRoleDetail::HideRewardInfoPanel() {
    if (auto* panel = _rewardInfoPanel.Get()) tween::Scale(*panel, 0.0f, 0.3f);
}

}  // namespace Game::Logics::Gameplay
