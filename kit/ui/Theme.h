// The look shared by every screen of the game: the palette, corner radii, font sizes, spacing,
// popup sizes and the drop shadow, read from assets/theme.json with full validation (a missing,
// unknown or malformed entry stops start-up with a message naming the file and the entry).
//
//   const Theme& theme = Theme::Get();
//   panel.color = theme.palette.panel;
//   title.size = theme.font.title;
#pragma once

#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/Vec.h"

namespace engine {
class Engine;
}

namespace ZRKit::UI {

struct ThemePalette {
    engine::Color background;      // the screen behind everything (top of its gradient)
    engine::Color backgroundDeep;  // bottom of the background gradient
    engine::Color panel;           // popups and cards
    engine::Color panelAlt;        // sections inside a panel
    engine::Color panelBorder;
    engine::Color accent;      // the one saturated colour: main buttons, highlights
    engine::Color accentDark;  // pressed accent, accent outlines
    engine::Color accentLight;
    engine::Color good;  // green: success, free, done
    engine::Color warn;  // orange: timers, attention
    engine::Color bad;   // red: errors, badges
    engine::Color gold;
    engine::Color diamond;    // diamond blue
    engine::Color energy;     // energy green
    engine::Color exp;        // experience purple
    engine::Color textDark;   // text on light surfaces
    engine::Color textLight;  // text on the accent and dark surfaces
    engine::Color textMuted;  // secondary text
    engine::Color shadow;     // soft drop shadows (with alpha)
    engine::Color overlay;    // the dim behind popups (with alpha)
    engine::Color fog;        // fog over locked cells (with alpha)
    engine::Color fogEdge;
    engine::Color cell;  // board cells, checkered with cellAlt
    engine::Color cellAlt;
};

struct ThemeRadii {
    float small = 0;   // canvas units: badges, chips
    float medium = 0;  // cards, cells
    float large = 0;   // popups
    float button = 0;
};

struct ThemeFonts {
    int title = 0;  // pixel sizes on the 720 x 1280 canvas
    int heading = 0;
    int body = 0;
    int button = 0;
    int caption = 0;
    int badge = 0;
};

struct ThemeSpacing {
    float xs = 0, s = 0, m = 0, l = 0, xl = 0;  // canvas units
};

struct ThemePopups {
    engine::Vec2 small, medium, large;  // width and height in canvas units
    engine::Vec2 toast;
};

struct ThemeShadow {
    engine::Vec2 offset;  // canvas units (y up)
    float blur = 0;
};

class Theme {
  public:
    ThemePalette palette;
    ThemeRadii radius;
    ThemeFonts font;
    ThemeSpacing spacing;
    ThemePopups popup;
    ThemeShadow shadow;

    Theme() = default;
    // Reads "theme" from the asset folder (the engine service; throws ContentError).
    explicit Theme(engine::Engine& engine);

    // The current engine's theme.
    static const Theme& Get();
    // Reads the theme at `address`. Throws ContentError.
    static Theme Load(std::string_view address = "theme");
    // Reads a theme document. Throws ContentError naming the file and entry.
    static Theme Read(const engine::JsonIn& document);

    // A palette colour by its name in the file ("accent"), for layouts that name colours.
    std::optional<engine::Color> FindColor(std::string_view name) const;
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<engine::Color> ParseColor(std::string_view text);
};

}  // namespace ZRKit::UI
