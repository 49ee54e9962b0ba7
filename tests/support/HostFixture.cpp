/*
 * Gives tests a host to talk to and the means to wait for it. A host runs either inside the test
 * or as a spawned process whose first output line tells when it is ready, and its data lives in a
 * scratch folder. Waiting is done by polling on the caller's thread, which `fetch` builds on to
 * turn a callback request into a plain call.
 */
#include "support/HostFixture.h"

#include "services/CurlHttpClient.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vorthane::testing {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorthane-test-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    mPath = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code error;
    // The overload with an error code reports trouble without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(mPath, error);
}

std::filesystem::path hostResources() {
    return VORTHANE_HOST_RESOURCES;
}

std::filesystem::path cataloguePath() {
    return hostResources() / host::Host::CATALOGUE_FILE;
}

std::filesystem::path sourceFile(const std::string& relative) {
    return std::filesystem::path(VORTHANE_SOURCE_DIR) / relative;
}

std::optional<host::HostOptions> loopbackHttpsOptions(const ScratchDir& dir) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' 2>/dev/null";
    // A missing openssl also ends in a non-zero status, so the caller gets no options and can skip
    // its HTTPS part.
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    host::HostOptions options;
    options.dataDir = dir / "host";
    options.resources = hostResources();
    options.certificate = dir / "cert.pem";
    options.privateKey = dir / "key.pem";
    return options;
}

std::unique_ptr<host::Host> startLoopbackHost(const std::filesystem::path& dataDir) {
    std::string error;
    auto host = host::Host::startLoopback(dataDir, hostResources(), error);
    EXPECT_TRUE(host) << error;
    return host;
}

uint16_t freePort() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int tcp = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(tcp, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(tcp, reinterpret_cast<sockaddr*>(&address), &length);
        const int udp = socket(AF_INET, SOCK_DGRAM, 0);
        // TCP was given a port by the system, and `address` now holds it; UDP must be able to take
        // the same number. If it cannot, the next attempt starts with a new port, and after 50 the
        // result is 0.
        const bool free = bind(udp, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(udp);
        close(tcp);
        if (free)
            return ntohs(address.sin_port);
    }
    return 0;
}

HostProcess::HostProcess(std::filesystem::path dataDir, uint16_t port)
    : mDataDir(std::move(dataDir)), mPort(port ? port : freePort()) {}

HostProcess::~HostProcess() {
    if (mPid > 0) {
        ::kill(mPid, SIGTERM);
        // A host left paused hears the end only once it runs again.
        ::kill(mPid, SIGCONT);
        // Collects the ended child, so that it does not linger as a zombie and its data folder is
        // no longer in use.
        waitpid(mPid, nullptr, 0);
    }
}

bool HostProcess::start() {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copy that `adddup2` makes on
    // standard output does not carry the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = VORTHANE_HOST_BINARY;
    std::string listen = "127.0.0.1:" + std::to_string(mPort);
    std::string data = mDataDir.string();
    std::string resources = hostResources().string();
    // The pointers lead into the strings above, which must live until the spawn returns; the list
    // ends with a null.
    std::vector<char*> argv = {
        program.data(), const_cast<char*>("--listen"),    listen.data(),    const_cast<char*>("--data-dir"),
        data.data(),    const_cast<char*>("--resources"), resources.data(), nullptr};
    const int spawned = posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the read below would never see the end of the pipe if the
    // host died before its line.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        mPid = 0;
        return false;
    }
    std::string line;
    char c;
    // Stops at the first newline, or when the host closes its output; in the second case the text
    // so far is still searched for "ready".
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeEnds[0]);
    return line.find("ready") != std::string::npos;
}

void HostProcess::kill() {
    if (mPid <= 0)
        return;
    ::kill(mPid, SIGKILL);
    waitpid(mPid, nullptr, 0);
    // Zero means no process, so the destructor and the other signals leave the old number alone.
    mPid = 0;
}

void HostProcess::pause() {
    if (mPid > 0)
        ::kill(mPid, SIGSTOP);
}

void HostProcess::resume() {
    if (mPid > 0)
        ::kill(mPid, SIGCONT);
}

bool pollUntil(const std::function<bool()>& done, const std::function<void()>& poll,
               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Checked before the first poll, so a condition that already holds returns without polling,
    // and once more after the last poll before the time is compared.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

services::HttpResponse fetch(services::HttpRequest request) {
    // One client serves all calls, made at the first.
    static services::CurlHttpClient client;
    std::optional<services::HttpResponse> reply;
    client.send(std::move(request), [&](const services::HttpResponse& response) { reply = response; });
    pollUntil([&] { return reply.has_value(); }, [&] { client.poll(); });
    // Without a reply in time the caller gets a default response, not an error.
    return reply.value_or(services::HttpResponse{});
}

} // namespace vorthane::testing
