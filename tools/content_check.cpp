// Checks every content file of assets/ (or of the folder given as the first argument): each
// field, each reference between files and the catalogue's rules. Prints one line per problem
// and exits with 1 when there is any, 0 when the content is sound.
#include <iostream>

#include "engine/Assets.h"
#include "guide/GuideContentCheck.h"
#include "sdk/ServiceContentCheck.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: content_check [ASSETS_FOLDER]\n";
        return 2;
    }
    if (argc == 2) engine::Assets::SetRoot(argv[1]);
    auto problems = Game::Logics::SDK::CheckAllContentAndServices();
    for (auto& p : Game::Logics::Guide::CheckGuideScripts())
        problems.push_back(std::move(p));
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
