/*
 * Runs HttpClient against a local TestHttpsServer and checks what the callback receives. A request
 * is built by PostTo, handed to HttpClient::Send, and its answer arrives only while a TestEngine
 * is being stepped, so the tests pump the engine with StepUntil until the callback has filled an
 * optional. The server side is then asked which requests reached it. Replies, error statuses,
 * time-outs, refused certificates and an engine destroyed in mid-request are covered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/network/HttpClient.h"
#include "support/TestHttpsServer.h"

namespace {

HttpRequest PostTo(const TestHttpsServer& server, const std::string& path, const std::string& body) {
    HttpRequest request;
    request.url = server.url(path);
    request.body = body;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.timeoutSeconds = 5.0;
    // The client is told to accept the test server's own authority; without it the certificate
    // check would have nothing to match against.
    request.certificateAuthorityFile = server.authorityFile();
    return request;
}

std::optional<HttpResponse> Exchange(TestEngine& engine, HttpRequest request) {
    std::optional<HttpResponse> answer;
    HttpClient::Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    // StepUntil returns false when it gives up waiting, and the nullopt then makes the caller's
    // ASSERT on has_value fail instead of reading an empty answer.
    if (!StepUntil(engine, [&] { return answer.has_value(); })) return std::nullopt;
    return answer;
}

TEST(HttpClient, PostsTheBytesAndHeadersAndDeliversTheReplyOnTheMainThreadInAFrame) {
    TestEngine engine;
    TestHttpsServer server;
    server.SetReply("/v1/echo", {200, R"({"ok":true,"padding":"a reply long enough to live on the heap, not in the string"})"});
    std::optional<HttpResponse> answer;
    // The two escaped bytes are one non-ASCII character in UTF-8, so the comparison with the
    // recorded body shows that the bytes travel unaltered.
    HttpClient::Send(PostTo(server, "/v1/echo", "{\"a\":\"\xc3\xa9\"}"),
                     [&answer](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    ASSERT_TRUE(StepUntil(engine, [&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->succeeded);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"ok":true,"padding":"a reply long enough to live on the heap, not in the string"})");
    EXPECT_EQ(answer->error, "");

    const auto requests = server.requests();
    // Has to be an ASSERT: the lines below index requests[0].
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "{\"a\":\"\xc3\xa9\"}");
    EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(requests[0].headers.find("Accept")->second, "application/json");
}

TEST(HttpClient, AnErrorStatusIsAFailureThatKeepsTheReplyBody) {
    TestEngine engine;
    TestHttpsServer server;
    server.SetReply("/v1/fail", {503, R"({"error":"busy"})"});
    const auto answer = Exchange(engine, PostTo(server, "/v1/fail", "{}"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->succeeded);
    // Status and body are kept although succeeded is false, so a caller can still read the
    // server's explanation.
    EXPECT_EQ(answer->status, 503);
    EXPECT_EQ(answer->error, "HTTP 503");
    EXPECT_EQ(answer->body, R"({"error":"busy"})");
}

TEST(HttpClient, AHostThatHoldsItsReplyPastTheTimeOutFails) {
    TestEngine engine;
    TestHttpsServer server;
    server.SetReply("/v1/slow", {200, "{}", 5.0});
    HttpRequest request = PostTo(server, "/v1/slow", "{}");
    // Replaces the 5.0 set by PostTo, which would be no shorter than the server's hold of 5.0.
    request.timeoutSeconds = 0.3;
    const auto answer = Exchange(engine, request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->succeeded);
    // No HTTP reply was received, so the status stays 0 and the error text is what tells the
    // cause.
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("Timeout"), std::string::npos) << answer->error;
}

// A server whose certificate the client must not accept, whatever it answers.
struct RefusedCase {
    const char* what;
    TestHttpsServer::Options options;
};

TEST(HttpClient, ACertificateOfAnotherAuthorityOrForAnotherHostIsRefused) {
    // Each case spoils one thing only: the first keeps the right host name, the second keeps the
    // right authority.
    const RefusedCase cases[] = {
        {"signed by another authority", {"localhost", false}},
        {"for another host name", {"other.digsite.test", true}},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.what);
        TestEngine engine;
        TestHttpsServer server(refused.options);
        const auto answer = Exchange(engine, PostTo(server, "/v1/newSession", "{}"));
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->succeeded);
        EXPECT_EQ(answer->status, 0);
        EXPECT_FALSE(answer->error.empty());
        EXPECT_TRUE(server.requests().empty());  // nothing was sent to it
    }
}

TEST(HttpClient, NothingIsDeliveredAfterTheEngineThatSentItIsGone) {
    TestHttpsServer server;
    server.SetReply("/v1/slow", {200, "{}", 0.5});
    // Declared outside the engine's scope, because the callback holds a reference to it and it is
    // read after that engine is gone.
    bool called = false;
    {
        TestEngine engine;
        HttpClient::Send(PostTo(server, "/v1/slow", "{}"), [&called](const HttpResponse&) { called = true; });
        engine.Step();
    }
    TestEngine next;
    // The condition is never true, so this steps the second engine for the full limit of 1.0, past
    // the 0.5 hold, giving a late reply time to show up.
    StepUntil(next, [] { return false; }, 1.0);
    EXPECT_FALSE(called);
}

}  // namespace
