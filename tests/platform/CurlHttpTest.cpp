/*
 * Runs CurlHttp against a real HTTP server on a loopback port of the same process. The server
 * answers on threads of its own, while a reply reaches the test when the test polls the client, so
 * fetch sends and then polls until its callback has run. Routes come first, then serve, then
 * requests. The cases cover what a reply carries, what counts as an error and what is printed
 * about it, and how requests end with their owner.
 */
#include "platform/CurlHttp.h"

#include "platform/Eventually.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace mirrowen {
namespace {

using namespace std::literals;
using httplib::Request;
using httplib::Response;
using test::eventually;

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest()
    {
        // Writing to a socket whose other end has closed raises SIGPIPE, which by default ends the
        // process. Ignored, it leaves the write to fail with an error.
        std::signal(SIGPIPE, SIG_IGN);
        server.Get("/hello", [](const Request&, Response& out) { out.body = "hello"; });
        // Keeps its request open until release is called. The count lets a test wait until its
        // requests have reached the server.
        server.Get("/held", [this](const Request&, Response&) {
            ++held;
            released.wait(false);
        });
        // Binding before listening gives the port that the system chose, so base is complete
        // before a thread is started.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    }

    ~CurlHttpTest() override
    {
        // Handlers still waiting in /held have to return first, or the server could not finish and
        // the thread would not be joined.
        release();
        server.stop();
    }

    // Routes are added first.
    void serve()
    {
        thread = std::jthread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(eventually([this] { return server.is_running(); }));
    }

    void release()
    {
        // Stored before the notification, since a waiter that wakes and still finds false goes
        // back to sleep.
        released = true;
        released.notify_all();
    }

    // "status body", or "error".
    std::string fetch(CurlHttp& client, HttpRequest request)
    {
        // Empty means not answered yet. Both outcomes give some text, so even a reply without a
        // body ends the wait.
        std::string outcome;
        client.send(owner, std::move(request), [&](const auto& reply) {
            outcome = reply ? std::to_string(reply->status) + ' ' + reply->body : "error";
        });
        // The callback may not run inside send, not even for a request that is bound to fail.
        EXPECT_EQ(outcome, "");
        EXPECT_TRUE(eventually([&] { return client.poll(), !outcome.empty(); }));
        return outcome;
    }

    std::atomic<int> held = 0;
    std::atomic<bool> released = false;
    httplib::Server server;
    // Declared after the server and so destroyed, which joins it, before the server it runs.
    std::jthread thread;
    std::string base;
    Owner owner;
    CurlHttp http;
};

TEST_F(CurlHttpTest, PostsFormsAndFilesUnharmed)
{
    server.Post("/form", [](const Request& in, Response& out) {
        out.body = in.get_param_value("a") + '|' + in.get_param_value("b");
    });
    server.Post("/upload", [](const Request& in, Response& out) {
        const auto file = in.get_file_value("img");
        out.body = in.get_file_value("a").content + '|' + file.filename + '|' + file.content_type + '|' + file.content;
    });
    serve();

    // These characters have a meaning in a form. Sent as they are, the plus would arrive as a
    // blank and the ampersand would end the value, giving "1 1=2 " for a.
    EXPECT_EQ(fetch(http, {base + "/form", HttpRequest::Method::FormPost, {{"a", "1+1=2 & 토끼%"}, {"b", "x"}}}),
              "200 1+1=2 & 토끼%|x");
    // The content starts with a zero byte, so a client that measured it as a C string would send
    // nothing. The s suffix keeps all four bytes here.
    EXPECT_EQ(fetch(http, {base + "/upload",
                           HttpRequest::Method::MultipartPost,
                           {{"a", "{\"n\":1}"}},
                           HttpRequest::File{"img", "me.png", "image/png", "\0\r\n\xff"s}}),
              "200 {\"n\":1}|me.png|image/png|\0\r\n\xff"s);
}

TEST_F(CurlHttpTest, AnyStatusIsAReplyAndCookiesComeBackPastAProxySetting)
{
    // Nothing listens on port 1 and no_proxy names another host, so a client that followed these
    // settings could not reach the server.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.org", 1);
    server.Get("/cookie", [](const Request& in, Response& out) {
        out.status = 500;
        out.set_header("Set-Cookie", "id=7");
        out.body = in.get_header_value("Cookie");
    });
    serve();

    // The first request has no cookie to send, hence the empty body after the status. The second
    // brings back the one that was set, although it came with a 500.
    EXPECT_EQ(fetch(http, {base + "/cookie"}), "500 ");
    EXPECT_EQ(fetch(http, {base + "/cookie"}), "500 id=7");
}

TEST_F(CurlHttpTest, OtherSchemesRefusalSizeAndSilenceAreErrorsThatSayWhy)
{
    server.Get("/away", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    serve();
    // One byte less than "hello" has.
    CurlHttp frugal({.bodyBytes = 4});
    CurlHttp impatient({.silence = 50ms});
    struct Failure {
        CurlHttp& client;
        std::string url;
        std::string said;
    };
    // A redirect to another scheme is refused just as a direct request is. The message names the
    // address first asked for, without its query, so the secret is not printed.
    const Failure failures[] = {
        {http, "file:///etc/passwd", "file:///etc/passwd failed: Unsupported protocol"},
        {http, base + "/away?secret=1", base + "/away failed: Unsupported protocol"},
        {http, "http://127.0.0.1:1/", "http://127.0.0.1:1/ failed: Couldn't connect to server"},
        {http, "", " failed: URL using bad/illegal format or missing URL"},
        {frugal, base + "/hello", base + "/hello failed: Failed writing received data to disk/application"},
        {impatient, base + "/held", base + "/held failed: nothing was heard for 0.05 s"},
    };
    for (const Failure& failure : failures) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(fetch(failure.client, {failure.url}), "error") << failure.url;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "mirrowen: the request to " + failure.said + '\n');
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(fetch(http, {base + "/hello"}), "200 hello");
    // Cancelled before the first poll. Had it gone out, the refused connection would have printed
    // a line.
    http.send(owner, {"http://127.0.0.1:1/"}, [](const auto&) {}).cancel();
    http.poll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a reply or a dropped request says nothing";
}

// libcurl takes no text of more than 8 MB. A form whose body it refused would go out as a GET without it.
TEST_F(CurlHttpTest, ARequestThatLibcurlRefusesAnOptionOfIsNotSent)
{
    std::atomic<int> reached = 0;
    server.Post("/form", [&](const Request&, Response&) { ++reached; });
    server.Get("/form", [&](const Request&, Response&) { ++reached; });
    serve();
    // One byte over 8,000,000, even before the name of the field is added.
    const std::string huge(8'000'001, 'a');
    struct Refusal {
        HttpRequest request;
        std::string option;
    };
    const Refusal refusals[] = {
        {{base + "/form", HttpRequest::Method::FormPost, {{"a", huge}}}, "COPYPOSTFIELDS"},
        {{base + "/form?" + huge}, "URL"},
    };
    for (const Refusal& refusal : refusals) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(fetch(http, refusal.request), "error") << refusal.option;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "mirrowen: the request to " + base + "/form failed: libcurl refused the option " + refusal.option +
                      ": A libcurl function was given a bad argument\n");
    }
    // The GET route is there to catch a form that lost its body on the way.
    EXPECT_EQ(reached, 0);
}

