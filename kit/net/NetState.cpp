/*
 * Refreshes the shared network flag from the engine's reachability service, reporting no network
 * when there is no current engine.
 */
#include "kit/net/NetState.h"

#include "engine/Engine.h"
#include "engine/net/Reachability.h"

namespace ZRKit::Net {

void NetState::Check() {
    if (!engine::Engine::HasCurrent()) {
        HasNetwork = false;
        return;
    }
    HasNetwork = engine::Engine::Current().Service<engine::Reachability>().Query() !=
                 engine::NetworkReachability::NotReachable;
}

}  // namespace ZRKit::Net
