// SharedLibrary: a shared library opened while the program runs, for the optional ones that only
// some runs need. Opened once, it stays loaded for the rest of the process.
#pragma once

#include <initializer_list>
#include <string>

namespace paw {

class SharedLibrary {
public:
    /// The first of `names` that opens (its own dependencies resolved at once), or null with the
    /// loader's reason in `error`.
    static SharedLibrary* Open(std::initializer_list<const char*> names, std::string& error);

    /// The address of an exported symbol, or null.
    void* Symbol(const char* name) const;

    /// Binds `fn` to the exported function `name`; false (and `error` says which) when missing.
    template <typename Fn>
    bool Bind(const char* name, Fn& fn, std::string& error) const {
        fn = reinterpret_cast<Fn>(Symbol(name));
        if (!fn) error = name_ + " has no " + name;
        return fn != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    std::string name_;
};

}  // namespace paw
