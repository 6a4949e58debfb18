// The bridge to the maker's Android helper (device identifier, system language, clipboard).
// On the desktop the helper's three calls are answered by the machine: the identifier is a
// stable hash of the machine id, the language comes from the locale, and the text goes to the
// clipboard through the engine. Main thread only.
#pragma once

#include <string>

#include "kit/native/AndroidObject.h"

namespace ZRKit::Native {

class NativeInterface {
  public:
    // The helper's class, kept for the phone build.
    static constexpr const char* HelperClass = "com.vund.androidsupport.ConvenientUtils";

    // The player's current activity, a new reference on every call (no cache).
    static AndroidRef GetAndroidContext();
    // 16 lower-case hex digits, the same on every run of this machine.
    static std::string GetDeviceIdentifier();
    // The device's language, e.g. "zh-CN" or "en-US".
    static std::string GetLanguage();
    static void CopyToClippingBoard(const std::string& text);

    NativeInterface() = delete;
};

}  // namespace ZRKit::Native
