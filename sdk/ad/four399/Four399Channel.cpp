/*
 * Copies the game key from the settings at construction, then configures the operate SDK, starts
 * it and starts the ads, in that order.
 */
#include "sdk/ad/four399/Four399Channel.h"

#include "kit/Log.h"
#include "kit/native/ZRAndroidContext.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/AdManager.h"

namespace Game::Logics::SDK {

Four399Channel::Four399Channel(std::shared_ptr<Four399OperateSdk> operate)
    : GameKey(PlatformSettings::Instance().four399GameKey), _operate(std::move(operate)) {}

void Four399Channel::Init(std::function<void()>) {
    ZRKit::Log::Info("初始化4399渠道");
    auto activity = ZRKit::Utils::ZRAndroidContext::GetActivity();
    _operate->SetConfig({IsDebug, GameKey, 1});
    _operate->Init(activity);
    // Runs as soon as the operate SDK's Init call returns; no completion callback is awaited.
    AdManager::Init();
}

}  // namespace Game::Logics::SDK
