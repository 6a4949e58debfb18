/*
 * Sends the game's business events to two sinks that both end in AnalyticsLog. The quest, board,
 * shop, character and tutorial methods first call CustomEvent, which takes JSON values, then
 * Umeng::Event, which takes strings only. OpenLog picks the file that both share.
 */
#include "sdk/analytics/AnalyticsEvent.h"

#include "database/DB.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/save/SaveStore.h"
#include "kit/Log.h"
#include "kit/util/Utils.h"
#include "sdk/analytics/Md5.h"
#include "sdk/analytics/Umeng.h"

namespace Game::Logics::SDK {

void AnalyticsEvent::OpenLog() {
    engine::AnalyticsLog::SetFile(Database::DB::Settings().folder() / "analytics.log");
}

// The result of the write only chooses the log line. Nothing is returned or tried again, so the
// Umeng half of an event still follows a refused write.
void AnalyticsEvent::CustomEvent(const std::string& eventName, const engine::Json& values) {
    if (engine::AnalyticsLog::Write(ZRKit::Utils::GetNowSeconds(), "engine", eventName, values))
        ZRKit::Log::Info("已发送自定义事件" + eventName);
    else
        ZRKit::Log::Debug("自定义事件发送失败!! 1");
}

void AnalyticsEvent::CompletedQuest(const std::string& questName, const std::string& questId,
                                    bool isShowAd) {
    CustomEvent("Event_CompleteQuest",
                {{"IsShowAd", isShowAd}, {"questName", questName}, {"questId", questId}});
    // Umeng attributes are strings, so the flag that stays a JSON boolean above is spelled out
    // here as "True" or "False".
    Umeng::Event("Event_CompleteQuest", {{"IsShowAd", isShowAd ? "True" : "False"},
                                         {"questName", questName},
                                         {"questId", questId}});
    ZRKit::Log::Info("发送埋点事件[Event_CompleteQuest_Ad] Name=" + questName + " Id=" + questId +
                     " IsShowAd=" + (isShowAd ? "True" : "False"));
}

void AnalyticsEvent::BoardAdCount(const std::string& type) {
    // The type travels only with the Umeng event; the engine's record carries no values.
    CustomEvent("Event_InBoard_Ad");
    Umeng::Event("Event_InBoard_Ad", {{"type", type}});
    ZRKit::Log::Info("发送埋点事件[Event_InBoard_Ad]");
}

void AnalyticsEvent::ShopAdCount(const std::map<std::string, std::string>& data) {
    engine::Json values = engine::Json::object();
    for (const auto& [k, v] : data)
        values[k] = v;
    CustomEvent("Event_BuyGoodsInShop_Ad", values);
    Umeng::Event("Event_BuyGoodsInShop_Ad", data);
    ZRKit::Log::Info("发送埋点事件[Event_BuyGoodsInShop_Ad]");
}

void AnalyticsEvent::CharacterComb() {
    CustomEvent("CharacterComb");
    Umeng::Event("Event_LikabilityUp_Ad");
    ZRKit::Log::Info("发送埋点事件[Event_LikabilityUp_Ad]");
}

// The id is accepted but reaches neither sink.
void AnalyticsEvent::TutorialStart(int) {
    CustomEvent("Event_GuideStart");
    Umeng::Event("Event_GuideStart");
}

void AnalyticsEvent::TutorialComplete(int) {
    CustomEvent("Event_GuideEnd");
    Umeng::Event("Event_GuideEnd");
    ZRKit::Log::Info("发送埋点事件[Event_GuideEnd]");
}

void AnalyticsEvent::OeTrace(OeEventType) {}

// The argument itself is hashed; no file is opened here. An exception is logged and becomes an
// empty optional, so callers must check the result.
std::optional<std::string> AnalyticsEvent::GetMD5HashFromFile(const std::string& content) {
    try {
        return Md5Hex(content);
    } catch (const std::exception& e) {
        ZRKit::Log::Exception(e);
        return std::nullopt;
    }
}

}  // namespace Game::Logics::SDK
