// 200 rooms of two players on one `vorthane-host` over loopback, every player sending 50 messages a second as a
// match does: how many messages are lost, how long the host takes to relay them, and how much memory it holds.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <nlohmann/json.hpp>

#include "host/Identity.h"
#include "host/RoomWire.h"
#include "services/CurlHttpClient.h"

extern char** environ;

namespace vorthane {
namespace {

namespace wire = host::wire;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int ROOMS = 200;
constexpr int PLAYERS = ROOMS * 2;
constexpr auto SEND_INTERVAL = std::chrono::milliseconds(20);
constexpr auto SENDING_TIME = std::chrono::seconds(5);
constexpr size_t PAYLOAD_BYTES = 64;

struct HostProcess {
    pid_t pid = 0;
    std::string address;
    uint16_t port = 0;

    bool start(const std::filesystem::path& dataDir) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        for (port = 20000 + static_cast<uint16_t>(getpid() % 20000);; ++port) {
            std::string program = VORTHANE_HOST_BINARY;
            std::string listen = "127.0.0.1:" + std::to_string(port);
            std::string data = dataDir.string();
            std::string catalogue = VORTHANE_CATALOGUE;
            std::vector<char*> argv = {
                program.data(), const_cast<char*>("--listen"),    listen.data(),    const_cast<char*>("--data-dir"),
                data.data(),    const_cast<char*>("--catalogue"), catalogue.data(), nullptr};
            if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
                return false;
            std::string line;
            char c;
            // The write end stays open here, so a host that fails to start shows as its exit instead of an end.
            pollfd entry{ends[0], POLLIN, 0};
            while (::poll(&entry, 1, 2000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
                line += c;
            if (line.find("ready") != std::string::npos)
                break;
            waitpid(pid, nullptr, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        close(ends[1]);
        address = "http://127.0.0.1:" + std::to_string(port);
        return true;
    }
    /// The host's peak resident memory, in MiB.
    double peakMemory() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }
    ~HostProcess() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct Seat {
    std::string ticket;
    ENetPeer* peer = nullptr;
    bool welcomed = false;
    bool inRoom = false;
    uint32_t sent = 0;
    uint32_t received = 0;
    uint32_t nextExpected = 0;
    bool outOfOrder = false;
};

// Signs every player in with a key of their own and fetches a room ticket for each.
std::vector<std::string> tickets(const std::string& address, const std::filesystem::path& keys) {
    services::CurlHttpClient http;
    std::vector<std::optional<host::PlayerKey>> players;
    for (int i = 0; i < PLAYERS; ++i)
        players.push_back(host::PlayerKey::loadOrCreate(keys / std::to_string(i)));
    std::vector<std::string> result(PLAYERS);
    int done = 0;
    for (int i = 0; i < PLAYERS; ++i) {
        http.send(services::HttpRequest::get(address + "/v1/challenge"), [&, i](const services::HttpResponse& r) {
            if (!r.ok()) {
                fmt::print(stderr, "challenge {} {} {}\n", i, r.status, r.error);
                return;
            }
            const std::string challenge = json::parse(r.body)["challenge"];
            services::HttpRequest signIn;
            signIn.method = services::HttpRequest::Method::Post;
            signIn.url = address + "/v1/sign-in";
            signIn.body = json{
                {"key", players[i]->publicKey()},
                {"challenge", challenge},
                {"signature", players[i]->sign(host::signInMessage(address, challenge))},
                {"address",
                 address}}.dump();
            http.send(signIn, [&, i](const services::HttpResponse& signedIn) {
                services::HttpRequest ticket;
                ticket.method = services::HttpRequest::Method::Post;
                ticket.url = address + "/v1/room-ticket";
                ticket.headers.emplace_back("Authorization",
                                            "Bearer " + json::parse(signedIn.body)["token"].get<std::string>());
                http.send(ticket, [&, i](const services::HttpResponse& reply) {
                    result[i] = json::parse(reply.body)["ticket"];
                    ++done;
                });
            });
        });
    }
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (done < PLAYERS && Clock::now() < deadline) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

void send(ENetPeer* peer, const wire::ToHost& message, bool reliable = true) {
    const std::vector<uint8_t> bytes = wire::encode(message);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
}

void RoomRelay(benchmark::State& state) {
    enet_initialize();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("vorthane-bench-" + std::to_string(getpid()));
    HostProcess hostProcess;
    if (!hostProcess.start(scratch / "host")) {
        state.SkipWithError("vorthane-host did not start");
        return;
    }
    std::vector<Seat> seats(PLAYERS);
    const std::vector<std::string> allTickets = tickets(hostProcess.address, scratch / "players");
    for (int i = 0; i < PLAYERS; ++i)
        seats[i].ticket = allTickets[i];

    for (auto _ : state) {
        ENetHost* client = enet_host_create(nullptr, PLAYERS, 1, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = hostProcess.port;
        for (int i = 0; i < PLAYERS; ++i) {
            seats[i].peer = enet_host_connect(client, &address, 1, 0);
            seats[i].peer->data = &seats[i];
        }
        std::vector<double> latencies;
        latencies.reserve(static_cast<size_t>(PLAYERS) * (SENDING_TIME / SEND_INTERVAL + 1));
        int welcomed = 0;
        int inRooms = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        std::optional<Clock::time_point> sendingSince;
        auto nextSend = Clock::now();
        bool finished = false;
        while (!finished && Clock::now() < deadline) {
            ENetEvent event;
            while (enet_host_service(client, &event, 0) > 0) {
                Seat& seat = *static_cast<Seat*>(event.peer->data);
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    send(seat.peer, wire::Hello{seat.ticket});
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    const auto message = wire::decodeToPlayer({event.packet->data, event.packet->dataLength});
                    enet_packet_destroy(event.packet);
                    if (!message)
                        continue;
                    if (std::holds_alternative<wire::Welcome>(*message)) {
                        seat.welcomed = true;
                        if (++welcomed == PLAYERS)
                            for (Seat& each : seats)
                                send(each.peer, wire::QuickMatch{1, 1, 0});
                    } else if (std::holds_alternative<wire::RoomConnected>(*message)) {
                        seat.inRoom = true;
                        ++inRooms;
                    } else if (auto* data = std::get_if<wire::Message>(&*message)) {
                        int64_t sentAt = 0;
                        uint32_t sequence = 0;
                        std::memcpy(&sentAt, data->data.data(), sizeof sentAt);
                        std::memcpy(&sequence, data->data.data() + sizeof sentAt, sizeof sequence);
                        const auto now = Clock::now().time_since_epoch();
                        latencies.push_back(
                            std::chrono::duration<double, std::milli>(now - Clock::duration(sentAt)).count());
                        seat.outOfOrder = seat.outOfOrder || sequence != seat.nextExpected;
                        seat.nextExpected = sequence + 1;
                        ++seat.received;
                    }
                }
            }
            const auto now = Clock::now();
            if (inRooms == PLAYERS && !sendingSince)
                sendingSince = now;
            if (sendingSince && now - *sendingSince < SENDING_TIME && now >= nextSend) {
                for (Seat& seat : seats) {
                    std::vector<uint8_t> payload(PAYLOAD_BYTES);
                    const int64_t stamp = Clock::now().time_since_epoch().count();
                    std::memcpy(payload.data(), &stamp, sizeof stamp);
                    std::memcpy(payload.data() + sizeof stamp, &seat.sent, sizeof seat.sent);
                    send(seat.peer, wire::Send{true, "", std::move(payload)});
                    ++seat.sent;
                }
                enet_host_flush(client);
                nextSend += SEND_INTERVAL;
            }
            if (sendingSince && now - *sendingSince >= SENDING_TIME) {
                uint64_t sent = 0;
                uint64_t received = 0;
                for (const Seat& seat : seats) {
                    sent += seat.sent;
                    received += seat.received;
                }
                finished = received == sent || now - *sendingSince > SENDING_TIME + std::chrono::seconds(5);
            }
        }
        uint64_t sent = 0;
        uint64_t received = 0;
        int disordered = 0;
        for (const Seat& seat : seats) {
            sent += seat.sent;
            received += seat.received;
            disordered += seat.outOfOrder;
        }
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double q) {
            return latencies.empty()
                       ? 0.0
                       : latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
        };
        state.counters["rooms"] = inRooms / 2;
        state.counters["sent"] = static_cast<double>(sent);
        state.counters["lost"] = static_cast<double>(sent - received);
        state.counters["out_of_order_seats"] = disordered;
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = latencies.empty() ? 0.0 : latencies.back();
        state.counters["host_peak_MiB"] = hostProcess.peakMemory();
        for (Seat& seat : seats)
            enet_peer_disconnect_now(seat.peer, 0);
        enet_host_destroy(client);
    }
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

BENCHMARK(RoomRelay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace vorthane
