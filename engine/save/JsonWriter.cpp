#include "engine/save/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/Json.h"

namespace engine {
namespace {

// Writes a finite double as Json::dump() lays numbers out: the shortest digits that read back
// as the same double, fixed-point while the decimal point falls within 15 digits of the first
// one and 4 places after it ("1.0", "0.001", "123456789012345.0"), else "d.ddde+XX" with at
// least two exponent digits. Returns the end of what it wrote (at most 32 characters).
char* WriteJsonNumber(char* out, double value) {
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0) {
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    // The shortest round-trip digits, from their scientific form "d.ddde+XX".
    char sci[32];
    const char* sciEnd =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
    char digits[20];
    int count = 0;
    const char* c = sci;
    for (; c != sciEnd && *c != 'e'; ++c)
        if (*c != '.') digits[count++] = *c;
    int exponent = 0;
    std::from_chars(c + 1 + (c[1] == '+'), sciEnd, exponent);

    const int point = exponent + 1;  // digits before the decimal point
    constexpr int MaxFixed = 15, MinFixed = -4;
    if (count <= point && point <= MaxFixed) {  // a whole number: 1200.0
        out = std::copy(digits, digits + count, out);
        out = std::fill_n(out, point - count, '0');
        *out++ = '.';
        *out++ = '0';
        return out;
    }
    if (0 < point && point <= MaxFixed) {  // 12.5
        out = std::copy(digits, digits + point, out);
        *out++ = '.';
        return std::copy(digits + point, digits + count, out);
    }
    if (MinFixed < point && point <= 0) {  // 0.00125
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        return std::copy(digits, digits + count, out);
    }
    *out++ = digits[0];  // 1.25e-07, 1e+20
    if (count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + count, out);
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view value) {
    // The scan ends before anything is appended, so text handed to Json leaves no stray opening
    // quote.
    for (unsigned char c : value)
        if (c >= 0x80) {
            // Json checks and keeps UTF-8 as it stands; its own writer gives the same bytes
            // and the same error for text that is no UTF-8.
            out += Json(value).dump();
            return;
        }
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : value) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += Hex[(c >> 4) & 0xf];
                    out += Hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void JsonWriter::BeforeValue() {
    // In {"a":1,"b":2} _needComma is still set from 1 when 2 arrives; _afterKey keeps a comma from
    // following the colon.
    if (_afterKey)
        _afterKey = false;
    else if (_needComma)
        _out += ',';
}

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
    _needComma = true;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
    _needComma = true;
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest int64, the minimum, takes 20 characters with its sign.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    _out.append(digits, end);
    _needComma = true;
}

void JsonWriter::Float(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    char text[40];
    _out.append(text, WriteJsonNumber(text, value));
    _needComma = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendJsonString(_out, value);
    _needComma = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    _needComma = false;
}

void JsonWriter::Key(std::string_view name) {
    if (_needComma) _out += ',';
    AppendJsonString(_out, name);
    _out += ':';
    _afterKey = true;
}

void JsonWriter::EndObject() {
    _out += '}';
    _needComma = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _needComma = false;
}

void JsonWriter::EndArray() {
    _out += ']';
    _needComma = true;
}

}  // namespace engine
