/*
 * Starts and stops a host: an HTTP server with its routes and a room server on the same port
 * number, which is started with the sessions that the routes use. Starting goes from checks of the
 * options through the data folder, catalogue and store to the ports, then the routes, and only
 * then the thread that takes requests. A failure on the way leaves a reason in the error text and
 * returns null. A grant takes a path of its own: it opens the store directly and needs no running
 * host.
 */
#include "host/Host.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include "engine/core/Logging.h"
#include "host/HostImpl.h"
#include "host/Identity.h"

namespace vorthane::host {
namespace {

constexpr auto START_TIME = std::chrono::seconds(5);
constexpr int MAX_PORT_TRIES = 20;
constexpr size_t LOOPBACK_HTTP_THREADS = 4;
constexpr size_t LOOPBACK_ROOM_CONNECTIONS = 32;

// A folder that is already there passes, since create_directories reports no error for it, so
// every later start comes through here as well.
bool prepareDataDir(const std::filesystem::path& dir, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code || !std::filesystem::is_directory(dir)) {
        error = fmt::format("cannot make the data folder {}", dir.string());
        return false;
    }
    ::chmod(dir.c_str(), S_IRWXU);
    return true;
}

// The IPv4 addresses of this machine's interfaces, for a host that listens on all of them.
std::vector<std::string> interfaceAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the null test has to stand before the
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            addresses.emplace_back(text);
    }
    freeifaddrs(list);
    return addresses;
}

std::vector<std::string> addressesOf(const std::string& scheme, const std::string& listen, uint16_t port) {
    std::vector<std::string> names{listen};
    if (listen == "0.0.0.0")
        names = interfaceAddresses();
    // One loopback name is enough to add localhost, and it is added once however many there are.
    if (std::any_of(names.begin(), names.end(), [](const std::string& name) { return name.rfind("127.", 0) == 0; }))
        names.emplace_back("localhost");
    std::vector<std::string> addresses;
    for (const std::string& name : names)
        if (auto canonical = canonicalAddress(fmt::format("{}://{}:{}", scheme, name, port)))
            addresses.push_back(*canonical);
    return addresses;
}

} // namespace

