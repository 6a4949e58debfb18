/*
 * Turns the theme document into a Theme by means of tables that pair each entry name with the
 * field it fills. Read checks the top level, then ReadSection takes one table and one reader
 * function per section, rejecting unknown names before reading every listed one. The readers check
 * type and range and report through Fail, which has to throw, since the code after it relies on
 * the value being good. The colour table also serves FindColor, so file names and lookup names
 * cannot drift apart.
 */
#include "kit/ui/Theme.h"

#include <array>
#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace ZRKit::UI {
namespace {

using engine::Color;
using engine::JsonIn;
using engine::Vec2;

// One row of a section table: the name in the file and a pointer to the member that receives its
// value.
template <class Owner, class Field>
struct Entry {
    std::string_view name;
    Field Owner::*member;
};

// A new colour needs a field in ThemePalette, a row here and a larger count. Without the row its
// name in the file is rejected as unknown; a count larger than the rows leaves a null member
// pointer at the end, which ReadSection would write through.
constexpr std::array<Entry<ThemePalette, Color>, 24> kColors{{
    {"background", &ThemePalette::background},
    {"backgroundDeep", &ThemePalette::backgroundDeep},
    {"panel", &ThemePalette::panel},
    {"panelAlt", &ThemePalette::panelAlt},
    {"panelBorder", &ThemePalette::panelBorder},
    {"accent", &ThemePalette::accent},
    {"accentDark", &ThemePalette::accentDark},
    {"accentLight", &ThemePalette::accentLight},
    {"good", &ThemePalette::good},
    {"warn", &ThemePalette::warn},
    {"bad", &ThemePalette::bad},
    {"gold", &ThemePalette::gold},
    {"diamond", &ThemePalette::diamond},
    {"energy", &ThemePalette::energy},
    {"exp", &ThemePalette::exp},
    {"textDark", &ThemePalette::textDark},
    {"textLight", &ThemePalette::textLight},
    {"textMuted", &ThemePalette::textMuted},
    {"shadow", &ThemePalette::shadow},
    {"overlay", &ThemePalette::overlay},
    {"fog", &ThemePalette::fog},
    {"fogEdge", &ThemePalette::fogEdge},
    {"cell", &ThemePalette::cell},
    {"cellAlt", &ThemePalette::cellAlt},
}};
constexpr std::array<Entry<ThemeRadii, float>, 4> kRadii{{
    {"small", &ThemeRadii::small},
    {"medium", &ThemeRadii::medium},
    {"large", &ThemeRadii::large},
    {"button", &ThemeRadii::button},
}};
constexpr std::array<Entry<ThemeFonts, int>, 6> kFonts{{
    {"title", &ThemeFonts::title},
    {"heading", &ThemeFonts::heading},
    {"body", &ThemeFonts::body},
    {"button", &ThemeFonts::button},
    {"caption", &ThemeFonts::caption},
    {"badge", &ThemeFonts::badge},
}};
constexpr std::array<Entry<ThemeSpacing, float>, 5> kSpacing{{
    {"xs", &ThemeSpacing::xs},
    {"s", &ThemeSpacing::s},
    {"m", &ThemeSpacing::m},
    {"l", &ThemeSpacing::l},
    {"xl", &ThemeSpacing::xl},
}};
constexpr std::array<Entry<ThemePopups, Vec2>, 4> kPopups{{
    {"small", &ThemePopups::small},
    {"medium", &ThemePopups::medium},
    {"large", &ThemePopups::large},
    {"toast", &ThemePopups::toast},
}};

// Gives 0 to 15 for a digit in either case, so 'b' and 'B' are both 11, and -1 for any other
// character.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Fails on a member of `object` that is not one of `names`.
template <class Names>
void OnlyKnown(const JsonIn& object, const Names& names) {
    object.ForEachMember([&](const std::string& key, const JsonIn& value) {
        for (auto& n : names)
            if (n == key) return;
        // The list of allowed names is built only on failure, to go into the message.
        std::string list;
        for (auto& n : names)
            list += (list.empty() ? "" : ", ") + std::string(n);
        value.Fail("one of the known entries (" + list + ")");
    });
}

// Strips a table down to its names for OnlyKnown. The views point at the string literals in the
// table, so they outlive the returned array.
template <class Owner, class Field, std::size_t N>
std::array<std::string_view, N> NamesOf(const std::array<Entry<Owner, Field>, N>& entries) {
    std::array<std::string_view, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = entries[i].name;
    return names;
}

Color ReadColor(const JsonIn& v) {
    // A value that is not a string takes the same path as a badly written colour, so both give one
    // message.
    auto c = v.raw().is_string() ? Theme::ParseColor(v.raw().get<std::string>()) : std::nullopt;
    if (!c) v.Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *c;
}

float ReadSize(const JsonIn& v, double max) {
    // A value that is not a number becomes -1 and so fails the range test below.
    double d = v.raw().is_number() ? v.AsDouble() : -1;
    // Written as a negated "in range" so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(d >= 0 && d <= max))
        v.Fail("a number from 0 to " + std::to_string(static_cast<int>(max)));
    return static_cast<float>(d);
}

Vec2 ReadPair(const JsonIn& v) {
    if (!v.IsArray() || v.Size() != 2) v.Fail("[width, height]");
    return {ReadSize(v.At(0), 4096), ReadSize(v.At(1), 4096)};
}

template <class Owner, class Field, std::size_t N, class Reader>
Owner ReadSection(const JsonIn& doc, std::string_view key,
                  const std::array<Entry<Owner, Field>, N>& entries, Reader read) {
    JsonIn section = doc[key];
    if (!section.IsObject()) section.Fail("an object");
    OnlyKnown(section, NamesOf(entries));
    Owner out{};
    // Each row reads its own entry into its own field, so the order of entries in the file does
    // not matter.
    for (auto& e : entries)
        out.*(e.member) = read(section[e.name]);
    return out;
}

}  // namespace

