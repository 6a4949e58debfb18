// One term of the localization tool: a key with its Chinese and English texts.
#pragma once

#include <string>

namespace Game::Logics::Global {

struct LocalizationTerm {
    std::string key;
    std::string type;  // the kind of text ("Text" for plain texts)
    std::string chinese;
    std::string english;
};

}  // namespace Game::Logics::Global
