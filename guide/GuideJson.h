// Reading the keys of a tutorial section. A section's values are read through their text form,
// so a flag or a number may also be written as a JSON string ("true", "2"); anything else is a
// content error naming the file and the path of the value.
#pragma once

#include <string>

#include "engine/Json.h"

namespace Game::Logics::Guide::GuideJson {

bool Bool(const engine::JsonIn& v);
int Int(const engine::JsonIn& v);
float Float(const engine::JsonIn& v);
std::string String(const engine::JsonIn& v);

// The key's value when present, else `fallback`.
bool Bool(const engine::JsonIn& jd, std::string_view key, bool fallback);
int Int(const engine::JsonIn& jd, std::string_view key, int fallback);
std::string String(const engine::JsonIn& jd, std::string_view key, std::string fallback);

}  // namespace Game::Logics::Guide::GuideJson
