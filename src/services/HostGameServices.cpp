/*
 * Talks to one game services host over HTTP, trading a signature by the player's key for a session
 * token and turning JSON replies into achievements, leaderboards and saved games. A request made
 * for the player goes through `call`, which adds the token, and `send`, which remembers it until
 * its reply arrives. Replies and deferred results come out of `poll`, and no member is locked, so
 * all of this belongs on the polling thread. Saved games need an order: sign in, read, then write.
 * Room traffic goes to `mRooms`, whose connection opens with a ticket fetched over HTTP.
 */
#include "services/HostGameServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logging.h"
#include "host/Host.h"

namespace vorthane::services {
namespace {

using nlohmann::json;

// Ids go into request paths unescaped, so a '/', '?', '%' or space must not get through. Capitals
// and dots pass only with `allowUpper`, as for saved games: "Slot.1" can name a save but not a
// board.
bool validId(std::string_view id, bool allowUpper) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               (allowUpper && ((c >= 'A' && c <= 'Z') || c == '.'));
    });
}

std::optional<json> objectOf(const HttpResponse& response) {
    if (!response.ok())
        return std::nullopt;
    // With exceptions off, a body that is not JSON parses to a discarded value, which `is_object`
    // rejects just as it does an array.
    json body = json::parse(response.body, nullptr, false);
    if (!body.is_object())
        return std::nullopt;
    return body;
}

