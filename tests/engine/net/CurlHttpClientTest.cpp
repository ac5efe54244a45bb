// The libcurl client against a real server on 127.0.0.1: what it sends and receives, the answers
// that are not a success, a time-out, nothing listening, what its log lines leave out, and the
// workers behind Send.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/CurlHttpClient.h"
#include "support/TestHttpServer.h"

namespace paw {
namespace {

using test::TestHttpServer;

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.Start()); }
    void TearDown() override {
        HttpClient::StopWorkers();
        HttpClient::Install(nullptr);
    }
    static HttpRequest Request(std::string method, std::string url, double timeoutSeconds = 10.0) {
        HttpRequest request;
        request.method = std::move(method);
        request.url = std::move(url);
        request.timeoutSeconds = timeoutSeconds;
        return request;
    }

    TestHttpServer server_;
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, SendsTheMethodHeadersAndBodyAndReturnsTheAnswer) {
    server_.Script("/records", TestHttpServer::Reply(201, R"({"stored":3})"));
    HttpRequest post = Request("POST", server_.Url("/records"));
    post.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Game-Id", "paw-42"}};
    post.body = R"({"event":"resource"})";
    const HttpResponse posted = client_.Perform(post);
    EXPECT_TRUE(posted.Ok()) << posted.error;
    EXPECT_EQ(posted.status, 201);
    EXPECT_EQ(posted.body, R"({"stored":3})");

    const HttpResponse got = client_.Perform(Request("GET", server_.Url("/records")));
    EXPECT_EQ(got.status, 201);

    const auto received = server_.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"event":"resource"})");
    EXPECT_EQ(received[0].Header("Game-Id"), "paw-42");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(received[1].method, "GET");
    EXPECT_EQ(received[1].body, "");
}

TEST_F(CurlHttpClientTest, AnswersThatAreNoSuccessKeepTheirStatusAndRedirectsAreNotFollowed) {
    struct Case {
        TestHttpServer::Answer answer;
        int status;
    };
    TestHttpServer::Answer redirect = TestHttpServer::Reply(302, "");
    redirect.headers = {{"Location", "/elsewhere"}};
    const Case cases[] = {
        {TestHttpServer::Reply(500, R"({"error":"down"})"), 500},
        {TestHttpServer::Reply(404), 404},
        {redirect, 302},
    };
    server_.Script("/elsewhere", TestHttpServer::Reply(200));
    for (const Case& c : cases) {
        server_.Script("/answer", c.answer);
        const HttpResponse response = client_.Perform(Request("POST", server_.Url("/answer")));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.answer.body);
        EXPECT_TRUE(response.error.empty()) << response.error;
        EXPECT_FALSE(response.Ok());
    }
    EXPECT_TRUE(server_.RequestsTo("/elsewhere").empty()) << "the redirect was followed";
}

TEST_F(CurlHttpClientTest, AServerSlowerThanTheTimeOutGivesATimedOutError) {
    server_.Script("/slow", TestHttpServer::Reply(200, "{}", 30'000));
    const HttpResponse response = client_.Perform(Request("GET", server_.Url("/slow"), 0.3));
    EXPECT_TRUE(response.timedOut);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.Ok());
}

TEST_F(CurlHttpClientTest, NothingListeningIsAnErrorWhoseLogLineShowsOnlyHostAndPath) {
    std::vector<std::string> lines;
    const int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    const int port = TestHttpServer::UnusedPort();
    HttpRequest request = Request("POST", "http://user:pass@127.0.0.1:" + std::to_string(port) + "/log?key=k3y");
    request.headers = {{"Authorization", "Bearer t0ken"}};
    request.body = R"({"secret":"b0dy"})";
    const HttpResponse response = client_.Perform(request);
    Log::RemoveSink(sink);

    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_FALSE(response.timedOut);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("POST 127.0.0.1/log"), std::string::npos) << lines[0];
    for (const char* secret : {"pass", "k3y", "t0ken", "b0dy"})
        EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret << " in: " << lines[0];
}

TEST_F(CurlHttpClientTest, SendAnswersThroughTheDeliveryAndReapsFinishedWorkers) {
    server_.Script("/ping", TestHttpServer::Reply(200, "pong"));
    auto client = std::make_shared<CurlHttpClient>();
    HttpClient::Install(client);
    int delivered = 0;
    HttpClient::SetDelivery([&](const std::function<void()>& fn) {
        ++delivered;
        fn();
    });
    constexpr int kRequests = 10;
    for (int i = 0; i < kRequests; ++i) {
        std::promise<HttpResponse> answer;
        HttpClient::Current().Send(Request("GET", server_.Url("/ping")),
                                   [&](HttpResponse response) { answer.set_value(std::move(response)); });
        const HttpResponse response = answer.get_future().get();
        EXPECT_EQ(response.body, "pong");
    }
    HttpClient::SetDelivery(nullptr);
    EXPECT_EQ(delivered, kRequests);
    // Each Send joins the workers that are done; only the last one or two may still be winding up.
    EXPECT_LE(HttpClient::WorkerCount(), 3u);
    HttpClient::StopWorkers();
    EXPECT_EQ(HttpClient::WorkerCount(), 0u);
}

}  // namespace
}  // namespace paw
