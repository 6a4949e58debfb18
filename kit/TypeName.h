// The full, dotted name of a C++ type ("ZRKit.Scheduler"), used in singleton names and logs.
#pragma once

#include <string>
#include <typeinfo>

namespace ZRKit {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace ZRKit
