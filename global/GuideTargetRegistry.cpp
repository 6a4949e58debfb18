/*
 * Keeps handles to markers without owning them, so an entry can outlast its marker. Markers and
 * Find skip such dead entries, and Unregister sweeps them out. Keys are not stored: Find asks each
 * live marker in turn, so of two with the same key the one registered first wins.
 */
#include "global/GuideTargetRegistry.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Game::Logics::Global {

GuideTargetRegistry& GuideTargetRegistry::Current() {
    return engine::Engine::Current().Service<GuideTargetRegistry>();
}

// Repeats are not filtered, and Unregister removes one entry per call.
void GuideTargetRegistry::Register(GuideMarker& marker) {
    _markers.emplace_back(marker);
}

void GuideTargetRegistry::Unregister(GuideMarker& marker) {
    auto it = std::find_if(_markers.begin(), _markers.end(),
                           [&](const engine::Ref<GuideMarker>& m) { return m.Get() == &marker; });
    if (it != _markers.end()) _markers.erase(it);
    // Markers destroyed without unregistering (a scene torn down) leave dead handles behind.
    std::erase_if(_markers, [](const engine::Ref<GuideMarker>& m) { return !m; });
}

std::vector<GuideMarker*> GuideTargetRegistry::Markers() const {
    std::vector<GuideMarker*> live;
    for (const auto& m : _markers)
        if (GuideMarker* marker = m.Get()) live.push_back(marker);
    return live;
}

GuideMarker* GuideTargetRegistry::Find(const std::string& key) const {
    for (const auto& m : _markers)
        if (GuideMarker* marker = m.Get(); marker && marker->GetKey() == key) return marker;
    return nullptr;
}

}  // namespace Game::Logics::Global