std::string textOf(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only JSON integers count: 12 is read, while 12.0 and "12" give nullopt. Callers can so tell a
// missing number from a real 0.
std::optional<int64_t> integerOf(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<int64_t>();
}

// A board's id, name and the player's own standing on it.
Leaderboard boardOf(const json& object) {
    Leaderboard board;
    board.id = textOf(object, "id");
    board.name = textOf(object, "name");
    if (const auto me = object.find("me"); me != object.end() && me->is_object()) {
        board.score = integerOf(*me, "score");
        board.rank = integerOf(*me, "rank");
    }
    return board;
}

// The host part of "scheme://host:port", without the brackets of an IPv6 address.
std::string hostNameOf(const std::string& address) {
    std::string rest = address.substr(address.find("://") + 3);
    rest = rest.substr(0, rest.rfind(':'));
    if (rest.size() >= 2 && rest.front() == '[')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

} // namespace

HostGameServices::HostGameServices(Options options, HttpClient& http) : mOptions(std::move(options)), mHttp(http) {
    mKey = host::PlayerKey::loadOrCreate(mOptions.dataDir);
    // An address with no canonical form is kept as an empty string, and `signIn` then fails
    // without sending a request.
    mAddress = host::canonicalAddress(mOptions.hostAddress).value_or("");
    if (mAddress.empty())
        logWarning("the game services host {} is not an http or https address", mOptions.hostAddress);
    mName = mOptions.playerName;
}

HostGameServices::~HostGameServices() {
    // The reply callbacks hold `this`, so none may run once the object is gone. Work still waiting
    // in `mLater` is dropped unrun.
    for (const HttpClient::RequestId id : mInFlight)
        mHttp.cancel(id);
}

std::string HostGameServices::playerId() const {
    return mKey ? mKey->playerId() : std::string();
}

HttpRequest HostGameServices::request(HttpRequest::Method method, const std::string& path) const {
    HttpRequest request;
    request.method = method;
    request.url = mAddress + path;
    request.timeout = mOptions.timeout;
    request.certificateAuthority = mOptions.certificateAuthority;
    // A saved game comes back as a reply body, so the limit has to lie above the largest save; a
    // larger reply fails.
    request.maxBytes = host::Host::MAX_SAVE_BYTES + 4096;
    return request;
}

void HostGameServices::send(HttpRequest request, Reply done) {
    // The id exists only once `mHttp.send` returns, yet the callback needs it, so both share this
    // cell. Replies must come from `mHttp.poll`, not from inside `send`: otherwise the erase would
    // run before the insert and a finished id would stay in the set.
    auto id = std::make_shared<HttpClient::RequestId>(0);
    *id = mHttp.send(std::move(request), [this, id, done = std::move(done)](const HttpResponse& response) {
        mInFlight.erase(*id);
        done(response);
    });
    mInFlight.insert(*id);
}

// Without a token nothing is sent, and `done` gets an error with status 0 from `poll`. This also
// meets calls made while an expired session is being renewed, since the token is cleared first.
void HostGameServices::call(HttpRequest request, Reply done, bool retried) {
    if (mToken.empty()) {
        later([done] {
            HttpResponse refused;
            refused.error = "not signed in";
            done(refused);
        });
        return;
    }
    // The token goes on a copy. The captured `request` stays without one, so a retry takes the new
    // token and does not carry two Authorization headers.
    HttpRequest authorised = request;
    authorised.headers.emplace_back("Authorization", "Bearer " + mToken);
    send(std::move(authorised), [this, request, done, retried](const HttpResponse& response) {
        // After a retry, a second 401 goes to the caller as it is; otherwise a host that kept
        // refusing would cause an endless round of sign-ins.
        if (response.status != 401 || retried)
            return done(response);
        // The host forgot the session (it restarted, or the session ran out): sign in again, then retry once.
        mToken.clear();
        signIn([this, request, done](bool success) {
            if (!success) {
                HttpResponse refused;
                refused.status = 401;
                return done(refused);
            }
            call(request, done, true);
        });
    });
}

// Fetches a challenge, signs it and posts the signature for a token. A caller that arrives during
// an attempt only adds its callback, which `finishSignIn` answers with the rest, so the push has
// to come before the test of `mSigningIn`.
void HostGameServices::signIn(Callback<bool> done) {
    if (done)
        mSignInWaiters.push_back(std::move(done));
    if (mSigningIn)
        return;
    if (!mKey || mAddress.empty()) {
        // Set here too, so that another `signIn` before the next poll joins the waiters and queues
        // no second `finishSignIn`.
        mSigningIn = true;
        later([this] { finishSignIn(false); });
        return;
    }
    mSigningIn = true;
    // Both steps use `send` and not `call`: they need no token, and a 401 here must not start
    // another sign-in.
    send(request(HttpRequest::Method::Get, "/v1/challenge"), [this](const HttpResponse& response) {
        const std::optional<json> body = objectOf(response);
        const std::string challenge = body ? textOf(*body, "challenge") : std::string();
        if (challenge.empty())
            return finishSignIn(false);
        HttpRequest signIn = request(HttpRequest::Method::Post, "/v1/sign-in");
        signIn.contentType = "application/json";
        // The signature covers the host's address as well as the challenge, so the address is sent
        // in the same canonical form that was signed.
        signIn.body = json{{"key", mKey->publicKey()},
                           {"challenge", challenge},
                           {"signature", mKey->sign(host::signInMessage(mAddress, challenge))},
                           {"address", mAddress},
                           {"name", mOptions.playerName}}
                          .dump();
        send(std::move(signIn), [this](const HttpResponse& reply) {
            const std::optional<json> answer = objectOf(reply);
            const std::string token = answer ? textOf(*answer, "token") : std::string();
            // The empty token is tested first and also covers a missing `answer`, which makes the
            // dereference after it valid. A token issued for another player id is turned down too.
            if (token.empty() || textOf(*answer, "player") != mKey->playerId()) {
                if (reply.status != 0)
                    logWarning("the game services host refused the sign-in ({})", reply.status);
                return finishSignIn(false);
            }
            mToken = token;
            mName = textOf(*answer, "name");
            finishSignIn(true);
        });
    });
}

void HostGameServices::finishSignIn(bool success) {
    mSigningIn = false;
    if (!success)
        mToken.clear();
    // A waiter may call `signIn` again. With `mSigningIn` already false and the member emptied,
    // that starts a new attempt and does not touch the vector being walked.
    std::vector<Callback<bool>> waiters;
    waiters.swap(mSignInWaiters);
    for (auto& waiter : waiters)
        waiter(success);
}

void HostGameServices::reportAchievement(const std::string& id, int progress) {
    if (!isSignedIn())
        return;
    if (!validId(id, false)) {
        logWarning("achievement id {} is not one of the host's", id);
        return;
    }
    HttpRequest report = request(HttpRequest::Method::Post, "/v1/achievements/" + id);
    report.contentType = "application/json";
    // Progress is held to 0 to 100: 140 goes out as 100, and -5 as 0.
    report.body = json{{"progress", std::clamp(progress, 0, 100)}}.dump();
    call(std::move(report), [id](const HttpResponse& response) {
        if (!response.ok())
            logWarning("achievement {} was not reported ({})", id, response.status);
    });
}

void HostGameServices::loadAchievements(Callback<std::optional<std::vector<Achievement>>> done) {
    call(request(HttpRequest::Method::Get, "/v1/achievements"), [done](const HttpResponse& response) {
        const std::optional<json> body = objectOf(response);
        // `body` is const, and the const `operator[]` must not be given an absent key, so
        // `contains` comes first.
        if (!body || !body->contains("achievements") || !(*body)["achievements"].is_array())
            return done(std::nullopt);
        std::vector<Achievement> achievements;
        for (const json& entry : (*body)["achievements"]) {
            // One malformed entry fails the whole load, so that a partial list is not taken for
            // the full one.
            if (!entry.is_object())
                return done(std::nullopt);
            const std::string state = textOf(entry, "state");
            achievements.push_back({textOf(entry, "id"), textOf(entry, "name"), textOf(entry, "description"),
                                    state == "unlocked"   ? Achievement::State::Unlocked
                                    : state == "revealed" ? Achievement::State::Revealed
                                                          : Achievement::State::Hidden});
        }
        done(std::move(achievements));
    });
}

void HostGameServices::submitScore(const std::string& board, int64_t score, Callback<bool> done) {
    if (!isSignedIn())
        return;
    // A negative score or a refused board name is answered with false from `poll`, without a
    // request; 0 is a valid score.
    if (!validId(board, false) || score < 0) {
        if (done)
            later([done] { done(false); });
        return;
    }
    HttpRequest submit = request(HttpRequest::Method::Post, "/v1/leaderboards/" + board + "/scores");
    submit.contentType = "application/json";
    submit.body = json{{"score", score}}.dump();
    call(std::move(submit), [done](const HttpResponse& response) {
        if (done)
            done(response.ok());
    });
}

void HostGameServices::loadLeaderboard(const std::string& board, int rows, Callback<std::optional<Leaderboard>> done) {
    if (!validId(board, false))
        return later([done] { done(std::nullopt); });
    // Asking for 0 rows requests `limit=1`, and asking for 500 requests `limit=100`.
    const std::string path = fmt::format("/v1/leaderboards/{}?limit={}", board, std::clamp(rows, 1, 100));
    call(request(HttpRequest::Method::Get, path), [done](const HttpResponse& response) {
        const std::optional<json> body = objectOf(response);
        if (!body)
            return done(std::nullopt);
        Leaderboard leaderboard = boardOf(*body);
        const auto entries = body->find("entries");
        if (entries == body->end() || !entries->is_array())
            return done(std::nullopt);
        for (const json& entry : *entries) {
            if (!entry.is_object())
                return done(std::nullopt);
            // `get<bool>` throws on another type, so the type is tested first. A row without the
            // flag counts as another player's.
            const auto self = entry.find("self");
            leaderboard.rows.push_back({textOf(entry, "name"), integerOf(entry, "score").value_or(0),
                                        integerOf(entry, "rank").value_or(0),
                                        self != entry.end() && self->is_boolean() && self->get<bool>()});
        }
        done(std::move(leaderboard));
    });
}

void HostGameServices::loadLeaderboards(Callback<std::optional<std::vector<Leaderboard>>> done) {
    call(request(HttpRequest::Method::Get, "/v1/leaderboards"), [done](const HttpResponse& response) {
        const std::optional<json> body = objectOf(response);
        // The default iterator only gives both branches one type; `!body` is tested before it
        // could be compared.
        const auto boards = body ? body->find("boards") : json::const_iterator();
        if (!body || boards == body->end() || !boards->is_array())
            return done(std::nullopt);
        std::vector<Leaderboard> leaderboards;
        for (const json& entry : *boards) {
            if (!entry.is_object())
                return done(std::nullopt);
            leaderboards.push_back(boardOf(entry));
        }
        done(std::move(leaderboards));
    });
}

void HostGameServices::readSavedGame(const std::string& name, Callback<SavedGameRead> done) {
    if (!isSignedIn() || !validId(name, true))
        return later([done] { done(SavedGameRead{}); });
    const std::string player = playerId();
    call(request(HttpRequest::Method::Get, "/v1/saves/" + name), [this, name, player, done](const HttpResponse& r) {
        SavedGameRead read;
        const auto revision = r.headers.find("x-revision");
        const auto status = r.headers.find("x-saved-game");
        if (r.ok() && revision != r.headers.end() && !r.body.empty()) {
            read.status = SavedGameRead::Status::Found;
            read.data.assign(r.body.begin(), r.body.end());
            mRevisions[name] = std::strtoll(revision->second.c_str(), nullptr, 10);
        } else if (r.error.empty() && r.status == 404 && status != r.headers.end() && status->second == "missing") {
            // A 404 counts as "no saved game" only when the x-saved-game header says so; any other
            // 404 proves nothing about the player's saves. The recorded 0 goes out as the basis of
            // the first write.
            read.status = SavedGameRead::Status::Missing;
            mRevisions[name] = 0;
        }
        // A failed read leaves `mReadFor` alone, so `maySaveGames` stays false, and writes are
        // refused, until some read ends as Found or Missing. One such read, of any name, is
        // enough.
        if (read.status != SavedGameRead::Status::Failed && player == playerId())
            mReadFor = player;
        done(std::move(read));
    });
}

bool HostGameServices::maySaveGames() const {
    return isSignedIn() && !mReadFor.empty() && mReadFor == playerId();
}

void HostGameServices::writeSavedGame(const std::string& name, std::vector<uint8_t> data, SaveResolution resolution,
                                      Callback<bool> done) {
    if (!maySaveGames() || !validId(name, true) || data.empty() || data.size() > host::Host::MAX_SAVE_BYTES) {
        if (done)
            later([done] { done(false); });
        return;
    }
    const auto known = mRevisions.find(name);
    std::string path =
        fmt::format("/v1/saves/{}?resolve={}", name, resolution == SaveResolution::MostRecent ? "recent" : "playtime");
    // Tells the host which revision the new data builds on, as in
    // "/v1/saves/slot1?resolve=recent&based-on=7". A name with no known revision is sent without a
    // basis.
    if (known != mRevisions.end())
        path += fmt::format("&based-on={}", known->second);
    HttpRequest write = request(HttpRequest::Method::Put, path);
    write.contentType = "application/octet-stream";
    write.body.assign(data.begin(), data.end());
    call(std::move(write), [this, name, done](const HttpResponse& response) {
        const std::optional<json> body = objectOf(response);
        const std::optional<int64_t> revision = body ? integerOf(*body, "revision") : std::nullopt;
        // The new revision is the basis of the next write. A failed write keeps the last known
        // one.
        if (revision)
            mRevisions[name] = *revision;
        if (done)
            done(revision.has_value());
    });
}

void HostGameServices::quickMatch(uint32_t minOpponents, uint32_t maxOpponents, uint32_t variant,
                                  std::shared_ptr<RoomListener> listener) {
    // Set first, because each path below can end in a report to the listener, which the room
    // client makes from its network thread.
    mRooms.setListener(std::move(listener));
    const host::wire::QuickMatch match{minOpponents, maxOpponents, variant};
    if (mRooms.isOpen()) {
        mWaitingForTicket.reset();
        mRooms.quickMatch(match);
        return;
    }
    if (!isSignedIn()) {
        mRooms.failMatch();
        return;
    }
    // The latest match replaces an earlier one. Asking again while a ticket is on its way, even
    // after `leaveRoom`, uses that same request.
    mWaitingForTicket = match;
    if (mFetchingTicket)
        return;
    mFetchingTicket = true;
    call(request(HttpRequest::Method::Post, "/v1/room-ticket"), [this](const HttpResponse& response) {
        mFetchingTicket = false;
        const std::optional<json> body = objectOf(response);
        const std::string ticket = body ? textOf(*body, "ticket") : std::string();
        const std::optional<int64_t> port = body ? integerOf(*body, "port") : std::nullopt;
        if (!mWaitingForTicket)
            return;
        const host::wire::QuickMatch match = *mWaitingForTicket;
        mWaitingForTicket.reset();
        // The range is checked before the port is narrowed to 16 bits, where 70000 would turn into
        // 4464.
        if (ticket.empty() || !port || *port <= 0 || *port > 65535) {
            mRooms.failMatch();
            return;
        }
        // The connection must be queued ahead of the match, since a match that finds no connection
        // is reported as failed.
        mRooms.connect(hostNameOf(mAddress), static_cast<uint16_t>(*port), ticket);
        mRooms.quickMatch(match);
    });
}

void HostGameServices::leaveRoom() {
    // With the match forgotten, a ticket reply still on its way does nothing.
    mWaitingForTicket.reset();
    mRooms.leave();
}

void HostGameServices::sendRoomData(std::string to, Delivery delivery, std::span<const uint8_t> data) {
    if (data.size() > host::wire::MAX_DATA_BYTES) {
        logWarning("a room message of {} bytes is over the bound and was not sent", data.size());
        return;
    }
    mRooms.send({delivery == Delivery::Reliable, std::move(to), std::vector<uint8_t>(data.begin(), data.end())});
}

void HostGameServices::sendToAll(Delivery delivery, std::span<const uint8_t> data) {
    sendRoomData({}, delivery, data);
}

void HostGameServices::sendTo(const std::string& participant, Delivery delivery, std::span<const uint8_t> data) {
    // An empty `to` addresses the whole room, so an empty name here would turn a private message
    // into a broadcast.
    if (!participant.empty())
        sendRoomData(participant, delivery, data);
}

void HostGameServices::later(std::function<void()> work) {
    mLater.push_back(std::move(work));
}

void HostGameServices::poll() {
    mHttp.poll();
    // Replies were delivered first, so work they queued runs in this same poll. Work queued by the
    // loop below lands in the emptied member and waits for the next poll.
    std::vector<std::function<void()>> due;
    due.swap(mLater);
    for (auto& work : due)
        work();
}

} // namespace vorthane::services
