// Shared libraries through the POSIX dynamic loader.
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace paw {

SharedLibrary* SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    // Kept for the rest of the process, like the libraries themselves (never closed).
    static std::mutex mutex;
    static std::vector<std::unique_ptr<SharedLibrary>> opened;
    std::string reasons;
    for (const char* name : names) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
            std::lock_guard lock(mutex);
            opened.push_back(std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name)));
            return opened.back().get();
        }
        const char* why = dlerror();
        if (reasons.empty() && why) reasons = why;
    }
    error = reasons.empty() ? "no such library" : reasons;
    return nullptr;
}

void* SharedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace paw
