/*
 * Extends a bounded JSON log by reading the old list, appending to it, trimming it and rewriting
 * the whole file. A missing file just starts an empty list.
 */
#include "gameplay/board/BoardSetAside.h"

#include <fstream>
#include <sstream>

#include "engine/save/SaveStore.h"

namespace Game::Logics::Gameplay::BoardSetAside {

bool Keep(const std::filesystem::path& folder, const std::vector<Entry>& entries, std::int64_t now,
          std::string& error, std::string_view fileName) {
    std::filesystem::path file = folder / fileName;
    engine::Json list = engine::Json::array();
    bool replaced = false;
    if (std::ifstream in(file); in) {
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Parsing with exceptions off turns malformed text into a value that is no object, so it
        // takes the `replaced` branch.
        engine::Json old = engine::Json::parse(bytes.str(), nullptr, false);
        if (old.is_object() && old.contains("entries") && old["entries"].is_array())
            list = std::move(old["entries"]);
        else
            replaced = true;
    }
    for (const Entry& e : entries)
        list.push_back(engine::Json{{"at", now}, {"problem", e.problem}, {"entry", e.stored}});
    // New entries sit at the end, so trimming the front drops the oldest: 195 + 10 = 205 loses the
    // first 5.
    if (list.size() > MaxEntries)
        list.erase(list.begin(),
                   list.begin() + static_cast<std::ptrdiff_t>(list.size() - MaxEntries));
    engine::Json doc{{"entries", std::move(list)}};
    if (!engine::WriteFileWhole(file, doc.dump(2) + "\n", error)) return false;
    error = replaced ? file.string() + " could not be read and was started anew" : std::string();
    return true;
}

}  // namespace Game::Logics::Gameplay::BoardSetAside
