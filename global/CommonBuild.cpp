/*
 * Assembles the shared popups and buttons as trees of UI objects and returns the component that
 * drives each one. BuildButton is the base: the alert uses it for both of its buttons, and
 * BuildAdButton adds an icon to it. The alert, toast and transition have their references filled
 * right after their component is added. Object names matter here, because the label is found again
 * by name.
 */
#include "global/CommonBuild.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonAdButton.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/PopupFrame.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Global {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const ZRKit::UI::Theme& T() {
    return ZRKit::UI::Theme::Get();
}

std::string Term(const char* key) {
    return engine::Localization::Get().Text(key);
}

// Two buttons and the gap take 230 + 24 + 230 = 484 of the 600 width, leaving 58 on each side.
constexpr Vec2 kAlertSize{600, 450};
constexpr Vec2 kAlertButton{230, 92};
constexpr float kButtonGap = 24;

// A soft shadow under a shape of `size` at `at`.
void Shadow(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float radius) {
    const auto& theme = T();
    // Stretches the theme's vertical offset 1.6 times and its blur 1.5 times, so the shadow is
    // deeper and softer than the plain theme values.
    engine::Image& shadow = ui::Panel(
        parent, name, size, {at.x + theme.shadow.offset.x, at.y + theme.shadow.offset.y * 1.6f},
        theme.palette.shadow, radius);
    shadow.shape.softness = theme.shadow.blur * 1.5f;
    shadow.raycastTarget = false;
}

}  // namespace

ButtonLook GreenButton() {
    // The order is top, bottom, outline, from light to dark. BuildButton also paints the base
    // under the face with the outline colour.
    return {{0.55f, 0.85f, 0.40f, 1}, {0.27f, 0.65f, 0.23f, 1}, {0.17f, 0.45f, 0.13f, 1}};
}
ButtonLook OrangeButton() {
    // Follows the theme's accent colours, unlike the other three looks, whose colours are fixed
    // here.
    const auto& p = T().palette;
    return {p.accentLight, p.accent, p.accentDark};
}
ButtonLook GreyButton() {
    return {{0.80f, 0.73f, 0.66f, 1}, {0.64f, 0.55f, 0.47f, 1}, {0.45f, 0.37f, 0.30f, 1}};
}
ButtonLook BlueButton() {
    return {{0.49f, 0.78f, 1.00f, 1}, {0.23f, 0.58f, 0.88f, 1}, {0.13f, 0.38f, 0.64f, 1}};
}

// Stacks shadow, base, face, gloss and label under one holder, and returns the Button on the face,
// not on the holder. To move or hide the whole button, use the parent of the returned button's
// object.
engine::Button& BuildButton(GameObject& parent, const std::string& name, const std::string& text,
                            Vec2 size, Vec2 position, const ButtonLook& look) {
    const auto& theme = T();
    // Half the height gives fully round ends: a height of 92 gives a radius of 46.
    float radius = size.y * 0.5f;
    // The shadow and the darker base under the face make it stand up from the window; they
    // travel with it as one object.
    GameObject& holder = ui::Element(parent, name, size, position);
    Shadow(holder, "Shadow", size, {0, -4}, radius);
    ui::Panel(holder, "Base", size, {0, -6}, look.outline, radius).raycastTarget = false;
    engine::Image& face = ui::Panel(holder, "Face", size, {}, Color::White(), radius);
    face.shape.gradient = {true, look.top, look.bottom, -90};
    // On a 230 x 92 button the gloss is 202 wide and about 33 high, centred about 20 above the
    // middle. Its top edge is then near 37, inside the face's 46.
    engine::Image& gloss = ui::Panel(face.gameObject(), "Gloss", {size.x - 28, size.y * 0.36f},
                                     {0, size.y * 0.22f}, {1, 1, 1, 0.22f}, size.y * 0.18f);
    gloss.raycastTarget = false;
    engine::Text& label =
        ui::Label(face.gameObject(), "Label", text, static_cast<float>(theme.font.button) + 2,
                  Color::White(), size);
    label.bold = true;
    label.outline = 2.5f;
    label.outlineColor = look.outline;
    label.raycastTarget = false;
    // A caption is one line: a longer one is drawn smaller, never cut or wrapped.
    label.wrap = false;
    // The limit follows the starting size: a label that starts at 30 may shrink to 18.
    label.minFontSize = label.fontSize * 0.6f;
    return face.gameObject().AddComponent<engine::Button>();
}

