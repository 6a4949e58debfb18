/*
 * Fetches the activity reference on first use and hands later callers the same shared object.
 */
#include "kit/native/ZRAndroidContext.h"

#include "kit/native/NativeInterface.h"

namespace ZRKit::Utils {

Native::AndroidRef ZRAndroidContext::GetActivity() {
    if (!currentActivity) currentActivity = Native::NativeInterface::GetAndroidContext();
    return currentActivity;
}

}  // namespace ZRKit::Utils
