/*
 * Appends at most one settings problem to the configuration layer's list, because Load reports by
 * throwing and its first ContentError ends it.
 */
#include "sdk/ServiceContentCheck.h"

#include "config/ContentCheck.h"
#include "engine/Json.h"
#include "sdk/PlatformSettings.h"

namespace Game::Logics::SDK {

std::vector<std::string> CheckAllContentAndServices() {
    auto problems = Gameplay::CheckAllContent();
    try {
        PlatformSettings::Load();
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
    return problems;
}

}  // namespace Game::Logics::SDK
