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
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <thread>
#include <unordered_map>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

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

/// A request's body, which grows as its bytes arrive rather than being set aside at the length that its headers
/// claim.
struct GrowingBody {
    using value_type = std::string;

    static std::uint64_t size(const value_type& body) { return body.size(); }

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>& /*header*/, value_type& body) : body(body) {}

        void init(const boost::optional<std::uint64_t>& /*length*/, beast::error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error) {
            const std::size_t before = body.size();
            body.resize(before + asio::buffer_size(buffers));
            error = {};
            return asio::buffer_copy(asio::buffer(body.data() + before, body.size() - before), buffers);
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& body;
    };
};

using IncomingRequest = http::request<GrowingBody>;

/// The path and query of a request's target, also when it names the server before them, as HTTP lets a caller do.
std::string_view originOf(std::string_view target) {
    const std::size_t schemeEnd = target.find("://");
    const std::string scheme = engine::toLower(target.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https")) return target;
    const std::size_t pathStart = target.find('/', schemeEnd + 3);
    return pathStart == std::string_view::npos ? "/" : target.substr(pathStart);
}

Request requestOf(IncomingRequest incoming, Method method) {
    // Still escaped, since the signature covers the escapes.
    const std::string_view target = originOf(viewOf(incoming.target()));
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

/// The rules of HTTP/1.1 that the parser leaves to the server: one Host, and no coding of a body but chunks.
std::optional<std::string_view> brokenRuleOf(const IncomingRequest& header) {
    const bool needsHost = header.version() >= 11;
    if (needsHost && header.count(http::field::host) != 1) return "an HTTP/1.1 request names exactly one host";
    const auto [first, last] = header.equal_range(http::field::transfer_encoding);
    for (const auto& field : std::ranges::subrange(first, last)) {
        for (const auto& coding : http::token_list(field.value())) {
            if (!beast::iequals(coding, "chunked")) return "the body's encoding is unknown";
        }
    }
    return std::nullopt;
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

    /// Whether the room for bodies, in all or the caller's share of it, is used up.
    bool isFull(const std::string& caller) const {
        return bodyBytes >= bounds.bodyBytesInFlight || heldBy(caller) >= bounds.bodyBytesPerCaller;
    }

    /// Whether there is that much left in all and in the caller's share.
    bool fits(const std::string& caller, std::size_t bytes) const {
        return bytes <= bounds.bodyBytesInFlight - std::min(bodyBytes, bounds.bodyBytesInFlight) &&
               bytes <= bounds.bodyBytesPerCaller - std::min(heldBy(caller), bounds.bodyBytesPerCaller);
    }

    /// Takes room for bytes of a body that have come, if they fit.
    bool take(const std::string& caller, std::size_t bytes) {
        const bool doesFit = fits(caller, bytes);
        if (doesFit) takeAnyway(caller, bytes);
        return doesFit;
    }

    void takeAnyway(const std::string& caller, std::size_t bytes) {
        bodyBytes += bytes;
        callers[caller] += bytes;
    }

    void release(const std::string& caller, std::size_t bytes) {
        if (bytes == 0) return;
        bodyBytes -= bytes;
        const auto held = callers.find(caller);
        held->second -= bytes;
        if (held->second == 0) callers.erase(held);
    }

    /// Requests that wait for the handlers' thread or are with it.
    std::size_t waiting = 0;
    const Bounds bounds;

private:
    /// The oldest connection that may give way, from the address if it has one.
    Connection* longestWaiting(const std::optional<asio::ip::address>& from) const;

    std::size_t heldBy(const std::string& caller) const {
        const auto held = callers.find(caller);
        return held == callers.end() ? 0 : held->second;
    }

    /// In the order they were taken.
    std::list<Connection*> open;
    std::map<asio::ip::address, std::size_t> openFrom;
    std::size_t bodyBytes = 0;
    /// What each caller holds of the room, by its account or, for a request that names none, its address.
    std::map<std::string, std::size_t> callers;
};

/// The body of an answer while its callers take it in. A long one is kept once for all who read the same bytes at
/// once, as players' games that load a save, and holds room once.
class KeptAnswer {
public:
    KeptAnswer(Admission& admission, std::string bytes, std::string caller)
        : bytes(std::move(bytes)), admission(admission), caller(std::move(caller)) {
        admission.takeAnyway(this->caller, this->bytes.size());
    }

    KeptAnswer(const KeptAnswer&) = delete;
    KeptAnswer& operator=(const KeptAnswer&) = delete;
    ~KeptAnswer() { admission.release(caller, bytes.size()); }

    const std::string bytes;

private:
    Admission& admission;
    const std::string caller;
};

/// Long answers being sent, by a hash of their bytes. Only the connections' thread asks.
class KeptAnswers {
public:
    /// Answers shorter than this, as all but a save's, are each kept by their own connection, whatever the room: a
    /// connection holds as much for its reads.
    static constexpr std::size_t sharedFrom = 64 * kilobyte;

    /// The answer with these bytes, kept once; nothing if it is long, not kept yet and past the room, unless its
    /// handler changed something and it must be sent.
    std::shared_ptr<const KeptAnswer> keep(Admission& admission, std::string bytes, std::size_t hash,
                                           const std::string& caller, bool whateverTheRoom) {
        if (bytes.size() < sharedFrom) return std::make_shared<const KeptAnswer>(admission, std::move(bytes), caller);
        std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
        const auto [first, last] = kept.equal_range(hash);
        for (auto entry = first; entry != last; ++entry) {
            std::shared_ptr<const KeptAnswer> same = entry->second.lock();
            if (same && same->bytes == bytes) return same;
        }
        if (!whateverTheRoom && !admission.fits(caller, bytes.size())) return nullptr;
        auto answer = std::make_shared<const KeptAnswer>(admission, std::move(bytes), caller);
        kept.emplace(hash, answer);
        return answer;
    }

private:
    std::unordered_multimap<std::size_t, std::weak_ptr<const KeptAnswer>> kept;
};

/// What the connections share. It outlives all of them.
struct Serving {
    Dispatcher dispatcher;
    Admission admission;
    KeptAnswers answers;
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
        serving.admission.release(caller, bodyBytes);
        if (seat) serving.admission.leave(*seat);
    }

    /// False if the server has no room for it, in which case it closes as it goes.
    bool enter() {
        seat = serving.admission.admit(*this);
        return seat.has_value();
    }

    /// Closes it to make room for another: what it was waiting for ends with an error that answers nobody, and a
    /// request that came whole but was not yet looked at goes no further.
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
        http::async_read_header(stream, buffer, parser,
                                [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                                    if (self->seat) self->checkHeader(error);
                                });
    }

private:
    /// Everything that the line and headers can tell is settled here, before a byte of the body is read.
    void checkHeader(const beast::error_code& error) {
        if (error) return refuse(error);
        const IncomingRequest& header = parser.get();
        method = methodOf(header.method());
        if (!method) return send(Answer::refusal(Status::NotFound, "no such address"));
        if (const auto broken = brokenRuleOf(header)) return send(Answer::refusal(Status::BadRequest, *broken));

        const std::string_view target = originOf(viewOf(header.target()));
        const Dispatcher::Head head = Dispatcher::headOf(*method, target.substr(0, target.find('?')));
        caller = head.account.empty() ? address.to_string() : "account " + head.account;
        const boost::optional<std::uint64_t> length = parser.content_length();
        if (length && *length > head.maxBodyBytes) {
            return send(Answer::refusal(Status::TooLarge, "the body is too large"));
        }
        if (serving.admission.waiting >= serving.admission.bounds.waitingRequests || serving.admission.isFull(caller)) {
            return send(busy());
        }
        parser.body_limit(head.maxBodyBytes);

        const bool hasBody = parser.chunked() || length.value_or(0) > 0;
        if (hasBody) {
            checkCaller();
        } else {
            handle();
        }
    }

    /// Only a caller whom the form takes may send a body, so that nobody holds room with a body that would be refused.
    void checkCaller() {
        ++serving.admission.waiting;
        asio::post(handlers, [self = shared_from_this(), head = requestOf(parser.get(), *method)]() mutable {
            std::optional<Answer> refusal = self->serving.dispatcher.refusalBeforeBody(head);
            const auto connections = self->stream.get_executor();
            asio::post(connections, [self = std::move(self), refusal = std::move(refusal)]() mutable {
                --self->serving.admission.waiting;
                if (!self->seat) return;
                if (refusal) return self->send(std::move(*refusal));
                self->goAheadWithBody();
            });
        });
    }

    void goAheadWithBody() {
        if (!beast::iequals(parser.get()[http::field::expect], "100-continue")) return readBody();
        asio::async_write(stream, asio::buffer(goAhead.data(), goAhead.size()),
                          [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                              if (!error && self->seat) self->readBody();
                          });
    }

    /// Takes room for what has come of the body after each read, so that a body holds only as much as it has sent.
    void readBody() {
        http::async_read_some(stream, buffer, parser,
                              [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                                  if (!self->seat) return;
                                  if (error) return self->refuse(error);
                                  const std::size_t arrived = self->parser.get().body().size() - self->bodyBytes;
                                  if (!self->serving.admission.take(self->caller, arrived)) {
                                      return self->send(busy());
                                  }
                                  self->bodyBytes += arrived;
                                  if (self->parser.is_done()) return self->handle();
                                  self->readBody();
                              });
    }

    /// Hands the request to the handlers' thread, and its answer back to this one. A request whose caller has gone by
    /// the time the handlers take it up goes no further.
    void handle() {
        withHandlers = true;
        waits = true;
        ++serving.admission.waiting;
        watchForLeaving();
        asio::post(handlers, [self = shared_from_this(), request = requestOf(parser.release(), *method)]() mutable {
            const auto connections = self->stream.get_executor();
            if (self->callerLeft) {
                request = {};
                return asio::post(connections, [self = std::move(self)] { self->stopWaiting(); });
            }
            Answer answer = self->serving.dispatcher.answer(request);
            // Gone before its room is given back.
            request = {};
            const std::size_t hash =
                answer.body.size() < KeptAnswers::sharedFrom ? 0 : std::hash<std::string>()(answer.body);
            asio::post(connections, [self = std::move(self), answer = std::move(answer), hash]() mutable {
                self->stopWaiting();
                if (self->seat) self->send(std::move(answer), hash);
            });
        });
    }

    /// A caller who closes its connection while its request waits has left: its seat and its buffer go at once, and
    /// the request, which counts among those waiting until the handlers pass it by, goes no further.
    void watchForLeaving() {
        stream.socket().async_read_some(asio::buffer(unread),
                                        [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                                            if (error == asio::error::operation_aborted) return;
                                            if (!error) return self->watchForLeaving();
                                            self->leave();
                                        });
    }

    void leave() {
        callerLeft = true;
        buffer.clear();
        buffer.shrink_to_fit();
        if (seat) giveWay();
    }

    void stopWaiting() {
        if (std::exchange(waits, false)) --serving.admission.waiting;
    }

    void refuse(const beast::error_code& error) {
        if (error == http::error::body_limit) return send(Answer::refusal(Status::TooLarge, "the body is too large"));
        if (isMalformed(error)) send(Answer::refusal(Status::BadRequest, "the request is malformed"));
    }

    /// An answer that tells of a change is sent whatever the room. One that changed nothing may still be turned
    /// away as busy, which tells the truth of it.
    void send(Answer answer, std::size_t hash = 0) {
        withHandlers = false;
        serving.admission.release(caller, std::exchange(bodyBytes, 0));
        kept = serving.answers.keep(serving.admission, std::move(answer.body), hash, caller, answer.changedState);
        if (!kept) {
            answer = busy();
            kept = serving.answers.keep(serving.admission, std::move(answer.body), 0, caller, true);
        }
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        response.body() = http::span_body<const char>::value_type(kept->bytes.data(), kept->bytes.size());
        response.keep_alive(false);
        response.prepare_payload();
        stream.expires_after(serving.admission.bounds.writingDeadline);
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                              if (!error) self->linger();
                          });
    }

    void linger() {
        response = {};
        kept.reset();
        beast::error_code ignored;
        stream.socket().cancel(ignored);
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
    http::request_parser<GrowingBody> parser;
    std::optional<Method> method;
    std::optional<Admission::Seat> seat;
    bool withHandlers = false;
    /// Whether its request counts among those waiting for the handlers.
    bool waits = false;
    /// Read by the handlers' thread.
    std::atomic<bool> callerLeft = false;
    /// What a caller sends after its request, which nobody reads.
    std::array<char, kilobyte> unread{};
    /// Whose share of the room the body and the answer take.
    std::string caller;
    std::size_t bodyBytes = 0;
    std::shared_ptr<const KeptAnswer> kept;
    http::response<http::span_body<const char>> response;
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
    // So that the connections with the handlers leave seats, also of one address, to give way to newcomers.
    bounds.waitingRequests = std::min(bounds.waitingRequests, bounds.connectionsPerAddress / 2);
    return bounds;
}

} // namespace

/// Accepts and serves on one thread, and runs the handlers on another, so that a slow handler delays no accept, no
/// read and no deadline.
class Server::Listener {
public:
    Listener(const std::filesystem::path& databaseFile, int wantedPort, const Bounds& bounds, Clock clock)
        : serving{.dispatcher = Dispatcher(databaseFile, std::move(clock)),
                  .admission = Admission(withinOpenFiles(bounds))} {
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

Server::Server(const std::filesystem::path& databaseFile, int port, const Bounds& bounds, Clock clock)
    : listener(std::make_unique<Listener>(databaseFile, port, bounds, std::move(clock))) {}

Server::~Server() = default;

std::string Server::address() const {
    return fmt::format("http://{}:{}", loopback, listener->port);
}

} // namespace server
