// Seeded damage to a content file, for the content fuzzing test: one mutation of the file's
// text — a value of another type, an extreme number, a deleted member or element, deep nesting,
// a number beyond a double, a cut-off file. The same seed gives the same damage.
//
//   std::mt19937_64 random(seed);
//   Mutation m = Mutate(text, random);   // m.text is the damaged file, m.what says how
#pragma once

#include <random>
#include <string>

namespace contentfuzz {

struct Mutation {
    std::string text;  // the damaged file
    std::string what;  // how it was damaged, with the JSON pointer of the damaged value
    bool invalid;      // the damage can never be sound content (a reader must name the file)
};

// One mutation of `text`, which must hold valid JSON.
Mutation Mutate(const std::string& text, std::mt19937_64& random);

}  // namespace contentfuzz
