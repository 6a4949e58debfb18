// The kit's log facade: every message goes to the engine log as "ZR: <message>".
#pragma once

#include <exception>
#include <string_view>

namespace ZRKit {

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // The exception's message at exception level, without the prefix.
    static void Exception(const std::exception& ex);
    // Write nothing in the shipped program.
    static void Debug(std::string_view) {}
    static void Assert(bool, std::string_view) {}
};

}  // namespace ZRKit
