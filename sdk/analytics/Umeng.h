// The Umeng analytics SDK's calls that the game uses. On the desktop its events are written as
// JSON lines (sink "umeng") to analytics.log; nothing is sent anywhere.
#pragma once

#include <map>
#include <string>

namespace Game::Logics::SDK {

class Umeng {
  public:
    static void SetLogEnabled(bool enabled);
    static void StartWithAppKeyAndChannelId(const std::string& appKey,
                                            const std::string& channelId);
    static void Event(const std::string& eventId);
    static void Event(const std::string& eventId,
                      const std::map<std::string, std::string>& attributes);
    // The channel id it was started with (empty before).
    static std::string ChannelId();

    Umeng() = delete;
};

}  // namespace Game::Logics::SDK
