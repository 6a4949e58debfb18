/*
 * Turns a mangled type name into a readable one with the C++ ABI's demangler, then writes each ::
 * as a dot.
 */
#include "kit/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ZRKit {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler's buffer comes from malloc, hence free as deleter; on failure the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    std::string dotted;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace ZRKit
