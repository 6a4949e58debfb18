// libFuzzer target: the whole content check (the very readers the game starts on) with one
// content file replaced by the input. The first byte picks the file of a copy of assets/; the
// rest is its text. Only a list of problems may come out; a crash, a hang or any exception
// other than a content error is a fault, and every problem must name a file.
//   build/fuzz/fuzz/fuzz_content -max_total_time=3600 build/fuzz/corpus-content
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "config/ContentCheck.h"
#include "engine/Assets.h"

namespace {

namespace fs = std::filesystem;

struct Copy {
    fs::path root;
    std::vector<fs::path> files;  // relative, sorted
    std::vector<std::string> originals;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A private copy of the shipped assets, made once.
Copy& Shipped() {
    static Copy copy = [] {
        Copy c;
        c.root = fs::temp_directory_path() / ("mr-fuzz-assets-" + std::to_string(::getpid()));
        fs::remove_all(c.root);
        fs::copy(engine::Assets::Root(), c.root, fs::copy_options::recursive);
        for (const auto& e : fs::recursive_directory_iterator(c.root))
            if (e.is_regular_file() && e.path().extension() == ".json")
                c.files.push_back(fs::relative(e.path(), c.root));
        std::sort(c.files.begin(), c.files.end());
        for (const auto& f : c.files)
            c.originals.push_back(ReadFile(c.root / f));
        engine::Assets::SetRoot(c.root);
        std::atexit([] { fs::remove_all(Shipped().root); });
        return c;
    }();
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Copy& copy = Shipped();
    std::size_t which = data[0] % copy.files.size();
    WriteFile(copy.root / copy.files[which],
              std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::vector<std::string> problems = Game::Logics::Gameplay::CheckAllContent();
    WriteFile(copy.root / copy.files[which], copy.originals[which]);
    for (const auto& p : problems)
        if (p.rfind("assets/", 0) != 0) {
            std::fprintf(stderr, "a problem that names no file: %s\n", p.c_str());
            std::abort();
        }
    return 0;
}
