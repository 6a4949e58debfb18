#include "engine/save/RecordIO.h"

#include <charconv>

namespace engine {

int ReadIntKey(const JsonIn& value, const std::string& key) {
    int number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Only the text the game writes for the number: "01", "+1" or "-0" would be written back
    // as another key.
    bool canonical =
        error == std::errc() && end == key.data() + key.size() && IntKeyText(number).view() == key;
    if (!canonical) value.Fail("a member name that is an integer");
    return number;
}

}  // namespace engine
