// Object identity and life tokens.
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace paw {

namespace {
// Each object takes its id from one atomic counter and creates the shared token through which a
// Ref finds it; destruction clears the token, so handles that outlive the object read null.
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : token_(std::make_shared<ObjectToken>()), id_(g_nextId++) { token_->target = this; }

Object::~Object() { Invalidate(); }

std::string ShortTypeName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : info.name();
    std::free(demangled);
    // Drop namespaces but keep template arguments intact.
    size_t angle = name.find('<');
    // The search ends at the first angle bracket, so paw::Box<paw::Item> becomes Box<paw::Item>.
    size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (cut != std::string::npos) name = name.substr(cut + 2);
    return name;
}

}  // namespace paw
