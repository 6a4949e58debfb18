// The asset store: content by address over the assets/ folder. An address is a relative path
// without extension ("Profiles/GameGeneralSettings" is assets/Profiles/GameGeneralSettings.json).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class Assets {
public:
    // The folder that holds the assets: the one given, else $MERGE_ROOMS_ASSETS, else
    // "assets" beside the executable, else the source tree's assets/.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view address, std::string_view extension = ".json");
    // The parsed JSON at `address` (cached). Throws ContentError when the file is missing or
    // malformed; the message names the file.
    static const Json& LoadJson(std::string_view address);
    // `address` as a validating reader over the parsed document.
    static JsonIn Read(std::string_view address);
    // The text of `address` + `extension` (not cached).
    static std::string LoadText(std::string_view address, std::string_view extension = ".json");
    // The file behind an address; throws ContentError for an address that leaves the folder.
    static std::filesystem::path PathOf(std::string_view address, std::string_view extension);
    // The name used in messages: "assets/<address><extension>".
    static std::string DisplayName(std::string_view address, std::string_view extension = ".json");
    // Forgets cached documents (after a file changed).
    static void ClearCache();
};

}  // namespace engine
