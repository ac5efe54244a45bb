// Requests over libcurl.
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"

namespace paw {

namespace {

struct Capture {
    std::string* body;
    bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* capture = static_cast<Capture*>(user);
    const size_t bytes = size * count;
    if (capture->body->size() + bytes > CurlHttpClient::kMaxBodyBytes) {
        capture->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    capture->body->append(data, bytes);
    return bytes;
}

long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0))); }

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl_free(text);
    return out;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    // Not thread-safe in libcurl itself, so once for the process, before any handle exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlHttpClient::Where(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "(bad address)";
    return Part(parsed.get(), CURLUPART_HOST) + Part(parsed.get(), CURLUPART_PATH);
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        response.error = "the HTTP client could not start";
        return response;
    }
    CURL* h = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Capture capture{&response.body};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs would otherwise raise SIGALRM, which belongs to no worker thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(std::min(connectTimeoutSeconds, request.timeoutSeconds)));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &capture);

    if (request.method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else {
        if (request.method != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line += ": ";
        line += value;
        headers = curl_slist_append(headers, line.c_str());
    }
    // curl would otherwise ask the server to confirm a larger body before sending it.
    if (!request.body.empty()) headers = curl_slist_append(headers, "Expect:");
    std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode result = curl_easy_perform(h);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }
    response.body.clear();
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (capture.tooLarge)
        response.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    else
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    Log::Warning("HTTP " + request.method + " " + Where(request.url) + ": " + response.error);
    return response;
}

}  // namespace paw
