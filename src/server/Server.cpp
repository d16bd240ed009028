#include "server/Server.h"

#include "engine/base/Strings.h"
#include "server/Dispatcher.h"
#include "wire/OpenFiles.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using IncomingRequest = http::request<http::string_body>;

constexpr const char* loopback = "127.0.0.1";
/// A request's line and headers. The games' take a few hundred bytes.
constexpr std::uint32_t maxHeaderBytes = 16 * kilobyte;
/// What is read from a socket at a time: the most that a connection holds beside its body and its answer.
constexpr std::size_t readBufferBytes = 64 * kilobyte;
/// How long a connection goes on taking in what its caller still sends once it has the answer, so that closing it
/// does not reset it before the caller has read that answer: a caller turned away before its body was read may still
/// be sending the body.
constexpr auto lingering = std::chrono::seconds(2);
/// The system's buffer for what a connection sends. Left to itself it grows to megabytes for a caller who takes in
/// nothing, and the answer's deadline would then pass long after the last byte left the server.
constexpr int sendBufferBytes = 128 * kilobyte;
/// Before the next accept after one failed, as it does once the process is out of open files.
constexpr auto acceptPause = std::chrono::milliseconds(50);
constexpr std::string_view goAhead = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view viewOf(beast::string_view text) {
    return {text.data(), text.size()};
}

