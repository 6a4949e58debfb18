// The save database: the facade of every save record the game keeps in memory. The records
// belong to the current engine (database/DbState.h), so each engine is a game of its own; the
// static functions below reach that engine's records. Init()
// opens the save file, loads or creates each record in a fixed order, checks the version, the
// day change and the energy earned while the game was closed. Records are changed in place by
// their owners, whose Save() writes the memory copy and marks the database dirty; the
// 1-second tick (SaveAll) then writes the file. Every write first takes the changes owners
// hold back (the board's throttled record, see AddPendingWriter), so the file always holds
// the records as they stand together; an action that changes several records opens a
// SaveScope and reaches the disk in one write. Only on the thread of the engine it belongs to.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The records are declared here, not included: a file that uses one includes its header
// (database/PlayerDbo.h for DB::player()), so it does not parse every other record.
namespace engine {
class JsonIn;
class SaveStore;
}  // namespace engine

namespace Game::Logics::Gameplay {
struct GameBagConfig;
struct GameCharacterDbo;
struct GameGeneralConfig;
struct GameInventoryDbo;
struct GameItemQueueDbo;
struct GameItemUnlockDbo;
class GameQuestCategory;
class GameRoles;
struct GameShopDbo;
}  // namespace Game::Logics::Gameplay

namespace Game::Logics::Guide {
struct GuideDbo;
}  // namespace Game::Logics::Guide

namespace Game::Logics::Database {

struct AppDbo;
struct DailyOrderDbo;
struct GameActivityDbo;
struct GameBagDbo;
struct GameDecorationDbo;
class GameQuestDbo;
struct GameSettingsDbo;
struct PlayerDbo;

struct DbState;

class DB {
  public:
    // The current engine's records; each throws std::logic_error when no engine is running.
    static AppDbo& appDbo();
    static PlayerDbo& player();
    static GameQuestDbo& questDbo();
    static GameDecorationDbo& decorationDbo();  // the spots decorated for gold
    // The quest graphs the start-up reads (the first quests, the repairs after an update); set
    // by the main scene before Init. Without them the quest steps are skipped.
    static const Gameplay::GameQuestCategory* questCategory();
    static void SetQuestCategory(const Gameplay::GameQuestCategory* category);
    // The cats' roles; set by the main scene before Init. The start-up creates the records of
    // the opened rooms' cats from them; without them that step is skipped.
    static const Gameplay::GameRoles* roles();
    static void SetRoles(const Gameplay::GameRoles* roles);
    static Guide::GuideDbo& guideDbo();
    static Gameplay::GameItemQueueDbo& itemQueueDbo();
    static GameBagDbo& bagDbo();  // never stored
    static Gameplay::GameInventoryDbo& inventoryDbo();
    static Gameplay::GameItemUnlockDbo& itemUnlockDbo();
    // The shop's draws and stocks; its draws are made by the shop when it is built.
    static Gameplay::GameShopDbo& shopDbo();
    static GameActivityDbo& activityDbo();
    static GameSettingsDbo& settingsDbo();
    static Gameplay::GameCharacterDbo& characterDbo();
    // The daily orders once every room is done (drawn by the map, renewed each day).
    static DailyOrderDbo& dailyOrderDbo();
    // True when a record was written to the memory copy after the last write to disk.
    static bool IsDirty();
    // Forgets that the memory copy changed (for a test that watches what one change marks).
    static void MarkClean();

    // The save folder: --save-dir of the command line; SaveStore::DefaultFolder() when unset.
    // Takes effect at the next Settings() or Init().
    static void SetSaveFolder(std::filesystem::path folder);
    // The save file's memory copy, created on first use in the save folder.
    static engine::SaveStore& Settings();

    // Checks a layer above the database makes of the stored records (the board's, say):
    // throws ContentError naming the file, the record and what is wrong.
    using RecordCheck = std::function<void(const engine::JsonIn& document)>;

    // The boot sequence (once, from the main scene's boot). `general` gives a new player's
    // gold, diamonds and energy, the energy cap and the energy regeneration time; `bag` the
    // free slots of a new bag and the most a stored one may own. A save file that fails the
    // database's own checks (a record without a field it always writes, a number outside its
    // range, StoredValues.h) or `aboveChecks` is damaged: kept aside, the backup tried, the player
    // told (LoadNotice).
    static void Init(const Gameplay::GameGeneralConfig& general, const Gameplay::GameBagConfig& bag,
                     const RecordCheck& aboveChecks = {});
    static void MarkDirty();
    // The energy cap (maxEnergy of the general configuration), set by Init. Reading it before
    // Init throws std::logic_error rather than capping at 0.
    static int MaxEnergy();
    // Writes the file if dirty. A failed write is logged and stays dirty, so the next tick
    // tries again.
    static void SaveAll();
    // Writes the file now: the pending writers first, then the memory copy, unless no record's
    // bytes changed since the last write. Inside a SaveScope the write waits for the scope's
    // end. A new game's file is not written before it holds every record the start-up
    // requires of a saved game (the board's and the discovered items' come with the board's
    // first frame): until then the database stays dirty, so a kill in the first moments
    // leaves no file the next start would call damaged.
    static void ForceSave();

    // A function that puts changes its owner holds back into the memory copy (the board
    // writes its record a second after the last change); run before every write of the file.
    using PendingWriter = std::function<void()>;
    // Adds `write`; the id removes it again (the owner's destruction).
    static int AddPendingWriter(PendingWriter write);
    static void RemovePendingWriter(int id);
    // The last write of the file failed (it is tried again at the next tick).
    static bool WriteFailing();
    // Fires the day change when the local calendar date is later than that of the last start
    // or day change (an earlier date, the clock set back, is no new day).
    static void CheckDayChanged();
    // Moves every countdown start of the records above that lies ahead of now (the clock was
    // set back) to now and saves what changed: the energy period, the cats' gift clocks, the
    // shop's draws and free-offer claims. At start-up and by the 1-second tick.
    static void HoldClocks();
    // The day-change fan-out.
    static void DayChanged();

    // What Init found wrong with the save file (empty on a clean start): one line per damaged
    // or missing file, already logged.
    static const std::vector<std::string>& LoadProblems();
    // The short text that tells the player what happened to the save, or empty.
    static std::string LoadNotice();

    // What the version check at start-up decides.
    enum class VersionCheck {
        None,        // same or older version: nothing to do
        Revalidate,  // an update or a first start: re-validate the quests
        LegacySave,  // a save from before the app record: show every character, then re-validate
    };
    static VersionCheck CheckVersion(const std::string& localVer, const std::string& appVersion,
                                     bool firstStart);

  private:
    friend class SaveScope;
    // The checks a file must pass to be read at the next start (the database's and
    // `aboveChecks`).
    static void CheckFile(const engine::JsonIn& document, const RecordCheck& aboveChecks);
    // The memory copy would be read as a whole saved game at the next start. Asked only
    // before the store's first write of a file (a new game, or one after damage).
    static bool WouldLoad();
    static void OpenSaveFile(const RecordCheck& aboveChecks);
    // The first room's START quests and the first room; then each room whose predecessor is
    // complete.
    static void OpenQuests(const Gameplay::GameQuestCategory& category);
    static void CheckPlayerOffline(const Gameplay::GameGeneralConfig& general);

    // The current engine's database, made on its first use there.
    static DbState& state();
};

}  // namespace Game::Logics::Database
