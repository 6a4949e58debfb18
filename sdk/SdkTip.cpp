/*
 * Keeps one process-wide handler in a function-local static, built on first use, so installing it
 * does not depend on initialisation order between files.
 */
#include "sdk/SdkTip.h"

#include "kit/Log.h"

namespace Game::Logics::SDK {
namespace {
SdkTip::Handler& handler() {
    static SdkTip::Handler h;
    return h;
}
}  // namespace

void SdkTip::SetHandler(Handler h) {
    handler() = std::move(h);
}

void SdkTip::Show(const std::string& message) {
    if (handler())
        handler()(message);
    else
        ZRKit::Log::Info("tip: " + message);
}

}  // namespace Game::Logics::SDK
