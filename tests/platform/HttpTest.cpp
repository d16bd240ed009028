/*
 * Runs the HTTP client against a real server on the loopback address, which listens on a thread of
 * its own for the length of a test. The handlers echo what they were sent or count their calls, so
 * the reply shows what went over the wire. Most tests run unattached, where a single frame
 * completes a request; the one on time-outs runs attached and has to keep making frames until a
 * reply is there.
 */
#include "platform/net/Http.h"
#include "PlatformTest.h"
#include "platform/Setting.h"
#include "platform/net/Network.h"

#include <future>
#include <thread>

#include <httplib.h>

namespace platform {
namespace {

class HttpTest : public PlatformTest {
protected:
    HttpTest() {
        // Blocks until the destructor fulfils the promise, so no test gets a reply from here.
        server.Get("/slow", [this](const auto&, auto&) { released.wait(); });
        server.Get("/broken", [](const auto&, auto& reply) { reply.status = 500; });
        server.Get("/count", [this](const auto&, auto& reply) { reply.body = std::to_string(++count); });
        server.Get("/echo/.*", [](const auto& request, auto& reply) { reply.body = request.target; });
        server.Post("/echo", [](const httplib::Request& request, auto& reply) {
            reply.body = request.get_header_value("Content-Type") + request.body;
        });
        // Binding first yields the port the system picked, which the origin needs before the
        // thread starts to listen.
        origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait a short test could reach the destructor and stop a server that is not
        // running yet.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // The blocked handler has to be let go before the server can wind down and its thread be
        // joined.
        release.set_value();
        server.stop();
    }

    HttpResponse nextFrameOf(const HttpCall& call) {
        // Even a call that fails at once must not be done before a frame has run.
        EXPECT_FALSE(call.isDone());
        frame();
        return call.response();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    // Atomic because the handlers run on the server's threads.
    std::atomic<int> count = 0;
    httplib::Server server;
    std::string origin;
    // Declared last and so destroyed first: it is joined while the server and the promise its
    // handlers use still exist.
    std::jthread thread;
};

TEST_F(HttpTest, OnlyWhatAUrlCannotHoldIsEscaped) {
    // The space becomes %20 and the é its two UTF-8 bytes, while the double slash and the %2F that
    // is already escaped stay as they are.
    EXPECT_EQ(nextFrameOf(http().get(origin + "/echo//a+b=/PC é/%2F")).body, "/echo//a+b=/PC%20%C3%A9/%2F");
}

TEST_F(HttpTest, ALargeBodyArrivesWhole) {
    const std::string body(2 << 20, 'x');
    EXPECT_TRUE(nextFrameOf(http().postJson(origin + "/echo", body)).body == "application/json" + body);
}

TEST_F(HttpTest, InLockstepRequestsArriveInTheOrderSent) {
    std::string order;
    // Nine requests keep every count to one digit, so the joined string shows the order.
    for (int sent = 0; sent < 9; ++sent) {
        http().get(origin + "/count", [&](const HttpResponse& response) { order += response.body; });
    }
    frame();
    EXPECT_EQ(order, "123456789");
}

TEST_F(HttpTest, NoFailureLooksLikeSuccess) {
    const HttpResponse refused = nextFrameOf(http().get(origin + "/broken"));
    EXPECT_TRUE(refused.isHttpError());
    EXPECT_EQ(refused.error, "HTTP 500");

    for (const char* url : {"", "http://127.0.0.1:1/", "file:///etc/hostname"}) {
        EXPECT_TRUE(nextFrameOf(http().get(url)).isNetworkError()) << url;
    }
    // A game without a server asks an address of its own scheme, and the log should say why that failed.
    EXPECT_EQ(nextFrameOf(http().get("none://server/api")).error, "No server at that address");

    http().failNext();
    EXPECT_TRUE(nextFrameOf(http().get(origin + "/count")).isNetworkError());
    EXPECT_TRUE(nextFrameOf(http().get(origin + "/count")).succeeded());
}

TEST_F(HttpTest, AMachineWithoutANetworkStillReachesAServerOnItself) {
    EXPECT_TRUE(http().isReachable());
    network().setView(NetworkView::loopbackOnly());
    EXPECT_FALSE(http().isReachable());
    EXPECT_TRUE(nextFrameOf(http().get(origin + "/count")).succeeded());
}

TEST_F(HttpTest, ASilentServerHoldsUpNoFrameAndTimesOut) {
    restart(true);
    settings().set("requestTimeoutSeconds", 1);
    const HttpCall slow = http().get(origin + "/slow");
    const HttpCall quick = http().get(origin + "/count");
    while (!quick.isDone())
        frame();
    EXPECT_FALSE(slow.isDone());

    // Finishing has to end the slow call by its one-second limit, as the server will not answer
    // it.
    services->finish();
    EXPECT_TRUE(slow.response().timedOut);
    EXPECT_TRUE(slow.response().isNetworkError());
}

} // namespace
} // namespace platform
