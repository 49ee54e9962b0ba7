// 200 rooms of two players on one `vorthane-host` over loopback, every player sending 50 messages a second as a
// match does: how many messages are lost, how long a message takes from one player to the other through the host,
// and how much memory the host holds. ROOMS=N in the environment measures another number of rooms.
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

// Passed to posix_spawn, so that the host inherits this process's environment.
extern char** environ;

namespace vorthane {
namespace {

namespace wire = host::wire;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

const int ROOMS = std::getenv("ROOMS") ? std::atoi(std::getenv("ROOMS")) : 200;
// Must stay below ROOMS, since constants of one file are initialised in the order they are
// written.
const int PLAYERS = ROOMS * 2;
// One message each 20 ms makes 50 a second, so five seconds of sending give about 250 a player, or
// 100,000 from 400 players.
constexpr auto SEND_INTERVAL = std::chrono::milliseconds(20);
constexpr auto SENDING_TIME = std::chrono::seconds(5);
// Must hold at least the 12 bytes that the receiver reads back, an 8-byte time stamp and a 4-byte
// sequence number; the rest stays zero.
constexpr size_t PAYLOAD_BYTES = 64;
constexpr int CLIENT_THREADS = 8;

// Owns the child process from start until the destructor ends it, so it must not be copied: two
// copies would both signal and wait for the same pid.
struct HostProcess {
    pid_t pid = 0;
    std::string address;
    uint16_t port = 0;

