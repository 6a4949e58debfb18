// The desktop's native bridge: a stable device id, the locale's language, the clipboard, the
// cached activity and the vibration hook.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Device.h"
#include "kit/ext/Vibration.h"
#include "kit/native/NativeInterface.h"
#include "kit/native/ZRAndroidContext.h"
#include "tests/sdk/SdkScene.h"

using ZRKit::Native::NativeInterface;

// Calls the bridge's static functions directly and checks the form and the repeatability of their
// answers where the value depends on the machine. The device id, for one, must be 16 lowercase hex
// digits and the same at each call. The locale, the clipboard and the cached activity belong to
// the whole process, so a test that needs a known start sets it up itself.
TEST(NativeInterface, TheDeviceIdentifierIsAStableHashOfTheMachineId) {
    std::string id = NativeInterface::GetDeviceIdentifier();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(NativeInterface::GetDeviceIdentifier(), id);
    EXPECT_EQ(id.find(engine::Device::MachineId()), std::string::npos);  // never the raw id
}

TEST(NativeInterface, TheLanguageComesFromTheLocale) {
    const char* saved = std::getenv("LC_ALL");
    // Copied at once, because the setenv calls below may overwrite the text that getenv points to.
    std::string keep = saved ? saved : "";
    // The encoding and what follows it are dropped and the underscore becomes a hyphen, so
    // en_US.UTF-8@euro gives en-US. C and POSIX name no language and fall back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"en_US.UTF-8@euro", "en-US"}, {"C", "en"}, {"POSIX", "en"}};
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(NativeInterface::GetLanguage(), language) << locale;
    }
    // A variable that was unset is unset again, since an empty value is not the same thing.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(NativeInterface, CopiedTextIsOnTheClipboard) {
    NativeInterface::CopyToClippingBoard("邀请码 MR-2048");
    EXPECT_EQ(engine::Device::ClipboardText(), "邀请码 MR-2048");
}

TEST(ZRAndroidContext, GetActivityReturnsTheSameReferenceAfterTheFirstCall) {
    // Empties the cache an earlier caller may have filled, so the next call really is the first.
    ZRKit::Utils::ZRAndroidContext::currentActivity.reset();
    auto first = ZRKit::Utils::ZRAndroidContext::GetActivity();
    ASSERT_TRUE(first);
    EXPECT_EQ(ZRKit::Utils::ZRAndroidContext::GetActivity(), first);
    EXPECT_NE(NativeInterface::GetAndroidContext(), first);  // the bridge's own call has no cache
}

TEST(Vibration, VibrateReturnsAtOnceAndHeadlessTouchesNoDevice) {
    sdktest::SdkScene s;
    // The counter runs on for the whole process, so only the difference counts.
    int before = ZRKit::Vibration::Vibration::Requests();
    ZRKit::Vibration::Vibration::Vibrate();
    EXPECT_EQ(ZRKit::Vibration::Vibration::Requests(), before + 1);
    EXPECT_FALSE(engine::Device::Rumble(30));
}
