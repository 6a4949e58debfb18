/*
 * Maps an event to the spelling of its enumerator. The results are string literals, so callers may
 * keep the pointer and must not free it.
 */
#include "kit/event/GameEvent.h"

namespace ZRKit {

const char* GameEventName(GameEvent e) {
    switch (e) {
// Builds the case label and the text from one token, so the two cannot drift apart: HallHideUI
// returns "HallHideUI".
#define MR_EVENT(name)    \
    case GameEvent::name: \
        return #name;
        MR_EVENT(GameplayUnlockSomeOne)
        MR_EVENT(AdSomeoneReady)
        MR_EVENT(AdSomeoneCompleted)
        MR_EVENT(AdSomeoneSkipped)
        MR_EVENT(AdSomeoneShow)
        MR_EVENT(HallEnergyChanged)
        MR_EVENT(HallGoldChanged)
        MR_EVENT(HallDiamondChanged)
        MR_EVENT(HallLevelChanged)
        MR_EVENT(HallExpChanged)
        MR_EVENT(HallHideUI)
        MR_EVENT(HallShowUI)
        MR_EVENT(HallCheckNextGuide)
        MR_EVENT(HallCheckSignInTip)
        MR_EVENT(GameplayQuestOpen)
        MR_EVENT(GameplayQuestCompleted)
        MR_EVENT(GameplaySaleItem)
        MR_EVENT(GameplayMarkBoardSaveData)
        MR_EVENT(GameplayCharacterShow)
        MR_EVENT(GameplayInventoryRefresh)
        MR_EVENT(GameplayQuestUpdate)
        MR_EVENT(GameplayItemStatusBarUpdate)
        MR_EVENT(GameplayItemQueueRefresh)
        MR_EVENT(SystemDayChanged)
        MR_EVENT(SystemTimeSync)
        MR_EVENT(SystemEnterForeground)
        MR_EVENT(SystemLanguageChanged)
        MR_EVENT(GuideEventChecker)
#undef MR_EVENT
    }
    // Reached only by a number cast to GameEvent that has no case above. Without a default label,
    // compilers can warn when a new enumerator is not listed.
    return "unknown event";
}

}  // namespace ZRKit
