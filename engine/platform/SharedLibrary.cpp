/*
 * Wraps dlopen and dlsym, keeping either a handle or the reason there is none.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : _soname(soname) {
    // RTLD_NODELETE keeps the code mapped after dlclose, so functions found here stay callable
    // once this object is gone.
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : "cannot load " + _soname;
    }
}

SharedLibrary::~SharedLibrary() {
    if (_handle) dlclose(_handle);
}

void* SharedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    void* found = dlsym(_handle, name);
    if (!found) _error = _soname + " has no " + name;
    return found;
}

}  // namespace engine
