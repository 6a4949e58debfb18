/*
 * Holds what the tutorial commands share: reading the common keys, looking up a target by its key
 * and recording a step. A step is recorded only if Init found it marked for that.
 */
#include "guide/GuideCommand.h"

#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "guide/GuideJson.h"
#include "guide/GuideManager.h"
#include "kit/Log.h"

namespace Game::Logics::Guide {

void GuideCommandBase::TryRecord() {
    if (!_isRecord) return;
    Database::DB::guideDbo().RecordStep(GuideId, Idx);
    SaveBoardWithGuide();
    Database::DB::guideDbo().Save();
}

void SaveBoardWithGuide() {
    Gameplay::GameBoard* board = Global::Context::Of<Gameplay::GameBoard>().Get();
    // With no board, or one that has not finished loading, nothing is written and the guide's own
    // save still goes ahead.
    if (board && board->loaded()) board->SaveData();
}

Global::GuideMarker* GuideCommandBase::FindTarget(const std::string& key) {
    Global::GuideMarker* marker = GuideManager::Instance()->FindTargetMarker(key);
    // A target may be missing for many frames, so a repeated miss of the same key is logged once.
    if (!marker && _missingTold != key) {
        _missingTold = key;
        ZRKit::Log::Warning("引导 " + std::to_string(GuideId) + " 第 " + std::to_string(Idx) +
                            " 步: no marker has the key \"" + key + "\" yet (looking each frame)");
    }
    return marker;
}

IGuideCommander& GuideCommandBase::Init(int guideId, int idx, const engine::JsonIn& jd) {
    Idx = idx;
    GuideId = guideId;
    _isRecord = GuideJson::Bool(jd, "IsRecord", false);
    return *this;
}

}  // namespace Game::Logics::Guide
