/*
 * Loads HTML from the network or from the content folder and answers through a callback, with no
 * value on failure. Network answers come from the HTTP client; folder pages are read at once but
 * wait in a queue until poll, so both kinds answer after load has returned.
 */
#include "services/WebDocuments.h"

#include <fstream>

#include "engine/core/Logging.h"

namespace vorthane::services {

WebDocuments::~WebDocuments() {
    // The callbacks of unfinished requests capture `this`, so they must not outlive the object.
    for (const HttpClient::RequestId id : mRequests)
        mHttp.cancel(id);
}

std::string WebDocuments::escapeSpaces(const std::string& address) {
    std::string escaped;
    for (const char c : address)
        escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

void WebDocuments::load(const std::string& source, Callback done) {
    if (source.rfind("http", 0) == 0) {
        HttpRequest request = HttpRequest::get(escapeSpaces(source));
        request.maxBytes = MAX_DOCUMENT_BYTES;
        // The id is known only after send returns, yet the callback needs it to remove its own
        // entry; the shared value, filled in afterwards, bridges the two.
        auto id = std::make_shared<HttpClient::RequestId>(0);
        *id = mHttp.send(std::move(request), [this, id, done = std::move(done)](const HttpResponse& response) {
            std::erase(mRequests, *id);
            if (!response.ok()) {
                logWarning("a web page could not be loaded: {}",
                           response.error.empty() ? std::to_string(response.status) : response.error);
                return done(std::nullopt);
            }
            done(response.body);
        });
        mRequests.push_back(*id);
        return;
    }
    // A page of the content folder: relative, and never leaving the folder.
    const std::filesystem::path relative = std::filesystem::path(source).lexically_normal();
    std::optional<std::string> html;
    // Normalizing first brings any escape to the front: "a/../../x" becomes "../x" and is refused,
    // while "a/../x" becomes "x" and is accepted.
    if (!relative.empty() && relative.is_relative() && *relative.begin() != "..") {
        std::error_code error;
        const std::filesystem::path path = mContentDir / relative;
        if (std::filesystem::is_regular_file(path, error) &&
            std::filesystem::file_size(path, error) <= MAX_DOCUMENT_BYTES && !error) {
            std::ifstream file(path, std::ios::binary);
            html = std::string((std::istreambuf_iterator<char>(file)), {});
        }
    }
    if (!html)
        logWarning("the web page {} is not in the game's content", source);
    // A missing or oversized page is queued as well, so the caller still gets its answer.
    mReady.emplace_back(std::move(done), std::move(html));
}

void WebDocuments::poll() {
    std::vector<std::pair<Callback, std::optional<std::string>>> ready;
    // A callback may call load, which appends to `mReady`; swapping keeps this loop's list
    // unchanged and leaves such pages for the next poll.
    ready.swap(mReady);
    for (auto& [done, html] : ready)
        done(std::move(html));
}

} // namespace vorthane::services
