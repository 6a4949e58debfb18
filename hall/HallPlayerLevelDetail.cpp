/*
 * Shows the player's level, experience and the rewards of the current level's table entry, and
 * carries out the level-up. Entry and AtTop read the table afresh from the player's level, so
 * display and level-up follow the same rule. UpdateUI throws the reward cells away and builds new
 * ones, on events while the popup is open and at the end of OnLevelUp. OnLevelUp changes the
 * record first, then adds rewards to the bag and uses the cells as starting points for the flying
 * icons.
 */
#include "hall/HallPlayerLevelDetail.h"

#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/SaveScope.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "gameplay/board/GameContext.h"
#include "global/AnimManager.h"
#include "global/AudioManager.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/CountText.h"
#include "hall/RewardIcon.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ext/UIButtonEx.h"

namespace Game::Logics::Hall {
namespace {

using Database::DB;

// Null without a game context; Entry then finds nothing and AtTop answers true, so the popup shows
// a grey button.
const Gameplay::GameExpConfig* Table() {
    auto* context = Gameplay::GameContext::Instance();
    return context ? context->expConfig : nullptr;
}

template <class T>
T* Child(engine::GameObject& cell, const char* name) {
    // A missing child or component gives null, and the callers then skip that part of the cell.
    engine::GameObject* o = cell.Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// The flying copies look like the cell's icon.
Global::PropIconFactory CopyOf(const engine::Image& icon) {
    // Sprite and size are copied out of the icon because OnLevelUp ends by destroying the cells,
    // while the factory may still be called later.
    engine::SpritePtr sprite = icon.sprite;
    engine::Vec2 size = icon.gameObject().rect.size;
    return [sprite, size](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& copy = parent.AddChild("FlyingIcon");
        copy.rect.size = size;
        auto& image = copy.AddComponent<engine::Image>();
        image.sprite = sprite;
        image.preserveAspect = true;
        image.raycastTarget = false;
        return copy;
    };
}

}  // namespace

void HallPlayerLevelDetail::Awake() {
    // The popup follows the player's record while it is open (a fly-in landing, a quest).
    ListenEvent(ZRKit::GameEvent::HallExpChanged, [this](const std::any&) {
        if (isOpen()) UpdateUI();
    });
    ListenEvent(ZRKit::GameEvent::SystemLanguageChanged, [this](const std::any&) {
        if (isOpen()) UpdateUI();
    });
}

void HallPlayerLevelDetail::OnDestroy() {
    UIPopup::OnDestroy();
}

const Gameplay::ExpConfig* HallPlayerLevelDetail::Entry() {
    const auto* table = Table();
    return table ? table->FindExpConfig(DB::player().level) : nullptr;
}

// Looks one level ahead: if the table ends at level 10, a player on 10 finds no entry for 11 and
// is at the top. A missing table counts as the top too.
bool HallPlayerLevelDetail::AtTop() {
    const auto* table = Table();
    return !table || !table->FindExpConfig(DB::player().level + 1);
}

void HallPlayerLevelDetail::UpdateUI() {
    const Gameplay::ExpConfig* entry = Entry();
    const auto& player = DB::player();
    const int need = entry ? entry->exp : 0;
    // 45 of 60 gives 0.75. A need of 0, also used when there is no entry, counts as full and
    // avoids a division by zero.
    const float fill = need > 0 ? static_cast<float>(player.exp) / static_cast<float>(need) : 1;

    if (auto* t = _textLevel.Get()) t->text = std::to_string(player.level);
    // Only the bar is capped at 1: 90 of 60 gives 1.5, which still passes the button's test below.
    if (auto* bar = _imgExpProgress.Get()) bar->SetFillAmount(fill < 1 ? fill : 1);
    if (auto* t = _textExp.Get()) t->text = Global::CountText(player.exp, need);

    for (auto& cell : _cells)
        if (engine::GameObject* c = cell.Get()) {
            // Hidden before it is destroyed, so an old cell cannot show among the new ones even if
            // its removal comes later.
            c->SetActive(false);
            engine::Destroy(*c);
        }
    _cells.clear();
    if (entry)
        for (std::size_t i = 0; i < entry->rewards.size(); ++i)
            BuildCell(entry->rewards[i], static_cast<int>(i));

    const bool top = AtTop();
    if (auto* t = _textMaxLevel.Get()) t->gameObject().SetActive(top);
    if (engine::Button* b = _btnLevelUp.Get()) {
        // A full bar alone is not enough, since a missing entry also fills it; the top test keeps
        // the button grey there.
        if (fill >= 1 && !top)
            ZRKit::Ext::UIButtonEx::SetDefaultMaterial(*b);
        else
            ZRKit::Ext::UIButtonEx::SetGrayMaterial(*b);
    }
}

void HallPlayerLevelDetail::BuildCell(const Gameplay::GameReward& r, int index) {
    engine::GameObject* list = _rewardList.Get();
    // Calling an empty std::function would throw, so without a builder or a list no cell is made.
    if (!list || !_rewardCell) return;
    engine::GameObject& cell = _rewardCell(*list);
    cell.name = std::to_string(index);
    cell.SetActive(true);
    std::string nameKey;
    if (engine::GameObject* icon = cell.Find("Image_Icon")) {
        // An item draws itself through ShowRewardItem and leaves nameKey empty; other rewards take
        // sprite and name from their prop.
        if (r.rewardType == Gameplay::RewardType::Item) {
            ShowRewardItem(*icon, r);
        } else if (r.prop) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = LookSprite(r.prop->icon, 128);
                image->preserveAspect = true;
            }
            nameKey = r.prop->propName;
        }
    }
    if (auto* t = Child<engine::Text>(cell, "Text_Name")) {
        // An empty key means there is no term to look up, so the name is cleared instead of
        // attached.
        if (nameKey.empty())
            engine::LocalizedText::ShowPlain(*t, {});
        else
            engine::LocalizedText::Attach(*t, nameKey);
    }
    if (auto* t = Child<engine::Text>(cell, "Text_Num"))
        t->text = "x" + std::to_string(r.rewardNum);
    _cells.emplace_back(&cell);
}

