#include "database/board/GameBoardDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

std::optional<GameBoardDbo> GameBoardDbo::current;

GameBoardDbo GameBoardDbo::Load() {
    return Database::DboUtils::Load<GameBoardDbo>(Key);
}

void GameBoardDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

engine::Json GameBoardDbo::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& b : blocks)
        list.push_back(b.ToJson());
    return engine::Json{{"blocks", std::move(list)}};
}

GameBoardDbo GameBoardDbo::FromJson(const engine::JsonIn& in) {
    GameBoardDbo d;
    // One entry that does not read costs only its own cell: the board sets it aside when it
    // places the record (GameBoardLoad.cpp), so it does not make the whole save unreadable.
    if (auto list = in.Optional("blocks"))
        list->ForEach([&](const engine::JsonIn& b) {
            try {
                d.blocks.push_back(GameBlockDbo::FromJson(b));
            } catch (const engine::ContentError&) {
            }
        });
    return d;
}

}  // namespace Game::Logics::Gameplay
