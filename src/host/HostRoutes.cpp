/*
 * Answers the host's HTTP requests: it checks what a request carries, hands the work to the
 * sessions, catalogue and store, and turns their results into JSON, raw bytes or plain text. A
 * player fetches a challenge, signs it and trades the signature for a session token; the signed-in
 * routes then learn the player from that token and not from the path or body. Handlers may run at
 * the same time on several server threads and share the members of Impl. An empty optional from
 * the store means that it failed and becomes a 5xx reply, while an empty one nested inside means
 * that there is nothing to show.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Logging.h"
#include "host/Ascii.h"
#include "host/HostImpl.h"
#include "host/Identity.h"

namespace vorthane::host {
namespace {

using nlohmann::json;

// Counted in bytes of UTF-8: 32 ASCII letters fit, but only 16 letters of two bytes each.
constexpr size_t MAX_NAME_BYTES = 32;
// 8 MiB, or 8388608 bytes; a larger file is passed over as if it were not there.
constexpr size_t MAX_CONTENT_BYTES = 8 << 20;
constexpr int DEFAULT_BOARD_ROWS = 25;
constexpr int MAX_BOARD_ROWS = 100;
// The parentheses make the id the first capture, which handlers read as matches[1]. A path has to
// match as a whole, so an id with other characters or more than 64 of them finds no route and gets
// a 404.
constexpr const char* ID_PATTERN = "([a-z0-9_-]{1,64})";
constexpr const char* SAVE_PATTERN = "/v1/saves/([A-Za-z0-9_.-]{1,64})";

// The -1 keeps the JSON on one line. By default dump throws on text that is not valid UTF-8; with
// the replace handler the bad bytes become a replacement character and the reply still goes out.
void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Returns nothing, so a handler, which returns nothing either, can answer and leave with a single
// return statement.
void fail(httplib::Response& response, int status, std::string_view why) {
    reply(response, status, json{{"error", why}});
}

// With exceptions turned off, text that is not JSON gives a discarded value. That is no object, so
// it is refused by the same test as an array or a bare number.
std::optional<json> objectBody(const httplib::Request& request) {
    json body = json::parse(request.body, nullptr, false);
    if (!body.is_object())
        return std::nullopt;
    return body;
}

// Reads one member if it has the wanted kind; a missing member and one of another kind look the
// same to the caller. For numbers only JSON integers count, so 5 is taken while 5.0 and "5" are
// not.
template <class T>
std::optional<T> field(const json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end())
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string())
            return std::nullopt;
    } else {
        if (!found->is_number_integer())
            return std::nullopt;
    }
    return found->get<T>();
}

// Takes digits alone, without sign or spaces, and both bounds are inclusive: with 1 to 100, "100"
// gives 100, while "", "-1" and "101" give none. The limit of 18 digits keeps the value below
// 10^18, which fits in 64 bits, so stoll can't throw for overflow.
std::optional<int64_t> decimal(std::string_view text, int64_t min, int64_t max) {
    if (text.empty() || text.size() > 18 || !ascii::allDigits(text))
        return std::nullopt;
    const int64_t value = std::stoll(std::string(text));
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// A name that others see on the boards: printable, without control characters, cut to a bound on a whole character.
std::string displayName(std::string_view wanted, const std::string& player) {
    std::string name;
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and every
    // character outside ASCII would be dropped as a control character.
    for (const char c : wanted)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            name += c;
    // name[cut] is the first byte to go. While it is a UTF-8 continuation byte, the cut moves back
    // to the start of that character. With 31 ASCII letters and then a two-byte letter, 33 bytes
    // in all, byte 32 is a continuation byte, so the cut falls to 31 and the last letter goes as a
    // whole.
    if (name.size() > MAX_NAME_BYTES) {
        size_t cut = MAX_NAME_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut;
        name.resize(cut);
    }
    // Holds for an empty name and for one of spaces only. It comes after the cut, since a name
    // that begins with 32 spaces has only spaces left by then.
    if (name.find_first_not_of(' ') == std::string::npos)
        name = "Player " + player.substr(0, 6);
    return name;
}

// The enum's value is the index, so the names must stand in the order of its values, counted from
// 0.
const char* stateName(Store::AchievementState state) {
    constexpr std::array NAMES = {"hidden", "revealed", "unlocked"};
    return NAMES[static_cast<size_t>(state)];
}

// Extensions are compared with their case, so "a.PNG" goes out as application/octet-stream. The
// map is built on the first call and only read afterwards, which lets several threads use it
// together.
const char* contentType(const std::filesystem::path& path) {
    static const std::map<std::string, const char*> TYPES = {{".json", "application/json"},
                                                             {".png", "image/png"},
                                                             {".html", "text/html; charset=utf-8"},
                                                             {".txt", "text/plain; charset=utf-8"},
                                                             {".css", "text/css"}};
    const auto found = TYPES.find(path.extension().string());
    return found == TYPES.end() ? "application/octet-stream" : found->second;
}

} // namespace

// Granting and paying both pass the id through here, so a grant written for ab12cd34ef56 is found
// when AB12CD34EF56 asks for it.
std::optional<std::string> normalSupportId(std::string_view text) {
    if (text.size() != 12 || !std::all_of(text.begin(), text.end(), ascii::isHexDigit))
        return std::nullopt;
    return ascii::upper(text);
}

// Needs http to be set and must run before the server listens. The handlers keep the this pointer,
// so Impl has to outlive the server's thread; Host::stop sees to that by joining it.
void Host::Impl::addRoutes() {
    httplib::Server& server = *http;
    // The extra 4096 bytes let a saved game that is slightly too large reach its handler and get a
    // message of its own; the library turns down longer bodies before any handler runs.
    server.set_payload_max_length(MAX_SAVE_BYTES + 4096);
    server.set_read_timeout(std::chrono::seconds(5));
    server.set_write_timeout(std::chrono::seconds(5));
    // One request a connection: the game asks seldom, and an idle kept-alive connection would hold one of the
    // server's few threads (and delay its stop) while hundreds of players sign in at once.
    server.set_keep_alive_max_count(1);
    // The library calls this for every reply with an error status, including those that the
    // handlers made with fail. The test for an empty body keeps their reasons from being
    // overwritten.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            fail(response, response.status, response.status == 404 ? "no such page" : "bad request");
    });
    // Whatever a handler throws ends as a plain 500; the text of the exception is not sent.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        fail(response, 500, "the host failed");
    });

    // A handler of a game-services request, told the player whose session token came with it; a request without
    // a valid token gets a 401 reply and reaches no handler.
    using PlayerHandler = std::function<void(const httplib::Request&, httplib::Response&, const std::string& player)>;
    // Wraps a handler in the token check. The wrapper is stored by the server and outlives this
    // function, so it holds the handler by value instead of by reference.
    const auto signedIn = [this](PlayerHandler handler) {
        return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const std::string header = request.get_header_value("Authorization");
            constexpr std::string_view BEARER = "Bearer ";
            std::optional<std::string> player;
            // rfind with position 0 looks only at the start of the header, so this tests for the
            // prefix. A missing header is an empty string and fails it.
            if (header.rfind(BEARER, 0) == 0)
                player = sessions.playerOfToken(header.substr(BEARER.size()));
            if (!player)
                return fail(response, 401, "sign in first");
            handler(request, response, *player);
        };
    };

    server.Get("/v1/challenge", [this](const httplib::Request&, httplib::Response& response) {
        const std::optional<std::string> challenge = sessions.issueChallenge();
        if (!challenge)
            return fail(response, 503, "too many sign-ins at once");
        reply(response, 200, json{{"challenge", *challenge}});
    });

    // Trades a signed challenge for a session token. Form is checked first, then the challenge is
    // taken, then address and signature are tested, and the store is touched only when all of that
    // holds. The name is the one optional field.
    server.Post("/v1/sign-in", [this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<json> body = objectBody(request);
        if (!body)
            return fail(response, 400, "a sign-in is a JSON object");
        const auto key = field<std::string>(*body, "key");
        const auto challenge = field<std::string>(*body, "challenge");
        const auto signature = field<std::string>(*body, "signature");
        const auto address = field<std::string>(*body, "address");
        if (!key || !challenge || !signature || !address)
            return fail(response, 400, "a sign-in needs key, challenge, signature and address");
        // The player's id is worked out from the public key, so a request has no say in it beyond
        // the key that it must sign with.
        const std::optional<std::string> id = playerIdOf(*key);
        const std::optional<std::string> canonical = canonicalAddress(*address);
        if (!id)
            return fail(response, 400, "not a public key");
        // The challenge is used up by any attempt, so a signature can't be tried twice.
        const bool fresh = sessions.takeChallenge(*challenge);
        // The address is part of the signed message and must be one of this host's own, so a
        // signature made for one host opens no session on another.
        if (!canonical || std::find(ownAddresses.begin(), ownAddresses.end(), *canonical) == ownAddresses.end())
            return fail(response, 403, "signed for another host");
        // The message is rebuilt from the canonical address and not from the spelling in the
        // request, so the client has to sign the canonical form.
        if (!fresh || !verifySignature(*key, signInMessage(*canonical, *challenge), *signature))
            return fail(response, 403, "the signature does not hold");
        // A missing name, or one that is not a string, becomes empty here and then "Player" with
        // the first six characters of the id.
        const std::string name = displayName(field<std::string>(*body, "name").value_or(""), *id);
        if (!store->registerPlayer(*id, *key, name))
            return fail(response, 500, "the store failed");
        // Issued only after the player is stored, so a token from here belongs to a player whom
        // the store has registered.
        const std::optional<std::string> token = sessions.issueToken(*id);
        if (!token)
            return fail(response, 503, "too many sessions");
        reply(response, 200, json{{"player", *id}, {"name", name}, {"token", *token}});
    });

    server.Get("/v1/achievements",
               signedIn([this](const httplib::Request&, httplib::Response& response, const std::string& player) {
                   const auto states = store->achievements(player);
                   if (!states)
                       return fail(response, 500, "the store failed");
                   json list = json::array();
                   // The catalogue drives the list, so a stored state whose achievement has left
                   // the catalogue is not shown. An achievement without a stored state starts as
                   // hidden or revealed, by its flag.
                   for (const Catalogue::Achievement& achievement : catalogue.achievements) {
                       const auto found = states->find(achievement.id);
                       const Store::AchievementState state =
                           found != states->end() ? found->second
                                                  : (achievement.hidden ? Store::AchievementState::Hidden
                                                                        : Store::AchievementState::Revealed);
                       list.push_back({{"id", achievement.id},
                                       {"name", achievement.name},
                                       {"description", achievement.description},
                                       {"state", stateName(state)}});
                   }
                   reply(response, 200, json{{"achievements", list}});
               }));

    server.Post(
        std::string("/v1/achievements/") + ID_PATTERN,
        signedIn([this](const httplib::Request& request, httplib::Response& response, const std::string& player) {
            const std::string id = request.matches[1];
            // Checked before the store is asked, so no progress is recorded for an id that the
            // catalogue lacks.
            if (!catalogue.findAchievement(id))
                return fail(response, 404, "no such achievement");
            const std::optional<json> body = objectBody(request);
            // A body that is no object and an object without a whole-number progress both end as
            // none and share the reply below.
            const auto progress = body ? field<int64_t>(*body, "progress") : std::nullopt;
            if (!progress || *progress < 0 || *progress > 100)
                return fail(response, 400, "progress is from 0 to 100");
            // The cast to int can't lose anything, since the value is known to be from 0 to 100
            // here.
            const auto state = store->reportAchievement(player, id, static_cast<int>(*progress));
            if (!state)
                return fail(response, 500, "the store failed");
            reply(response, 200, json{{"state", stateName(*state)}});
        }));

    server.Get("/v1/leaderboards",
               signedIn([this](const httplib::Request&, httplib::Response& response, const std::string& player) {
                   json boards = json::array();
                   for (const Catalogue::Board& board : catalogue.boards) {
                       // The outer optional is empty when the store failed, the inner one when the
                       // player has no score on this board; in the second case "me" stays null.
                       const auto rank = store->rankOf(board.id, player);
                       if (!rank)
                           return fail(response, 500, "the store failed");
                       json entry{{"id", board.id}, {"name", board.name}, {"me", nullptr}};
                       if (*rank)
                           entry["me"] = {{"score", (*rank)->score}, {"rank", (*rank)->rank}};
                       boards.push_back(entry);
                   }
                   reply(response, 200, json{{"boards", boards}});
               }));

    server.Get(
        std::string("/v1/leaderboards/") + ID_PATTERN,
        signedIn([this](const httplib::Request& request, httplib::Response& response, const std::string& player) {
            // Points into the catalogue, which is filled before the server listens and not changed
            // by any handler, so it holds for the whole request.
            const Catalogue::Board* board = catalogue.findBoard(request.matches[1].str());
            if (!board)
                return fail(response, 404, "no such leaderboard");
            int rows = DEFAULT_BOARD_ROWS;
            if (request.has_param("limit")) {
                // A limit out of range is refused and not clamped: 0, 101 and "ten" all get a 400,
                // while leaving the parameter out gives 25 rows.
                const auto limit = decimal(request.get_param_value("limit"), 1, MAX_BOARD_ROWS);
                if (!limit)
                    return fail(response, 400, "limit is from 1 to 100");
                rows = static_cast<int>(*limit);
            }
            // The player's own rank is fetched apart from the top rows, so someone in place 60
            // still sees it in a list of 25.
            const auto rank = store->rankOf(board->id, player);
            const auto entries = store->top(board->id, rows);
            if (!rank || !entries)
                return fail(response, 500, "the store failed");
            json list = json::array();
            // The ids of other players are not sent; each row only says whether it is the asking
            // player's own.
            for (const Store::BoardEntry& entry : *entries)
                list.push_back({{"name", entry.name},
                                {"score", entry.score},
                                {"rank", entry.rank},
                                {"self", entry.player == player}});
            json me = nullptr;
            if (*rank)
                me = {{"score", (*rank)->score}, {"rank", (*rank)->rank}};
            reply(response, 200, json{{"id", board->id}, {"name", board->name}, {"me", me}, {"entries", list}});
        }));

    server.Post(
        std::string("/v1/leaderboards/") + ID_PATTERN + "/scores",
        signedIn([this](const httplib::Request& request, httplib::Response& response, const std::string& player) {
            const Catalogue::Board* board = catalogue.findBoard(request.matches[1].str());
            if (!board)
                return fail(response, 404, "no such leaderboard");
            const std::optional<json> body = objectBody(request);
            const auto score = body ? field<int64_t>(*body, "score") : std::nullopt;
            // This also refuses whole numbers from 2^63 to 2^64-1: JSON parsing keeps them as
            // unsigned, and they turn negative when read as int64_t. Larger ones are parsed as
            // floating point and are already gone by then.
            if (!score || *score < 0)
                return fail(response, 400, "a score is a whole number, 0 or more");
            const auto best = store->submitScore(board->id, player, *score);
            if (!best)
                return fail(response, 500, "the store failed");
            reply(response, 200, json{{"best", *best}});
        }));

    server.Get(SAVE_PATTERN, signedIn([this](const httplib::Request& request, httplib::Response& response,
                                             const std::string& player) {
                   // Two levels again: the outer optional is empty when the store failed, the
                   // inner one when this player has no save of that name.
                   const auto saved = store->loadSave(player, request.matches[1]);
                   if (!saved)
                       return fail(response, 500, "the store failed");
                   if (!*saved) {
                       // Tells a player that there is no copy from a host that could not answer.
                       response.set_header(SAVE_STATUS_HEADER, "missing");
                       return fail(response, 404, "no saved game of that name");
                   }
                   // Revision and play time travel in headers, so the body is the saved bytes and
                   // nothing else. The revision is what a client can send back as based-on with
                   // its next write.
                   response.set_header("X-Revision", std::to_string((*saved)->revision));
                   response.set_header("X-Playtime", std::to_string((*saved)->playtime));
                   response.set_content((*saved)->data, "application/octet-stream");
               }));

    server.Put(
        SAVE_PATTERN,
        signedIn([this](const httplib::Request& request, httplib::Response& response, const std::string& player) {
            // Exactly 1048576 bytes still pass. An empty body is refused here with the same status
            // as one that is too large.
            if (request.body.empty() || request.body.size() > MAX_SAVE_BYTES)
                return fail(response, 413, "a saved game is from 1 byte to 1 MiB");
            // Stays empty when the request names no revision, which the store can tell from
            // revision 0. The condition below assigns and tests at once, so only a parameter that
            // is present but malformed is refused.
            std::optional<int64_t> basedOn;
            if (request.has_param("based-on") &&
                !(basedOn = decimal(request.get_param_value("based-on"), 0, INT64_MAX / 2)))
                return fail(response, 400, "based-on is a revision");
            // Unlike based-on, a missing play time counts as 0, so the value is always there when
            // it is read for writeSave. The upper bound of INT64_MAX / 2 is never what refuses a
            // number, as decimal stops at 18 digits before that.
            std::optional<int64_t> playtime = 0;
            if (request.has_param("playtime") &&
                !(playtime = decimal(request.get_param_value("playtime"), 0, INT64_MAX / 2)))
                return fail(response, 400, "playtime is in milliseconds");
            // Says which copy should win when the store finds a conflict; without the parameter
            // the most recent one does.
            const std::string resolve = request.has_param("resolve") ? request.get_param_value("resolve") : "recent";
            if (resolve != "recent" && resolve != "playtime")
                return fail(response, 400, "resolve is recent or playtime");
            const auto outcome = store->writeSave(player, request.matches[1], request.body, basedOn, *playtime,
                                                  resolve == "recent" ? Store::Resolution::MostRecent
                                                                      : Store::Resolution::LongestPlaytime,
                                                  MAX_SAVES_PER_PLAYER);
            if (!outcome)
                return fail(response, 507, "the saved game could not be stored");
            // The client learns here whether there was a conflict and which revision now stands,
            // so it need not read the save again to find out.
            reply(response, 200,
                  json{{"revision", outcome->revision}, {"conflict", outcome->conflict}, {"kept", outcome->kept}});
        }));

    server.Post("/v1/room-ticket",
                signedIn([this](const httplib::Request&, httplib::Response& response, const std::string& player) {
                    // The ticket is issued to the player behind the session token and goes out
                    // with the UDP port to use. The rooms are there for certain, since Host::start
                    // gives up without them before it adds the routes.
                    const auto ticket = sessions.issueTicket(player);
                    if (!ticket)
                        return fail(response, 503, "too many room connections at once");
                    reply(response, 200, json{{"ticket", *ticket}, {"port", rooms->port()}});
                }));

    // The content folder as the operator filled it, then the one that ships with the host. No part of a path may
    // start with a dot, so none leaves them.
    server.Get("/content/((?:[A-Za-z0-9_-][A-Za-z0-9._-]*/)*[A-Za-z0-9_-][A-Za-z0-9._-]*)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // The pattern allows no empty part, so this never starts with a slash. An
                   // absolute path on the right of the / operator would replace the root instead
                   // of being joined to it.
                   const std::string relative = request.matches[1].str();
                   for (const std::filesystem::path& root :
                        {options.dataDir / CONTENT_FOLDER, options.resources / CONTENT_FOLDER}) {
                       const std::filesystem::path path = root / relative;
                       std::error_code error;
                       // A file that is missing, too large or unreadable sends the loop to the
                       // next root, so the shipped copy can still answer, and the 404 comes after
                       // both. When the size can't be read, file_size returns the largest value,
                       // which fails the comparison too.
                       if (!std::filesystem::is_regular_file(path, error) ||
                           std::filesystem::file_size(path, error) > MAX_CONTENT_BYTES || error)
                           continue;
                       std::ifstream file(path, std::ios::binary);
                       std::string bytes((std::istreambuf_iterator<char>(file)), {});
                       if (file.bad())
                           continue;
                       return response.set_content(bytes, contentType(path));
                   }
                   fail(response, 404, "no such file");
               });

    // Support rewards need no sign-in: whoever holds the support id collects what the operator granted it, once.
    server.Post(REWARD_PATH, [this](const httplib::Request& request, httplib::Response& response) {
        // A missing parameter reads as an empty string, which both checks refuse. The replies on
        // this page are bare numbers in plain text, not the JSON of the other routes, so errors
        // are written by hand; their body "0" also keeps the error handler from putting JSON
        // there.
        const auto support = normalSupportId(request.get_param_value("idx"));
        const auto game = decimal(request.get_param_value("gameid"), 0, INT64_MAX / 2);
        if (!support || !game) {
            response.status = 400;
            return response.set_content("0", "text/plain");
        }
        // When nothing is left to pay, the result is 0 and the status stays 200, so only the
        // status tells that answer from the two failures, which send "0" as well.
        const auto paid = store->payGrants(*support);
        if (!paid) {
            response.status = 500;
            return response.set_content("0", "text/plain");
        }
        if (*paid > 0)
            logInfo("support reward of {} paid", *paid);
        response.set_content(std::to_string(*paid), "text/plain");
    });
}

} // namespace vorthane::host
