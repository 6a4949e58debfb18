// The factory of tutorial commands: turns the "Commands" array of a section (or of a Sequence
// or Parallel) into command objects.
#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"
#include "guide/GuideCommand.h"

namespace Game::Logics::Guide::GuideUtils {

// The type named by a "Type" text: a case-sensitive name or a number. A name that names no
// type gives Sequence; a number is returned as it stands (it may be out of range).
int ParseType(const std::string& text);

// The command for a type value, or null for a value this game has no command for.
std::unique_ptr<GuideCommandBase> Create(int type);

// The commands of jd["Commands"] (none when the key is missing). `idx` is -1 at the top level
// of a section (each command records its own position) and the parent's step otherwise. A
// command of an unknown type is logged ("未知的引导命令 {0}") and left out; the rest still run.
GuideCommands ParseCommands(int id, const engine::JsonIn& jd, int idx);

}  // namespace Game::Logics::Guide::GuideUtils
