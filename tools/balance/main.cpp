#include <iostream>

#include "tools/balance/Bot.h"

int main(int argc, char** argv) {
    balance::LabGameOptions g;
    g.seed = argc > 1 ? std::stoull(argv[1]) : 1;
    g.saveDir = argc > 3 ? argv[3] : "/tmp/lab-debug";
    balance::LabGame game(g);
    balance::BotOptions b;
    b.seed = g.seed;
    b.rooms = argc > 2 ? std::stoi(argv[2]) : 1;
    balance::RunResult run = balance::Bot(game, b).Play();
    std::cout << engine::Json(run).dump(1) << "\n";
}
