/*
 * Works out on demand the key under which a map object can be found as a tutorial target; an empty
 * key means it is no target now. Each marker fetches its component once in Awake and derives the
 * key from live state on every GetKey call, so no quest or box has to notify it of a change.
 */
#include "guide/GuideSceneMarkers.h"

#include "config/quest/GameQuestConfig.h"
#include "config/role/GameRoleConfig.h"
#include "database/DB.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/GameObject.h"
#include "gameplay/map/GameCharacter.h"
#include "guide/GuideManager.h"

namespace Game::Logics::Guide {

void GuideQuestMarker::Awake() {
    GuideMarker::Awake();
    _status = gameObject().GetComponent<Gameplay::GameQuestStatus>();
}

std::string GuideQuestMarker::GetKey() const {
    const Gameplay::GameQuestStatus* status = _status.Get();
    // A marker that is hidden (its quest handed in, or not open yet) is no target.
    if (!status || !status->_config || !status->gameObject().activeInHierarchy()) return {};
    return KeyPrefix + status->_config->id;
}

bool GuideQuestMarker::OnGuideCall() {
    Gameplay::GameQuestStatus* status = _status.Get();
    if (!status) return false;
    status->OnGuideCall();
    return true;
}

std::string GuideReadyQuestMarker::GetKey() const {
    const Gameplay::GameQuestStatus* status = _status.Get();
    // The base key is empty whenever status is null, so this test has to stay on the left of the
    // ||: it keeps the dereference on the right from running on null.
    if (GuideQuestMarker::GetKey().empty() ||
        status->PointerAnimation() != Gameplay::GameQuestStatus::AnimBgPointerCanComplete)
        return {};
    return Key;
}

void GuideCatBoxMarker::Awake() {
    GuideMarker::Awake();
    _box = gameObject().GetComponent<Gameplay::GameCatBox>();
}

namespace {

bool InOpenRoom(const Gameplay::GameCharacter& cat) {
    // A cat without a configuration counts as being in no open room.
    return cat.Config() && Database::DB::questDbo().IsRoomOpen(cat.Config()->relationRoom);
}

}  // namespace

std::string GuideCatBoxMarker::GetKey() const {
    const Gameplay::GameCatBox* box = _box.Get();
    const Gameplay::GameCharacter* cat = box ? box->_gameCharacter.Get() : nullptr;
    if (!cat || cat->IsShow() || box->opening || !InOpenRoom(*cat)) return {};
    return Key;
}

void GuideCatMarker::Awake() {
    GuideMarker::Awake();
    _cat = gameObject().GetComponent<Gameplay::GameCharacter>();
}

std::string GuideCatMarker::GetKey() const {
    const Gameplay::GameCharacter* cat = _cat.Get();
    if (!cat || !cat->IsShow() || !InOpenRoom(*cat)) return {};
    // Only while no box of an open room is closed any more.
    if (const GuideManager* manager = GuideManager::Existing())
        for (const GuideMarker* m : manager->Markers())
            if (dynamic_cast<const GuideCatBoxMarker*>(m) && !m->GetKey().empty()) return {};
    // Taking over the box's key lets a step that points at "CatBox" still find something once the
    // boxes are out of the way. Without a manager the scan is skipped and the cat answers at once.
    return GuideCatBoxMarker::Key;
}

bool GuideCatBoxMarker::OnGuideCall() {
    Gameplay::GameCatBox* box = _box.Get();
    if (!box) return false;
    box->OnGuideCall();
    return true;
}

}  // namespace Game::Logics::Guide