/// A query's values, unescaped as a form writes them, with a plus for a blank.
std::map<std::string, std::string> queryOf(std::string_view text) {
    const auto unescaped = [](std::string_view part) {
        return engine::uriUnescape(engine::replaceAll(part, "+", " "));
    };
    std::map<std::string, std::string> query;
    for (const std::string_view pair : engine::split(text, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::optional<std::string> name = unescaped(pair.substr(0, equals));
        const std::optional<std::string> value =
            unescaped(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (name && value) query.emplace(*name, *value);
    }
    return query;
}

Request requestOf(IncomingRequest incoming, Method method) {
    // Still escaped, since the signature covers the escapes.
    const std::string_view target = viewOf(incoming.target());
    const std::size_t queryMark = target.find('?');
    Request request{.method = method, .path = std::string(target.substr(0, queryMark))};
    if (queryMark != std::string_view::npos) request.query = queryOf(target.substr(queryMark + 1));
    for (const auto& field : incoming)
        request.headers.emplace(engine::toLower(viewOf(field.name_string())), viewOf(field.value()));
    request.body = std::move(incoming.body());
    return request;
}

Answer busy() {
    return Answer::refusal(Status::Busy, "the server is busy");
}

std::optional<Method> methodOf(http::verb verb) {
    if (verb == http::verb::get) return Method::Get;
    if (verb == http::verb::post) return Method::Post;
    return std::nullopt;
}

/// Whether a request broke the rules of HTTP, rather than its caller going away or running out of time, which
/// leaves no one to answer.
bool isMalformed(const beast::error_code& error) {
    const bool ofHttp = error.category() == make_error_code(http::error::bad_target).category();
    return ofHttp && error != http::error::end_of_stream && error != http::error::partial_message;
}

class Connection;

/// Who may come in, and what the bodies held cost. Only the connections' thread asks.
class Admission {
public:
    /// A connection's place among those open, which it gives up when it closes.
    using Seat = std::list<Connection*>::iterator;

    explicit Admission(const Bounds& bounds) : bounds(bounds) {}

    /// Seats the connection. At a bound, the one open longest of those that no handler holds gives up its seat, so
    /// that callers who hold connections open, idle or slow, cut short only their own, and a request that comes at
    /// once is served however many wait. There is no seat only while every connection at the bound is with the
    /// handlers.
    std::optional<Seat> admit(Connection& connection);
    void leave(Seat seat);

    /// Holds room for a body if there is that much left.
    bool reserve(std::size_t bytes) {
        if (bytes > bounds.bodyBytesInFlight - bodyBytes) return false;
        bodyBytes += bytes;
        return true;
    }

    void release(std::size_t bytes) { bodyBytes -= bytes; }

    const Bounds bounds;

private:
    /// The oldest connection that may give way, from the address if it has one.
    Connection* longestWaiting(const std::optional<asio::ip::address>& from) const;

    /// In the order they were taken.
    std::list<Connection*> open;
    std::map<asio::ip::address, std::size_t> openFrom;
    std::size_t bodyBytes = 0;
};

/// What the connections share. It outlives all of them.
struct Serving {
    Dispatcher dispatcher;
    Admission admission;
};

/// One caller's connection, which carries one request and its answer, each within its deadline. It lives for as long
/// as an operation on it is pending or its request is with the handlers.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Serving& serving, asio::thread_pool::executor_type handlers, Tcp::socket socket,
               asio::ip::address address)
        : serving(serving), handlers(handlers), stream(std::move(socket)), address(std::move(address)) {
        parser.header_limit(maxHeaderBytes);
        // The form's own limit is set once the path is known. The parser takes "none" as less than any length.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        serving.admission.release(reservedBytes);
        if (seat) serving.admission.leave(*seat);
    }

    /// False if the server has no room for it, in which case it closes as it goes.
    bool enter() {
        seat = serving.admission.admit(*this);
        return seat.has_value();
    }

    /// Closes it to make room for another: what it was waiting for ends with an error that answers nobody.
    void giveWay() {
        serving.admission.leave(*std::exchange(seat, std::nullopt));
        stream.close();
    }

    /// A request with the handlers is under way and is not dropped for a newcomer.
    bool mayGiveWay() const { return !withHandlers; }

    const asio::ip::address& from() const { return address; }

    void start() {
        // One deadline for the whole request, however its bytes come.
        stream.expires_after(serving.admission.bounds.readingDeadline);
        http::async_read_header(
            stream, buffer, parser,
            [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) { self->readBody(error); });
    }

private:
    void readBody(const beast::error_code& error) {
        if (error) return refuse(error);
        const IncomingRequest& header = parser.get();
        method = methodOf(header.method());
        if (!method) return send(Answer::refusal(Status::NotFound, "no such address"));
        if (header.count(http::field::transfer_encoding) != 0 && !parser.chunked()) {
            return send(Answer::refusal(Status::BadRequest, "the body's encoding is unknown"));
        }

        const std::string_view target = viewOf(header.target());
        const std::size_t limit = Dispatcher::maxBodyBytes(*method, target.substr(0, target.find('?')));
        const boost::optional<std::uint64_t> length = parser.content_length();
        if (length && *length > limit) return send(Answer::refusal(Status::TooLarge, "the body is too large"));
        // A chunked body tells its length only at its end.
        const std::size_t needed = length ? *length : (parser.chunked() ? limit : 0);
        if (!serving.admission.reserve(needed)) return send(busy());
        reservedBytes = needed;
        parser.body_limit(limit);

        const auto onBody = [self = shared_from_this()](beast::error_code bodyError, std::size_t /*bytes*/) {
            self->handle(bodyError);
        };
        if (needed > 0 && beast::iequals(header[http::field::expect], "100-continue")) {
            asio::async_write(stream, asio::buffer(goAhead.data(), goAhead.size()),
                              [this, onBody](beast::error_code writeError, std::size_t /*bytes*/) {
                                  if (!writeError) http::async_read(stream, buffer, parser, onBody);
                              });
        } else {
            http::async_read(stream, buffer, parser, onBody);
        }
    }

    /// Hands the request to the handlers' thread, and its answer back to this one.
    void handle(const beast::error_code& error) {
        if (error) return refuse(error);
        withHandlers = true;
        asio::post(handlers, [self = shared_from_this(), request = requestOf(parser.release(), *method)]() mutable {
            Answer answer = self->serving.dispatcher.answer(request);
            // Gone before its room is given back.
            request = {};
            const auto connections = self->stream.get_executor();
            asio::post(connections, [self = std::move(self), answer = std::move(answer)]() mutable {
                self->send(std::move(answer));
            });
        });
    }

    void refuse(const beast::error_code& error) {
        if (error == http::error::body_limit) return send(Answer::refusal(Status::TooLarge, "the body is too large"));
        if (isMalformed(error)) send(Answer::refusal(Status::BadRequest, "the request is malformed"));
    }

    void send(Answer answer) {
        withHandlers = false;
        serving.admission.release(std::exchange(reservedBytes, 0));
        // An answer stays in memory until its caller has taken it in, as long as ten seconds for one who reads
        // slowly, so it holds room as a body being read does.
        if (serving.admission.reserve(answer.body.size())) {
            reservedBytes = answer.body.size();
        } else {
            answer = busy();
        }
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        response.body() = std::move(answer.body);
        response.keep_alive(false);
        response.prepare_payload();
        stream.expires_after(serving.admission.bounds.writingDeadline);
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                              if (!error) self->linger();
                          });
    }

    void linger() {
        serving.admission.release(std::exchange(reservedBytes, 0));
        response = {};
        beast::error_code ignored;
        stream.socket().shutdown(Tcp::socket::shutdown_send, ignored);
        stream.expires_after(lingering);
        drain();
    }

    void drain() {
        buffer.clear();
        stream.async_read_some(buffer.prepare(readBufferBytes),
                               [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                                   if (!error) self->drain();
                               });
    }

    Serving& serving;
    asio::thread_pool::executor_type handlers;
    beast::tcp_stream stream;
    asio::ip::address address;
    beast::flat_buffer buffer{readBufferBytes};
    http::request_parser<http::string_body> parser;
    std::optional<Method> method;
    std::optional<Admission::Seat> seat;
    bool withHandlers = false;
    std::size_t reservedBytes = 0;
    http::response<http::string_body> response;
};

