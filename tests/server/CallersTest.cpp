#include "server/ServerFixture.h"
#include "support/Properties.h"

#include "engine/base/Strings.h"
#include "server/Topic.h"
#include "wire/Protocol.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Seconds since(Clock::time_point start) {
    return Clock::now() - start;
}

Clock::time_point after(Seconds patience) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(patience);
}

/// One connection to the server, from a loopback address of the caller's choosing, spoken to byte by byte.
class Caller {
public:
    /// A small window makes a caller who reads slowly hold up the server's writes rather than the system's buffers.
    explicit Caller(int port, const char* from = "127.0.0.1", int receiveWindowBytes = 0)
        : connection(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveWindowBytes > 0) {
            ::setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveWindowBytes, sizeof receiveWindowBytes);
        }
        sockaddr_in local{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        isConnected = ::bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                      ::connect(connection, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0;
    }

    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() { ::close(connection); }

    bool connected() const { return isConnected; }

    void send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// What arrives until the server closes the connection or the patience runs out, taken `piece` bytes at a time
    /// with a pause after each.
    std::string listen(Seconds patience, std::size_t piece = 1 << 16, Seconds pause = Seconds(0)) {
        const Clock::time_point until = after(patience);
        while (!closed && receive(until, piece))
            std::this_thread::sleep_for(pause);
        return std::exchange(heard, {});
    }

    /// The status of the next answer, once its last byte has come, or 0 if the server closed the connection or the
    /// patience ran out before that.
    int status(Seconds patience) {
        const Clock::time_point until = after(patience);
        for (;;) {
            const std::size_t headerEnd = heard.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const std::string header = engine::toLower(heard.substr(0, headerEnd));
                const std::size_t field = header.find("content-length: ");
                const std::size_t length =
                    field == std::string::npos ? 0 : engine::parseInt(header.substr(field + 16, 12)).value_or(0);
                const std::size_t answerEnd = headerEnd + 4 + length;
                if (heard.size() >= answerEnd) {
                    const int status = engine::parseInt(heard.substr(9, 3)).value_or(0);
                    heard.erase(0, answerEnd);
                    return status;
                }
            }
            if (closed || !receive(until, 1 << 16)) return 0;
        }
    }

    /// Whether the answer's first byte comes before the patience runs out; nothing more is taken in.
    bool startsHearing(Seconds patience) { return receive(after(patience), 1); }

    /// Whether the server closed the connection before the patience ran out.
    bool closesWithin(Seconds patience) {
        listen(patience);
        return closed;
    }

private:
    /// Adds what comes before the time to what was heard; false if nothing came.
    bool receive(Clock::time_point until, std::size_t piece) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd waiting{connection, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return false;
        std::string buffer(piece, '\0');
        const ssize_t got = ::recv(connection, buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            closed = true;
            return false;
        }
        heard.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    int connection;
    bool isConnected = false;
    bool closed = false;
    std::string heard;
};

std::string getRequest(const std::string& path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: game\r\n\r\n", path);
}

std::string postRequest(const std::string& path, std::string_view body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: game\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body);
}

/// A save of small numbers, the cheapest text for the most values.
std::string saveOfBytes(std::size_t bytes) {
    std::string save = "[0";
    while (save.size() + 3 <= bytes)
        save += ",0";
    return save + "]";
}

