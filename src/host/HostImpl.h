#pragma once

#include <atomic>
#include <thread>

#include <httplib.h>

#include "host/Catalogue.h"
#include "host/Host.h"
#include "host/RoomServer.h"
#include "host/Sessions.h"
#include "host/Store.h"

namespace vorthane::host {

// The parts of a running host. Only Host.cpp and HostRoutes.cpp see it, since it carries the HTTP library.
struct Host::Impl {
    HostOptions options;
    Catalogue catalogue;
    std::unique_ptr<Store> store;
    Sessions sessions;
    std::unique_ptr<httplib::Server> http;
    std::unique_ptr<RoomServer> rooms;
    std::thread httpThread;
    std::string scheme;
    uint16_t port = 0;
    std::vector<std::string> ownAddresses;

    void addRoutes();
};

/// A support id in upper case, or none when it is not twelve hexadecimal digits.
std::optional<std::string> normalSupportId(std::string_view text);

} // namespace vorthane::host
