// What a player would call a broken text, checked on every text the screen shows: a text of
// the other language (Chinese in English, except the language button; an English term's text
// or a term key in Chinese), a text past its box, a word split across lines, and Chinese
// lines that break the line-start and line-end rules.
#pragma once

#include <string>
#include <vector>

#include "engine/i18n/Language.h"

namespace engine {
class Text;
}

namespace langtest {

// One message per broken text on screen now, naming the text element's path and what is wrong.
std::vector<std::string> ShownTextProblems(engine::Language language);
// The same checks of one text element as it would be drawn, shown or not (its place on the
// screen aside).
std::vector<std::string> TextProblems(engine::Text& text, engine::Language language);

}  // namespace langtest
