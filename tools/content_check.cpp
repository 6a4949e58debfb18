// Checks every content file of assets/ (or of the folder given as the first argument): each
// field, each reference between files and the catalogue's rules. Prints one line per problem
// and exits with 1 when there is any, 0 when the content is sound.
#include <iostream>

#include "config/ContentCheck.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "sdk/PlatformSettings.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: content_check [ASSETS_FOLDER]\n";
        return 2;
    }
    if (argc == 2) engine::Assets::SetRoot(argv[1]);
    auto problems = Game::Logics::Gameplay::CheckAllContent();
    // The outside services' settings live above the configuration layer; checked here too.
    try {
        Game::Logics::SDK::PlatformSettings::Load();
    } catch (const engine::ContentError& e) {
        problems.push_back(e.what());
    }
    for (const auto& p : problems)
        std::cout << p << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " problem" << (problems.size() == 1 ? "" : "s") << " in "
                  << engine::Assets::Root().string() << "\n";
        return 1;
    }
    std::cout << "content of " << engine::Assets::Root().string() << " is sound\n";
    return 0;
}
