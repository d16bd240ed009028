#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "server/Server.h"
#include "wire/Protocol.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <future>
#include <map>
#include <optional>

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

/// A server of its own on a fresh database, and an account on it.
class FreshServer {
public:
    FreshServer() : folder(std::filesystem::temp_directory_path() / "corvado-bench-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        server.emplace(std::filesystem::path(folder) / "server.db");
        port = engine::parseInt(engine::split(server->address(), ':').back()).value();

        const std::string answer =
            exchange(port, fmt::format("GET {} HTTP/1.1\r\n\r\n", wire::signedPath("create_user/PC/English")), "");
        const engine::Json account = engine::Json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
        const std::string form = "saveJSON" + wire::pathSegment(account.at("id").text()) +
                                 wire::pathSegment(wire::makeApiSecret(account.at("secret").text()));
        savePath = wire::signedPath(form);
    }

    FreshServer(const FreshServer&) = delete;
    FreshServer& operator=(const FreshServer&) = delete;

    ~FreshServer() {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::string saveHead(std::size_t bytes) const {
        return fmt::format("POST {} HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n", savePath,
                           bytes);
    }

    int port = 0;

private:
    std::string folder;
    std::optional<Server> server;
    std::string savePath;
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
        const std::string head = server.saveHead(save.size());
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

} // namespace
} // namespace server