/// corvado-server in a process of its own, started with a soft limit of open files below its hard limit, or with both
/// at the limit given.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& dataFolder, std::optional<rlim_t> fileLimit = std::nullopt) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corvado-server";
        const std::string folder = dataFolder;
        std::array<char*, 6> arguments{
            const_cast<char*>(program.c_str()), const_cast<char*>("--data"), const_cast<char*>(folder.c_str()),
            const_cast<char*>("--port"),        const_cast<char*>("0"),      nullptr};
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_max = std::min(files.rlim_max, fileLimit.value_or(files.rlim_max));
        files.rlim_cur = std::min(files.rlim_max, fileLimit.value_or(lowFileLimit));

        std::array<int, 2> pipeEnds{};
        if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        id = ::fork();
        if (id == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::setrlimit(RLIMIT_NOFILE, &files);
            ::execv(program.c_str(), arguments.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    ~ServerProgram() {
        if (!hasEnded) {
            ::kill(id, SIGKILL);
            ::waitpid(id, nullptr, 0);
        }
        ::close(output);
    }

    /// What it printed on its first line, once it listens.
    std::string address() {
        std::string line;
        char byte = 0;
        pollfd waiting{output, POLLIN, 0};
        while (::poll(&waiting, 1, 20'000) > 0 && ::read(output, &byte, 1) == 1 && byte != '\n')
            line += byte;
        return line.substr(line.find("http://"));
    }

    /// Its soft and hard limits of open files, from the kernel's own account of the process.
    std::pair<std::string, std::string> openFileLimits() const {
        std::ifstream limits(fmt::format("/proc/{}/limits", id));
        for (std::string line; std::getline(limits, line);) {
            std::istringstream words(line);
            std::string max, open, files, soft, hard;
            words >> max >> open >> files >> soft >> hard;
            if (open == "open" && files == "files") return {soft, hard};
        }
        return {};
    }

    /// Its resident memory, from the kernel's own account of the process.
    std::size_t residentBytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                return engine::parseInt(engine::trim(line.substr(6, line.size() - 9))).value_or(0) * kilobyte;
        }
        return 0;
    }

    /// Sends it SIGTERM and tells how long it took to end, or nothing if it outlived the patience.
    std::optional<Seconds> stop(Seconds patience) {
        const auto start = Clock::now();
        ::kill(id, SIGTERM);
        while (since(start) < patience) {
            int status = 0;
            if (::waitpid(id, &status, WNOHANG) == id) {
                hasEnded = true;
                return since(start);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

private:
    static constexpr rlim_t lowFileLimit = 512;

    pid_t id = 0;
    int output = -1;
    bool hasEnded = false;
};

/// Callers who each send one request, take in what comes until the server closes, and connect again at once, all
/// from one address, as a client that retries does.
class Storm {
public:
    Storm(int port, std::size_t callers, std::string request) : port(port), request(std::move(request)) {
        for (std::size_t caller = 0; caller < callers; ++caller)
            sockets.push_back(connectAnew());
    }

    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;
    ~Storm() { stop(); }

    /// Goes on for that long, then closes every connection. Tells how many answers came whole.
    int blow(Seconds length) {
        const Clock::time_point until = after(length);
        std::vector<pollfd> waiting(sockets.size());
        std::vector<char> piece(1 << 16);
        while (Clock::now() < until) {
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                const bool sent = sockets[index].sent;
                waiting[index] = {sockets[index].handle, static_cast<short>(sent ? POLLIN : POLLOUT), 0};
            }
            if (::poll(waiting.data(), waiting.size(), 50) <= 0) continue;
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                Socket& socket = sockets[index];
                if (waiting[index].revents == 0) continue;
                if (!socket.sent) {
                    socket.sent = ::send(socket.handle, request.data(), request.size(), MSG_NOSIGNAL) > 0;
                    if (!socket.sent) reconnect(socket);
                    continue;
                }
                const ssize_t got = ::recv(socket.handle, piece.data(), piece.size(), 0);
                if (got > 0 &&
                    std::string_view(piece.data(), static_cast<std::size_t>(got)).starts_with("HTTP/1.1 200"))
                    ++answered;
                if (got <= 0) reconnect(socket);
            }
        }
        stop();
        return answered;
    }

private:
    struct Socket {
        int handle = -1;
        bool sent = false;
    };

    Socket connectAnew() const {
        const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        ::connect(handle, reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
        return {handle};
    }

    void reconnect(Socket& socket) const {
        ::close(socket.handle);
        socket = connectAnew();
    }

    void stop() {
        for (const Socket& socket : sockets)
            ::close(socket.handle);
        sockets.clear();
    }

    int port;
    std::string request;
    std::vector<Socket> sockets;
    int answered = 0;
};

/// The most that the process holds while the work runs, sampled every few milliseconds, less what it held before.
template <typename Work>
std::size_t memoryGrowthDuring(const ServerProgram& program, Work work) {
    const std::size_t before = program.residentBytes();
    std::atomic<bool> done = false;
    std::size_t most = before;
    std::thread sampling([&] {
        while (!done) {
            most = std::max(most, program.residentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    work();
    done = true;
    sampling.join();
    return most - before;
}

constexpr std::size_t megabyte = kilobyte * kilobyte;

using CallersTest = ServerFixture;
using Account = ServerFixture::Account;

int portOf(const std::string& address) {
    return engine::parseInt(engine::split(address, ':').back()).value();
}

/// An account on a server with a save of the given size, and a client that speaks for it.
struct SavingPlayer {
    SavingPlayer(const std::string& address, std::size_t saveBytes) : client(address) {
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::seconds(10));
        const httplib::Result created = client.Get(wire::signedPath("create_user/PC/English"));
        if (!created || created->status != 200) throw std::runtime_error("no account was made");
        const engine::Json made = engine::Json::parse(created->body);
        account = {made.at("id").text(), made.at("secret").text()};
        save = saveOfBytes(saveBytes);
    }

    int store() { return statusOf(client.Post(ServerFixture::pathOf(account, "saveJSON"), save, "application/json")); }
    /// The save as the server gives it back, or nothing if it refused.
    std::string load() {
        const httplib::Result loaded = client.Get(ServerFixture::pathOf(account, "loadJSON"));
        return statusOf(loaded) == 200 ? loaded->body : std::string();
    }

    static int statusOf(const httplib::Result& result) { return result ? result->status : 0; }

    httplib::Client client;
    Account account;
    std::string save;
};

TEST_F(CallersTest, IdleAndSlowReadingCallersHoldUpNoSignedRequestNorTheProgramsEnd) {
    ServerProgram program(folder / "program");
    const std::string address = program.address();
    const int programPort = portOf(address);
    SavingPlayer saving(address, 3 * kilobyte * kilobyte);
    ASSERT_EQ(saving.store(), 200);
    const Account& player = saving.account;

    std::vector<std::unique_ptr<Caller>> idle;
    for (int caller = 0; caller < 300; ++caller)
        idle.push_back(std::make_unique<Caller>(programPort));
    std::vector<std::unique_ptr<Caller>> slowReaders;
    for (int caller = 0; caller < 30; ++caller) {
        slowReaders.push_back(std::make_unique<Caller>(programPort, "127.0.0.1", 4096));
        slowReaders.back()->send(getRequest(pathOf(player, "loadJSON")));
    }

    const auto start = Clock::now();
    const int status = SavingPlayer::statusOf(saving.client.Get(pathOf(player, "statistic_app_start", {"loading"})));
    const Seconds answeredAfter = since(start);
    EXPECT_EQ(status, 200);
    EXPECT_LT(answeredAfter.count(), 1);

    // Its soft limit was lowered for it to raise.
    const auto [soft, hard] = program.openFileLimits();
    EXPECT_EQ(soft, hard);

    const std::optional<Seconds> endedAfter = program.stop(Seconds(10));
    ASSERT_TRUE(endedAfter) << "SIGTERM left the server running for ten seconds";
    EXPECT_LT(endedAfter->count(), 5);
}

TEST_F(CallersTest, AServerOf256FilesWritesItsDatabaseWhile300IdleCallersHoldItsPort) {
    constexpr rlim_t files = 256;
    ServerProgram program(folder / "program", files);
    const std::string address = program.address();
    SavingPlayer saving(address, 100 * kilobyte);
    std::vector<std::unique_ptr<Caller>> idle;
    for (int caller = 0; caller < 300; ++caller)
        idle.push_back(std::make_unique<Caller>(portOf(address)));

    EXPECT_EQ(saving.store(), 200);
    EXPECT_TRUE(saving.load() == saving.save) << "the save did not come back";
    EXPECT_EQ(program.openFileLimits(), std::pair(std::to_string(files), std::to_string(files)));
}

TEST_F(CallersTest, EveryAccountAndSaveThatTheServerAcknowledgedOutlivesAKill) {
    const std::filesystem::path data = folder / "program";
    std::optional<ServerProgram> program(std::in_place, data);
    std::string address = program->address();
    const Account saver = SavingPlayer(address, 0).account;
    std::vector<Account> acknowledged;
    int storedSave = 0;
    for (const int killedAfterMilliseconds : {30, 120, 400}) {
        int sentSave = storedSave;
        std::thread writing([&] {
            httplib::Client client(address);
            client.set_url_encode(false);
            // Until the first request that the kill leaves unanswered.
            while (true) {
                const httplib::Result made = client.Get(wire::signedPath("create_user/PC/English"));
                if (SavingPlayer::statusOf(made) != 200) return;
                const engine::Json account = engine::Json::parse(made->body);
                acknowledged.push_back({account.at("id").text(), account.at("secret").text()});
                const std::string save = fmt::format("[{}]", ++sentSave);
                if (SavingPlayer::statusOf(client.Post(pathOf(saver, "saveJSON"), save, "application/json")) != 200)
                    return;
                storedSave = sentSave;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(killedAfterMilliseconds));
        program.reset();
        writing.join();

        program.emplace(data);
        address = program->address();
        httplib::Client client(address);
        client.set_url_encode(false);
        const httplib::Result loaded = client.Get(pathOf(saver, "loadJSON"));
        ASSERT_EQ(SavingPlayer::statusOf(loaded), 200);
        // The save that was sent as the kill came may have been stored without its answer.
        EXPECT_THAT(loaded->body, testing::AnyOf(fmt::format("[{}]", storedSave), fmt::format("[{}]", sentSave)));
        for (const Account& account : acknowledged)
            ASSERT_EQ(SavingPlayer::statusOf(client.Get(pathOf(account, "statistic_app_start", {"loading"}))), 200)
                << "account " << account.id << " of " << acknowledged.size() << " after a kill at "
                << killedAfterMilliseconds << " ms";
    }
    EXPECT_GT(acknowledged.size(), 3U) << "too few writes before the kills to tell";
}

TEST_F(CallersTest, AConnectionPastTheBoundsTakesThePlaceOfTheOneOpenLongestAndTheirRoomComesBack) {
    restart({.connections = 12, .connectionsPerAddress = 8, .readingDeadline = std::chrono::seconds(30)});
    // The server takes connections in the order they were opened.
    std::vector<std::unique_ptr<Caller>> idle;
    for (int caller = 0; caller < 4; ++caller)
        idle.push_back(std::make_unique<Caller>(port(), "127.0.0.3"));
    for (int caller = 0; caller < 8; ++caller)
        idle.push_back(std::make_unique<Caller>(port(), "127.0.0.1"));
    const auto servesInPlaceOf = [this, &idle](const char* from, std::size_t yielding, std::size_t staying) {
        Caller newcomer(port(), from);
        newcomer.send(getRequest("/"));
        EXPECT_EQ(newcomer.status(Seconds(5)), 200) << from;
        EXPECT_TRUE(idle[yielding]->closesWithin(Seconds(5))) << from;
        EXPECT_FALSE(idle[staying]->closesWithin(Seconds(0.2))) << from;
    };

    // Past all, the oldest of any address; past its own address's, the oldest of that address.
    servesInPlaceOf("127.0.0.2", 0, 4);
    servesInPlaceOf("127.0.0.1", 4, 1);

    // Each connection closed, answered or not, gives its room back, once the server has seen it close.
    idle.clear();
    const Clock::time_point until = after(Seconds(10));
    int status = 0;
    while (status != 200 && Clock::now() < until) {
        Caller caller(port(), "127.0.0.1");
        caller.send(getRequest("/"));
        status = caller.status(Seconds(5));
    }
    ASSERT_EQ(status, 200);
    for (int request = 0; request < 30; ++request) {
        Caller caller(port(), "127.0.0.1");
        caller.send(getRequest("/"));
        ASSERT_EQ(caller.status(Seconds(5)), 200) << "request " << request;
    }
}

TEST_F(CallersTest, AWholeRequestAndAWholeAnswerEachHaveADeadline) {
    restart({.readingDeadline = std::chrono::seconds(1), .writingDeadline = std::chrono::seconds(1)});
    const Account player = createAccount();
    const std::string save = saveOfBytes(3 * kilobyte * kilobyte);
    ASSERT_EQ(post(player, "saveJSON", save).status, 200);

    Caller idle(port());
    Caller trickling(port());
    Caller slowReader(port(), "127.0.0.1", 4096);
    slowReader.send(getRequest(pathOf(player, "loadJSON")));
    const auto start = Clock::now();
    trickling.send("GET / HTTP/1.1\r\n");
    for (int line = 0; line < 20 && !trickling.closesWithin(Seconds(0.25)); ++line)
        trickling.send("X-Slow: 1\r\n");

    EXPECT_TRUE(idle.closesWithin(Seconds(10)));
    EXPECT_GT(since(start).count(), 0.5);
    EXPECT_TRUE(trickling.closesWithin(Seconds(1)));
    // At 800 kB a second at most, the whole answer would take four seconds.
    const std::string heard = slowReader.listen(Seconds(15), 16 * kilobyte, Seconds(0.02));
    EXPECT_TRUE(slowReader.closesWithin(Seconds(0)));
    EXPECT_LT(heard.size(), save.size());
    EXPECT_LT(since(start).count(), 15);
}

TEST_F(CallersTest, BodiesTakeRoomAsTheyComeAndTogetherWithAnswersAreBounded) {
    restart({.bodyBytesInFlight = kilobyte * kilobyte});
    const Account player = createAccount();
    const Account another = createAccount();
    const Account reading = createAccount();
    ASSERT_EQ(post(reading, "saveJSON", saveOfBytes(600 * kilobyte)).status, 200);
    const std::string save = saveOfBytes(700 * kilobyte);
    const auto upload = [&save](const Account& account) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n", pathOf(account, "saveJSON"),
                           save.size());
    };

    // The go-ahead holds no room: the body takes it as it comes.
    Caller first(port());
    first.send(upload(player) + "Expect: 100-continue\r\n\r\n");
    ASSERT_EQ(first.status(Seconds(5)), 100);
    Caller second(port());
    second.send(upload(another) + "\r\n" + save);
    EXPECT_EQ(second.status(Seconds(5)), 200);

    const std::string_view firstHalf = std::string_view(save).substr(0, save.size() / 2);
    first.send(firstHalf);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Caller third(port());
    third.send(upload(another) + "\r\n" + save);
    EXPECT_EQ(third.status(Seconds(5)), 503);
    Caller small(port());
    small.send(postRequest(std::string(wire::eventPath) + "Login", "{}"));
    EXPECT_EQ(small.status(Seconds(5)), 200);
    first.send(std::string_view(save).substr(firstHalf.size()));
    EXPECT_EQ(first.status(Seconds(5)), 200);

    // An answer read slowly holds room once, however many take it in.
    const std::string load = getRequest(pathOf(player, "loadJSON"));
    auto slowReader = std::make_unique<Caller>(port(), "127.0.0.1", 4096);
    slowReader->send(load);
    ASSERT_TRUE(slowReader->startsHearing(Seconds(5)));
    Caller sameAnswer(port());
    sameAnswer.send(load);
    EXPECT_EQ(sameAnswer.status(Seconds(5)), 200);
    // Another long answer would pass the room: its handler changed nothing, and it is refused as busy.
    Caller otherAnswer(port());
    otherAnswer.send(getRequest(pathOf(reading, "loadJSON")));
    EXPECT_EQ(otherAnswer.status(Seconds(5)), 503);
    Caller fourth(port());
    fourth.send(upload(another) + "\r\n" + save);
    EXPECT_EQ(fourth.status(Seconds(5)), 503);

    // Its room comes back once the server sees that its caller has gone.
    slowReader.reset();
    const Clock::time_point until = after(Seconds(5));
    int status = 0;
    while (status != 200 && Clock::now() < until) {
        Caller again(port());
        again.send(upload(another) + "\r\n" + save);
        status = again.status(Seconds(5));
    }
    EXPECT_EQ(status, 200);
}

TEST_F(CallersTest, ACallerHoldsABoundedShareOfTheRoomAndOthersAreServed) {
    restart({.bodyBytesInFlight = 2 * kilobyte * kilobyte, .bodyBytesPerCaller = kilobyte * kilobyte});
    const Account player = createAccount();
    const Account another = createAccount();
    const std::string save = saveOfBytes(700 * kilobyte);
    const auto upload = [&save](const Account& account) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n\r\n", pathOf(account, "saveJSON"),
                           save.size());
    };

    // Uploads of one account that stall, all from one address as every caller on this machine is.
    Caller stalling(port());
    stalling.send(upload(player) + save.substr(0, 600 * kilobyte));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Caller pastItsShare(port());
    pastItsShare.send(upload(player) + save);
    EXPECT_EQ(pastItsShare.status(Seconds(5)), 503);
    Caller other(port());
    other.send(upload(another) + save);
    EXPECT_EQ(other.status(Seconds(5)), 200);
}

TEST_F(CallersTest, CallersPastTheBoundWhoRetryLeaveNoWorkBehindThem) {
    ServerProgram program(folder / "program");
    const std::string address = program.address();
    SavingPlayer player(address, 0);
    const std::string scores = getRequest(pathOf(player.account, "get_score"));

    // Twenty past the bound of one address.
    Storm storm(portOf(address), 520, scores);
    int answered = 0;
    const std::size_t growth = memoryGrowthDuring(program, [&] { answered = storm.blow(Seconds(2)); });
    EXPECT_GT(answered, 0);
    EXPECT_LT(growth, 32 * megabyte) << "the server grew by " << growth / megabyte << " MB";

    // Once the server has seen them go, what they asked for is no one's work.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Caller another(portOf(address), "127.0.0.2");
    another.send(scores);
    const auto start = Clock::now();
    EXPECT_EQ(another.status(Seconds(10)), 200);
    EXPECT_LT(since(start).count(), 1);
}

TEST_F(CallersTest, UploadsThatSendOnlyTheirHeadersHoldNoRoom) {
    ServerProgram program(folder / "program");
    const std::string address = program.address();
    SavingPlayer player(address, 0);
    const std::string unsigned_ = "POST /api/V2/no-signature/saveJSON HTTP/1.1\r\nHost: game\r\n";
    const std::string signed_ = "POST " + pathOf(player.account, "saveJSON") + " HTTP/1.1\r\nHost: game\r\n";

    std::vector<std::unique_ptr<Caller>> uploads;
    const std::size_t growth = memoryGrowthDuring(program, [&] {
        for (int caller = 0; caller < 16; ++caller) {
            const std::string& start = caller % 4 < 2 ? unsigned_ : signed_;
            const char* framing =
                caller % 2 == 0 ? "Content-Length: 4194304\r\n\r\n" : "Transfer-Encoding: chunked\r\n\r\n";
            uploads.push_back(std::make_unique<Caller>(portOf(address)));
            uploads.back()->send(start + framing);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(SavingPlayer::statusOf(player.client.Get(pathOf(player.account, "get_score"))), 200);
        EXPECT_EQ(player.store(), 200);
    });
    EXPECT_LT(growth, 16 * megabyte) << "the server grew by " << growth / megabyte << " MB";
}

TEST_F(CallersTest, SlowReadersOfABigSaveLeaveRoomForEveryoneElse) {
    ServerProgram program(folder / "program");
    const std::string address = program.address();
    SavingPlayer reading(address, 4 * megabyte);
    ASSERT_EQ(reading.store(), 200);
    SavingPlayer another(address, 4 * megabyte);

    std::vector<std::unique_ptr<Caller>> slowReaders;
    const std::size_t growth = memoryGrowthDuring(program, [&] {
        for (int caller = 0; caller < 16; ++caller) {
            slowReaders.push_back(std::make_unique<Caller>(portOf(address), "127.0.0.1", 4096));
            slowReaders.back()->send(getRequest(pathOf(reading.account, "loadJSON")));
            EXPECT_TRUE(slowReaders.back()->startsHearing(Seconds(5)));
        }
        EXPECT_EQ(another.store(), 200);
        EXPECT_TRUE(another.load() == another.save) << "the other caller's save did not come back";
    });
    EXPECT_LT(growth, 40 * megabyte) << "the server grew by " << growth / megabyte << " MB";
}

TEST_F(CallersTest, AFormThatChangesStateIsRefusedBeforeItActsOrAnsweredWithWhatItDid) {
    const Account player = createAccount();
    const std::string save = saveOfBytes(700 * kilobyte);
    ASSERT_EQ(post(player, "saveJSON", save).status, 200);

    // A slow reader's answer fills the room to the byte, or leaves less than an answer's worth.
    for (const std::size_t slack : {0, 8}) {
        restart({.bodyBytesInFlight = save.size() + slack});
        const Account friendly = createAccount();
        auto slowReader = std::make_unique<Caller>(port(), "127.0.0.1", 4096);
        slowReader->send(getRequest(pathOf(player, "loadJSON")));
        ASSERT_TRUE(slowReader->startsHearing(Seconds(5)));

        const std::string befriend = getRequest(pathOf(friendly, "send_friend_request", {player.id, "False"}));
        Caller asking(port());
        asking.send(befriend);
        const int status = asking.status(Seconds(5));
        EXPECT_TRUE(status == 200 || status == 503) << slack << ": " << status;

        // Asked again once the room is back, the server tells whether the first was done.
        slowReader.reset();
        const Clock::time_point until = after(Seconds(5));
        Reply again = get(friendly, "send_friend_request", {player.id, "False"});
        while (again.status != 200 && Clock::now() < until)
            again = get(friendly, "send_friend_request", {player.id, "False"});
        ASSERT_EQ(again.status, 200);
        EXPECT_EQ(again.json().at("status").text(), status == 200 ? "already_exists" : "added")
            << "with " << slack << " bytes left the first answer was " << status;
    }
}

/// What another caller on this machine does beside an honest one.
enum class Move {
    /// Connects and sends nothing.
    Idle,
    /// Sends the headers of a signed upload and part of its body, and stalls.
    PartOfABody,
    /// Asks for the big save and takes nothing in.
    SlowReader,
    /// Asks again and again, connecting anew at once and closing before the answer.
    Retrying,
    /// Goes away without a word, the one that came first.
    GivesWay,
    /// Asks, as a game does, to befriend a new player: a form that changes state.
    Honest,
};

void showValue(Move move, std::ostream& out) {
    constexpr std::array names{"Idle", "PartOfABody", "SlowReader", "Retrying", "GivesWay", "Honest"};
    out << names.at(static_cast<std::size_t>(move));
}

TEST_F(CallersTest, AnHonestCallerIsAnsweredInTimeAndTheAnswerTellsWhatWasDone) {
    const std::string bigSave = saveOfBytes(200 * kilobyte);
    const Account reader = createAccount();
    ASSERT_EQ(post(reader, "saveJSON", bigSave).status, 200);

    support::checkCases(60, [&] {
        const auto moves = *rc::gen::container<std::vector<Move>>(
            *rc::gen::inRange<std::size_t>(1, 14), rc::gen::element(Move::Idle, Move::PartOfABody, Move::SlowReader,
                                                                    Move::Retrying, Move::GivesWay, Move::Honest));
        // From the room that a slow reader's answer fills to the byte, to room enough for any answer.
        const std::size_t slack = *rc::gen::inRange<std::size_t>(0, 40);
        restart({.connections = 24,
                 .connectionsPerAddress = 24,
                 .waitingRequests = 8,
                 .bodyBytesInFlight = bigSave.size() + slack,
                 .readingDeadline = std::chrono::seconds(2),
                 .writingDeadline = std::chrono::seconds(2)});
        const Account asker = createAccount();
        std::vector<Account> strangers;
        for (std::size_t count = std::ranges::count(moves, Move::Honest); strangers.size() < count;)
            strangers.push_back(createAccount());

        std::vector<std::unique_ptr<Caller>> others;
        const auto open = [this, &others](int receiveWindowBytes = 0) -> Caller& {
            others.push_back(std::make_unique<Caller>(port(), "127.0.0.1", receiveWindowBytes));
            return *others.back();
        };
        // Whom the honest caller asked to befriend, and whether the answer said it was done.
        std::vector<std::pair<std::string, bool>> asked;
        for (const Move move : moves) {
            switch (move) {
            case Move::Idle: open(); break;
            case Move::PartOfABody:
                open().send(fmt::format("POST {} HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n\r\n",
                                        pathOf(reader, "saveJSON"), bigSave.size()) +
                            bigSave.substr(0, bigSave.size() / 4));
                break;
            case Move::SlowReader: open(4096).send(getRequest(pathOf(reader, "loadJSON"))); break;
            case Move::Retrying:
                for (int again = 0; again < 30; ++again)
                    Caller(port()).send(getRequest(pathOf(reader, "get_score")));
                break;
            case Move::GivesWay:
                if (!others.empty()) others.erase(others.begin());
                break;
            case Move::Honest: {
                const Account befriending = strangers[asked.size()];
                Caller honest(port());
                honest.send(getRequest(pathOf(asker, "send_friend_request", {befriending.id, "False"})));
                const int status = honest.status(Seconds(3));
                RC_ASSERT(status == 200 || status == 503);
                asked.emplace_back(befriending.id, status == 200);
                break;
            }
            }
        }

        // Once the others have gone and the server has seen it, asking again tells whether each was done.
        others.clear();
        for (const auto& [befriending, wasDone] : asked) {
            const auto askAgain = [&] { return get(asker, "send_friend_request", {befriending, "False"}); };
            const Clock::time_point until = after(Seconds(5));
            Reply again = askAgain();
            while (again.status != 200 && Clock::now() < until)
                again = askAgain();
            RC_ASSERT(again.status == 200);
            RC_ASSERT(again.json().at("status").text() == (wasDone ? "already_exists" : "added"));
        }
    });
}

TEST_F(CallersTest, FramingFollowsTheRulesOfHttpAndATooLongBodyIsRefusedBeforeItIsRead) {
    const Account player = createAccount();
    const std::string event = fmt::format("POST {}Login HTTP/1.1\r\nHost: game\r\n", wire::eventPath);
    const std::string save = "POST " + pathOf(player, "saveJSON") + " HTTP/1.1\r\nHost: game\r\n";
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a whole body", event + "Content-Length: 2\r\n\r\n{}", 200},
        {"the same length twice", event + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 200},
        {"a whole chunked body", event + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 200},
        {"two lengths that differ", event + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"two lengths in one header", event + "Content-Length: 2, 3\r\n\r\n{}", 400},
        {"a negative length", event + "Content-Length: -1\r\n\r\n", 400},
        {"a length that is no number", event + "Content-Length: two\r\n\r\n", 400},
        {"a length beside a chunked body",
         event + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"an encoding other than chunks", event + "Transfer-Encoding: gzip\r\n\r\n{}", 400},
        {"an encoding before chunks", event + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"an absolute target",
         fmt::format("POST http://127.0.0.1:{}{}Login HTTP/1.1\r\nHost: game\r\n", port(), wire::eventPath) +
             "Content-Length: 2\r\n\r\n{}",
         200},
        {"no host", fmt::format("POST {}Login HTTP/1.1\r\n", wire::eventPath) + "Content-Length: 2\r\n\r\n{}", 400},
        {"two hosts", event + "Host: game\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"no host before HTTP/1.1",
         fmt::format("POST {}Login HTTP/1.0\r\n", wire::eventPath) + "Content-Length: 2\r\n\r\n{}", 200},
        {"a length past any form's", event + "Content-Length: 1000000000000\r\n\r\n", 413},
        {"a length past the address's", event + "Content-Length: 100000\r\n\r\n{", 413},
        {"a save past the form's length",
         save + fmt::format("Content-Length: {}\r\n\r\n[", 4 * kilobyte * kilobyte + 1), 413},
        {"a chunk past the address's length", event + "Transfer-Encoding: chunked\r\n\r\n20000\r\n{", 413},
    };

    for (const auto& [what, request, status] : cases) {
        Caller caller(port());
        caller.send(request);
        const auto start = Clock::now();
        EXPECT_EQ(caller.status(Seconds(10)), status) << what;
        // The rest of the body never comes: the answer must not wait for the reading deadline.
        EXPECT_LT(since(start).count(), 3) << what;
    }
}

} // namespace
} // namespace server