    // Tries one port after another until a host prints a line with "ready". The first port comes
    // from this process's pid, so that runs side by side seldom meet: pid 45000 begins at 25000.
    // False means that the pipe or the spawn itself failed; a host that exits without getting
    // ready leads to the next port instead.
    bool start(const std::filesystem::path& dataDir) {
        int ends[2];
        // Close-on-exec keeps both pipe ends out of the host, which is left with only the copy
        // made as its standard output.
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        for (port = 20000 + static_cast<uint16_t>(getpid() % 20000);; ++port) {
            // The argument list points into these strings, so they must live until posix_spawn
            // returns.
            std::string program = VORTHANE_HOST_BINARY;
            std::string listen = "127.0.0.1:" + std::to_string(port);
            std::string data = dataDir.string();
            std::string resources = VORTHANE_HOST_RESOURCES;
            std::vector<char*> argv = {
                program.data(), const_cast<char*>("--listen"),    listen.data(),    const_cast<char*>("--data-dir"),
                data.data(),    const_cast<char*>("--resources"), resources.data(), nullptr};
            if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
                return false;
            std::string line;
            char c;
            // The write end stays open here, so a host that fails to start shows as its exit instead of an end.
            pollfd entry{ends[0], POLLIN, 0};
            // Reads byte by byte to the end of the line. The two seconds are counted anew for each
            // byte, so they limit the silence and not the whole start.
            while (::poll(&entry, 1, 2000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
                line += c;
            if (line.find("ready") != std::string::npos)
                break;
            // Reaps the host that gave up before the next spawn overwrites its pid.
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
        // The kernel gives this figure in kB, so 51200 reads as 50 MiB. The host must still be
        // running, as a finished process has no such line and the result would be 0.
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }
    ~HostProcess() {
        // A pid of 0 means that nothing was started, and kill with 0 would signal this process's
        // own group.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// One player's state. The worker that plays the seat writes it while the main thread sums the two
// counters, which is why those are atomic; the order fields belong to the worker alone until it is
// joined. Atomics cannot be moved and each peer keeps a pointer to its seat, so the vector of
// seats is made at full size and never grows.
struct Seat {
    std::string ticket;
    ENetPeer* peer = nullptr;
    std::atomic<uint32_t> sent = 0;
    std::atomic<uint32_t> received = 0;
    uint32_t nextExpected = 0;
    bool outOfOrder = false;
};

// Signs every player in with a key of their own and fetches a room ticket for each, a few players at a time, as
// players arrive; a player whose sign-in fails starts over. Empty when they could not all sign in.
std::vector<std::string> tickets(const std::string& address, const std::filesystem::path& keys) {
    constexpr int AT_ONCE = 32;
    // Counted for a player as a whole, not for each request: a failure at any of the three steps
    // goes back to a new challenge and uses up one try.
    constexpr int TRIES = 5;
    services::CurlHttpClient http;
    std::vector<std::optional<host::PlayerKey>> players;
    for (int i = 0; i < PLAYERS; ++i)
        players.push_back(host::PlayerKey::loadOrCreate(keys / std::to_string(i)));
    std::vector<std::string> result(PLAYERS);
    std::vector<int> tries(PLAYERS);
    int next = 0;
    int running = 0;
    bool failed = false;
    // Gives null for a failed reply, a body that is not JSON (parsing without exceptions) or a
    // missing key, so callers need only one test for a string.
    const auto field = [](const services::HttpResponse& reply, const char* key) {
        const json body = reply.ok() ? json::parse(reply.body, nullptr, false) : json();
        return body.is_object() && body.contains(key) ? body[key] : json();
    };
    // Starts or restarts player i: challenge, then sign-in, then ticket, each sent from the reply
    // to the one before. It is a std::function so that retry can call it again. The callbacks
    // outlive this call, so they hold i and retry by value, and by reference only what lives as
    // long as tickets itself.
    std::function<void(int)> begin = [&](int i) {
        ++running;
        ++tries[i];
        const auto retry = [&, i] {
            // Gives the slot back before begin takes it again, so a retrying player is counted
            // once among those running.
            --running;
            if (tries[i] < TRIES)
                begin(i);
            else
                failed = true;
        };
        http.send(services::HttpRequest::get(address + "/v1/challenge"),
                  [&, i, retry](const services::HttpResponse& r) {
                      const json challenge = field(r, "challenge");
                      if (!challenge.is_string())
                          return retry();
                      services::HttpRequest signIn;
                      signIn.method = services::HttpRequest::Method::Post;
                      signIn.url = address + "/v1/sign-in";
                      const std::string text = challenge.get<std::string>();
                      // The signature covers the address together with the challenge, and the body
                      // carries both beside the public key.
                      signIn.body = json{
                          {"key", players[i]->publicKey()},
                          {"challenge", text},
                          {"signature", players[i]->sign(host::signInMessage(address, text))},
                          {"address",
                           address}}.dump();
                      http.send(signIn, [&, i, retry](const services::HttpResponse& signedIn) {
                          const json token = field(signedIn, "token");
                          if (!token.is_string())
                              return retry();
                          services::HttpRequest ticket;
                          ticket.method = services::HttpRequest::Method::Post;
                          ticket.url = address + "/v1/room-ticket";
                          ticket.headers.emplace_back("Authorization", "Bearer " + token.get<std::string>());
                          http.send(ticket, [&, i, retry](const services::HttpResponse& reply) {
                              const json value = field(reply, "ticket");
                              if (!value.is_string())
                                  return retry();
                              result[i] = value;
                              --running;
                          });
                      });
                  });
    };
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    // Ends when a player has run out of tries, when two minutes are over, or when nobody is
    // running and nobody is left to start.
    while (!failed && Clock::now() < deadline) {
        while (running < AT_ONCE && next < PLAYERS)
            begin(next++);
        if (running == 0 && next == PLAYERS)
            break;
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A timeout shows only as tickets still empty, so they are checked as well; one missing player
    // fails the whole set, since the bench waits for all of them.
    if (failed || std::any_of(result.begin(), result.end(), [](const std::string& t) { return t.empty(); }))
        return {};
    return result;
}

void send(ENetPeer* peer, const wire::ToHost& message, bool reliable = true) {
    // ENet copies the bytes into the packet, so the vector may go when this returns. The packet is
    // only queued here; it leaves with the next service or flush of the client.
    const std::vector<uint8_t> bytes = wire::encode(message);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
}

// The main thread signs the players in, starts the workers and then only moves them through their
// phases with shared atomics: all welcomed, all in rooms, sending, settling, stop. The workers do
// all the network traffic, and their results are gathered after they are joined.
void RoomRelay(benchmark::State& state) {
    const bool burst = state.range(0) == 1;
    enet_initialize();
    // The pid in the name keeps runs at the same time out of each other's files.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("vorthane-bench-" + std::to_string(getpid()));
    HostProcess hostProcess;
    if (!hostProcess.start(scratch / "host")) {
        state.SkipWithError("vorthane-host did not start");
        return;
    }
    std::vector<Seat> seats(PLAYERS);
    const std::vector<std::string> allTickets = tickets(hostProcess.address, scratch / "players");
    if (allTickets.empty()) {
        state.SkipWithError("the players could not all sign in");
        return;
    }
    for (int i = 0; i < PLAYERS; ++i)
        seats[i].ticket = allTickets[i];

    for (auto _ : state) {
        std::atomic<int> welcomed = 0;
        std::atomic<int> inRooms = 0;
        std::atomic<bool> sending = false;
        std::atomic<bool> stop = false;
        // Each worker appends to its own list, so no lock is needed; the main thread reads them
        // after the join.
        std::vector<std::vector<double>> latencies(CLIENT_THREADS);
        std::vector<std::thread> workers;
        // Each thread plays a share of the players over a connection set of its own, as separate devices would.
        for (int worker = 0; worker < CLIENT_THREADS; ++worker)
            workers.emplace_back([&, worker] {
                // Multiplying before dividing leaves no gap or overlap between the shares when the
                // players do not divide evenly. With 400 players worker 3 has 150 to 199; with 10
                // it has 3 and 4.
                const int first = worker * PLAYERS / CLIENT_THREADS;
                const int last = (worker + 1) * PLAYERS / CLIENT_THREADS;
                ENetHost* client = enet_host_create(nullptr, static_cast<size_t>(last - first), 1, 0, 0);
                ENetAddress address{};
                enet_address_set_host_ip(&address, "127.0.0.1");
                address.port = hostProcess.port;
                for (int i = first; i < last; ++i) {
                    // This only begins the connection; its completion arrives as an event in the
                    // loop below. The seat is attached to the peer so that each event leads back
                    // to its player.
                    seats[i].peer = enet_host_connect(client, &address, 1, 0);
                    seats[i].peer->data = &seats[i];
                }
                bool matched = false;
                std::optional<Clock::time_point> sendingSince;
                while (!stop) {
                    ENetEvent event;
                    // A timeout of zero never blocks, so the thread takes whatever has arrived and
                    // goes on to its sending.
                    while (enet_host_service(client, &event, 0) > 0) {
                        Seat& seat = *static_cast<Seat*>(event.peer->data);
                        if (event.type == ENET_EVENT_TYPE_CONNECT) {
                            send(seat.peer, wire::Hello{seat.ticket});
                        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                            const auto message = wire::decodeToPlayer({event.packet->data, event.packet->dataLength});
                            // A received packet is the receiver's to free; doing it here covers
                            // the message that cannot be decoded too.
                            enet_packet_destroy(event.packet);
                            if (!message)
                                continue;
                            if (std::holds_alternative<wire::Welcome>(*message)) {
                                ++welcomed;
                            } else if (std::holds_alternative<wire::RoomConnected>(*message)) {
                                ++inRooms;
                            } else if (auto* data = std::get_if<wire::Message>(&*message)) {
                                // Reads the layout written by the sending part below. Sender and
                                // receiver share one process and one steady clock, so the
                                // difference is a true one-way time, including the wait until this
                                // thread next looks for events.
                                int64_t sentAt = 0;
                                uint32_t sequence = 0;
                                std::memcpy(&sentAt, data->data.data(), sizeof sentAt);
                                std::memcpy(&sequence, data->data.data() + sizeof sentAt, sizeof sequence);
                                const auto now = Clock::now().time_since_epoch();
                                latencies[worker].push_back(
                                    std::chrono::duration<double, std::milli>(now - Clock::duration(sentAt)).count());
                                // The flag stays set once raised, but counting goes on from what
                                // arrived: 5 in place of 4 marks the seat, and 6 is expected next.
                                seat.outOfOrder = seat.outOfOrder || sequence != seat.nextExpected;
                                seat.nextExpected = sequence + 1;
                                ++seat.received;
                            }
                        }
                    }
                    // Each worker asks for matches once, and only when the players of all workers
                    // are welcomed, so that no room starts while others still connect.
                    if (!matched && welcomed == PLAYERS) {
                        matched = true;
                        for (int i = first; i < last; ++i)
                            send(seats[i].peer, wire::QuickMatch{1, 1, 0});
                    }
                    if (sending) {
                        // Each worker starts its own clock when it first sees the flag.
                        if (!sendingSince)
                            sendingSince = Clock::now();
                        const auto now = Clock::now();
                        for (int i = first; i < last; ++i) {
                            Seat& seat = seats[i];
                            // Players send at their own moments, spread over each interval as real devices do; the
                            // burst variant has every player send at the same instant, the worst case for the host.
                            const auto phase = burst ? Clock::duration::zero() : SEND_INTERVAL * i / PLAYERS;
                            // The time follows from the start and the count, not from the last
                            // send, so a delay does not add up: a late player catches up by one
                            // message a round. The phase is in whole milliseconds: of 400 players,
                            // 100 to 119 share 5 ms, and their fourth message is due at 5 + 60 =
                            // 65 ms.
                            const auto due = *sendingSince + phase + SEND_INTERVAL * seat.sent.load();
                            if (now < due)
                                continue;
                            std::vector<uint8_t> payload(PAYLOAD_BYTES);
                            // Read anew for each message, so that the time spent on players
                            // earlier in this round does not count as latency.
                            const int64_t stamp = Clock::now().time_since_epoch().count();
                            std::memcpy(payload.data(), &stamp, sizeof stamp);
                            // The old value goes into the message, so numbering starts at 0 as
                            // nextExpected does.
                            const uint32_t sequence = seat.sent++;
                            std::memcpy(payload.data() + sizeof stamp, &sequence, sizeof sequence);
                            send(seat.peer, wire::Send{true, "", std::move(payload)});
                        }
                    }
                    // Sends what this round queued at once instead of at the next service call.
                    enet_host_flush(client);
                    // Keeps eight threads from spinning, at the price of up to about a tenth of a
                    // millisecond or more in each measured latency.
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                // Tells the host at once without waiting for an answer, and must come before the
                // client that owns the peers is destroyed.
                for (int i = first; i < last; ++i)
                    enet_peer_disconnect_now(seats[i].peer, 0);
                enet_host_destroy(client);
            });

        const auto totals = [&] {
            std::pair<uint64_t, uint64_t> sum;
            for (const Seat& seat : seats) {
                sum.first += seat.sent;
                sum.second += seat.received;
            }
            return sum;
        };
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (inRooms < PLAYERS && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (inRooms < PLAYERS) {
            // The workers use variables of this iteration by reference, and destroying a thread
            // that was not joined ends the program, so they are stopped and joined before leaving
            // the loop.
            stop = true;
            for (std::thread& thread : workers)
                thread.join();
            state.SkipWithError(
                fmt::format("only {} of {} players welcomed, {} in rooms", welcomed.load(), PLAYERS, inRooms.load())
                    .c_str());
            break;
        }
        sending = true;
        std::this_thread::sleep_for(SENDING_TIME);
        // Stops new messages only; the workers go on receiving until stop is set, so those still
        // under way can arrive.
        sending = false;
        // The counters are read while the workers still run; a little late is fine for a figure taken once the
        // traffic has settled.
        const auto settle = Clock::now() + std::chrono::seconds(5);
        // A worker may be in the middle of a sending round when the flag drops, so the totals are
        // first compared after a pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (Clock::now() < settle && totals().first != totals().second)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
        for (std::thread& thread : workers)
            thread.join();

        // Summed again after the join, when the counters no longer change.
        const auto [sent, received] = totals();
        int disordered = 0;
        for (const Seat& seat : seats)
            disordered += seat.outOfOrder;
        std::vector<double> all;
        for (const auto& part : latencies)
            all.insert(all.end(), part.begin(), part.end());
        std::sort(all.begin(), all.end());
        const auto at = [&](double q) {
            // With 100,000 sorted latencies, 0.99 picks index 99,000; the minimum keeps the index
            // inside the list.
            return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<size_t>(q * all.size()))];
        };
        // The counter holds players, two to a room.
        state.counters["rooms"] = inRooms / 2;
        state.counters["sent"] = static_cast<double>(sent);
        // Whatever has not arrived by the end of the settling time counts as lost.
        state.counters["lost"] = static_cast<double>(sent - received);
        state.counters["out_of_order_seats"] = disordered;
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = all.empty() ? 0.0 : all.back();
        // The peak since the host started, so it includes the sign-ins as well as the matches.
        state.counters["host_peak_MiB"] = hostProcess.peakMemory();
    }
    std::error_code error;
    // With an error code the removal reports a failure instead of throwing, and the result is
    // ignored.
    std::filesystem::remove_all(scratch, error);
}

// The single iteration covers connecting, sending and settling, so the figures of interest are the
// counters. Real time is used because the main thread mostly sleeps while others work.
BENCHMARK(RoomRelay)->ArgName("burst")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace vorthane
