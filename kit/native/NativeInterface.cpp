/*
 * Answers the bridge's calls from the engine's device layer, hashing the machine id into a
 * fixed-width identifier.
 */
#include "kit/native/NativeInterface.h"

#include <cstdint>
#include <cstdio>

#include "engine/platform/Device.h"

namespace ZRKit::Native {
namespace {

// FNV-1a, 64 bits: stable across runs, builds and machines of the same id.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // Read as unsigned: a negative char would sign-extend and flip the upper bits of the hash too.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

AndroidRef NativeInterface::GetAndroidContext() {
    return std::make_shared<const AndroidObject>(AndroidObject{"android.app.Activity"});
}

std::string NativeInterface::GetDeviceIdentifier() {
    // Sixteen digits plus the terminating zero. Changing the prefix hashed below would change
    // every machine's identifier.
    char hex[17];
    std::snprintf(
        hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(Fnv1a("merge-rooms:" + engine::Device::MachineId())));
    return hex;
}

std::string NativeInterface::GetLanguage() {
    return engine::Device::LocaleLanguage();
}

void NativeInterface::CopyToClippingBoard(const std::string& text) {
    engine::Device::SetClipboardText(text);
}

}  // namespace ZRKit::Native
