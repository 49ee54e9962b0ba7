/*
 * Accepts loopback connections on a thread of its own, from construction until destruction. With a
 * reply set, a connection gets those bytes whatever it asked and is closed; without one, it is
 * held open in silence until the destructor closes it.
 */
#include "support/FakeHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorthane::testing {

FakeHost::FakeHost(std::optional<std::string> reply) : mReply(std::move(reply)) {
    mSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one, and `getsockname` reads it back
    // for `address`.
    bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    listen(mSocket, 16);
    mThread = std::thread([this] { run(); });
}

FakeHost::~FakeHost() {
    mStopping = true;
    // The thread uses the socket and the connection list, so it must end before they are closed.
    mThread.join();
    for (const int connection : mConnections)
        close(connection);
    close(mSocket);
}

void FakeHost::run() {
    while (!mStopping) {
        pollfd entry{mSocket, POLLIN, 0};
        // Waking every 20 ms lets the loop notice `mStopping` without a connection.
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        const int connection = accept(mSocket, nullptr, nullptr);
        if (connection < 0)
            continue;
        if (mReply) {
            char buffer[4096];
            pollfd request{connection, POLLIN, 0};
            if (::poll(&request, 1, 1000) > 0)
                std::ignore = read(connection, buffer, sizeof buffer);
            std::ignore = write(connection, mReply->data(), mReply->size());
            close(connection);
        } else {
            mConnections.push_back(connection);
        }
    }
}

} // namespace vorthane::testing
