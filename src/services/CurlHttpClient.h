#pragma once

#include <memory>

#include "services/HttpClient.h"

namespace vorthane::services {

/// The HTTP client over libcurl, with one worker thread for all its requests.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    RequestId send(HttpRequest request, Callback done) override;
    void cancel(RequestId id) override;
    void poll() override;
    size_t pending() const override;

private:
    struct Worker;
    std::unique_ptr<Worker> mWorker;
};

} // namespace vorthane::services
