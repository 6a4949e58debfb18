// The board's load: the stored record is placed entry by entry. An entry that cannot be placed
// (a shape that does not read, a place off the grid or taken twice, an unknown chain or level,
// an unknown fog) costs only its own cell: the cell is emptied, the entry goes to the set-aside
// file beside the save, and the player is told what was lost.
#include <string>
#include <vector>

#include "database/DB.h"
#include "engine/i18n/Localization.h"
#include "engine/save/RecordIO.h"
#include "engine/save/SaveStore.h"
#include "gameplay/board/BoardSetAside.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameFog.h"
#include "gameplay/board/StoredItemCheck.h"
#include "global/CommonAlert.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/StringEx.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
engine::Routine GameBoard::Load() {
    co_await engine::EndOfFrame{};
    GameBoardDbo::current() = GameBoardDbo::Load();
    _loaded = true;
    const engine::Json* stored = Database::DB::Settings().Find(GameBoardDbo::Key);
    const engine::Json* list = stored && stored->is_object() && stored->contains("blocks")
                                   ? &(*stored)["blocks"]
                                   : nullptr;
    if (!list || !list->is_array() || list->empty()) {
        // A first run: the scene's layout becomes the saved board.
        SaveData();
        co_return;
    }
    PlaceStoredBoard(*list);
    // The quest markers were shown before the stored board was placed: they count again now.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestUpdate);
}

void GameBoard::PlaceStoredBoard(const engine::Json& list) {
    std::vector<BoardSetAside::Entry> aside;
    std::vector<std::string> lost;
    std::vector<bool> taken(_blocks.size(), false);
    const std::string file = Database::DB::Settings().path().string();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = "blocks[" + std::to_string(i) + "]";
        std::optional<std::string> problem;
        GameBlockDbo entry;
        try {
            entry = engine::ReadRecord<GameBlockDbo>(engine::JsonIn(
                list[i], file,
                "/" + std::string(GameBoardDbo::Key) + "/blocks/" + std::to_string(i)));
            problem = CheckEntry(entry, taken);
        } catch (const engine::ContentError& e) {
            problem = std::string(e.what());
        }
        if (problem) {
            aside.push_back({where + ": " + *problem, list[i]});
            if (std::string name = LostItemName(list[i]); !name.empty()) lost.push_back(name);
            continue;
        }
        auto k = static_cast<std::size_t>(entry.index.x + entry.index.y * MaxCol);
        taken[k] = true;
        if (GameBoardBlock* b = _blocks[k].Get()) b->FromDbo(entry);
    }
    // Cells no sound entry names hold nothing: the new game's layout would be a gift.
    int emptied = 0;
    for (std::size_t k = 0; k < _blocks.size(); ++k) {
        if (taken[k]) continue;
        ++emptied;
        GameBlockDbo none;
        none.index = {static_cast<float>(k % MaxCol), static_cast<float>(k / MaxCol)};
        if (GameBoardBlock* b = _blocks[k].Get()) b->FromDbo(none);
    }
    if (aside.empty() && emptied == 0) return;

    std::string problems;
    if (list.size() != _blocks.size())
        problems = "it holds " + std::to_string(list.size()) + " cells, the board has " +
                   std::to_string(_blocks.size());
    for (const auto& e : aside)
        problems += (problems.empty() ? "" : "; ") + e.problem;
    std::string error;
    std::filesystem::path folder = Database::DB::Settings().folder();
    bool kept =
        aside.empty() || BoardSetAside::Keep(folder, aside, ZRKit::Utils::GetTimeStamp(), error);
    ZRKit::Log::Error(
        "the saved board is damaged (" + problems + "); cells emptied: " + std::to_string(emptied) +
        (aside.empty() ? std::string()
         : kept        ? ", their entries kept in " + (folder / BoardSetAside::FileName).string()
                       : ", and their entries could not be kept: " + error));
    if (kept && !error.empty()) ZRKit::Log::Warning(error);

    auto& terms = engine::Localization::Get();
    std::string count = std::to_string(emptied);
    std::string items;
    for (const auto& name : lost)
        items += (items.empty() ? "" : terms.Text("board.damaged.separator")) + name;
    std::string notice = items.empty()
                             ? terms.Format(DamagedCellsTerm, {{"count", count}})
                             : terms.Format(DamagedItemsTerm, {{"count", count}, {"items", items}});
    Global::CommonAlert::Show(notice, std::function<void()>{},
                              engine::Localization::Get().Text(DamagedConfirm));
    // The placed board is stored at once: the damaged entries live on in the set-aside file.
    SaveData();
}

std::optional<std::string> GameBoard::CheckEntry(const GameBlockDbo& b,
                                                 const std::vector<bool>& taken) const {
    const GameGeneralConfig* general = GameContext::Instance()->generalConfig;
    int col = static_cast<int>(b.index.x), row = static_cast<int>(b.index.y);
    if (static_cast<float>(col) != b.index.x || static_cast<float>(row) != b.index.y || col < 0 ||
        col >= MaxCol || row < 0 || row >= MaxRow)
        return std::string("index is not a grid place");
    if (taken[static_cast<std::size_t>(row * MaxCol + col)])
        return "index repeats place (" + std::to_string(col) + ", " + std::to_string(row) + ")";
    if (b.itemDbo)
        if (auto problem = StoredItemCheck::Problem(*b.itemDbo)) return "itemDbo" + *problem;
    if (b.fogItemDbo && (!general || !general->GetItemPrefab(b.fogItemDbo->typeOrId)))
        return "fogItemDbo names an unknown kind \"" + b.fogItemDbo->typeOrId + "\"";
    if (b.fogItemDbo && !GameFog::IsKnownStatus(b.fogItemDbo->fogStatus))
        return "fogItemDbo.fogStatus \"" + b.fogItemDbo->fogStatus + "\" is not a fog animation";
    return std::nullopt;
}

std::string GameBoard::LostItemName(const engine::Json& stored) {
    if (!stored.is_object() || !stored.contains("itemDbo") || stored["itemDbo"].is_null())
        return {};
    return StoredItemCheck::Name(stored["itemDbo"]);
}

}  // namespace Game::Logics::Gameplay
