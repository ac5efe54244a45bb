// CurlHttpClient: the HTTP client over libcurl's easy interface, one handle per request, so any
// number of threads may perform at once.
#pragma once

#include <string>

#include "engine/net/HttpClient.h"

namespace paw {

// TLS is always verified (the peer's certificate and its host name), redirects are answered as
// they come (never followed), and only http and https are spoken. The request's time-out covers
// the whole exchange; connecting alone may take at most `connectTimeoutSeconds` of it. Failures
// are logged with the method, host and path only: bodies, headers and queries may carry keys.
class CurlHttpClient final : public HttpClient {
public:
    /// An answer longer than this is cut off and reported as an error.
    static constexpr size_t kMaxBodyBytes = 8u << 20;

    CurlHttpClient();

    HttpResponse Perform(const HttpRequest& request) override;

    double connectTimeoutSeconds = 3.0;

    /// "host/path" of an address, without scheme, credentials, port, query or fragment (what the
    /// log may show); "(bad address)" when it does not parse.
    static std::string Where(const std::string& url);
};

}  // namespace paw