Host::Host(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

Host::~Host() {
    stop();
}

std::unique_ptr<Host> Host::start(const HostOptions& options, std::string& error) {
    in_addr parsed{};
    if (inet_pton(AF_INET, options.address.c_str(), &parsed) != 1) {
        error = fmt::format("{} is not an IPv4 address", options.address);
        return nullptr;
    }
    // True when exactly one of the two is set; both empty means plain HTTP.
    if (options.certificate.empty() != options.privateKey.empty()) {
        error = "HTTPS needs both a certificate and its private key";
        return nullptr;
    }
    if (!prepareDataDir(options.dataDir, error))
        return nullptr;
    // Until a Host takes them over near the end, the parts belong to this local pointer, so an
    // early return destroys whatever was built.
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    std::optional<Catalogue> catalogue = Catalogue::load(options.resources / CATALOGUE_FILE);
    if (!catalogue) {
        error = fmt::format("cannot read the catalogue in {}", options.resources.string());
        return nullptr;
    }
    impl->catalogue = std::move(*catalogue);
    impl->store = Store::open(options.dataDir / STORE_FILE);
    if (!impl->store) {
        error = "cannot open the store in the data folder";
        return nullptr;
    }

    // HTTP takes a TCP port and the rooms the UDP port of the same number; a free port of one kind may be taken in
    // the other, so an ephemeral port is tried a few times.
    for (int attempt = 0; attempt < MAX_PORT_TRIES && !impl->rooms; ++attempt) {
        // Each attempt makes a new server, because the previous one is bound to a port number that
        // the rooms could not get.
        if (!options.certificate.empty()) {
            impl->http = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
            impl->scheme = "https";
        } else {
            impl->http = std::make_unique<httplib::Server>();
            impl->scheme = "http";
        }
        if (!impl->http->is_valid()) {
            error = "cannot read the certificate or its private key";
            return nullptr;
        }
        // The server calls this when it begins to listen and then owns the pool, hence the bare
        // new. With 0 the library's own default stays in place.
        if (const size_t threads = options.httpThreads; threads > 0)
            impl->http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        // The two bind calls report failure differently, one by a negative port and the other by
        // false; both end up as a port of 0 or less.
        int port = options.port;
        if (port == 0)
            port = impl->http->bind_to_any_port(options.address);
        else if (!impl->http->bind_to_port(options.address, port))
            port = -1;
        if (port <= 0) {
            error = fmt::format("cannot listen on {}:{}", options.address, options.port);
            return nullptr;
        }
        // A connection count of 0 leaves the default of Scale untouched, while the thread count is
        // handed on even when it is 0.
        RoomServer::Scale scale;
        scale.threads = options.roomThreads;
        if (options.roomConnectionsPerThread > 0)
            scale.connectionsPerThread = options.roomConnectionsPerThread;
        impl->rooms = RoomServer::start(options.address, static_cast<uint16_t>(port), impl->sessions, scale);
        impl->port = static_cast<uint16_t>(port);
        // A port that the caller chose can't be swapped for another, so this failure is final.
        // With port 0 the loop goes round again, at most 20 times in all.
        if (!impl->rooms && options.port != 0) {
            error = fmt::format("cannot listen for rooms on UDP port {}", port);
            return nullptr;
        }
    }
    if (!impl->rooms) {
        error = "cannot find a port free for both HTTP and rooms";
        return nullptr;
    }
    // Addresses and routes must be complete before the thread starts: the sign-in handler reads
    // the addresses, and requests may arrive as soon as the server listens.
    impl->ownAddresses = addressesOf(impl->scheme, options.address, impl->port);
    impl->addRoutes();
    // The server object stays where it is when impl moves into the Host below, so this pointer
    // remains valid for the thread and for the wait.
    httplib::Server* http = impl->http.get();
    impl->httpThread = std::thread([http] { http->listen_after_bind(); });
    // The server is marked as running by the other thread, so this polls each millisecond for up
    // to five seconds; a caller that gets a host can send requests at once.
    const auto deadline = std::chrono::steady_clock::now() + START_TIME;
    while (!http->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::unique_ptr<Host> host(new Host(std::move(impl)));
    if (!http->is_running()) {
        error = "the HTTP server did not start";
        return nullptr;
    }
    return host;
}

std::unique_ptr<Host> Host::startLoopback(const std::filesystem::path& dataDir, const std::filesystem::path& resources,
                                          std::string& error) {
    HostOptions options;
    options.dataDir = dataDir;
    options.resources = resources;
    // One player's game: a thread for rooms, a few for requests that may overlap (each keeps its connection open a
    // while), and room for a handful of connections.
    options.httpThreads = LOOPBACK_HTTP_THREADS;
    options.roomThreads = 1;
    options.roomConnectionsPerThread = LOOPBACK_ROOM_CONNECTIONS;
    return start(options, error);
}

bool Host::grant(const std::filesystem::path& dataDir, const std::string& supportId, int64_t amount,
                 std::string& error) {
    // The store is given the normalised id, not the text as typed, since that is the form the
    // reward route looks up.
    const std::optional<std::string> support = normalSupportId(supportId);
    if (!support) {
        error = "a support id is twelve hexadecimal digits";
        return false;
    }
    if (amount <= 0 || amount > MAX_GRANT) {
        error = fmt::format("a grant is from 1 to {}", MAX_GRANT);
        return false;
    }
    if (!prepareDataDir(dataDir, error))
        return false;
    std::unique_ptr<Store> store = Store::open(dataDir / STORE_FILE);
    if (!store || !store->addGrant(*support, amount)) {
        error = "cannot write the grant into the store";
        return false;
    }
    return true;
}

// HTTP goes first and its thread is joined before the rooms stop, because the room ticket handler
// still asks the rooms for their port. A second call, such as the destructor's after an explicit
// stop, finds the thread no longer joinable and skips the join.
void Host::stop() {
    if (!mImpl)
        return;
    if (mImpl->http)
        mImpl->http->stop();
    if (mImpl->httpThread.joinable())
        mImpl->httpThread.join();
    if (mImpl->rooms)
        mImpl->rooms->stop();
}

uint16_t Host::port() const {
    return mImpl->port;
}

std::string Host::address() const {
    // A host on every interface is named by one that other machines can reach, when it has one.
    if (mImpl->options.address == "0.0.0.0")
        for (const std::string& own : mImpl->ownAddresses)
            if (own.find("://127.") == std::string::npos && own.find("://localhost:") == std::string::npos)
                return own;
    const std::string name = mImpl->options.address == "0.0.0.0" ? "127.0.0.1" : mImpl->options.address;
    return fmt::format("{}://{}:{}", mImpl->scheme, name, mImpl->port);
}

const std::vector<std::string>& Host::ownAddresses() const {
    return mImpl->ownAddresses;
}

} // namespace vorthane::host
