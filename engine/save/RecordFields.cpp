/*
 * Converts a member name to an int, failing through its value otherwise.
 */
#include "engine/save/RecordFields.h"

#include <stdexcept>

namespace engine {

int ReadIntKey(const JsonIn& value, const std::string& key) {
    std::size_t used = 0;
    int number = 0;
    try {
        number = std::stoi(key, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // An empty key would pass the size test, 0 against 0; "12x" stops at 2 of 3.
    if (key.empty() || used != key.size()) value.Fail("a member name that is an integer");
    return number;
}

}  // namespace engine
