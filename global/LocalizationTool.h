// The configuration asset for maintaining the game's terms in Chinese and English. Nothing in
// the running game calls it; changing its current language switches the engine's texts.
//
// As JSON: {"terms": [{"key": "...", "type": "Text", "chinese": "...", "english": "..."}],
//           "_currentLang": 0}   (0 Chinese, 1 English; both members optional).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "global/LocalizationTerm.h"

namespace Game::Logics::Global {

enum class LangType {
    Chinese = 0,
    English = 1,
};

// "Chinese" or "English".
std::string_view LangTypeName(LangType lang);

class LocalizationTool {
  public:
    std::vector<LocalizationTerm> terms;

    // The language codes the tool maintains: "cn", "en".
    const std::vector<std::string>& langList() const { return _langList; }
    LangType currentLang() const { return _currentLang; }
    // Makes `lang` current and sets the current engine's text language to its name in lower
    // case ("chinese", "english").
    void SetCurrentLang(LangType lang);

    // The term of `key`, or null.
    const LocalizationTerm* FindTerm(std::string_view key) const;

    // Reads the asset. Throws engine::ContentError naming the file and the path for a member of
    // the wrong type, an empty or repeated key, or an unknown language.
    static LocalizationTool Read(const engine::JsonIn& in);

  private:
    std::vector<std::string> _langList{"cn", "en"};
    LangType _currentLang = LangType::Chinese;
};

}  // namespace Game::Logics::Global
