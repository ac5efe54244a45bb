// Requests through the browser's fetch.
#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace paw {

HttpResponse FetchHttpClient::Perform(const HttpRequest& request) {
    HttpResponse response;
    if (emscripten_is_main_browser_thread()) {
        response.error = "a request cannot wait for its answer on the page's main thread";
        Log::Warning("HTTP " + request.method + ": " + response.error);
        return response;
    }
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0) {
        response.error = "only http and https addresses are asked";
        return response;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const std::string method = request.method.empty() ? "GET" : request.method;
    // Copying one byte less than the array holds keeps the final zero from
    // emscripten_fetch_attr_init, so a longer method is cut but still terminated.
    std::strncpy(attr.requestMethod, method.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    // 2.5 seconds becomes 2500. Zero would mean no time limit, so 0.0004 seconds, a negative value
    // or NaN becomes 1 ms.
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(1.0, std::round(request.timeoutSeconds * 1000.0)));
    std::vector<std::string> headerText;
    for (const auto& [name, value] : request.headers) {
        headerText.push_back(name);
        headerText.push_back(value);
    }
    // Pointers are taken only once headerText is complete: growing it moves its strings and would
    // leave earlier pointers dangling.
    std::vector<const char*> headers;
    for (const std::string& text : headerText) headers.push_back(text.c_str());
    headers.push_back(nullptr);
    attr.requestHeaders = headers.data();
    if (!request.body.empty() && method != "GET" && method != "HEAD") {
        attr.requestData = request.body.data();
        attr.requestDataSize = request.body.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
    if (!fetch) {
        response.error = "the request could not start";
        return response;
    }
    response.status = fetch->status;
    if (fetch->numBytes > kMaxBodyBytes) {
        response.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        response.status = 0;
    } else if (fetch->status == 0) {
        // The browser tells a page no more than this about a failed request.
        response.error = "no answer (the address cannot be reached, refused the page, or took too long)";
    } else if (fetch->data) {
        // A 404 lands here too: its status and text are kept and error stays empty.
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    // Closing frees the fetch and its data, so the body is copied first.
    emscripten_fetch_close(fetch);
    // Host and path only: a query may carry what the log should not.
    if (!response.error.empty())
        Log::Warning("HTTP " + method + " " + request.url.substr(0, request.url.find_first_of("?#")) + ": " +
                     response.error);
    return response;
}

}  // namespace paw
