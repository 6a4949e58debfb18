// Entries of the saved board that could not be placed are kept beside the save, never inside
// it, in one file of bounded size: "board-set-aside.json" in the save folder, holding the last
// MaxEntries entries set aside, each with when, why and the entry as it was stored. The bag and
// the item queue keep theirs the same way in a file of their own.
//
//   std::string error;
//   BoardSetAside::Keep(folder, {{"blocks[3].itemDbo names an unknown chain", entry}}, error);
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace Game::Logics::Gameplay::BoardSetAside {

constexpr const char* FileName = "board-set-aside.json";
constexpr std::size_t MaxEntries = 200;  // about three whole boards

struct Entry {
    std::string problem;  // what is wrong with it and where it stood in the record
    engine::Json stored;  // the entry as it was stored
};

// Adds `entries` (stamped `now`) to the file `fileName` in `folder`, dropping the oldest beyond
// MaxEntries. An unreadable file is replaced (and said so in `error`, with true returned).
// False with `error` set when the file could not be written.
bool Keep(const std::filesystem::path& folder, const std::vector<Entry>& entries, std::int64_t now,
          std::string& error, std::string_view fileName = FileName);

}  // namespace Game::Logics::Gameplay::BoardSetAside
