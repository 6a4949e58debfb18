#include "config/GameGeneralSettings.h"

#include <memory>
#include <mutex>

#include "engine/Assets.h"

namespace ZRKit::Profiles::General {
namespace {
// The build profile, read on first use and the same for every game in the process (it only
// changes with the build); the lock lets games on several threads ask for it at once.
struct Cache {
    std::mutex lock;
    std::unique_ptr<GameGeneralSettings> settings;
};
Cache& cache() {
    static Cache c;
    return c;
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
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (!c.settings) c.settings = std::make_unique<GameGeneralSettings>(Load());
    return *c.settings;
}

void GameGeneralSettings::Reset() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    c.settings.reset();
}

}  // namespace ZRKit::Profiles::General