TEST_F(CurlHttpTest, NoConnectionIsReusedSoNoRequestIsSentTwice)
{
    server.Get("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
    serve();
    // A connection kept open would show the same client port in both replies. Which fetch runs
    // first makes no difference.
    EXPECT_NE(fetch(http, {base + "/port"}), fetch(http, {base + "/port"}));
}

TEST_F(CurlHttpTest, PendingWorkDiesWithItsOwnerAndHoldsNobodyUp)
{
    serve();
    Scheduler scheduler(0s);
    auto doomed = std::make_unique<Owner>();
    scheduler.after(*doomed, 1, [] { FAIL(); });
    http.send(*doomed, {base + "/held"}, [](const auto&) { FAIL(); });
    const Handle cancelled = http.send(owner, {base + "/held"}, [](const auto&) { FAIL(); });
    // Both requests have to be at the server, not merely queued, before it means anything that
    // another one gets past them.
    ASSERT_TRUE(eventually([&] { return http.poll(), held == 2; }));
    EXPECT_EQ(fetch(http, {base + "/hello"}), "200 hello");
    EXPECT_EQ(http.pendingCount(), 2u);

    // From here the held replies can arrive, so a callback that outlived its request would run in
    // the last fetch, which polls. The scheduled call was due at 1 s and is passed over at 2 s.
    release();
    doomed.reset();
    cancelled.cancel();
    scheduler.setNow(2s);
    scheduler.runDue();

    EXPECT_EQ(http.pendingCount(), 0u);
    EXPECT_EQ(fetch(http, {base + "/hello"}), "200 hello");
}

} // namespace
} // namespace mirrowen
