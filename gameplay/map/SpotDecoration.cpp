/*
 * Sells a finished spot its decorated look. The decoration record is shared by the spots and is
 * the one source for both Price and Decorated, so a purchase at one spot raises the price at the
 * others. OnTap asks and Buy pays, records the key and then has the map's spots redraw from the
 * record through Refresh.
 */
#include "gameplay/map/SpotDecoration.h"

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/SaveScope.h"
#include "database/quest/GameDecorationDbo.h"
#include "engine/i18n/Localization.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/SpotLook.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

void Tip(const std::string& text) {
    if (Global::CommonTip* tip = Global::Context::tip().Get()) tip->Show(text);
}

}  // namespace

int SpotDecoration::Price() const {
    // With a base of 100, a step of 50 and three spots decorated, the next costs 250.
    return basePrice + priceStep * static_cast<int>(DB::decorationDbo().spots.size());
}

bool SpotDecoration::Finished() const {
    const GameQuest* s = spot.Get();
    // A spot without quests counts as unfinished, so its button stays hidden.
    return s && !s->_questRelatedInfos.empty() && s->IsAllCompleted();
}

bool SpotDecoration::Decorated() const {
    return DB::decorationDbo().IsDecorated(key);
}

void SpotDecoration::Refresh() {
    const bool decorated = Decorated();
    if (decorated && Finished())
        if (SpotLook* l = spotLook.Get()) l->Show(look);
    if (engine::GameObject* b = button.Get()) b->SetActive(Finished() && !decorated);
    if (engine::Text* t = priceText.Get()) t->text = std::to_string(Price());
}

void SpotDecoration::OnTap() {
    if (!Finished() || Decorated()) return;
    auto& terms = engine::Localization::Get();
    // The alert may outlast this component, so its callback goes through a Ref.
    engine::Ref<SpotDecoration> self(this);
    Global::CommonAlert::Show(
        terms.Format("map.decorate.confirm", {{"price", std::to_string(Price())}}),
        [self] {
            if (SpotDecoration* d = self.Get()) d->Buy();
        },
        terms.Text("map.decorate.button"), terms.Text("common.button.cancel"));
}

bool SpotDecoration::Buy() {
    // Checked again, since the record may have changed while the alert was open.
    if (!Finished() || Decorated()) return false;
    // Taken before the key is added, because the longer record raises Price().
    const int price = Price();
    auto& terms = engine::Localization::Get();
    if (DB::player().gold < price) {
        Tip(terms.Text("shop.tip.noGold"));
        return false;
    }
    {
        Database::SaveScope together;  // the gold and the decoration in one write
        DB::player().ChangeGold(-price, true);
        DB::player().Save();
        DB::decorationDbo().spots.push_back(key);
        DB::decorationDbo().Save();
    }
    // The other finished spots' buttons show the next price.
    if (GameMapManager* map = GameMapManager::current().Get())
        for (const auto& ref : map->_allQuests)
            if (GameQuest* q = ref.Get())
                if (SpotDecoration* d = q->decoration.Get()) d->Refresh();
    // Covers this spot even when there is no current map or the map does not list it.
    Refresh();
    Tip(terms.Text("map.decorate.done"));
    return true;
}

}  // namespace Game::Logics::Gameplay
