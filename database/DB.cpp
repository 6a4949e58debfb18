#include "database/DB.h"

#include <algorithm>
#include <stdexcept>

#include "config/GameBagConfig.h"
#include "config/GameGeneralConfig.h"
#include "config/GameGeneralSettings.h"
#include "config/quest/GameQuestCategory.h"
#include "config/role/GameRoles.h"
#include "database/AppDbo.h"
#include "database/DbState.h"
#include "database/DboUtils.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/StoredValues.h"
#include "database/activity/GameActivityDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/board/GameBoardDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "database/guide/GuideDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "database/quest/GameDecorationDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "database/settings/GameSettingsDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/i18n/Localization.h"
#include "engine/save/SaveStore.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"
#include "kit/util/ZRVersion.h"

namespace Game::Logics::Database {

DbState& DB::state() {
    if (!engine::Engine::HasCurrent())
        throw std::logic_error(
            "the save database belongs to an engine: DB was reached with none running");
    return engine::Engine::Current().Service<DbState>();
}

AppDbo& DB::appDbo() {
    return state().appDbo;
}
PlayerDbo& DB::player() {
    return state().player;
}
GameQuestDbo& DB::questDbo() {
    return state().questDbo;
}
GameDecorationDbo& DB::decorationDbo() {
    return state().decorationDbo;
}
Guide::GuideDbo& DB::guideDbo() {
    return state().guideDbo;
}
Gameplay::GameItemQueueDbo& DB::itemQueueDbo() {
    return state().itemQueueDbo;
}
GameBagDbo& DB::bagDbo() {
    return state().bagDbo;
}
Gameplay::GameInventoryDbo& DB::inventoryDbo() {
    return state().inventoryDbo;
}
Gameplay::GameItemUnlockDbo& DB::itemUnlockDbo() {
    return state().itemUnlockDbo;
}
Gameplay::GameShopDbo& DB::shopDbo() {
    return state().shopDbo;
}
GameActivityDbo& DB::activityDbo() {
    return state().activityDbo;
}
GameSettingsDbo& DB::settingsDbo() {
    return state().settingsDbo;
}
Gameplay::GameCharacterDbo& DB::characterDbo() {
    return state().characterDbo;
}
DailyOrderDbo& DB::dailyOrderDbo() {
    return state().dailyOrderDbo;
}
const Gameplay::GameQuestCategory* DB::questCategory() {
    return state().questCategory;
}
void DB::SetQuestCategory(const Gameplay::GameQuestCategory* category) {
    state().questCategory = category;
}
const Gameplay::GameRoles* DB::roles() {
    return state().roles;
}
void DB::SetRoles(const Gameplay::GameRoles* roles) {
    state().roles = roles;
}
bool DB::IsDirty() {
    return state().dirty;
}
void DB::MarkDirty() {
    state().dirty = true;
}
void DB::MarkClean() {
    state().dirty = false;
}
bool DB::WriteFailing() {
    return !state().lastWriteError.empty();
}

const std::vector<std::string>& DB::LoadProblems() {
    return Settings().report().problems;
}

namespace {

using ZRKit::Log;
using ZRKit::Utils;

// A save file is written only after the player's record exists, and the game never stores an
// empty record: a file without records, without the player's, or with an empty one lost them
// (a truncated write, a flipped byte in a key) and would silently start the player anew.
void CheckRecordsPresent(const engine::JsonIn& document) {
    const engine::Json& doc = document.raw();
    if (doc.empty()) document.Fail("the records of a saved game");
    for (const auto& [key, value] : doc.items())
        if (value.is_object() && value.empty())
            document[key].Fail("a record with its fields (an empty record lost them)");
    if (!doc.contains(PlayerDbo::Key))
        throw engine::ContentError(document.file() + ": /" + PlayerDbo::Key +
                                   ": missing; every saved game holds the player's record");
}

// Every record this game stores must read back as its type; one that does not makes the whole
// file damaged (it is kept aside and the backup is tried).
void CheckRecordShapes(const engine::JsonIn& document) {
    DboUtils::CheckShape<PlayerDbo>(document, PlayerDbo::Key);
    DboUtils::CheckShape<AppDbo>(document, AppDbo::Key);
    DboUtils::CheckShape<Gameplay::GameCharacterDbo>(document, Gameplay::GameCharacterDbo::Key);
    DboUtils::CheckShape<GameQuestDbo>(document, GameQuestDbo::Key);
    DboUtils::CheckShape<Gameplay::GameBoardDbo>(document, Gameplay::GameBoardDbo::Key);
    DboUtils::CheckShape<Guide::GuideDbo>(document, Guide::GuideDbo::Key);
    DboUtils::CheckShape<Gameplay::GameItemQueueDbo>(document, Gameplay::GameItemQueueDbo::Key);
    DboUtils::CheckShape<Gameplay::GameItemUnlockDbo>(document, Gameplay::GameItemUnlockDbo::Key);
    DboUtils::CheckShape<Gameplay::GameInventoryDbo>(document, Gameplay::GameInventoryDbo::Key);
    DboUtils::CheckShape<Gameplay::GameShopDbo>(document, Gameplay::GameShopDbo::Key);
    DboUtils::CheckShape<GameActivityDbo>(document, GameActivityDbo::Key);
    DboUtils::CheckShape<GameSettingsDbo>(document, GameSettingsDbo::Key);
    DboUtils::CheckShape<GameDecorationDbo>(document, GameDecorationDbo::Key);
    DboUtils::CheckShape<DailyOrderDbo>(document, DailyOrderDbo::Key);
}

}  // namespace

void DB::SetSaveFolder(std::filesystem::path folder) {
    DbState& s = state();
    s.saveFolder = std::move(folder);
    s.settings.reset();
}

engine::SaveStore& DB::Settings() {
    DbState& s = state();
    if (!s.settings) s.settings = std::make_unique<engine::SaveStore>(s.saveFolder);
    return *s.settings;
}

void DB::CheckFile(const engine::JsonIn& document, const RecordCheck& aboveChecks) {
    CheckRecordsPresent(document);
    CheckRecordShapes(document);
    const Gameplay::GameQuestCategory* category = questCategory();
    StoredValues::CheckWrittenTogether(document, category && !category->graphs.empty());
    if (aboveChecks) aboveChecks(document);
}

bool DB::WouldLoad() {
    const engine::Json records = Settings().Records();
    try {
        CheckFile(engine::JsonIn(records, Settings().path().string()), state().aboveChecks);
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

void DB::OpenSaveFile(const RecordCheck& aboveChecks) {
    DbState& s = state();
    s.settings = std::make_unique<engine::SaveStore>(s.saveFolder);
    s.dirty = false;
    s.lastWriteError.clear();
    s.aboveChecks = aboveChecks;
    const auto& report =
        s.settings->Open([&](const engine::JsonIn& document) { CheckFile(document, aboveChecks); });
    for (const auto& problem : report.problems)
        Log::Error(problem);
    if (!report.clean()) Log::Error(LoadNotice());

    if (engine::Engine::HasCurrent()) {
        engine::Engine::Current().Service<engine::StateReport>().Add("save", [] {
            engine::Json problems = engine::Json::array();
            for (const auto& p : LoadProblems())
                problems.push_back(p);
            return engine::Json{{"records", Settings().Records()}, {"problems", problems}};
        });
    }
}

std::string DB::LoadNotice() {
    const auto& report = Settings().report();
    if (report.clean()) return "";
    if (report.source == engine::SaveStore::Source::Backup)
        return engine::Localization::Get().Text("save.notice.restored");
    return engine::Localization::Get().Text("save.notice.newGame");
}

DB::VersionCheck DB::CheckVersion(const std::string& localVer, const std::string& appVersion,
                                  bool firstStart) {
    if (localVer.empty()) return firstStart ? VersionCheck::Revalidate : VersionCheck::LegacySave;
    auto stored = ZRKit::ZRVersion::TryParse(localVer);
    auto current = ZRKit::ZRVersion::TryParse(appVersion);
    if (!stored || !current) {
        // Re-validating is harmless; skipping it after a real update is not.
        Log::Warning("版本号无法比较: 本地版本=" + localVer + ", 新版本=" + appVersion);
        return VersionCheck::Revalidate;
    }
    return *current > *stored ? VersionCheck::Revalidate : VersionCheck::None;
}

int DB::MaxEnergy() {
    const std::optional<int>& cap = state().maxEnergy;
    if (!cap)
        throw std::logic_error("the energy cap is unset: DB::Init sets it from the configuration");
    return *cap;
}

void DB::Init(const Gameplay::GameGeneralConfig& general, const Gameplay::GameBagConfig& bag,
              const RecordCheck& aboveChecks) {
    // 1. the save file, whose bag may own no more slots than the bag table has
    OpenSaveFile([bag, aboveChecks](const engine::JsonIn& document) {
        StoredValues::CheckBagCapacity(document, bag);
        if (aboveChecks) aboveChecks(document);
    });
    state().maxEnergy = general.maxEnergy;  // 2. the general configuration

    bool exists = PlayerDbo::Exists();  // 3. the player
    player() = PlayerDbo::Load();
    bool firstStart = false;
    if (!exists) {  // 4. a first start
        player().gold = general.initGold;
        player().diamond = general.initDiamond;
        player().energy = general.maxEnergy;
        player().Save();
        firstStart = true;
    }

    // 5. The records of this game, in their fixed order.
    appDbo() = AppDbo::Load();
    questDbo() = GameQuestDbo::Load();
    guideDbo() = Guide::GuideDbo::Load();
    itemQueueDbo() = Gameplay::GameItemQueueDbo::Load();
    bagDbo() = GameBagDbo{};
    inventoryDbo() = Gameplay::GameInventoryDbo::Load();
    inventoryDbo().Init(bag);
    itemUnlockDbo() = Gameplay::GameItemUnlockDbo::Load();
    shopDbo() = Gameplay::GameShopDbo::Load();
    activityDbo() = GameActivityDbo::Load();
    settingsDbo() = GameSettingsDbo::Load();
    characterDbo() = Gameplay::GameCharacterDbo::Load();
    decorationDbo() = GameDecorationDbo::Load();
    dailyOrderDbo() = DailyOrderDbo::Load();

    // 6. The version check.
    const std::string& ver = ZRKit::Profiles::General::GameGeneralSettings::Instance().appVersion;
    switch (CheckVersion(appDbo().localVer, ver, firstStart)) {
        case VersionCheck::LegacySave:  // every character record is shown, then as below
            characterDbo().ShowAll();
            [[fallthrough]];
        case VersionCheck::Revalidate:  // the quest record re-validates its quests
            if (questCategory()) questDbo().ValidateQuest(*questCategory());
            break;
        case VersionCheck::None:
            break;
    }

    // 7. Remember this version.
    Log::Info("本地版本=" + appDbo().localVer + ", 新版本=" + ver);
    appDbo().localVer = ver;
    appDbo().Save();

    // 8. The day change and the energy earned offline, the first quests and the first room,
    // then a record for every cat of the opened rooms.
    CheckDayChanged();
    CheckPlayerOffline(general);
    HoldClocks();
    if (questCategory()) OpenQuests(*questCategory());
    if (roles()) characterDbo().CreateForOpenedRooms(questDbo().openedRooms, *roles());
    // A new game, or one restored from the backup, is written at the first tick it is whole.
    if (!Settings().onDisk()) MarkDirty();
}

void DB::OpenQuests(const Gameplay::GameQuestCategory& category) {
    if (category.graphs.empty()) return;
    const Gameplay::GameQuestGraph& first = *category.graphs.front();
    questDbo().OpenFirstQuests(category, first);
    questDbo().OpenNewRoom(first.id);
    // A room finished before this version opened rooms one after another opens its follower.
    while (const Gameplay::GameQuestGraph* next = questDbo().NextRoomToOpen(category)) {
        questDbo().OpenFirstQuests(category, *next);
        questDbo().OpenNewRoom(next->id);
        questDbo().openedAtStart.push_back(next->id);
    }
}

void DB::SaveAll() {
    DbState& s = state();
    if (!s.dirty) return;
    s.dirty = false;
    ForceSave();
}

int DB::AddPendingWriter(PendingWriter write) {
    DbState& s = state();
    s.pendingWriters.emplace_back(++s.nextWriterId, std::move(write));
    return s.nextWriterId;
}

void DB::RemovePendingWriter(int id) {
    std::erase_if(state().pendingWriters, [id](const auto& w) { return w.first == id; });
}

void DB::ForceSave() {
    DbState& s = state();
    if (s.openScopes > 0) {  // the outermost scope writes
        s.dirty = true;
        return;
    }
    for (std::size_t i = 0; i < s.pendingWriters.size(); ++i)
        s.pendingWriters[i].second();
    // A file the next start would refuse is not written; the records it lacks come soon.
    if (!Settings().onDisk() && !WouldLoad()) {
        s.dirty = true;
        return;
    }
    s.dirty = false;
    if (Settings().Write()) {
        if (!s.lastWriteError.empty()) Log::Info("存档已恢复写入: " + Settings().path().string());
        s.lastWriteError.clear();
        return;
    }
    // Keep the changes pending and say why, once per distinct failure.
    s.dirty = true;
    if (Settings().lastError() != s.lastWriteError) {
        s.lastWriteError = Settings().lastError();
        Log::Error("存档写入失败: " + s.lastWriteError);
    }
}

void DB::CheckDayChanged() {
    if (player().lastLoginTime <= 0) return;  // a new player has no previous day
    // Only a later calendar date is a new day: the clock set back pays nothing again, and the
    // same date a year later is a new day (TimeRule).
    const std::int64_t now = Utils::GetTimeStamp();
    if (!ZRKit::TimeRule::IsLaterDay(now, player().lastLoginTime)) return;
    DayChanged();
    player().lastLoginTime = now;
    player().Save();
}

void DB::DayChanged() {
    // The records that change with the day, then everyone else.
    activityDbo().DayChanged();
    characterDbo().DayChanged();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::SystemDayChanged);
}

void DB::CheckPlayerOffline(const Gameplay::GameGeneralConfig& general) {
    const std::int64_t now = Utils::GetTimeStamp();
    player().RestoreEnergy(now, general.restoreEnergyCd, /*notify=*/true);
    // The last login never moves back: it is the day whose daily claims are used, and a start
    // with the clock set back must not make that day new again.
    player().lastLoginTime = std::max(player().lastLoginTime, now);
    player().Save();
}

void DB::HoldClocks() {
    const std::int64_t now = Utils::GetTimeStamp();
    using ZRKit::TimeRule;
    if (TimeRule::HoldStart(player().energyRestoreTime, now)) player().Save();
    bool cats = false;
    for (auto& [id, info] : characterDbo().characterInfos)
        cats = TimeRule::HoldStart(info.productStartTime, now) || cats;
    if (cats) characterDbo().Save();
    bool shop = false;
    for (auto& [category, info] : shopDbo().shopInfos)
        shop = TimeRule::HoldStart(info.startTime, now) || shop;
    if (shop) shopDbo().Save();
}

}  // namespace Game::Logics::Database