std::optional<Color> Theme::ParseColor(std::string_view text) {
    // The length is tested first, so text[0] is not read from an empty view.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha keeps its 1 when the text has only six digits.
    float channel[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four. "#FF8000" yields 1, 128/255 (about
    // 0.5) and 0, with alpha left at 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

Theme Theme::Read(const JsonIn& doc) {
    if (!doc.IsObject()) doc.Fail("an object");
    constexpr std::array<std::string_view, 6> kSections{"palette", "radius", "font",
                                                        "spacing", "popup",  "shadow"};
    OnlyKnown(doc, kSections);
    Theme t;
    t.palette = ReadSection(doc, "palette", kColors, ReadColor);
    t.radius =
        ReadSection(doc, "radius", kRadii, [](const JsonIn& v) { return ReadSize(v, 1000); });
    t.font = ReadSection(doc, "font", kFonts, [](const JsonIn& v) { return v.AsIntIn(6, 200); });
    t.spacing =
        ReadSection(doc, "spacing", kSpacing, [](const JsonIn& v) { return ReadSize(v, 400); });
    t.popup = ReadSection(doc, "popup", kPopups, ReadPair);
    JsonIn shadow = doc["shadow"];
    constexpr std::array<std::string_view, 2> kShadow{"offset", "blur"};
    OnlyKnown(shadow, kShadow);
    JsonIn offset = shadow["offset"];
    if (!offset.IsArray() || offset.Size() != 2) offset.Fail("[x, y]");
    // The offset may be negative, so it is read as plain floats instead of through ReadSize.
    t.shadow.offset = {offset.At(0).AsFloat(), offset.At(1).AsFloat()};
    t.shadow.blur = ReadSize(shadow["blur"], 100);
    return t;
}

Theme Theme::Load(std::string_view address) {
    return Read(engine::Assets::Read(address));
}

// Delegates to Load with its default address; the engine argument is not used.
Theme::Theme(engine::Engine&) : Theme(Load()) {}

const Theme& Theme::Get() {
    return engine::Engine::Current().Service<Theme>();
}

// Names are compared exactly, so "Accent" does not find "accent"; an unknown name gives nullopt,
// not an error.
std::optional<Color> Theme::FindColor(std::string_view name) const {
    for (auto& e : kColors)
        if (e.name == name) return palette.*(e.member);
    return std::nullopt;
}

}  // namespace ZRKit::UI
