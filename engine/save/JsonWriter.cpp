#include "engine/save/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/Json.h"

namespace engine {

void AppendJsonString(std::string& out, std::string_view value) {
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
    // Json's own number writer, so the digits are the ones dump() gives. It is the library's
    // internal one: the public dump() allocates for every number (the steady save allocates
    // nothing), and std::to_chars gives other digits for some numbers (its shortest digits
    // are not always the library's), which would change the bytes of saves.
    char digits[64];
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    _out.append(digits, end);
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
