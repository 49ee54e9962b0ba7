#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorthane::testing {

// A TCP server on loopback that answers every connection with the same bytes, or with nothing at all.
class FakeHost {
public:
    explicit FakeHost(std::optional<std::string> reply);
    ~FakeHost();
    std::string address() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
    void run();

    std::optional<std::string> mReply;
    int mSocket = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping = false;
    std::vector<int> mConnections;
    std::thread mThread;
};

} // namespace vorthane::testing
