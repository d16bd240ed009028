#include "server/Server.h"

#include "engine/base/Strings.h"
#include "server/Dispatcher.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* anyPath = R"([\s\S]*)";
constexpr std::size_t workerCount = 4;
/// No request is read beyond this; most forms allow far less.
constexpr std::size_t maxBodyBytes = 16 * kilobyte * kilobyte;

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
        // An idle connection would hold a worker, and keep the game from quitting at once.
        http.set_keep_alive_max_count(1);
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
    httplib::Server http;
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
