// The tutorial's names and its event helpers: section names, and guide events, which travel as
// strings on GameEvent::GuideEventChecker.
#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Game::Logics::Guide {

class GuideContext {
  public:
    GuideContext() = delete;

    static constexpr const char* WelcomeGuide = "Welcome_Guide";
    static constexpr const char* PlayGuide = "Play_Guide";
    static constexpr const char* PlayGuide2 = "Play_Guide2";
    static constexpr const char* PlayGuide3 = "Play_Guide3";
    static constexpr const char* PlayGuide4 = "Play_Guide4";
    static constexpr const char* PlayGuide5 = "Play_Guide5";
    static constexpr const char* PlayGuide6 = "Play_Guide6";
    // Every section, in the order the hall tries them.
    static constexpr const char* Sections[] = {WelcomeGuide, PlayGuide,  PlayGuide2, PlayGuide3,
                                               PlayGuide4,   PlayGuide5, PlayGuide6};

    // The section ids the game knows, which key the save's progress: 101 to 107, one a section.
    static constexpr int FirstSectionId = 101;
    static constexpr int LastSectionId = FirstSectionId + static_cast<int>(std::size(Sections)) - 1;
    static constexpr bool IsSectionId(int id) {
        return id >= FirstSectionId && id <= LastSectionId;
    }

    // The guide events the game sends.
    static constexpr const char* SpawnStart = "Spawn_Start";
    static constexpr const char* ItemFingerEnd = "ItemFinger_End";
    static constexpr const char* SpawnItem = "Spawn_Item";
    static constexpr const char* PutItemFinished = "Guide_PutItemFinished";
    static constexpr const char* MergeItem = "Merge_Item";
    static constexpr const char* FingerHide = "Finger_Hide";
    static constexpr const char* FingerReset = "Finger_Reset";
    static constexpr const char* DialogueHide = "Dialogue_Hide";
    static constexpr const char* OpenCatBox = "Open_CatBox";
    static constexpr const char* OpenQuestDetail = "Open_QuestDetail";
    static constexpr const char* CharacterDialogueNext = "Guide_CharacterDialogueNext";

    static void Emit(const std::string& eventName);
    static void Emit(const std::vector<std::string>& eventNames);
    // Listens for guide events as `target` (priority 0); the callback gets the event name.
    static void ListenEvent(const void* target, std::function<void(const std::string&)> callback);
    // Removes the first guide-event listener registered as `target`.
    static void CancelListenEvent(const void* target);
    // True for the last section of the tutorial.
    static bool CheckIsLast(const std::string& name) { return name == PlayGuide6; }
};

}  // namespace Game::Logics::Guide
