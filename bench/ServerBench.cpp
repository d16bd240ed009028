#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "server/Server.h"
#include "server/topics/ScoreTallies.h"
#include "wire/Database.h"
#include "wire/Names.h"
#include "wire/Protocol.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <thread>

namespace server {
namespace {

/// A figure of /proc/self/status, in megabytes.
double statusMegabytes(std::string_view name) {
    constexpr double kilobytesInAMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(name)) continue;
        const std::string_view kilobytes = engine::trim(std::string_view(line).substr(name.size()));
        const auto count = engine::parseInt64(kilobytes.substr(0, kilobytes.find(' ')));
        return static_cast<double>(count.value_or(0)) / kilobytesInAMegabyte;
    }
    return 0;
}

/// From here on, the peak of the resident memory counts only what comes after.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Sends the request whole on a connection of its own and returns all of the answer.
std::string exchange(int port, std::string_view head, std::string_view body) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::string answer;
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        for (std::string_view part : {head, body}) {
            while (!part.empty()) {
                const ssize_t sent = ::send(connection, part.data(), part.size(), MSG_NOSIGNAL);
                if (sent <= 0) break;
                part.remove_prefix(static_cast<std::size_t>(sent));
            }
        }
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = ::recv(connection, buffer.data(), buffer.size(), 0)) > 0;)
            answer.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(connection);
    return answer;
}

int statusOf(std::string_view answer) {
    return answer.size() > 12 ? engine::parseInt(answer.substr(9, 3)).value_or(0) : 0;
}

/// A save of small numbers, whose values cost the most memory for the bytes of their text.
std::string saveOfBytes(std::size_t bytes) {
    std::string save = "[0";
    save.reserve(bytes);
    while (save.size() + 3 <= bytes)
        save += ",0";
    return save + "]";
}

std::string bodyOf(std::string_view answer) {
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string_view::npos ? "" : std::string(answer.substr(start + 4));
}

std::string getHead(std::string_view path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: bench\r\n\r\n", path);
}

std::string postHead(std::string_view path, std::size_t bytes, std::string_view headers = "") {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n{}Content-Length: {}\r\n\r\n", path,
        headers, bytes);
}

/// A player of the server: his account, and the signed paths of his forms.
struct Player {
    std::string id;
    std::string secret;

    std::string pathOf(std::string_view key, std::initializer_list<std::string_view> values = {}) const {
        std::string form = std::string(key) + wire::pathSegment(id) + wire::pathSegment(wire::makeApiSecret(secret));
        for (const std::string_view value : values)
            form += wire::pathSegment(value);
        return wire::signedPath(form);
    }
};

/// A profile as the game sends it, with these points in every city.
std::string profileOf(std::string_view name, double points) {
    engine::Json profile = engine::Json::object(
        {{"name", name}, {"picture", 1}, {"VIPIndex", 0}, {"MiniGame", points}, {"lastUnlockedLocation", "A1"}});
    for (const char* city : {"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"})
        profile.set(std::string(city) + "IC", points);
    return profile.dump();
}

/// A server of its own on a fresh database.
class FreshServer {
public:
    FreshServer() : folder(std::filesystem::temp_directory_path() / "corvado-bench-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        start();
    }

    FreshServer(const FreshServer&) = delete;
    FreshServer& operator=(const FreshServer&) = delete;

