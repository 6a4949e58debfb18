#include "guide/GuideCommand.h"

#include "database/DB.h"
#include "guide/GuideJson.h"

namespace Game::Logics::Guide {

void GuideCommandBase::TryRecord() {
    if (!_isRecord) return;
    Database::DB::guideDbo.RecordStep(GuideId, Idx);
    Database::DB::guideDbo.Save();
}

IGuideCommander& GuideCommandBase::Init(int guideId, int idx, const engine::JsonIn& jd) {
    Idx = idx;
    GuideId = guideId;
    _isRecord = GuideJson::Bool(jd, "IsRecord", false);
    return *this;
}

}  // namespace Game::Logics::Guide
