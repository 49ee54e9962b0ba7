#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vorthane::services {

struct HttpRequest {
    enum class Method { Get, Post, Put };

    Method method = Method::Get;
    /// Only http and https addresses are fetched; anything else fails without touching the network.
    std::string url;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    /// A reply larger than this fails.
    size_t maxBytes = 1 << 20;
    /// The whole request, connecting included, fails after this.
    std::chrono::milliseconds timeout{10000};
    /// A PEM file of the authority that signs the server's certificate, for a host of our own; empty trusts the
    /// system's authorities.
    std::string certificateAuthority;

    static HttpRequest get(std::string url);
    /// A POST of URL-encoded form fields.
    static HttpRequest postForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);
};

struct HttpResponse {
    /// The server's status; 0 when none came.
    int status = 0;
    std::string body;
    /// Header names in lower case.
    std::map<std::string, std::string> headers;
    /// Why the request failed before a status came; empty when one came.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Fetches over HTTP without ever blocking the caller: a request runs on a thread of the client, and its callback
/// runs inside `poll`, on the thread that polls (the game's main thread).
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    virtual ~HttpClient() = default;

    virtual RequestId send(HttpRequest request, Callback done) = 0;
    /// The callback of a cancelled request is not called.
    virtual void cancel(RequestId id) = 0;
    /// Calls the callbacks of the requests that ended since the last poll.
    virtual void poll() = 0;
    /// Requests sent and not yet delivered by `poll`.
    virtual size_t pending() const = 0;
};

/// `application/x-www-form-urlencoded` form of the fields.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace vorthane::services
