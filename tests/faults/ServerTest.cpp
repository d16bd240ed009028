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

enum class Misbehaviour { Hangs, DropsTheConnection, AnswersNoise, AnswersNonsense };

/// Answers of no form of the game: nothing, a bare value, or the members that the forms read with the wrong types.
constexpr std::array<std::string_view, 7> wrongShapes{
    "null",
    "[]",
    R"("added")",
    "-1e400",
    R"([{"id": 1, "secret": 2, "status": "added"}])",
    R"({"status": ["added"], "id": {}, "secret": null, "data": "none", "rewards": -3, "mafias": {"error": 1}})",
    R"({"status": "added", "data": [null, {"amount": "all", "type": []}], "rewards": [{"amount": 1e400}]})",
};

/// The body of a whole answer that no form can use: random bytes, JSON of the wrong shape, or nothing.
std::string nonsenseBody(std::mt19937& random) {
    switch (random() % 3) {
    case 0: return noise(random, 2000);
    case 1: return std::string(wrongShapes.at(random() % wrongShapes.size()));
    default: return {};
    }
}

/// What the server sends back, if anything. Noise is cut short where it claims to be an answer.
std::string answerFor(Misbehaviour misbehaviour, std::mt19937& random) {
    if (misbehaviour == Misbehaviour::AnswersNonsense) {
        const std::string body = nonsenseBody(random);
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                           "Connection: close\r\n\r\n{}",
                           body.size(), body);
    }
    if (misbehaviour == Misbehaviour::AnswersNoise) {
        std::string answer = noise(random, 2000);
        if (random() % 2 == 0) answer = "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n" + answer;
        return answer;
    }
    return {};
}

/// Takes in the request on that connection to the end of its body, so that closing the connection cuts off nothing of
/// the answer; what comes within half a second if it stops short.
void readRequest(int connection) {
    constexpr std::string_view headEnding = "\r\n\r\n";
    constexpr std::string_view lengthField = "Content-Length: ";
    std::string request;
    std::size_t wholeLength = std::string::npos;
    std::array<char, 4096> chunk{};
    while (request.size() < wholeLength) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 500) <= 0) break;
        const ssize_t got = ::recv(connection, chunk.data(), chunk.size(), 0);
        if (got <= 0) break;
        request.append(chunk.data(), static_cast<std::size_t>(got));
        const std::size_t headEnd = request.find(headEnding);
        if (headEnd == std::string::npos || wholeLength != std::string::npos) continue;
        const std::size_t lengthAt = request.find(lengthField);
        const std::size_t bodyLength =
            lengthAt < headEnd ? std::stoul(request.substr(lengthAt + lengthField.size())) : 0;
        wholeLength = headEnd + headEnding.size() + bodyLength;
    }
}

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
            readRequest(connection);
            const std::string answer = answerFor(misbehaviour, random);
            if (!answer.empty()) (void)::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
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

    // The long run goes round the four servers again and again, each time a new game with other nonsense.
    for (int pass = 0; pass < rounds(1, 150); ++pass) {
        for (const Misbehaviour misbehaviour : {Misbehaviour::Hangs, Misbehaviour::DropsTheConnection,
                                                Misbehaviour::AnswersNoise, Misbehaviour::AnswersNonsense}) {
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
            expectSoundBalances(name);
            for (const auto& [file, bytes] : files())
                EXPECT_EQ(problemWith(file, bytes), "") << file;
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
