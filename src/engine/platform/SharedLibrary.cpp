// Shared libraries through the POSIX dynamic loader.
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace paw {

SharedLibrary* SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    std::string reasons;
    for (const char* name : names) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return new SharedLibrary(handle, name);  // kept
        const char* why = dlerror();
        if (reasons.empty() && why) reasons = why;
    }
    error = reasons.empty() ? "no such library" : reasons;
    return nullptr;
}

void* SharedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace paw
