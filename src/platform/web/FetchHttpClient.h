// FetchHttpClient: the engine's HTTP client over the browser's fetch (emscripten's fetch API).
// A request waits for its answer, which a browser allows only off the page's main thread: the
// game's requests run on its workers, and one asked on the main thread answers an error.
#pragma once

#include "engine/net/HttpClient.h"

namespace paw {

class FetchHttpClient final : public HttpClient {
public:
    /// An answer longer than this is reported as an error.
    static constexpr size_t kMaxBodyBytes = 8u << 20;

    HttpResponse Perform(const HttpRequest& request) override;
};

}  // namespace paw
