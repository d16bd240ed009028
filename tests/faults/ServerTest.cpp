#include "FaultsTest.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameManager.h"
#include "platform/Setting.h"
#include "wire/Protocol.h"

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace faults {
namespace {

enum class Misbehaviour { Hangs, DropsTheConnection, AnswersNoise };

/// A game server that takes connections on a port of this machine and never serves them.
class BadServer {
public:
    /// The seed picks the nonsense that it answers.
    explicit BadServer(Misbehaviour misbehaviour, unsigned seed = 21)
        : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        const auto* generic =
            reinterpret_cast<sockaddr*>(&address); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        if (::bind(listener, generic, length) != 0 || ::listen(listener, 64) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) { // NOLINT
            throw std::runtime_error("cannot listen");
        }
        port = ntohs(address.sin_port);
        serving =
            std::jthread([this, misbehaviour, seed](const std::stop_token& stop) { serve(stop, misbehaviour, seed); });
    }
    BadServer(const BadServer&) = delete;
    BadServer& operator=(const BadServer&) = delete;
    ~BadServer() {
        serving.request_stop();
        serving.join();
        for (const int connection : held)
            ::close(connection);
        ::close(listener);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port); }
    int connections() const { return accepted; }

private:
    void serve(const std::stop_token& stop, Misbehaviour misbehaviour, unsigned seed) {
        std::mt19937 random(seed);
        while (!stop.stop_requested()) {
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++accepted;
            if (misbehaviour == Misbehaviour::Hangs) {
                held.push_back(connection);
                continue;
            }
            std::array<char, 4096> request{};
            (void)::recv(connection, request.data(), request.size(), 0);
            if (misbehaviour == Misbehaviour::AnswersNoise) {
                std::string answer = noise(random, 2000);
                if (random() % 2 == 0) answer = "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n" + answer;
                (void)::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }

    int listener;
    int port = 0;
    std::vector<int> held;
    std::atomic<int> accepted = 0;
    std::jthread serving;
};

using Server = FaultsTest;

TEST_F(Server, TheGamePlaysOnAndThePanelsAnswerWhateverTheServerDoes) {
    const auto playABit = [this] {
        open("Scene_D3");
        play(R"(tap "Floor -1/Worker"
                wait 10
                minimise
                restore
                wait 1)");
        return textAt("Floor -1/MoneyBucket");
    };
    serverOption = "none";
    restart();
    const std::string earned = playABit();

    // The long run goes round the three servers again and again, each time a new game with other nonsense.
    for (int pass = 0; pass < rounds(1, 150); ++pass) {
        for (const Misbehaviour misbehaviour :
             {Misbehaviour::Hangs, Misbehaviour::DropsTheConnection, Misbehaviour::AnswersNoise}) {
            const std::string name = fmt::format("{}-{}", pass, static_cast<int>(misbehaviour));
            SCOPED_TRACE(name);
            const BadServer server(misbehaviour, 21 + pass);
            otherDataFolder = dataFolder().path() / name;
            std::filesystem::create_directories(otherDataFolder);
            // A request given up on sooner than a player's, as each of them holds up a frame of this test.
            std::ofstream(otherDataFolder / "settings.json") << R"({"requestTimeoutSeconds": 0.5})";
            serverOption = server.url();
            restart();

            EXPECT_EQ(playABit(), earned);
            const int diamonds = game::GameManager::getDiamonds();
            game::SceneChangeManager::LoadSceneAdditive("RestoreScoreScene");
            play("wait 0.7\ntap FindButton\nuntil UserNotFoundPanel 30\nwait 0.5\ntap ExitButton\nwait 1");
            EXPECT_EQ(engine::scenes().count(), 1);
            EXPECT_EQ(game::GameManager::getDiamonds(), diamonds);
            EXPECT_EQ(takeFaults(), "");
            EXPECT_GT(server.connections(), 1);
        }
    }
}

TEST_F(Server, QuittingWaitsNoMoreThanFiveSecondsForAServerThatHangs) {
    serverOption = "none";
    restart();
    open("Scene_A1");
    play("wait 2");

    // The requests of the quit go to a server that takes them and never answers, and would wait a minute for it.
    const BadServer server(Misbehaviour::Hangs);
    wire::serverAddress.set(server.url());
    platform::settings().set("requestTimeoutSeconds", 60);
    const auto quitting = std::chrono::steady_clock::now();
    restart();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - quitting;

    EXPECT_GE(server.connections(), 1);
    EXPECT_GT(waited.count(), 4.5);
    EXPECT_LT(waited.count(), 7);
}

} // namespace
} // namespace faults