engine::Text* LocalizeLabel(engine::Component& button, std::string key) {
    // Works for the Button and the CommonAdButton alike, since both sit on the face object that
    // holds the label.
    GameObject* label = button.gameObject().Find("Label");
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (text) engine::LocalizedText::Attach(*text, std::move(key));
    return text;
}

CommonAlert& BuildCommonAlert(GameObject& parent) {
    const auto& theme = T();
    const auto& p = theme.palette;
    // The routine form of Show waits for an answer from the buttons, so the frame gets no close
    // control of its own.
    PopupFrame frame = BuildPopupFrame(parent, "CommonAlert",
                                       {.size = kAlertSize,
                                        .lift = 30,
                                        .titleKey = "common.alert.title",
                                        .ribbonSize = {300, 76},
                                        .titleBoost = 4,
                                        .titleInset = 0,
                                        .titleWraps = true,
                                        .ribbonShadow = true,
                                        .close = PopupClose::None,
                                        .hideByScale = true});  // hidden until it pops up
    GameObject& panel = *frame.panel;
    CommonAlert& alert = frame.root->AddComponent<CommonAlert>();
    alert._imgBg = frame.dim;
    alert._textTitle = frame.title;

    // The message sits on a recessed card above the buttons: on the window (the frame's second
    // child, after its shadow), under the border.
    constexpr float kInnerTop = kAlertSize.y * 0.5f - 58, kInnerBottom = -kAlertSize.y * 0.5f + 122;
    // With a height of 450 the card runs from y = 167 down to -103, so it is 270 high and centred
    // on 32.
    engine::Image& inner =
        ui::Panel(panel, "Inner", {kAlertSize.x - 44, kInnerTop - kInnerBottom},
                  {0, (kInnerTop + kInnerBottom) * 0.5f}, p.panelAlt, theme.radius.medium);
    inner.raycastTarget = false;
    inner.gameObject().SetSiblingIndex(2);

    engine::Text& content = ui::Label(panel, "Content", "", static_cast<float>(theme.font.body) + 2,
                                      p.textDark, {kAlertSize.x - 96, kAlertSize.y - 190}, {0, 10});
    content.lineSpacing = 1.15f;
    content.raycastTarget = false;
    alert._textContent = content;

    // The row is centred on y = -225 + 66 = -159. Buttons 92 high reach up to -113, which leaves
    // 10 below the card.
    GameObject& buttons = ui::Element(panel, "Buttons", {kAlertSize.x, kAlertButton.y},
                                      {0, -kAlertSize.y * 0.5f + 66});
    // Half the distance between the button centres: (230 + 24) / 2 = 127. Popup later reads the
    // cancel button's x to place confirm, so this value also decides the two-button layout there.
    float x = (kAlertButton.x + kButtonGap) * 0.5f;
    engine::Button& cancel = BuildButton(buttons, "Cancel", Term("common.button.cancel"),
                                         kAlertButton, {-x, 0}, GreyButton());
    engine::Button& confirm = BuildButton(buttons, "Confirm", Term("common.button.confirm"),
                                          kAlertButton, {x, 0}, GreenButton());
    // The parent is the holder with the shadow and base. Keeping the face instead would leave
    // those behind when Popup hides cancel or moves confirm.
    alert._btnCancel = cancel.gameObject().parent();
    alert._btnConfirm = confirm.gameObject().parent();
    // Relies on BuildButton giving the face a child named Label with a Text; renaming it there
    // breaks these lookups.
    alert._textCanelTitle = cancel.gameObject().Find("Label")->GetComponent<engine::Text>();
    alert._textConfirmTitle = confirm.gameObject().Find("Label")->GetComponent<engine::Text>();
    engine::Ref<CommonAlert> self(alert);
    // The listeners hold a Ref, which is empty once the alert is destroyed, so a late click does
    // nothing.
    confirm.onClick.AddListener([self] {
        if (self) self->OnConfirm();
    });
    cancel.onClick.AddListener([self] {
        if (self) self->OnCancel();
    });
    return alert;
}

