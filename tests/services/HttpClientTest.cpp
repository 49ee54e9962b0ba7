/*
 * Tests the curl client against real loopback hosts and against fake ones that send a canned reply
 * or none. Requests are started with send, and their callbacks come later out of poll, which the
 * helper repeats until a reply is there. Covered are the allowed address schemes, the size limit,
 * cancelling and form encoding.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "services/CurlHttpClient.h"
#include "support/FakeHost.h"
#include "support/HostFixture.h"

namespace vorthane::services {
namespace {

HttpResponse fetchWith(CurlHttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> reply;
    client.send(std::move(request), [&](const HttpResponse& response) { reply = response; });
    // Callers may rely on send returning before their callback runs, so an early reply fails the
    // test even if its content is right.
    EXPECT_FALSE(reply) << "a reply came inside send";
    testing::pollUntil([&] { return reply.has_value(); }, [&] { client.poll(); });
    return reply.value_or(HttpResponse{});
}

TEST(HttpClient, FetchesOnlyHttpAndHttpsAddresses) {
    CurlHttpClient client;
    for (const std::string url :
         {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "/etc/passwd", "127.0.0.1:80", ""}) {
        const HttpResponse reply = fetchWith(client, HttpRequest::get(url));
        EXPECT_FALSE(reply.ok()) << url;
        // Status 0 marks a request that got no HTTP answer, which keeps it apart from a host's own
        // error reply.
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
    // Nor does a redirect take it elsewhere.
    testing::FakeHost redirecting("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    const HttpResponse redirected = fetchWith(client, HttpRequest::get(redirecting.address() + "/x"));
    EXPECT_FALSE(redirected.ok());
    EXPECT_EQ(redirected.body.find("root:"), std::string::npos);
}

TEST(HttpClient, RefusesRepliesOverTheSizeLimit) {
    testing::ScratchDir dir;
    std::filesystem::create_directories(dir / "content");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host serves it.
    std::ofstream(dir / "content/big.png") << std::string(300000, 'x');
    auto host = testing::startLoopbackHost(dir.path());
    CurlHttpClient client;
    HttpRequest request = HttpRequest::get(host->address() + "/content/big.png");
    request.maxBytes = 300000;
    const HttpResponse whole = fetchWith(client, request);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.body.size(), 300000u);
    EXPECT_EQ(whole.headers.at("content-type"), "image/png");
    // The limit is inclusive: 300000 bytes pass at 300000 and fail at 299999. A reply over it
    // comes back empty, not cut short.
    request.maxBytes = 299999;
    const HttpResponse cut = fetchWith(client, request);
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(cut.body.empty());
}

TEST(HttpClient, ACancelledRequestNeverCallsBack) {
    testing::FakeHost hanging(std::nullopt);
    CurlHttpClient client;
    bool called = false;
    const auto id = client.send(HttpRequest::get(hanging.address()), [&](const HttpResponse&) { called = true; });
    client.cancel(id);
    EXPECT_EQ(client.pending(), 0u);
    // Polls for at least 100 ms, 50 rounds of 2 ms, to give a late callback the chance to show
    // itself.
    for (int i = 0; i < 50; ++i) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
}

TEST(HttpClient, EncodesFormsAsBrowsersDo) {
    EXPECT_EQ(formEncode({{"idx", "ABCDEF012345"}, {"gameid", "12"}}), "idx=ABCDEF012345&gameid=12");
    // A space becomes a plus, the separators & and = become %26 and %3D inside names and values,
    // and ü becomes its two UTF-8 bytes, C3 and BC.
    EXPECT_EQ(formEncode({{"a b", "c&d=e"}, {"ü", "~._-"}}), "a+b=c%26d%3De&%C3%BC=~._-");
    const HttpRequest post = HttpRequest::postForm("http://127.0.0.1:1/x", {{"k", "v"}});
    EXPECT_EQ(post.method, HttpRequest::Method::Post);
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(post.body, "k=v");
}

} // namespace
} // namespace vorthane::services
