/*
 * Sets one of two boolean flags of the gameplay context by name. Init keeps class, field and value
 * as read; Exec turns the name into a pointer, writes through it and reports Success whatever it
 * found.
 */
#include "guide/GuideCommandModifier.h"

#include "gameplay/board/GameContext.h"
#include "kit/Log.h"

namespace Game::Logics::Guide {

GuideCommandStatus GuideCommandModifier::Exec() {
    // Another class name is passed over without a log line.
    if (_className != "GameContext") return GuideCommandStatus::Success;
    auto* context = Gameplay::GameContext::Instance();
    bool* field = nullptr;
    if (context && _fieldName == "canSpawn") field = &context->canSpawn;
    if (context && _fieldName == "noAllowMerge") field = &context->noAllowMerge;
    // A missing context also ends here, with the same message.
    if (!field)
        ZRKit::Log::Info("Modifier: GameContext has no flag \"" + _fieldName + "\"");
    else if (!_filedVal)
        ZRKit::Log::Info("Modifier: the value for GameContext." + _fieldName +
                         " is not true or false");
    else
        *field = *_filedVal;
    return GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandModifier::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _className = jd.String("ClassName");
    _fieldName = jd.String("FieldName");
    // A string such as "true" leaves the value unset, which Exec logs.
    if (auto v = jd.Optional("FieldValue"); v && v->raw().is_boolean()) _filedVal = v->AsBool();
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