CommonTip& BuildCommonTip(GameObject& parent) {
    const auto& theme = T();
    // Below the alert's window, above the bottom of the board.
    GameObject& anchor = ui::Element(parent, "TipAnchor", {0, 0}, {0, -330});
    // The anchor carries the offset of -330, so the pill itself starts at local position 0. The
    // pill begins at the minimum width, while its text box already has the maximum.
    Vec2 size{CommonTip::MinWidth, theme.popup.toast.y - 8};
    engine::Image& pill =
        ui::Panel(anchor, "CommonTip", size, {}, {0.16f, 0.11f, 0.07f, 0.86f}, size.y * 0.5f);
    pill.raycastTarget = false;
    GameObject& toast = pill.gameObject();
    auto& group = toast.AddComponent<engine::CanvasGroup>();
    // Alpha 0 is the hidden state that visible() tests. The object stays active, so raycast
    // blocking is turned off to let taps through to what lies under it.
    group.SetAlpha(0);
    group.blocksRaycasts = false;
    engine::Text& msg = ui::Label(toast, "Message", "", static_cast<float>(theme.font.body) + 2,
                                  theme.palette.textLight, {CommonTip::MaxWidth, size.y});
    msg.raycastTarget = false;
    CommonTip& tip = toast.AddComponent<CommonTip>();
    tip._canvasGroup = group;
    tip._textMsg = msg;
    return tip;
}

CommonTranslation& BuildCommonTranslation(GameObject& parent) {
    const auto& p = T().palette;
    GameObject& root = ui::Stretched(parent, "CommonTranslation");
    // Placed on the root, so its alpha fades the cover, badge and text together; the wipe set up
    // below acts on the cover image alone.
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::Image& cover = ui::Stretched(root, "Cover").AddComponent<engine::Image>();
    cover.VerticalGradient(p.accentLight, p.accent);
    cover.shape.fillMethod = engine::FillMethod::Vertical;
    auto& skeleton = cover.gameObject().AddComponent<engine::SkeletonAnimation>();
    // CommonTranslation applies the pose as opacity and fill, so the skeleton must not move the
    // cover's transform as well.
    skeleton.applyToTransform = false;
    // A radius of 115 is half of 230, which makes the shadow a disc like the badge above it.
    Shadow(root, "BadgeShadow", {230, 230}, {0, 40}, 115);
    engine::Image& badge = ui::Panel(root, "Badge", {230, 230}, {0, 40}, p.panel, 0);
    badge.Circle();
    badge.raycastTarget = false;
    ui::Emoji(badge.gameObject(), "Cat", "🐱", 140);
    engine::Text& loading = ui::Label(root, "Loading", "", static_cast<float>(T().font.heading),
                                      p.textLight, {400, 60}, {0, -130});
    loading.bold = true;
    loading.outline = 2;
    loading.outlineColor = p.accentDark;
    loading.raycastTarget = false;
    engine::LocalizedText::Attach(loading, "common.loading");
    CommonTranslation& translation = root.AddComponent<CommonTranslation>();
    translation._skeletonGraphic = skeleton;
    translation._cover = group;
    translation._wipe = cover;
    // Starts inactive, or the full-screen cover would hide the scene before the first Show.
    root.SetActive(false);
    return translation;
}

CommonAdButton& BuildAdButton(GameObject& parent, const std::string& name, const std::string& text,
                              Vec2 size, Vec2 position) {
    engine::Button& button = BuildButton(parent, name, text, size, position, GreenButton());
    GameObject& face = button.gameObject();
    ui::Emoji(face, "AdIcon", "📺", size.y * 0.52f, {-size.x * 0.5f + size.y * 0.48f, 2});
    // The label takes the room right of the icon (a long one is drawn smaller there).
    const float left = -size.x * 0.5f + size.y * 0.78f, right = size.x * 0.5f - size.y * 0.2f;
    // On a 230 x 92 button the icon ends near x = -47, and the label runs from about -43 to 97:
    // 140 wide, centred on 27. Only the box changes here; the shrinking comes from the minFontSize
    // set in BuildButton.
    if (auto* label = face.Find("Label")) {
        label->rect.size.x = right - left;
        label->transform.localPosition.x = (left + right) * 0.5f;
    }
    // Must go on the face, next to the Button: CommonAdButton::Awake looks for a Button on its own
    // object and would connect nothing on the holder.
    return face.AddComponent<CommonAdButton>();
}

}  // namespace Game::Logics::Global
