// The numbered events of the game's bus. Numbers are fixed and grouped by hundreds:
// 1 gameplay, 100 ads, 200 hall, 300 gameplay, 400 system, 600 tutorial. Each entry names its
// payload (carried as std::any); "nothing" means an empty payload.
#pragma once

namespace ZRKit {

enum class GameEvent : int {
    GameplayUnlockSomeOne = 1,  // the unlocked board cell (GameBoardBlock*)

    AdSomeoneReady = 100,      // never sent
    AdSomeoneCompleted = 101,  // the AdResult of the finished ad
    AdSomeoneSkipped = 102,    // the AdResult
    AdSomeoneShow = 103,       // the AdResult

    HallEnergyChanged = 200,   // nothing
    HallGoldChanged = 201,     // nothing
    HallDiamondChanged = 202,  // nothing
    HallLevelChanged = 203,    // nothing
    HallExpChanged = 204,      // nothing
    HallHideUI = 206,          // nothing
    HallShowUI = 207,          // nothing
    HallCheckNextGuide = 208,  // nothing
    HallCheckSignInTip = 209,  // nothing

    GameplayQuestOpen = 300,          // the opened quest's config (const GameQuestConfig*)
    GameplayQuestCompleted = 301,     // the completed quest component (GameQuest*)
    GameplaySaleItem = 302,           // nothing
    GameplayMarkBoardSaveData = 303,  // nothing
    GameplayCharacterShow = 304,      // never sent
    GameplayInventoryRefresh = 305,   // the item put back from the bag (GameBlockItem*), or nothing
    GameplayQuestUpdate = 306,        // nothing
    GameplayItemStatusBarUpdate = 307,  // nothing
    GameplayItemQueueRefresh = 308,     // nothing: the queue button shows its first waiting item

    SystemDayChanged = 400,       // nothing
    SystemTimeSync = 401,         // nothing
    SystemEnterForeground = 402,  // seconds spent in the background (float)
    SystemLanguageChanged = 403,  // nothing: shown texts are read again in the new language

    GuideEventChecker = 600,  // the tutorial event name (std::string)
};

// "GameplayQuestUpdate (306)" for logs and messages.
const char* GameEventName(GameEvent e);

}  // namespace ZRKit