    ~FreshServer() {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::string send(std::string_view head, std::string_view body = "") const { return exchange(port, head, body); }

    Player createPlayer() const {
        const engine::Json account =
            engine::Json::parse(bodyOf(send(getHead(wire::signedPath("create_user/PC/English")))));
        return {account.at("id").text(), account.at("secret").text()};
    }

    /// Gives the board as many rivals, each with a profile and points of their own in every city, written straight
    /// into the database while the server is stopped, as a server that has served them for years holds them.
    void addRivals(std::int64_t count) {
        server.reset();
        {
            wire::Database database(databaseFile());
            std::mt19937_64 random(static_cast<std::uint64_t>(count));
            std::uniform_int_distribution<std::int64_t> points(0, 10'000'000);
            database.transaction([&] {
                for (std::int64_t rival = 1; rival <= count; ++rival) {
                    const std::int64_t id = -1'000'000 - rival;
                    const std::string name = fmt::format("Rival {}", rival);
                    database.execute(
                        "INSERT INTO profiles (user_id, name, name_key, written_key, picture, vip, last_location) "
                        "VALUES (?, ?, ?, ?, 1, 0, 'A1')",
                        {id, name, wire::names::foldedKey(name), wire::names::writtenKey(name)});
                    for (const char* board : {"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami", "MiniGame"})
                        database.execute("INSERT INTO scores (user_id, board, score) VALUES (?, ?, ?)",
                                         {id, board, static_cast<double>(points(random))});
                }
                // As the server's update counts the scores of a database from before its boards had tallies.
                server::tallyAllScores(database);
            });
        }
        start();
    }

    int port = 0;

private:
    std::filesystem::path databaseFile() const { return std::filesystem::path(folder) / "server.db"; }

    void start() {
        server.emplace(databaseFile());
        port = engine::parseInt(engine::split(server->address(), ':').back()).value();
    }

    std::string folder;
    std::optional<Server> server;
};

/// A cloud save of range(0) bytes sent range(1) times at once. `peakMB` is how far the resident memory rose above
/// where it stood before they were sent, `keptMB` how much of that stayed once all were answered, and the statuses
/// count the answers of each kind.
void uploadSaves(benchmark::State& state) {
    const std::string save = saveOfBytes(static_cast<std::size_t>(state.range(0)));
    const auto callers = static_cast<std::size_t>(state.range(1));
    double peak = 0;
    double kept = 0;
    std::map<int, int> statuses;

    for (auto _ : state) {
        state.PauseTiming();
        const FreshServer server;
        const std::string head = postHead(server.createPlayer().pathOf("saveJSON"), save.size());
        const double before = statusMegabytes("VmRSS:");
        resetPeakMemory();
        state.ResumeTiming();

        std::vector<std::future<std::string>> uploads;
        for (std::size_t caller = 0; caller < callers; ++caller)
            uploads.push_back(
                std::async(std::launch::async, exchange, server.port, std::string_view(head), std::string_view(save)));
        for (auto& upload : uploads)
            ++statuses[statusOf(upload.get())];

        state.PauseTiming();
        peak = std::max(peak, statusMegabytes("VmHWM:") - before);
        kept = std::max(kept, statusMegabytes("VmRSS:") - before);
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peak;
    state.counters["keptMB"] = kept;
    for (const auto& [status, count] : statuses)
        state.counters[fmt::format("status{}", status)] =
            static_cast<double>(count) / static_cast<double>(state.iterations());
}

constexpr std::int64_t ceilingBytes = 4 << 20;
constexpr std::int64_t issueBytes = 16 << 20;

BENCHMARK(uploadSaves)
    ->Args({ceilingBytes, 1})
    ->Args({ceilingBytes, 32})
    ->Args({issueBytes, 1})
    ->Args({issueBytes, 32})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// The rivals on the boards while the mix runs, as on a server that a town's players share.
constexpr std::int64_t mixRivals = 1000;
constexpr int roundsPerCaller = 20;
constexpr std::size_t mixSaveBytes = 50 * 1000;

/// A player of the mix with his profile, his family and the friends who came before him.
struct MixCaller {
    Player player;
    std::string clanId;
    std::vector<std::string> requests;
};

MixCaller joinTheMix(const FreshServer& server, std::vector<MixCaller>& before, int number) {
    MixCaller caller{server.createPlayer(), "", {}};
    const Player& player = caller.player;
    const std::string profile = profileOf(fmt::format("Mix Player {}", number), number * 1000);
    server.send(postHead(player.pathOf("create_player_profile"), profile.size()), profile);
    const std::string clan = engine::Json::object({{"vezazName", fmt::format("Mix Family {}", number)},
                                                   {"vezazDescription", "Our rules."},
                                                   {"vezazLogoIndex", 2},
                                                   {"vezazType", 0}})
                                 .dump();
    caller.clanId =
        engine::Json::parse(bodyOf(server.send(postHead(player.pathOf("create_vezaz_family"), clan.size()), clan)))
            .at("vezazFamilyId")
            .text();
    for (auto friendOf = before.rbegin(); friendOf != before.rend() && friendOf - before.rbegin() < 5; ++friendOf)
        server.send(getHead(player.pathOf("send_friend_request", {friendOf->player.id, "False"})));
    return caller;
}

/// The requests of one round of the mix: what a game sends at its start and through a few minutes of play.
std::vector<std::pair<std::string, std::string>> roundOf(const MixCaller& caller, const std::string& save) {
    const Player& player = caller.player;
    const std::string apiSecret = wire::makeApiSecret(player.secret);
    const std::string mailData =
        engine::Json::object({{"user_id", player.id}, {"api_secret", apiSecret}, {"mail_id", 0}}).dump();
    const std::string mail = engine::Json::object({{"data", mailData}}).dump();
    const std::string event = R"({"event":"Login"})";
    return {
        {getHead(player.pathOf("statistic_app_start", {"loading"})), ""},
        {postHead(std::string(wire::eventPath) + "Login", event.size(),
                  fmt::format("userId: {}\r\nsecret: {}\r\n", player.id, apiSecret)),
         event},
        {postHead("/getMailForCorvadoPublish/S_1_0_0/", mail.size()), mail},
        {getHead(player.pathOf("get_score")), ""},
        {postHead(player.pathOf("saveJSON"), save.size()), save},
        {getHead(player.pathOf("get_friends")), ""},
        {getHead(player.pathOf("free_gift")), ""},
        {getHead(player.pathOf("vezaz_family", {caller.clanId})), ""},
        {getHead(player.pathOf("friends_racketeering")), ""},
    };
}

/// range(0) callers at once, each sending 20 rounds of the typical mix one request after another, against a server
/// with 1,000 rivals on its boards. `requestsPerSecond` counts every answer; `failed` those that were not 200.
void typicalMix(benchmark::State& state) {
    const auto callerCount = static_cast<int>(state.range(0));
    const std::string save = saveOfBytes(mixSaveBytes);
    double requestsPerSecond = 0;
    double failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshServer server;
        server.addRivals(mixRivals);
        std::vector<MixCaller> callers;
        for (int number = 0; number < callerCount; ++number)
            callers.push_back(joinTheMix(server, callers, number));
        std::atomic<int> answers = 0;
        std::atomic<int> refused = 0;
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (const MixCaller& caller : callers) {
            threads.emplace_back([&, round = roundOf(caller, save)] {
                for (int repeat = 0; repeat < roundsPerCaller; ++repeat) {
                    for (const auto& [head, body] : round) {
                        const int status = statusOf(server.send(head, body));
                        ++answers;
                        if (status != 200) ++refused;
                    }
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        requestsPerSecond = answers / took.count();
        failed = refused;
    }
    state.counters["requestsPerSecond"] = requestsPerSecond;
    state.counters["failed"] = failed;
}

BENCHMARK(typicalMix)->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One `get_score` of a player with a middling score, among range(0) rivals with points in every city. Each of the 20
/// iterations is one read; `medianMs` is the middle one, which a moment of the machine's other work moves less.
void scoreRead(benchmark::State& state) {
    FreshServer server;
    server.addRivals(state.range(0));
    const Player player = server.createPlayer();
    const std::string profile = profileOf("Middling Player", 5'000'000);
    server.send(postHead(player.pathOf("create_player_profile"), profile.size()), profile);
    const std::string request = getHead(player.pathOf("get_score"));
    // As a player reads the boards again and again, the first read, which finds the database's pages on the disk
    // rather than in memory, is not timed.
    server.send(request);
    std::vector<double> took;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        if (statusOf(server.send(request)) != 200) state.SkipWithError("get_score was refused");
        took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    std::ranges::sort(took);
    state.counters["medianMs"] = took[took.size() / 2];
}

BENCHMARK(scoreRead)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace server
