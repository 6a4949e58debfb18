// The business events the dashboards count: quest completions, ads watched in the board, the
// shop and the character screen, and the tutorial. Each goes to the engine's analytics (custom
// event with values) and to Umeng (event with string attributes), then writes its log line; on
// the desktop both land as JSON lines in analytics.log beside the save file. Main thread only;
// never waits and never reports back.
//
//   AnalyticsEvent::BoardAdCount("SpeedUp");
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace Game::Logics::SDK {

class AnalyticsEvent {
  public:
    enum class OeEventType { Activate = 0, SignUp = 1, Dau = 6, OpenApp = 21 };

    // analytics.log in the save folder; where both sinks write.
    static void OpenLog();

    // One custom event to the engine's analytics: on success the info log "已发送自定义事件"
    // + name, on refusal a debug line only.
    static void CustomEvent(const std::string& eventName, const engine::Json& values);
    static void CustomEvent(const std::string& eventName) { CustomEvent(eventName, {}); }

    // A quest handed in: its configuration asset's name and id, and whether it shows an ad.
    static void CompletedQuest(const std::string& questName, const std::string& questId,
                               bool isShowAd);
    // An ad watched in the board: "Unlock" or "SpeedUp".
    static void BoardAdCount(const std::string& type);
    // A shop item bought with an ad: "goodsType" and "name".
    static void ShopAdCount(const std::map<std::string, std::string>& data);
    // The character screen's ad.
    static void CharacterComb();
    static void TutorialStart(int id);
    // The tutorial's end ("Play_Guide6" finished).
    static void TutorialComplete(int id);
    // An activation report; completes at once and sends nothing in this version.
    static void OeTrace(OeEventType eventType);
    // MD5 of the UTF-8 bytes of `content`, 32 upper-case hex digits; nothing when it fails.
    static std::optional<std::string> GetMD5HashFromFile(const std::string& content);

    AnalyticsEvent() = delete;
};

}  // namespace Game::Logics::SDK
