#include "server/Server.h"

#include "engine/base/Strings.h"
#include "server/Dispatcher.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* anyPath = R"([\s\S]*)";
/// Each connection holds a worker until its request has been read and answered, so a few slow callers must leave
/// most of them free for the games.
constexpr std::size_t workerCount = 32;
/// A whole request, its body too, comes within this or is cut off: a caller that trickles it in holds a worker no
/// longer. The games send theirs at once.
constexpr auto readingDeadline = std::chrono::seconds(5);
/// How long an answer may wait for the caller to take in what was sent before.
constexpr auto writingPatience = std::chrono::seconds(5);
constexpr std::size_t readChunkBytes = 4096;
/// No request is read beyond this; most forms allow far less.
constexpr std::size_t maxBodyBytes = 16 * kilobyte * kilobyte;

/// A connection whose reading ends at a fixed time, however the bytes come. The library's own waits only for each
/// piece, which a line a second never exceeds.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point readingEnds) : connection(socket), readingEnds(readingEnds) {}

    bool is_readable() const override { return waitFor(POLLIN, readingEnds); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + writingPatience); }

    ssize_t read(char* bytes, std::size_t count) override {
        if (next == received.size()) {
            if (!is_readable()) return -1;
            const ssize_t got = ::recv(connection, buffer.data(), buffer.size(), 0);
            if (got <= 0) return got;
            received = std::string_view(buffer.data(), static_cast<std::size_t>(got));
            next = 0;
        }
        const std::size_t taken = std::min(count, received.size() - next);
        std::copy_n(received.data() + next, taken, bytes);
        next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        if (!is_writable()) return -1;
        return ::send(connection, bytes, count, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return connection; }

private:
    bool waitFor(short event, Clock::time_point until) const {
        pollfd waiting{connection, event, 0};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) return false;
            const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
            if (ready >= 0) return ready > 0;
            if (errno != EINTR) return false;
        }
    }

    void addressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (ask(connection, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        if (!::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int connection;
    Clock::time_point readingEnds;
    std::array<char, readChunkBytes> buffer{};
    std::string_view received;
    std::size_t next = 0;
};

/// Serves one request a connection, so that an idle one holds no worker, on a stream whose reading ends once the
/// deadline has passed since a worker took the connection up.
class DeadlineServer : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, Clock::now() + readingDeadline);
        bool isClosed = false;
        const bool isServed = process_request(stream, true, isClosed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isServed;
    }
};

Request requestOf(const httplib::Request& incoming, Method method) {
    // The target, since the library has already unescaped its own path, and the signature covers the escapes.
    Request request{.method = method, .path = incoming.target.substr(0, incoming.target.find('?'))};
    request.query.insert(incoming.params.begin(), incoming.params.end());
    for (const auto& [name, value] : incoming.headers)
        request.headers.emplace(engine::toLower(name), value);
    return request;
}

void send(const Answer& answer, httplib::Response& response) {
    response.status = static_cast<int>(answer.status);
    response.set_content(answer.body, answer.contentType);
}

} // namespace

class Server::Listener {
public:
    Listener(const std::filesystem::path& databaseFile, int wantedPort) : dispatcher(databaseFile) {
        configure();
        bind(wantedPort);
        thread = std::thread([this] {
            http.listen_after_bind();
            hasEnded = true;
        });
    }

    ~Listener() {
        // The library ignores a stop that comes before its loop has begun.
        while (!http.is_running() && !hasEnded)
            std::this_thread::yield();
        http.stop();
        thread.join();
    }

    int port = 0;

private:
    void configure() {
        http.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(maxBodyBytes);
        http.Get(anyPath, [this](const httplib::Request& incoming, httplib::Response& response) {
            send(dispatcher.answer(requestOf(incoming, Method::Get)), response);
        });
        http.Post(anyPath,
                  [this](const httplib::Request& incoming, httplib::Response& response,
                         const httplib::ContentReader& read) { send(answerPost(incoming, read, response), response); });
    }

    void bind(int wantedPort) {
        int listening = -1;
        // In place of the library's options, which would let a second server share the port.
        http.set_socket_options([&listening](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listening = socket;
        });
        if (wantedPort == 0) {
            port = http.bind_to_any_port(loopback);
        } else if (http.bind_to_port(loopback, wantedPort)) {
            port = wantedPort;
        }
        http.set_socket_options(nullptr);
        if (port <= 0) throw std::runtime_error(fmt::format("The server cannot listen on port {}", wantedPort));

        // The library queues only five connections, and the next one waits a whole second.
        listen(listening, SOMAXCONN);
    }

    /// The body is counted here as it arrives, since a chunked or compressed one does not tell its size beforehand.
    Answer answerPost(const httplib::Request& incoming, const httplib::ContentReader& read,
                      const httplib::Response& response) {
        if (incoming.is_multipart_form_data()) return Answer::refusal(Status::BadRequest, "the body must be JSON");

        Request request = requestOf(incoming, Method::Post);
        const bool complete = read([&request](const char* bytes, std::size_t count) {
            return request.body.append(bytes, count).size() <= maxBodyBytes;
        });
        if (complete) return dispatcher.answer(request);
        if (request.body.size() > maxBodyBytes || response.status == static_cast<int>(Status::TooLarge)) {
            return Answer::refusal(Status::TooLarge, "the body is too large");
        }
        return Answer::refusal(Status::BadRequest, "the body is cut off");
    }

    Dispatcher dispatcher;
    DeadlineServer http;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

Server::Server(const std::filesystem::path& databaseFile, int port)
    : listener(std::make_unique<Listener>(databaseFile, port)) {}

Server::~Server() = default;

std::string Server::address() const {
    return fmt::format("http://{}:{}", loopback, listener->port);
}

} // namespace server
