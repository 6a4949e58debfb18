// The look of the quest detail popup: a cream window with the quest's title on a ribbon, its
// description, up to three item slots (the item, a check mark once met, the count held and an
// info button), the rewards in a row and the main button, with the doubling ad button beside it
// when the quest offers one; a close button at the corner.
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/MapScreen.h"
#include "gameplay/map/QuestPopupLook.h"
#include "global/CommonAdButton.h"
#include "global/CommonBuild.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 WindowSize{600, 800};
constexpr Vec2 SlotSize{150, 190};
constexpr int SlotCount = 3;
constexpr Vec2 ButtonSize{260, 96};

void BuildSlot(GameObject& row, int i, GameQuestDetail& detail) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    // Spreads the slots around the middle of the row: 0, 1 and 2 land at x = -174, 0 and 174. The
    // 1 is the middle index of three slots, so it has to change together with SlotCount. The row
    // takes 498 of the window's 600 units.
    float x = (static_cast<float>(i) - 1) * (SlotSize.x + 24);
    auto& slot = ui::Panel(row, "Slot" + std::to_string(i), SlotSize, {x, 0}, p.panelAlt,
                           theme.radius.medium);
    slot.raycastTarget = false;
    GameObject& s = slot.gameObject();
    // Only the slot's root is handed to the popup at the end, so the parts below are reached
    // through it and their names should be kept.
    ui::Element(s, "ItemPlace", {110, 110}, {0, 22});
    auto& num = ui::Label(s, "Text_Num", "0/1", static_cast<float>(theme.font.body), p.textDark,
                          {SlotSize.x, 36}, {0, -66});
    num.bold = true;
    // Sits in the upper right corner, at (53, 73) from the slot's centre. The info button takes
    // the upper left one, so the two do not overlap.
    ui::Emoji(s, "Image_Completed", "✅", 44, {SlotSize.x * 0.5f - 22, SlotSize.y * 0.5f - 22});
    auto& info = ui::Panel(s, "Button_Info", {44, 44},
                           {-SlotSize.x * 0.5f + 24, SlotSize.y * 0.5f - 24}, p.accent);
    info.Circle();
    auto& letter = ui::Label(info.gameObject(), "Label", "i", static_cast<float>(theme.font.body),
                             p.textLight, {44, 44});
    letter.bold = true;
    letter.raycastTarget = false;
    info.gameObject().AddComponent<engine::Button>();
    // Slots are added in the order they are built, so the index in this list is also the slot's
    // place from left to right.
    detail._itemUIList.emplace_back(&s);
}

}  // namespace

GameQuestDetail& BuildQuestDetail(GameObject& parent) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    Global::PopupFrame frame =
        Global::BuildPopupFrame(parent, "QuestDetail", QuestPopupLook(WindowSize, 20, {380, 80}));
    auto& detail = frame.root->AddComponent<GameQuestDetail>();
    GameObject& panel = *frame.panel;
    detail.popupAnim = panel.GetComponent<ZRKit::UI::UIPopupAnim>();
    detail._textQuestTitle = frame.title;
    // Heights are measured from the window's centre, so the top is at 400. From there down, the
    // description spans 340 to 220, the slots 175 to -15, the rewards title -34 to -70, the band
    // -70 to -190 and the buttons -262 to -358. Resizing one row means checking its neighbours.
    float top = WindowSize.y * 0.5f;

    auto& desc = ui::Label(panel, "Desc", "", static_cast<float>(theme.font.body) + 2, p.textDark,
                           {WindowSize.x - 80, 120}, {0, top - 120});
    desc.lineSpacing = 1.15f;
    desc.raycastTarget = false;
    detail._textQuestDesc = desc;

    GameObject& items = ui::Element(panel, "Items", {WindowSize.x, SlotSize.y}, {0, 80});
    for (int i = 0; i < SlotCount; ++i)
        BuildSlot(items, i, detail);

    auto& rewardsTitle = ui::Label(panel, "RewardsTitle", "", static_cast<float>(theme.font.body),
                                   p.textMuted, {WindowSize.x, 36}, {0, -52});
    engine::LocalizedText::Attach(rewardsTitle, "quest.detail.rewards");
    rewardsTitle.raycastTarget = false;
    auto& band = ui::Panel(panel, "RewardBand", {WindowSize.x - 60, 120}, {0, -130}, p.panelAlt,
                           theme.radius.medium);
    band.raycastTarget = false;
    detail._rewardList = &ui::Element(band.gameObject(), "Rewards", {WindowSize.x - 60, 120});

    engine::Button& main =
        Global::BuildButton(panel, "Button", "", ButtonSize, {0, -top + 90}, Global::BlueButton());
    // The button sits inside a holder that can also contain its base plate, so the holder is kept
    // as the whole button: hiding or moving only the inner object would leave the base behind.
    detail._btnMain = main.gameObject().parent();
    detail._btnNormal = main.gameObject().GetComponent<engine::Image>();
    // The base is optional, and _btnBase stays unset when the button has none. The label below is
    // dereferenced without such a check, so the built button must have one.
    if (GameObject* base = main.gameObject().parent()->Find("Base"))
        detail._btnBase = base->GetComponent<engine::Image>();
    detail._btnTtile = main.gameObject().Find("Label")->GetComponent<engine::Text>();
    // The click handlers hold this reference and test it before use, so a click that arrives after
    // the popup is gone does nothing.
    engine::Ref<GameQuestDetail> self(detail);
    main.onClick.AddListener([self] {
        if (self) self->OnCompletedTask();
    });
    // Has the same size and position as the main button, so the two would cover each other if both
    // were shown without being moved. It starts hidden.
    Global::CommonAdButton& ad =
        Global::BuildAdButton(panel, "BtnAd", "", ButtonSize, {0, -top + 90});
    engine::LocalizedText::Attach(*ad.gameObject().Find("Label")->GetComponent<engine::Text>(),
                                  GameQuestDetail::DoubleTitle);
    detail._adButton = ad;
    detail._btnAd = ad.gameObject().parent();
    detail._btnAd->SetActive(false);

    frame.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    // The main button is marked by its holder, the close button by its own object.
    Global::MarkGuideTarget(*main.gameObject().parent(),
                            Global::GuideTargetKeys::QuestDetailButton);
    Global::MarkGuideTarget(frame.close->gameObject(), Global::GuideTargetKeys::QuestDetailClose);
    return detail;
}

}  // namespace Game::Logics::Gameplay
