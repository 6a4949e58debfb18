// Text helpers: colours from HTML colour strings, localized texts, joining.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Color.h"

namespace engine {
class Engine;
}

namespace ZRKit {

class StringEx {
  public:
    // The colour of an HTML colour string: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits
    // in either case) or a colour name (red, green, blue, white, black, yellow, cyan, magenta,
    // gray, grey, clear; any case). Nothing when `text` is none of these.
    static std::optional<engine::Color> TryParseColor(std::string_view text);
    // As TryParseColor, white when `text` cannot be parsed.
    static engine::Color ToColor(std::string_view text);

    // The player-facing text for the localization key `text`: the current engine's text
    // lookup (see SetLocalizer), else the key itself.
    static std::string ToLocalization(std::string_view text);
    // Makes `localizer` the text lookup of ToLocalization while `engine` is current; the game
    // installs its own at start-up. An empty function removes it.
    static void SetLocalizer(engine::Engine& engine,
                             std::function<std::string(std::string_view)> localizer);

    // The elements' texts with `separator` between consecutive elements. A missing element
    // (null pointer, empty optional) contributes an empty text.
    template <class Range>
    static std::string Join(std::string_view separator, const Range& list) {
        std::string out;
        bool first = true;
        for (const auto& element : list) {
            if (!first) out += separator;
            first = false;
            AppendText(out, element);
        }
        return out;
    }

  private:
    template <class T>
    static void AppendText(std::string& out, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view> && std::is_pointer_v<T>) {
            if (value) out += value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            out += std::string_view(value);
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) AppendText(out, *value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            if (value.has_value()) AppendText(out, *value);
        } else {
            std::ostringstream text;
            text << value;
            out += text.str();
        }
    }
};

}  // namespace ZRKit
