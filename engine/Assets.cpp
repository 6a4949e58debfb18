/*
 * Resolves addresses to files under one root folder and keeps parsed JSON documents in a
 * process-wide store. Read goes through LoadJson, which looks in the cache and otherwise goes
 * through LoadText and PathOf to the disk. The root is found on first use unless SetRoot gave one,
 * and one mutex guards both root and cache.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

struct Store {
    std::filesystem::path root;
    std::map<std::string, Json, std::less<>> cache;
    std::mutex mutex;
};

Store& store() {
    static Store s;
    return s;
}

std::filesystem::path FindDefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("MERGE_ROOMS_ASSETS"); env && *env) return env;
    char exe[4096];
    // readlink writes no terminator, so one byte is kept free for the zero added below.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = 0;
        auto beside = std::filesystem::path(exe).parent_path() / "assets";
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return MR_ASSETS_DIR;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(store().mutex);
    store().root = std::move(root);
    // Cached documents came from the old root, so they go with it.
    store().cache.clear();
}

const std::filesystem::path& Assets::Root() {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    if (s.root.empty()) s.root = FindDefaultRoot();
    return s.root;
}

std::string Assets::DisplayName(std::string_view address, std::string_view extension) {
    return "assets/" + std::string(address) + std::string(extension);
}

std::filesystem::path Assets::PathOf(std::string_view address, std::string_view extension) {
    std::filesystem::path rel(std::string(address) + std::string(extension));
    bool escapes = address.empty() || rel.is_absolute();
    // Compares whole path parts: "a/../b" is refused while "a..b" passes.
    for (auto& part : rel)
        if (part == "..") escapes = true;
    if (escapes)
        throw ContentError("asset address \"" + std::string(address) +
                           "\" is not a relative path inside assets/");
    return Root() / rel;
}

bool Assets::Exists(std::string_view address, std::string_view extension) {
    try {
        return std::filesystem::is_regular_file(PathOf(address, extension));
    } catch (const ContentError&) {
        return false;
    }
}

std::string Assets::LoadText(std::string_view address, std::string_view extension) {
    auto path = PathOf(address, extension);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(DisplayName(address, extension) + ": missing (looked in " +
                           path.string() + ")");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Json& Assets::LoadJson(std::string_view address) {
    auto& s = store();
    {
        // The lock ends with this block because LoadText reaches Root, which takes the same
        // non-recursive mutex.
        std::lock_guard lock(s.mutex);
        if (auto it = s.cache.find(address); it != s.cache.end()) return it->second;
    }
    Json parsed = ParseJson(LoadText(address), DisplayName(address));
    std::lock_guard lock(s.mutex);
    // Two threads may both have parsed the document; emplace keeps the first, so a reference
    // already handed out stays valid until the cache is cleared.
    return s.cache.emplace(std::string(address), std::move(parsed)).first->second;
}

JsonIn Assets::Read(std::string_view address) {
    return JsonIn(LoadJson(address), DisplayName(address));
}

void Assets::ClearCache() {
    std::lock_guard lock(store().mutex);
    store().cache.clear();
}

}  // namespace engine
