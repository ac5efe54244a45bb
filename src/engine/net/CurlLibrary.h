// CurlLibrary: the libcurl functions the HTTP client calls, loaded on the first request. libcurl
// and the libraries it brings (TLS, compression, name lookup, directory services: a few dozen)
// cost every process several milliseconds to load, and most runs (the tools, the tests, a game
// with no services named) never make a request.
#pragma once

#include <curl/curl.h>

#include <string>

namespace paw {

struct CurlLibrary {
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_free) free = nullptr;

    /// The library, loaded and initialised (curl_global_init) on the first call from any thread
    /// and kept for the rest of the run; null, with the reason in `error`, when it cannot be.
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace paw