void HallPlayerLevelDetail::OnLevelUp() {
    const Gameplay::ExpConfig* entry = Entry();
    // The grey button is the guard; a tap that still arrives (a script, a stale frame) at the
    // table's top or below the threshold changes nothing.
    if (!entry || AtTop() || DB::player().exp - entry->exp < 0) return;
    const Gameplay::ExpConfig left = *entry;  // the rewards of the level being left
    // The new level and every reward of the level left reach the disk in one write, at the
    // tap: the flying icons only show what is paid already.
    Database::SaveScope together;
    DB::player().ChangeLevel(true);
    // The threshold is subtracted rather than the experience reset, so 75 at a threshold of 60
    // leaves 15 for the next level.
    DB::player().ChangeExp(-left.exp, true);
    DB::player().Save();
    if (auto* audio = Global::AudioManager::Instance()) audio->PlayUISound(audio->levelUp);

    for (std::size_t k = 0; k < left.rewards.size() && k < _cells.size(); ++k) {
        const Gameplay::GameReward reward = left.rewards[k];
        if (reward.rewardType == Gameplay::RewardType::Item) {
            DB::bagDbo().AddProp(reward);
            if (auto* tip = Global::Context::tip().Get())
                tip->Show(engine::Localization::Get().Text("level.toast.claimed"));
            // Items end here with a toast; the flight below is for the other rewards.
            continue;
        }
        engine::GameObject* cell = _cells[k].Get();
        engine::GameObject* iconObject = cell ? cell->Find("Image_Icon") : nullptr;
        auto* icon = iconObject ? iconObject->GetComponent<engine::Image>() : nullptr;
        // Added before the icon is checked, so a missing icon or prop costs only the animation.
        DB::bagDbo().AddProp(reward);
        if (!icon || !reward.prop) continue;
        Global::AnimManager::PlayGettingProp(reward.prop->type, CopyOf(*icon),
                                             iconObject->WorldPosition())
            .Start();
    }
    // Comes last because it destroys the cells whose icons and positions the loop reads.
    UpdateUI();
}

}  // namespace Game::Logics::Hall
