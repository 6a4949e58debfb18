// libFuzzer target: any bytes through the JSON parser the game reads every file with, then
// through the content readers' accessors on every value. Only a ContentError may come out;
// the address sanitizer catches the rest.
//   build/fuzz/fuzz/fuzz_json -max_total_time=600 build/fuzz/corpus-json assets/config
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace {

// Reads `in` as every kind of value, each read allowed to refuse.
void ReadEveryWay(const engine::JsonIn& in) {
    auto attempt = [](auto&& read) {
        try {
            read();
        } catch (const engine::ContentError&) {
        }
    };
    attempt([&] { in.AsBool(); });
    attempt([&] { in.AsInt(); });
    attempt([&] { in.AsInt64(); });
    attempt([&] { in.AsFloat(); });
    attempt([&] { in.AsDouble(); });
    attempt([&] { in.AsString(); });
    attempt([&] { in.AsIntIn(-5, 5); });
    attempt([&] { in.AsEnum({"A", "B", "C"}); });
    attempt([&] { in["key"]; });
    attempt([&] { in.At(0); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json doc;
    try {
        doc = engine::ParseJson(text, "assets/fuzz.json");
    } catch (const engine::ContentError&) {
        return 0;
    }
    // Every value, without recursion (the parser already bounds the depth).
    std::vector<engine::JsonIn> open{engine::JsonIn(doc, "assets/fuzz.json")};
    while (!open.empty()) {
        engine::JsonIn in = open.back();
        open.pop_back();
        ReadEveryWay(in);
        if (in.IsArray()) in.ForEach([&](const engine::JsonIn& v) { open.push_back(v); });
        if (in.IsObject())
            in.ForEachMember(
                [&](const std::string&, const engine::JsonIn& v) { open.push_back(v); });
    }
    return 0;
}
