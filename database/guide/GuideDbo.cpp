#include "database/guide/GuideDbo.h"

#include <algorithm>

#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Guide {

GuideDbo GuideDbo::New() {
    GuideDbo d;
    d.guideSpawns.assign(TutorialSpawnCount, GuideSpawn{TutorialSpawnItemId, 1});
    return d;
}

void GuideDbo::RecordStep(int id, int step) {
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
    if (!Database::DboUtils::Has(Key)) return New();
    return Database::DboUtils::Load<GuideDbo>(Key);
}

engine::Json GuideDbo::ToJson() const {
    engine::Json steps = engine::Json::object();
    for (const auto& [id, list] : guideStep)
        steps[std::to_string(id)] = list;
    engine::Json spawns = engine::Json::array();
    for (const auto& s : guideSpawns)
        spawns.push_back(engine::Json{{"itemId", s.itemId}, {"level", s.level}});
    return engine::Json{{"guideIds", guideIds},
                        {"guideStep", std::move(steps)},
                        {"guideSpawns", std::move(spawns)}};
}

GuideDbo GuideDbo::FromJson(const engine::JsonIn& in) {
    GuideDbo d;
    engine::ReadField(in, "guideIds", d.guideIds);
    if (auto steps = in.Optional("guideStep"))
        steps->ForEachMember([&](const std::string& key, const engine::JsonIn& list) {
            // Section ids are stored as the member names; one that is not a number is damage.
            std::size_t used = 0;
            int id = 0;
            try {
                id = std::stoi(key, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != key.size() || key.empty()) list.Fail("a section id as member name");
            engine::ReadValue(list, d.guideStep[id]);
        });
    if (auto spawns = in.Optional("guideSpawns"))
        spawns->ForEach([&](const engine::JsonIn& s) {
            d.guideSpawns.push_back(GuideSpawn{s.String("itemId"), s.Int("level")});
        });
    return d;
}

}  // namespace Game::Logics::Guide
