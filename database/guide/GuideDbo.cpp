/*
 * Records tutorial progress and gives a new player the scripted spawns. RecordStep changes memory
 * only; Save(id) completes a section and also writes the steps recorded before it.
 */
#include "database/guide/GuideDbo.h"

#include <algorithm>

#include "database/DboUtils.h"

namespace Game::Logics::Guide {

GuideDbo GuideDbo::New() {
    GuideDbo d;
    d.guideSpawns.assign(TutorialSpawnCount, GuideSpawn{TutorialSpawnItemId, 1});
    return d;
}

void GuideDbo::RecordStep(int id, int step) {
    // The first step of a section creates its list; a repeated step is stored again.
    guideStep[id].push_back(step);
}

bool GuideDbo::IsCompleted(int id) const {
    return std::find(guideIds.begin(), guideIds.end(), id) != guideIds.end();
}

bool GuideDbo::IsCompletedStep(int id, int step) const {
    auto found = guideStep.find(id);
    return found != guideStep.end() &&
           std::find(found->second.begin(), found->second.end(), step) != found->second.end();
}

void GuideDbo::Save(int id) {
    guideIds.push_back(id);
    Save();
}

void GuideDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GuideDbo GuideDbo::Load() {
    // A default record has no scripted spawns, so a new player's record must come from New().
    if (!Database::DboUtils::Has(Key)) return New();
    return Database::DboUtils::Load<GuideDbo>(Key);
}

}  // namespace Game::Logics::Guide