std::optional<Admission::Seat> Admission::admit(Connection& connection) {
    const asio::ip::address& address = connection.from();
    const auto found = openFrom.find(address);
    const bool addressFull = found != openFrom.end() && found->second >= bounds.connectionsPerAddress;
    if (addressFull || open.size() >= bounds.connections) {
        // An address at its own bound makes room among its own connections only.
        Connection* yielding = longestWaiting(addressFull ? std::optional(address) : std::nullopt);
        if (!yielding) return std::nullopt;
        yielding->giveWay();
    }
    ++openFrom[address];
    return open.insert(open.end(), &connection);
}

void Admission::leave(Seat seat) {
    const auto found = openFrom.find((*seat)->from());
    if (--found->second == 0) openFrom.erase(found);
    open.erase(seat);
}

Connection* Admission::longestWaiting(const std::optional<asio::ip::address>& from) const {
    const auto found = std::ranges::find_if(open, [&from](const Connection* connection) {
        return connection->mayGiveWay() && (!from || connection->from() == *from);
    });
    return found == open.end() ? nullptr : *found;
}

/// Leaves half of the process's open files to its database and to the program around the server.
Bounds withinOpenFiles(Bounds bounds) {
    bounds.connections = std::min(bounds.connections, wire::openFileLimit() / 2);
    bounds.connectionsPerAddress = std::min(bounds.connectionsPerAddress, bounds.connections);
    return bounds;
}

} // namespace

/// Accepts and serves on one thread, and runs the handlers on another, so that a slow handler delays no accept, no
/// read and no deadline.
class Server::Listener {
public:
    Listener(const std::filesystem::path& databaseFile, int wantedPort, const Bounds& bounds)
        : serving{.dispatcher = Dispatcher(databaseFile), .admission = Admission(withinOpenFiles(bounds))} {
        listen(wantedPort);
        accept();
        thread = std::thread([this] { connections.run(); });
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    ~Listener() {
        // The requests waiting for the handlers are dropped with their connections; the one under way ends first.
        connections.stop();
        thread.join();
        handlers.stop();
        handlers.join();
    }

    int port = 0;

private:
    void listen(int wantedPort) {
        try {
            const Tcp::endpoint endpoint(asio::ip::make_address(loopback), static_cast<std::uint16_t>(wantedPort));
            acceptor.open(endpoint.protocol());
            // Only so that a restart need not wait for the last connections to time out; a second server on the
            // port still fails.
            acceptor.set_option(Tcp::acceptor::reuse_address(true));
            acceptor.bind(endpoint);
            acceptor.listen(asio::socket_base::max_listen_connections);
            port = acceptor.local_endpoint().port();
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("The server cannot listen on port {}", wantedPort));
        }
    }

    void accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) return pauseAccepting();
            admit(std::move(socket));
            accept();
        });
    }

    void pauseAccepting() {
        pause.expires_after(acceptPause);
        pause.async_wait([this](beast::error_code error) {
            if (!error) accept();
        });
    }

    /// A connection with no room is closed as it goes out of scope here.
    void admit(Tcp::socket socket) {
        beast::error_code error;
        const Tcp::endpoint caller = socket.remote_endpoint(error);
        if (error) return;
        socket.set_option(Tcp::no_delay(true), error);
        socket.set_option(asio::socket_base::send_buffer_size(sendBufferBytes), error);
        const auto connection =
            std::make_shared<Connection>(serving, handlers.get_executor(), std::move(socket), caller.address());
        if (connection->enter()) connection->start();
    }

    // In this order, so that whatever holds a connection goes before the sockets' context, and that before the
    // counts that a connection leaves.
    Serving serving;
    asio::io_context connections;
    Tcp::acceptor acceptor{connections};
    asio::steady_timer pause{connections};
    /// One thread, as handlers run one at a time.
    asio::thread_pool handlers{1};
    std::thread thread;
};

Server::Server(const std::filesystem::path& databaseFile, int port, const Bounds& bounds)
    : listener(std::make_unique<Listener>(databaseFile, port, bounds)) {}

Server::~Server() = default;

std::string Server::address() const {
    return fmt::format("http://{}:{}", loopback, listener->port);
}

} // namespace server
