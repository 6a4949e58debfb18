// A reference to an object on the Android side (an activity, a context). On the desktop there
// is no Java side: the reference only names what it stands for, and the bridge's calls are
// answered by the desktop (see NativeInterface).
#pragma once

#include <memory>
#include <string>

namespace ZRKit::Native {

struct AndroidObject {
    std::string className;  // the Java class it would be an instance of
};

using AndroidRef = std::shared_ptr<const AndroidObject>;

}  // namespace ZRKit::Native
