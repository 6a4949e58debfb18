/*
 * Fills a popup cell's picture with a sprite looked up by name or with a live clone of the
 * reward's item. Clones carry one fixed object name, by which ClearRewardItem finds them again.
 * Showing does not clear earlier copies, and clearing does not re-enable the icon's own image.
 */
#include "hall/RewardIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/text/TextSystem.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemFactory.h"
#include "global/Context.h"

namespace Game::Logics::Hall {

constexpr const char* ItemCopyName = "RewardItem";

engine::SpritePtr LookSprite(const std::string& look, int px) {
    if (auto sprite = Global::Context::uiAtlas().GetSprite(look)) return sprite;
    return engine::Engine::Current().Service<engine::TextSystem>().Emoji(look, px);
}

void ClearRewardItem(engine::GameObject& icon) {
    // Destruction is deferred, so a copy already marked may still be listed here; a second clear
    // in the same frame skips it.
    for (const auto& child : icon.children())
        if (child->name == ItemCopyName && !child->destroyRequested()) {
            child->SetActive(false);  // gone now for the eye, destroyed at the end of the frame
            engine::Destroy(*child);
        }
}

void ShowRewardItem(engine::GameObject& icon, const Gameplay::GameReward& reward) {
    if (reward.rewardType != Gameplay::RewardType::Item || !reward.item) return;
    auto& item = Gameplay::ItemFactory::CloneItem(*reward.item, reward.itemLevel, icon);
    item.IsCheckTapTip = false;
    engine::GameObject& copy = item.gameObject();
    copy.name = ItemCopyName;
    const float fit = std::min(icon.rect.size.x, icon.rect.size.y);
    const float size = std::max(copy.rect.size.x, copy.rect.size.y);
    if (size > 0) {
        // Fits the copy's longer side to the icon's shorter one: a 200x100 item in an 80x120 icon
        // gets 80 / 200 = 0.4 and shows as 80x40.
        const float s = fit / size;
        copy.transform.localScale = {s, s, 1};
    }
    if (auto* image = icon.GetComponent<engine::Image>()) image->SetEnabled(false);
}

}  // namespace Game::Logics::Hall
