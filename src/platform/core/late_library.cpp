/*
 * Opens a shared library and looks up its functions for Load, which takes an empty error_ after
 * binding as success.
 */
#include "platform/core/late_library.h"
// The browser build links its libraries.
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

using namespace eng;

bool LateLibrary::Open() {
    handle_ = ::dlopen(file_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = std::string("cannot load ") + label_ + ": " + (why ? why : file_);
    }
    return handle_ != nullptr;
}

void* LateLibrary::Symbol(const char* name) {
    void* f = ::dlsym(handle_, name);
    // Keeps the first missing name, since binding goes on.
    if (!f && error_.empty()) error_ = std::string(label_) + " has no " + name;
    return f;
}
#endif
