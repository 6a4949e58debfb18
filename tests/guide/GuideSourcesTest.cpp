// The tutorial finds its targets by the keys the screens mark, never by where an object sits in
// the scene: no source of guide/ names an object path under the scene's roots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(GuideSources, NameNoObjectPathUnderTheSceneRoots) {
    const std::filesystem::path guide = std::filesystem::path(MR_SOURCE_DIR) / "guide";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(guide)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const char* root : {"UI Root", "Popup Root"})
            EXPECT_EQ(text.str().find(root), std::string::npos)
                << entry.path().filename().string() << " names \"" << root << "\"";
    }
    EXPECT_GT(files, 10) << "the guide's sources were not found under " << guide;
}

}  // namespace
