// Damaging a copy of the real assets/ one case at a time, for the tests of the content check:
// each case names the file inside assets/, what is done to it, and the message expected.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "support/TempFolder.h"

namespace contenttest {

inline const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

struct Damage {
    const char* name;
    const char* file;
    std::function<void(engine::Json&)> damage;
    std::string expected;
};

// Runs `check` on a copy of the real content with each damage in turn (only that one), then
// points engine::Assets back at the real content.
template <std::size_t N, class F>
void WithEachDamage(const Damage (&cases)[N], F&& check) {
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        std::string original = dir.Read(c.file);
        engine::Json doc = engine::Json::parse(original);
        c.damage(doc);
        dir.Write(c.file, doc.dump(2));
        engine::Assets::SetRoot(dir.path());
        check(c);
        dir.Write(c.file, original);
    }
    engine::Assets::SetRoot(RealAssets);
}

}  // namespace contenttest
