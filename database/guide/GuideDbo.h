// The tutorial's record: completed sections, the recorded steps of each section and the
// scripted spawn results still to hand out. Stored under "guideDbo". Only appended to, except
// the scripted spawns, which the spawner takes from the front while the tutorial runs.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "database/StoredLimits.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Guide {

// One scripted spawn result: the item of chain `itemId` at `level`.
struct GuideSpawn {
    std::string itemId;
    int level = 1;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("itemId", &GuideSpawn::itemId),
            engine::Field("level", &GuideSpawn::level).Within(1, Database::MaxStoredCount)};
    }
};

struct GuideDbo {
    static constexpr const char* Key = "guideDbo";
    // The chain whose level-1 item the tutorial's first three spawns produce (the flower, so the
    // player's first merge is two of them).
    static constexpr const char* TutorialSpawnItemId = "aa53ef13-25d2-4819-85f4-5a399f35406e";
    static constexpr int TutorialSpawnCount = 3;

    std::vector<int> guideIds;                  // completed sections
    std::map<int, std::vector<int>> guideStep;  // section id -> recorded step indices
    std::vector<GuideSpawn> guideSpawns;        // consumed from the front

    // A record for a player who has not started the tutorial: three scripted spawns.
    static GuideDbo New();

    void RecordStep(int id, int step);
    bool IsCompleted(int id) const;
    bool IsCompletedStep(int id, int step) const;
    // Marks section `id` completed, then saves.
    void Save(int id);
    // Writes the record and marks the save database dirty.
    void Save() const;
    // The stored record, or New() when there is none.
    static GuideDbo Load();

    // guideStep is stored with the section ids as member names.
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("guideIds", &GuideDbo::guideIds).Within(0, Database::MaxStoredCount),
            engine::Field("guideStep", &GuideDbo::guideStep).Within(0, Database::MaxStoredCount),
            engine::Field("guideSpawns", &GuideDbo::guideSpawns)};
    }
};

}  // namespace Game::Logics::Guide
