/*
 * Reads the build profile from its asset and keeps one copy for the run. Instance fills the holder
 * returned by cached() on first use, and Reset empties it, so the next Instance call reads the
 * asset again.
 */
#include "config/GameGeneralSettings.h"

#include <memory>

#include "engine/Assets.h"

namespace ZRKit::Profiles::General {
namespace {
std::unique_ptr<GameGeneralSettings>& cached() {
    static std::unique_ptr<GameGeneralSettings> instance;
    return instance;
}

// The result is cast straight to the enum, so the names must stay in the order of the enumerator
// values.
GameChannelType ReadChannel(const engine::JsonIn& in) {
    return static_cast<GameChannelType>(
        in.AsEnum({"Local", "Taptap", "Ohayoo", "Two33", "Four399"}));
}
}  // namespace

GameGeneralSettings GameGeneralSettings::Load() {
    engine::JsonIn in = engine::Assets::Read(Address);
    GameGeneralSettings s;
    s.resourceVersion = in.Int("resourceVersion");
    s.appVersion = in.String("appVersion");
    s.buildCode = in.Int("buildCode");
    s.assetLoaderType =
        static_cast<GameAssetLoaderType>(in["assetLoaderType"].AsEnum({"Editor", "AssetBundle"}));
    s.channelType = ReadChannel(in["channelType"]);
    s.adChannel =
        static_cast<GameAdChannel>(in["adChannel"].AsEnum({"Unity", "Pangle", "Two33", "Four399"}));
    s.bundleId = in.String("bundleId");
    in["channelInfos"].ForEach([&](const engine::JsonIn& item) {
        s.channelInfos.push_back({ReadChannel(item["channel"]), item.String("bundleId")});
    });
    s.isOpenNetworkTime = in.Bool("isOpenNetworkTime");
    return s;
}

const GameGeneralSettings& GameGeneralSettings::Instance() {
    auto& c = cached();
    // Load finishes before the holder is assigned, so if it throws, the cache stays empty and a
    // later call tries again.
    if (!c) c = std::make_unique<GameGeneralSettings>(Load());
    return *c;
}

// Destroys the cached object, so references obtained earlier from Instance must not be used
// afterwards.
void GameGeneralSettings::Reset() {
    cached().reset();
}

}  // namespace ZRKit::Profiles::General
