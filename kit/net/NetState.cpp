/*
 * Caches the last reachability answer per engine, so reading the flag needs no query.
 */
#include "kit/net/NetState.h"

#include "engine/Engine.h"
#include "engine/net/Reachability.h"
#include "kit/pattern/PerEngine.h"

namespace ZRKit::Net {

bool& NetState::HasNetwork() {
    // The NetState tag keeps this flag apart from other per-engine bools.
    return PerEngine<bool, NetState>();
}

void NetState::Check() {
    if (!engine::Engine::HasCurrent()) return;  // no game, no network state to keep
    HasNetwork() = engine::Engine::Current().Service<engine::Reachability>().Query() !=
                   engine::NetworkReachability::NotReachable;
}

}  // namespace ZRKit::Net
