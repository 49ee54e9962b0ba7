#pragma once

// What the tests of the host and of the services share: scratch folders, a host inside the test or in a process of
// its own, and waiting on a condition while the caller polls.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "host/Host.h"
#include "services/HttpClient.h"

namespace vorthane::testing {

/// A fresh folder, removed with its contents at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

/// The host's own files in the source tree, and the catalogue among them.
std::filesystem::path hostResources();
std::filesystem::path cataloguePath();
/// A file of the source tree, by its path from the top.
std::filesystem::path sourceFile(const std::string& relative);

/// Settings for a host that speaks HTTPS on loopback, its data in `dir`/host, with a self-signed certificate for
/// 127.0.0.1 made there as cert.pem and key.pem; none when no openssl command is at hand to make one.
std::optional<host::HostOptions> loopbackHttpsOptions(const ScratchDir& dir);

/// A host inside the test process, on a free loopback port.
std::unique_ptr<host::Host> startLoopbackHost(const std::filesystem::path& dataDir);

/// `vorthane-host` as the players run it, in a process of its own.
class HostProcess {
public:
    /// Port 0 takes a port that is free now.
    HostProcess(std::filesystem::path dataDir, uint16_t port = 0);
    ~HostProcess();

    /// Starts the process and waits for its ready line; false when none came.
    bool start();
    /// Ends it at once, as a crash or a power cut would.
    void kill();
    /// Holds it still, as a host too busy to answer, until `resume`; what arrives meanwhile waits.
    void pause();
    void resume();
    uint16_t port() const { return mPort; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
    std::filesystem::path mDataDir;
    uint16_t mPort;
    pid_t mPid = 0;
};

/// Calls `poll` until `done` holds or `timeout` passes; returns whether it held.
bool pollUntil(const std::function<bool()>& done, const std::function<void()>& poll,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

/// One HTTP request, waited for; the client polls until its reply came.
services::HttpResponse fetch(services::HttpRequest request);

/// A loopback port free for both TCP and UDP at the time of the call.
uint16_t freePort();

} // namespace vorthane::testing
