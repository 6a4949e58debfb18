// A fresh, empty folder under the system's temporary folder, removed with its contents when the
// object goes away.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    // Whole-file helpers for tests.
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;
    // Names of the files in the folder whose name starts with `prefix`, sorted.
    std::vector<std::string> Files(std::string_view prefix = "") const;

  private:
    std::filesystem::path _path;
};

}  // namespace testsupport
