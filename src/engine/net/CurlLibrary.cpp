// Loading libcurl with the system's dynamic loader.
#include "engine/net/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace paw {

namespace {

struct Loaded {
    CurlLibrary curl;
    bool ok = false;
    std::string error;
};

Loaded Load() {
    Loaded out;
    std::string why;
    const SharedLibrary* library = SharedLibrary::Open({"libcurl.so.4", "libcurl.so"}, why);
    if (!library) {
        out.error = "libcurl cannot be loaded (" + why + ")";
        return out;
    }
    CurlLibrary& c = out.curl;
    std::string& e = out.error;
    decltype(&::curl_global_init) globalInit = nullptr;
    out.ok =
        library->Bind("curl_global_init", globalInit, e) && library->Bind("curl_easy_init", c.easyInit, e) &&
        library->Bind("curl_easy_cleanup", c.easyCleanup, e) && library->Bind("curl_easy_setopt", c.easySetopt, e) &&
        library->Bind("curl_easy_perform", c.easyPerform, e) && library->Bind("curl_easy_getinfo", c.easyGetinfo, e) &&
        library->Bind("curl_easy_strerror", c.easyStrerror, e) &&
        library->Bind("curl_slist_append", c.slistAppend, e) &&
        library->Bind("curl_slist_free_all", c.slistFreeAll, e) && library->Bind("curl_url", c.url, e) &&
        library->Bind("curl_url_cleanup", c.urlCleanup, e) && library->Bind("curl_url_get", c.urlGet, e) &&
        library->Bind("curl_url_set", c.urlSet, e) && library->Bind("curl_free", c.free, e);
    // Not thread-safe in libcurl itself: once for the process, before any handle exists (the
    // static that holds this result is made once, whichever thread asks first).
    if (out.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.ok = false;
        out.error = "libcurl could not start";
    }
    return out;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.curl : nullptr;
}

}  // namespace paw
