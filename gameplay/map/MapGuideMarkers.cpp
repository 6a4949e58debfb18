/*
 * Each marker caches the component beside it in Awake, and GetKey then works out its key afresh
 * from that component's current state, an empty string meaning it is no target now. Box and cat
 * markers share one key, so the cat's GetKey walks the registry and gives way to any box that
 * still answers.
 */
#include "gameplay/map/MapGuideMarkers.h"

#include "config/quest/GameQuestConfig.h"
#include "config/role/GameRoleConfig.h"
#include "database/DB.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/GameObject.h"
#include "global/GuideTargetKeys.h"
#include "global/GuideTargetRegistry.h"

namespace Game::Logics::Gameplay {

void GuideQuestMarker::Awake() {
    GuideMarker::Awake();
    _status = gameObject().GetComponent<GameQuestStatus>();
}

std::string GuideQuestMarker::GetKey() const {
    const GameQuestStatus* status = _status.Get();
    // A marker that is hidden (its quest handed in, or not open yet) is no target.
    if (!status || !status->_config || !status->gameObject().activeInHierarchy()) return {};
    return Global::GuideTargetKeys::QuestPrefix + status->_config->id;
}

bool GuideQuestMarker::OnGuideCall() {
    GameQuestStatus* status = _status.Get();
    if (!status) return false;
    status->OnGuideCall();
    return true;
}

std::string GuideReadyQuestMarker::GetKey() const {
    const GameQuestStatus* status = _status.Get();
    // The base key is empty when the status is null, so testing it first is what makes the status
    // dereference after it valid. Keep this order.
    if (GuideQuestMarker::GetKey().empty() ||
        status->PointerAnimation() != GameQuestStatus::AnimBgPointerCanComplete)
        return {};
    return Global::GuideTargetKeys::ReadyQuest;
}

void GuideCatBoxMarker::Awake() {
    GuideMarker::Awake();
    _box = gameObject().GetComponent<GameCatBox>();
}

namespace {

bool InOpenRoom(const GameCharacter& cat) {
    return cat.Config() && Database::DB::questDbo().IsRoomOpen(cat.Config()->relationRoom);
}

}  // namespace

std::string GuideCatBoxMarker::GetKey() const {
    const GameCatBox* box = _box.Get();
    const GameCharacter* cat = box ? box->_gameCharacter.Get() : nullptr;
    // A box that is opening stops answering at once, before its cat is shown.
    if (!cat || cat->IsShow() || box->opening || !InOpenRoom(*cat)) return {};
    return Global::GuideTargetKeys::CatBox;
}

bool GuideCatBoxMarker::OnGuideCall() {
    GameCatBox* box = _box.Get();
    if (!box) return false;
    box->OnGuideCall();
    return true;
}

void GuideCatMarker::Awake() {
    GuideMarker::Awake();
    _cat = gameObject().GetComponent<GameCharacter>();
}

// Asks only the box markers for their keys. Asking cat markers too would make them call each other
// without end.
std::string GuideCatMarker::GetKey() const {
    const GameCharacter* cat = _cat.Get();
    if (!cat || !cat->IsShow() || !InOpenRoom(*cat)) return {};
    // Only while no box of an open room is closed any more.
    for (const Global::GuideMarker* m : Global::GuideTargetRegistry::Current().Markers())
        if (dynamic_cast<const GuideCatBoxMarker*>(m) && !m->GetKey().empty()) return {};
    return Global::GuideTargetKeys::CatBox;
}

}  // namespace Game::Logics::Gameplay
