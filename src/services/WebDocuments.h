#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/HttpClient.h"

namespace vorthane::services {

/// Fetches the HTML documents that web views show: a page address, or a page of the game's own content folder.
/// A fetched page arrives through the HTTP client's poll, a page of the folder through `poll`: never inside `load`.
class WebDocuments {
public:
    using Callback = std::function<void(std::optional<std::string> html)>;

    WebDocuments(HttpClient& http, std::filesystem::path contentDir)
        : mHttp(http), mContentDir(std::move(contentDir)) {}
    ~WebDocuments();

    /// `source` is an http or https address, or a path inside the content folder.
    void load(const std::string& source, Callback done);

    /// Delivers the pages of the content folder loaded since the last poll.
    void poll();

    static constexpr size_t MAX_DOCUMENT_BYTES = 2 << 20;

    /// The address as it is fetched: spaces written as "%20".
    static std::string escapeSpaces(const std::string& address);

private:
    HttpClient& mHttp;
    std::filesystem::path mContentDir;
    std::vector<HttpClient::RequestId> mRequests;
    std::vector<std::pair<Callback, std::optional<std::string>>> mReady;
};

} // namespace vorthane::services
