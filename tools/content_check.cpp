// Checks every content file of assets/ (or of the folder given as the last argument): each
// field, each reference between files and the catalogue's rules. Prints one line per problem
// and exits with 1 when there is any, 0 when the content is sound. With --energy it then lists
// each room's expected energy from the spawn weights (config/quest/RoomEnergy.h), chain by
// chain.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/RoomEnergy.h"
#include "engine/Assets.h"
#include "guide/GuideContentCheck.h"
#include "sdk/ServiceContentCheck.h"

namespace {

void PrintEnergy() {
    using namespace Game::Logics::Gameplay;
    auto catalogue = GameCatalogue::Load();
    auto quests = GameQuestCategory::Load(*catalogue);
    quests->Init();
    std::cout
        << "\nexpected energy per room from the spawn weights: for each spawner the taps "
           "of its costliest chain\n(level-1 items asked for, less those on hand from the starting "
           "board and earlier rooms' taps,\nover what one tap yields):\n";
    for (const RoomEnergy& room : ExpectedRoomEnergy(*catalogue, *quests)) {
        std::cout << "  " << std::left << std::setw(12) << room.room << std::right << std::setw(6)
                  << std::llround(room.energy) << " energy\n";
        for (const ChainEnergy& c : room.chains) {
            std::cout << "    " << std::left << std::setw(14) << c.chain << std::right
                      << std::setw(5) << c.items << " items, " << std::setw(4) << c.onHand
                      << " on hand, ";
            if (c.perTap > 0)
                std::cout << std::setw(5) << std::llround(c.energy) << " energy (" << c.spawner
                          << ": " << std::setprecision(3) << c.perTap << " a tap"
                          << (c.mergedFrom.empty() ? "" : ", merged from " + c.mergedFrom) << ")\n";
            else
                std::cout << "no spawner: chests and rewards only\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool energy = false;
    int at = 1;
    if (at < argc && std::string(argv[at]) == "--energy") {
        energy = true;
        ++at;
    }
    if (argc - at > 1 || (at < argc && argv[at][0] == '-')) {
        std::cerr << "usage: content_check [--energy] [ASSETS_FOLDER]\n";
        return 2;
    }
    if (at < argc) engine::Assets::SetRoot(argv[at]);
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
    if (energy) PrintEnergy();
    return 0;
}
