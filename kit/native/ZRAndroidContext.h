// The current Android activity, cached after the first call: ad and channel SDKs are started
// with it. Main thread only.
#pragma once

#include "kit/native/AndroidObject.h"

namespace ZRKit::Utils {

class ZRAndroidContext {
  public:
    // Null until the first GetActivity.
    static inline Native::AndroidRef currentActivity;

    // The activity, read from the player on the first call and the same reference after.
    static Native::AndroidRef GetActivity();

    ZRAndroidContext() = delete;
};

}  // namespace ZRKit::Utils
