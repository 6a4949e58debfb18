// How long a soak of these tests runs: the value of an environment variable when it is set (the
// long forms), else a short form, shorter still in the sanitizer build where a frame costs
// about ten times as much.
#pragma once

#include <cstdlib>

namespace reliability {

inline long long SoakLength(const char* variable, long long release, long long sanitized) {
    if (const char* value = std::getenv(variable)) return std::atoll(value);
#if defined(__SANITIZE_ADDRESS__)
    (void)release;
    return sanitized;
#else
    (void)sanitized;
    return release;
#endif
}

}  // namespace reliability
