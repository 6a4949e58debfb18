// Writes compact JSON text straight into a caller's string, byte for byte as Json::dump()
// writes the same value (members in the order given: the caller sorts them), so a record can
// be serialised into a buffer kept from one save to the next without building a Json tree.
// Numbers take the standard library's shortest digits: for about 1 in 250 the library's differ
// in the last digit or are one longer, and both read back as the same number.
// Once the buffer has grown to the record's size, writing allocates nothing (a string with
// bytes outside ASCII goes through Json's own escaping, which does).
//
//   std::string text;
//   engine::JsonWriter out(text);
//   out.BeginObject();
//   out.Key("gold");
//   out.Int(100);
//   out.EndObject();  // text == R"({"gold":100})"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
  public:
    // Appends to `out`.
    explicit JsonWriter(std::string& out) : _out(out) {}

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    // As Json writes a double: the shortest text that reads back to it; null when not finite.
    void Float(double value);
    // Throws Json's type_error for text that is not UTF-8, as dump() does.
    void String(std::string_view value);

    void BeginObject();
    // The next member's name; its value follows.
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

  private:
    void BeforeValue();

    std::string& _out;
    bool _afterKey = false;   // a value completes the member just named
    bool _needComma = false;  // a value or member was written in the open container
};

// Appends `value` as a quoted JSON string (see JsonWriter::String).
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace engine
