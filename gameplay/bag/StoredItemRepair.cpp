#include "gameplay/bag/StoredItemRepair.h"

#include <optional>
#include <vector>

#include "database/DB.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "engine/i18n/Localization.h"
#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"
#include "engine/save/SaveStore.h"
#include "gameplay/board/BoardSetAside.h"
#include "gameplay/board/StoredItemCheck.h"
#include "kit/Log.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay::StoredItemRepair {
namespace {

using Database::DB;

struct Found {
    std::vector<BoardSetAside::Entry> aside;
    std::vector<std::string> names;
};

using Items = std::vector<GameUpgradeableItemDbo>;

// The entries of the record stored under `key` that can be shown, when some cannot (those go to
// `found`); nothing when all can.
std::optional<Items> Sort(const char* key, Found& found) {
    const engine::Json* stored = DB::Settings().Find(key);
    if (!stored || !stored->is_object() || !stored->contains("itemConfigs")) return std::nullopt;
    const engine::Json& list = (*stored)["itemConfigs"];
    if (!list.is_array()) return std::nullopt;
    const std::string file = DB::Settings().path().string();
    Items kept;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(key) + ".itemConfigs[" + std::to_string(i) + "]";
        std::optional<std::string> problem;
        try {
            GameUpgradeableItemDbo item = engine::ReadRecord<GameUpgradeableItemDbo>(engine::JsonIn(
                list[i], file, "/" + std::string(key) + "/itemConfigs/" + std::to_string(i)));
            if (auto unknown = StoredItemCheck::Problem(item))
                problem = where + *unknown;
            else
                kept.push_back(std::move(item));
        } catch (const engine::ContentError& e) {
            problem = e.what();  // names the file and the entry's path
        }
        if (!problem) continue;
        found.aside.push_back({*problem, list[i]});
        found.names.push_back(StoredItemCheck::Name(list[i]));
    }
    if (kept.size() == list.size()) return std::nullopt;
    return kept;
}

}  // namespace

std::string SetAsideUnknownItems() {
    Found found;
    std::optional<Items> bag = Sort(GameInventoryDbo::Key, found);
    std::optional<Items> queue = Sort(GameItemQueueDbo::Key, found);
    if (found.aside.empty()) return {};

    // Kept beside the save first: only then are they taken out of it.
    std::string error;
    const std::filesystem::path folder = DB::Settings().folder();
    if (!BoardSetAside::Keep(folder, found.aside, ZRKit::Utils::GetTimeStamp(), error, FileName)) {
        // The records stay as they were read: the file holds every entry until the record is
        // next saved (an entry that does not read has no place in the record to keep it).
        ZRKit::Log::Error("stored items that cannot be shown could not be kept aside (" + error +
                          "); they stay in the save file");
        return {};
    }
    if (!error.empty()) ZRKit::Log::Warning(error);
    std::string problems;
    for (const auto& e : found.aside)
        problems += (problems.empty() ? "" : "; ") + e.problem;
    ZRKit::Log::Error("stored items that cannot be shown were set aside (" + problems +
                      "), kept in " + (folder / FileName).string());
    if (bag) {
        DB::inventoryDbo().itemConfigs = std::move(*bag);
        DB::inventoryDbo().Save();
    }
    if (queue) {
        DB::itemQueueDbo().itemConfigs = std::move(*queue);
        DB::itemQueueDbo().Save();
    }

    auto& terms = engine::Localization::Get();
    std::string names;
    for (const auto& name : found.names)
        names += (names.empty() ? "" : terms.Text("board.damaged.separator")) + name;
    return terms.Format(NoticeTerm,
                        {{"count", std::to_string(found.aside.size())}, {"items", names}});
}

}  // namespace Game::Logics::Gameplay::StoredItemRepair
