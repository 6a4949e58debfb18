/*
 * Turns the text of a valid content file into one damaged text, drawing every choice from the
 * caller's generator. Mutate parses the text, lists all values by pointer, picks one and applies
 * one of seven kinds of damage. Most kinds edit the parsed document, which is then dumped. Damage
 * that is written as raw text, such as deep nesting or a number too large for a double, leaves a
 * placeholder string in the document and is spliced in after the dump. The cut-off file skips that
 * step and returns a prefix of the dump.
 */
#include "catalogue/ContentMutation.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Json.h"

namespace contentfuzz {
namespace {

using engine::Json;

// Stands for text that a Json value cannot hold; replaced in the dumped file.
const std::string Hole = "\u0001hole\u0001";

// Every value of `doc` by JSON pointer, the document itself first (iterative: no recursion).
std::vector<Json::json_pointer> Values(const Json& doc) {
    // `all` is the result and `open` the stack of values still to be expanded. Both start with the
    // root, so the result is never empty and Pick always has something to choose from.
    std::vector<Json::json_pointer> all{Json::json_pointer()}, open{Json::json_pointer()};
    while (!open.empty()) {
        Json::json_pointer at = open.back();
        open.pop_back();
        const Json& v = doc[at];
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                all.push_back(at / it.key());
                open.push_back(at / it.key());
            }
        } else if (v.is_array()) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                all.push_back(at / i);
                open.push_back(at / i);
            }
        }
    }
    return all;
}

// An index from 0 to n - 1. `n` must be at least 1, as 0 would wrap around to the largest size.
std::size_t Pick(std::mt19937_64& random, std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

// Draws until the type differs, which ends because the list holds several types. Signed and
// unsigned integers are different types to the Json library: a parsed 5 is unsigned and can become
// -1 or 0, so this damage may still be sound content.
Json OtherType(const Json& v, std::mt19937_64& random) {
    const Json kinds[] = {nullptr,
                          true,
                          -1,
                          0,
                          2.5,
                          "",
                          "?",
                          Json::array(),
                          Json::object(),
                          Json::array({1, "x"}),
                          Json{{"x", 1}}};
    for (;;) {
        const Json& k = kinds[Pick(random, std::size(kinds))];
        if (k.type() != v.type()) return k;
    }
}

Json ExtremeNumber(std::mt19937_64& random) {
    // Chosen around the edges of the number types: one past either end of 32 bits, the ends of 64
    // bits, values close to the limits of a double, and 3.4e38 and 1e39 on either side of the
    // largest float.
    const Json numbers[] = {-1,
                            0,
                            1.5,
                            2147483648LL,
                            -2147483649LL,
                            std::numeric_limits<std::int64_t>::max(),
                            std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::uint64_t>::max(),
                            1e308,
                            -1e308,
                            1e-320,
                            3.4e38,
                            1e39};
    return numbers[Pick(random, std::size(numbers))];
}

}  // namespace

Mutation Mutate(const std::string& text, std::mt19937_64& random) {
    Json doc = Json::parse(text);
    auto values = Values(doc);
    Json::json_pointer at = values[Pick(random, values.size())];
    std::string where = at.to_string().empty() ? "/" : at.to_string();
    std::string hole;  // what Hole becomes in the text
    Mutation m{"", "", false};
    switch (Pick(random, 7)) {
        case 0:
            doc[at] = OtherType(doc[at], random);
            m.what = "another type at " + where;
            break;
        case 1:
            doc[at] = ExtremeNumber(random);
            m.what = "an extreme number at " + where;
            break;
        case 2:
            // The root has no parent to be erased from, so an empty object stands in for its
            // deletion.
            if (at.empty()) {
                doc = Json::object();
            } else {
                Json& parent = doc[at.parent_pointer()];
                // The last pointer token is text in both cases; an array needs it as a number, or
                // it would be taken for a key.
                if (parent.is_object())
                    parent.erase(at.back());
                else
                    parent.erase(std::stoul(at.back()));
            }
            m.what = "deleted " + where;
            break;
        case 3: {
            // Past the limit: just past it, or as deep as a hostile file of 100 KB.
            std::size_t depth = Pick(random, 2) ? engine::kMaxJsonDepth + 44 : 50000;
            // Built as text because dumping a value nested this deeply would recurse once per
            // level. The old value must be dumped before the placeholder overwrites it.
            hole = std::string(depth, '[') + doc[at].dump() + std::string(depth, ']');
            doc[at] = Hole;
            m.what = std::to_string(depth) + " levels of nesting at " + where;
            m.invalid = true;
            break;
        }
        case 4:
            hole = Pick(random, 2) ? "1e400" : "-123456789e999";
            doc[at] = Hole;
            m.what = "the number " + hole + " at " + where;
            m.invalid = true;
            break;
        case 5:
            doc[at] = std::string(Pick(random, 2) ? 100000 : 1, Pick(random, 2) ? 'x' : '\0');
            m.what = "an odd string at " + where;
            break;
        default: {
            std::string dumped = doc.dump(2);
            // The cut is at most size - 2, so at least the last two bytes go. For a file whose
            // root is an object or array, the closing bracket is always lost.
            std::size_t cut = Pick(random, dumped.size() - 1);
            m.text = dumped.substr(0, cut);
            m.what = "cut off after byte " + std::to_string(cut);
            m.invalid = true;
            return m;
        }
    }
    m.text = doc.dump(2);
    // The search is for the placeholder as dumped, with its quotes and escaped control characters.
    // The quotes are replaced too, so the hole stands in the file as bare JSON and not as a
    // string.
    if (!hole.empty())
        m.text.replace(m.text.find(Json(Hole).dump()), Json(Hole).dump().size(), hole);
    return m;
}

}  // namespace contentfuzz
