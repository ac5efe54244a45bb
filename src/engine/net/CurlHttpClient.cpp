// Requests over libcurl.
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

namespace paw {

namespace {

// Carries out one blocking HTTP request per call, on a curl handle of its own, with every curl
// call going through the CurlLibrary object. Perform sets the options and runs the transfer,
// during which Append collects the answer into response.body. A failed transfer leaves an empty
// body and an error text, and is logged with the address cut down by Where to host and path.
struct Capture {
    std::string* body;
    bool tooLarge = false;
};

// The size is checked before appending, so the body may reach kMaxBodyBytes exactly but never pass
// it.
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

// Rounds to the nearest millisecond but gives at least 1, because curl reads a total time-out of 0
// as no limit: 2.5 gives 2500, 0.0004 gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0))); }

struct EasyDeleter {
    const CurlLibrary* curl;
    void operator()(CURL* handle) const { curl->easyCleanup(handle); }
};
struct ListDeleter {
    const CurlLibrary* curl;
    void operator()(curl_slist* list) const { curl->slistFreeAll(list); }
};
struct UrlDeleter {
    const CurlLibrary* curl;
    void operator()(CURLU* url) const { curl->urlCleanup(url); }
};

// The text belongs to curl, so it is copied and then released with curl's own free. A part that is
// absent gives an empty string.
std::string Part(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl.free(text);
    return out;
}

}  // namespace

CurlHttpClient::CurlHttpClient() = default;

// Leaves out the user name, password, port and query: host h with path /a and query b=1 gives h/a.
std::string CurlHttpClient::Where(const std::string& url) {
    std::string error;
    const CurlLibrary* curl = CurlLibrary::Get(error);
    if (!curl) return "(no HTTP client)";
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl->url(), UrlDeleter{curl});
    if (!parsed || curl->urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "(bad address)";
    return Part(*curl, parsed.get(), CURLUPART_HOST) + Part(*curl, parsed.get(), CURLUPART_PATH);
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    HttpResponse response;
    const CurlLibrary* curl = CurlLibrary::Get(response.error);
    if (!curl) {
        Log::Warning("HTTP " + request.method + ": " + response.error);
        return response;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl->easyInit(), EasyDeleter{curl});
    if (!easy) {
        response.error = "the HTTP client could not start";
        return response;
    }
    CURL* h = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Capture capture{&response.body};

    curl->easySetopt(h, CURLOPT_URL, request.url.c_str());
    curl->easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easySetopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is not followed; its 3xx status comes back to the caller as the answer.
    curl->easySetopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs would otherwise raise SIGALRM, which belongs to no worker thread.
    curl->easySetopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    // Connecting never gets longer than the whole request: with limits of 10 and 3 seconds, both
    // time-outs are 3000 ms.
    curl->easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(std::min(connectTimeoutSeconds, request.timeoutSeconds)));
    curl->easySetopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl->easySetopt(h, CURLOPT_WRITEFUNCTION, Append);
    curl->easySetopt(h, CURLOPT_WRITEDATA, &capture);

    if (request.method == "GET") {
        curl->easySetopt(h, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl->easySetopt(h, CURLOPT_NOBODY, 1L);
    } else {
        // POSTFIELDS already makes the request a POST, so only other methods, such as PUT, need
        // their name set.
        if (request.method != "POST") curl->easySetopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The explicit size lets the body hold zero bytes, where curl would otherwise stop
        // measuring. curl does not copy the data, so request must stay unchanged until easyPerform
        // returns.
        curl->easySetopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl->easySetopt(h, CURLOPT_POSTFIELDS, request.body.data());
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line += ": ";
        line += value;
        headers = curl->slistAppend(headers, line.c_str());
    }
    // curl would otherwise ask the server to confirm a larger body before sending it.
    if (!request.body.empty()) headers = curl->slistAppend(headers, "Expect:");
    // curl keeps only a pointer to the list, so its owner has to live past easyPerform.
    std::unique_ptr<curl_slist, ListDeleter> headerList(headers, ListDeleter{curl});
    if (headers) curl->easySetopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode result = curl->easyPerform(h);
    // CURLE_OK means an answer arrived, whatever its status: a 404 returns here too, with its
    // body.
    if (result == CURLE_OK) {
        long status = 0;
        curl->easyGetinfo(h, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }
    // Drops whatever part of the body came in before the failure.
    response.body.clear();
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    // Tested first because curl itself would report only a write error here.
    if (capture.tooLarge)
        response.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    else
        response.error = errorText[0] ? std::string(errorText) : std::string(curl->easyStrerror(result));
    Log::Warning("HTTP " + request.method + " " + Where(request.url) + ": " + response.error);
    return response;
}

}  // namespace paw
