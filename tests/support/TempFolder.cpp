/*
 * Creates a uniquely named folder on construction, resolves the names passed to the file helpers
 * against it, and deletes the whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mr-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so after success the pattern holds the real folder
    // name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is ignored rather than thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(_path / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(_path / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::Exists(std::string_view name) const {
    return std::filesystem::exists(_path / name);
}

std::vector<std::string> TempFolder::Files(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(_path)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
