/*
 * Keeps one tip handler per engine and passes each tip to it; while the handler is empty the text
 * goes to the log, so Show needs no earlier SetHandler.
 */
#include "sdk/SdkTip.h"

#include "kit/Log.h"
#include "kit/pattern/PerEngine.h"

namespace Game::Logics::SDK {
namespace {
// The current engine's handler.
struct HandlerSlot {};
SdkTip::Handler& handler() {
    return ZRKit::PerEngine<SdkTip::Handler, HandlerSlot>();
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
