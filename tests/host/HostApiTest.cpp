/*
 * Starts a host inside the test process, sends it HTTP requests and checks the status codes, the
 * bodies and what the host has stored afterwards. The fixture gives each test a host and a player
 * key in scratch folders, with small helpers that build and send requests. Signing in fetches a
 * challenge, signs it together with an address and keeps the token from the reply, which later
 * requests then carry. Tests that never sign in therefore show what a caller without a session
 * gets. The last test starts a host of its own, because it depends on the address the host listens
 * on.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/Host.h"
#include "host/Identity.h"
#include "support/HostFixture.h"

namespace vorthane::host {
namespace {

using nlohmann::json;
using services::HttpRequest;
using services::HttpResponse;

// A host in this process and a player who speaks to it over plain HTTP, so that each request is exactly as sent.
class HostApi : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can use host and
    // key without checking them again.
    void SetUp() override {
        host = testing::startLoopbackHost(hostDir.path());
        ASSERT_TRUE(host);
        key = PlayerKey::loadOrCreate(playerDir.path());
        ASSERT_TRUE(key);
    }

    // Builds a request without sending it, so a test can still change it, as the reward test does
    // with the content type.
    HttpRequest request(HttpRequest::Method method, const std::string& path, std::string body = {}) {
        HttpRequest request;
        request.method = method;
        request.url = host->address() + path;
        request.body = std::move(body);
        request.maxBytes = 4 << 20;
        // With an empty token the header is left out altogether, which is a different case from
        // sending a token the host does not know.
        if (!token.empty())
            request.headers.emplace_back("Authorization", "Bearer " + token);
        return request;
    }
    HttpResponse get(const std::string& path) { return testing::fetch(request(HttpRequest::Method::Get, path)); }
    HttpResponse post(const std::string& path, const json& body) {
        return testing::fetch(request(HttpRequest::Method::Post, path, body.dump()));
    }
    HttpResponse put(const std::string& path, std::string body) {
        return testing::fetch(request(HttpRequest::Method::Put, path, std::move(body)));
    }

    std::string challenge() { return json::parse(get("/v1/challenge").body)["challenge"]; }
    // The address given is both signed and named in the body. A body made for another host is thus
    // consistent in itself, and the host can refuse it only for the address.
    json signInBody(const std::string& address, const std::string& challenge) {
        return {{"key", key->publicKey()},
                {"challenge", challenge},
                {"signature", key->sign(signInMessage(address, challenge))},
                {"address", address},
                {"name", "Tester"}};
    }
    // Must come before any request that needs a session. The assertion leaves only this function,
    // so after a failure the token stays empty and the calling test goes on without one.
    void signIn() {
        const HttpResponse reply = post("/v1/sign-in", signInBody(host->address(), challenge()));
        ASSERT_EQ(reply.status, 200) << reply.body;
        token = json::parse(reply.body)["token"];
    }

    // Members are destroyed in reverse order, so the host goes before the folder that holds its
    // data. Keep the folders declared above it.
    testing::ScratchDir hostDir;
    testing::ScratchDir playerDir;
    std::unique_ptr<Host> host;
    std::optional<PlayerKey> key;
    // Empty until signIn() succeeds; request() reads it for each request it builds.
    std::string token;
};

TEST_F(HostApi, SignsInAPlayerByTheirKeyAsTheSamePlayerIdEveryTime) {
    const HttpResponse reply = post("/v1/sign-in", signInBody(host->address(), challenge()));
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(json::parse(reply.body)["player"], key->playerId());
    EXPECT_EQ(json::parse(reply.body)["name"], "Tester");
    // The host accepts the localhost spelling of its address as well as the one address() gives.
    EXPECT_EQ(post("/v1/sign-in", signInBody("http://localhost:" + std::to_string(host->port()), challenge())).status,
              200);
}

TEST_F(HostApi, RefusesSignInsThatCouldActAsThePlayerElsewhere) {
    // Signed for another host: what a host that collected it could try here.
    EXPECT_EQ(post("/v1/sign-in", signInBody("http://10.1.2.3:7777", challenge())).status, 403);
    // A challenge used twice, or one this host never gave.
    const std::string once = challenge();
    // This success uses up the challenge. The next line signs the same one again correctly and is
    // refused only because it has been spent.
    EXPECT_EQ(post("/v1/sign-in", signInBody(host->address(), once)).status, 200);
    EXPECT_EQ(post("/v1/sign-in", signInBody(host->address(), once)).status, 403);
    EXPECT_EQ(post("/v1/sign-in", signInBody(host->address(), std::string(64, 'a'))).status, 403);
    // Signed by another key than the one named.
    testing::ScratchDir otherDir;
    const auto other = PlayerKey::loadOrCreate(otherDir.path());
    // The body is signed with the fixture's key, then only the named key is swapped, so the
    // address and the challenge are still good and the signature alone fails to match.
    json forged = signInBody(host->address(), challenge());
    forged["key"] = other->publicKey();
    EXPECT_EQ(post("/v1/sign-in", forged).status, 403);
}

TEST_F(HostApi, EveryGameServicesRequestNeedsASession) {
    // These include reads as well as writes, and both the list and the single-entry paths.
    const std::vector<std::pair<HttpRequest::Method, std::string>> paths = {
        {HttpRequest::Method::Get, "/v1/achievements"},
        {HttpRequest::Method::Post, "/v1/achievements/zombie-kills-100"},
        {HttpRequest::Method::Get, "/v1/leaderboards"},
        {HttpRequest::Method::Get, "/v1/leaderboards/pvp"},
        {HttpRequest::Method::Post, "/v1/leaderboards/pvp/scores"},
        {HttpRequest::Method::Get, "/v1/saves/slot"},
        {HttpRequest::Method::Put, "/v1/saves/slot"},
        {HttpRequest::Method::Post, "/v1/room-ticket"},
    };
    // The empty string sends no Authorization header; "made-up" sends a token the host never
    // issued. One body serves all the paths, as it holds both a score and a progress.
    for (const std::string& header : {std::string(), std::string("made-up")}) {
        token = header;
        for (const auto& [method, path] : paths)
            EXPECT_EQ(testing::fetch(request(method, path, R"({"score":1,"progress":100})")).status, 401) << path;
    }
}

// Stores a score of 10 and the save "first", sends requests that must fail, then reads everything
// back. The status codes alone would not show that a refused request left no trace.
TEST_F(HostApi, MalformedAndOversizedRequestsChangeNothing) {
    signIn();
    ASSERT_EQ(post("/v1/leaderboards/survival/scores", {{"score", 10}}).status, 200);
    ASSERT_EQ(put("/v1/saves/slot", "first").status, 200);
    // Each entry breaks one thing: a negative score, a score as text, a missing score, an array in
    // place of an object, an unknown board, an unknown achievement, a progress above 100 and a
    // progress that is not a number.
    const std::vector<std::pair<std::string, json>> badScores = {
        {"/v1/leaderboards/survival/scores", {{"score", -1}}},
        {"/v1/leaderboards/survival/scores", {{"score", "99"}}},
        {"/v1/leaderboards/survival/scores", {{"points", 99}}},
        {"/v1/leaderboards/survival/scores", json::array({99})},
        {"/v1/leaderboards/nonsense/scores", {{"score", 99}}},
        {"/v1/achievements/no-such-one", {{"progress", 100}}},
        {"/v1/achievements/zombie-kills-100", {{"progress", 101}}},
        {"/v1/achievements/zombie-kills-100", {{"progress", true}}},
    };
    for (const auto& [path, body] : badScores) {
        // Either code will do here: the list mixes bad values with names that do not exist.
        const int status = post(path, body).status;
        EXPECT_TRUE(status == 400 || status == 404) << path << " " << body.dump() << " " << status;
    }
    // Built by hand because post() takes a json value, and dumping one can't produce broken text.
    EXPECT_EQ(
        testing::fetch(request(HttpRequest::Method::Post, "/v1/leaderboards/survival/scores", "{not json")).status,
        400);
    // One byte over the limit must give exactly 413. For the body 8192 bytes over, the next check
    // asks only for some error status.
    EXPECT_EQ(put("/v1/saves/slot", std::string(Host::MAX_SAVE_BYTES + 1, 'x')).status, 413);
    EXPECT_GE(put("/v1/saves/slot", std::string(Host::MAX_SAVE_BYTES + 8192, 'x')).status, 400);
    // An empty save is refused with the same status as one that is too large.
    EXPECT_EQ(put("/v1/saves/slot", "").status, 413);
    EXPECT_EQ(put("/v1/saves/slot?based-on=x", "second").status, 400);
    EXPECT_EQ(put("/v1/saves/slot?resolve=mine", "second").status, 400);
    // The encoded slash would turn the slot name into a path that climbs out, so the name is
    // refused as not found.
    EXPECT_EQ(put("/v1/saves/..%2Fother", "second").status, 404);

    // The accepted 10 is still the best score, so none of the 99s got in, whether sent as text or
    // under the wrong name.
    EXPECT_EQ(json::parse(get("/v1/leaderboards/survival").body)["me"]["score"], 10);
    EXPECT_EQ(get("/v1/saves/slot").body, "first");
    const json achievements = json::parse(get("/v1/achievements").body)["achievements"];
    // The list names every achievement, including those the player has never reported, so the loop
    // below also covers the one that the bad progress values were sent to.
    EXPECT_EQ(achievements.size(), 44u);
    for (const json& achievement : achievements)
        EXPECT_NE(achievement["state"], "unlocked");
}

TEST_F(HostApi, AchievementsStartHiddenOrRevealedAndUnlock) {
    signIn();
    // Fetches the list anew on each call, so it shows the state after the latest report. An id
    // that is not listed gives an empty string, which equals none of the expected states.
    const auto stateOf = [&](const std::string& id) {
        const json document = json::parse(get("/v1/achievements").body);
        for (const json& entry : document["achievements"])
            if (entry["id"] == id)
                return entry["state"].get<std::string>();
        return std::string();
    };
    EXPECT_EQ(stateOf("zombie-kills-100"), "revealed");
    EXPECT_EQ(stateOf("zombie-kills-500"), "hidden");
    // A progress of 100 unlocks, while a progress of 0 on a hidden achievement only reveals it.
    EXPECT_EQ(post("/v1/achievements/zombie-kills-100", {{"progress", 100}}).status, 200);
    EXPECT_EQ(post("/v1/achievements/zombie-kills-500", {{"progress", 0}}).status, 200);
    EXPECT_EQ(stateOf("zombie-kills-100"), "unlocked");
    EXPECT_EQ(stateOf("zombie-kills-500"), "revealed");
}

TEST_F(HostApi, ServesTheContentFolderAndNothingOutsideIt) {
    // The secret file lies in the host's folder, one level above content, so a path that climbed a
    // single step would reach it.
    std::filesystem::create_directories(hostDir / "content/list");
    std::ofstream(hostDir / "content/list/doc.json") << R"({"PACKAGE":[]})";
    std::ofstream(hostDir / "secret.txt") << "secret";
    const HttpResponse reply = get("/content/list/doc.json");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"PACKAGE":[]})");
    EXPECT_EQ(reply.headers.at("content-type"), "application/json");
    // Covers plain and percent-encoded parent steps, a hidden name, a folder, a missing file and
    // the host's own database name. All get the same 404, so the reply does not tell them apart.
    for (const std::string path :
         {"/content/../secret.txt", "/content/%2e%2e/secret.txt", "/content/.hidden", "/content/list/../../secret.txt",
          "/content/list", "/content/missing.png", "/host.sqlite", "/content/../host.sqlite"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(HostApi, ServesAnEmptyListUntilTheOperatorGivesOne) {
    const std::string path = "/content/new_morelist/arcade/morelist.json";
    // Nothing has been written to the content folder yet, so this reply comes from the host
    // itself.
    const json shipped = json::parse(get(path).body);
    EXPECT_TRUE(shipped["PACKAGE"].empty());
    EXPECT_EQ(shipped["RATE"], 100);
    std::filesystem::create_directories(hostDir / "content/new_morelist/arcade");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next request. The host picks it up without a restart.
    std::ofstream(hostDir / "content/new_morelist/arcade/morelist.json") << R"({"PACKAGE":[{}]})";
    EXPECT_EQ(json::parse(get(path).body)["PACKAGE"].size(), 1u);
}

// The grant is made through the data folder while the host is running, and the host pays it
// without being told.
TEST_F(HostApi, PaysASupportRewardOnceWithoutSignIn) {
    std::string error;
    ASSERT_TRUE(Host::grant(hostDir.path(), "abcdef012345", 5, error)) << error;
    // A malformed id and an amount of zero are both refused, so neither adds to the 5 collected
    // below.
    EXPECT_FALSE(Host::grant(hostDir.path(), "not-an-id", 5, error));
    EXPECT_FALSE(Host::grant(hostDir.path(), "ABCDEF012345", 0, error));
    const auto collect = [&](const std::string& fields) {
        // The local variable hides the method of the same name, hence the explicit this.
        HttpRequest request = this->request(HttpRequest::Method::Post, Host::REWARD_PATH, fields);
        request.contentType = "application/x-www-form-urlencoded";
        return testing::fetch(request);
    };
    // The grant was made in lower case and is collected in upper case, so case does not matter.
    // The second request finds it paid and gets 0, still as a normal reply.
    EXPECT_EQ(collect("idx=ABCDEF012345&gameid=12").body, "5");
    EXPECT_EQ(collect("idx=ABCDEF012345&gameid=12").body, "0");
    // A request without the gameid field is refused, and so is an id that decodes to a quote, a
    // semicolon and two dashes.
    EXPECT_EQ(collect("idx=ABCDEF012345").status, 400);
    EXPECT_EQ(collect("idx=%27%3B--&gameid=12").status, 400);
}

} // namespace
} // namespace vorthane::host

namespace vorthane::host {
namespace {

TEST(HostOnEveryInterface, TakesSignInsForEachOfItsAddressesAndNoOther) {
    testing::ScratchDir dir;
    HostOptions options;
    options.address = "0.0.0.0";
    options.dataDir = dir / "host";
    options.resources = testing::hostResources();
    std::string error;
    const auto host = Host::start(options, error);
    ASSERT_TRUE(host) << error;
    const std::string loopback = "http://127.0.0.1:" + std::to_string(host->port());
    const auto& own = host->ownAddresses();
    EXPECT_NE(std::find(own.begin(), own.end(), loopback), own.end());
    EXPECT_EQ(std::find(own.begin(), own.end(), "http://0.0.0.0:" + std::to_string(host->port())), own.end());
    EXPECT_EQ(host->address().find("0.0.0.0"), std::string::npos);

    const auto key = PlayerKey::loadOrCreate(dir / "player");
    // Always connects over loopback; only the address that is signed changes. The result therefore
    // depends on what was signed, not on the route the request took.
    const auto signIn = [&](const std::string& signedFor) {
        const std::string challenge = nlohmann::json::parse(
            testing::fetch(services::HttpRequest::get(loopback + "/v1/challenge")).body)["challenge"];
        services::HttpRequest request;
        request.method = services::HttpRequest::Method::Post;
        request.url = loopback + "/v1/sign-in";
        request.body = nlohmann::json{
            {"key", key->publicKey()},
            {"challenge", challenge},
            {"signature", key->sign(signInMessage(signedFor, challenge))},
            {"address",
             signedFor}}.dump();
        return testing::fetch(request).status;
    };
    EXPECT_EQ(signIn(loopback), 200);
    EXPECT_EQ(signIn("http://10.255.255.1:" + std::to_string(host->port())), 403);
    // Right address, wrong port. Port 1 is used unless the host itself has it, in which case 2 is,
    // so the two always differ.
    EXPECT_EQ(signIn("http://127.0.0.1:" + std::to_string(host->port() == 1 ? 2 : 1)), 403);
}

} // namespace
} // namespace vorthane::host
