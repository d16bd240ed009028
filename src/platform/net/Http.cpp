/*
 * Queues requests in transfers and moves them along each time update polls. A poll answers what
 * needs no network, starts the rest on a shared curl multi handle, lets curl work and collects
 * what has ended. Results go through answers to the callback that send made, which fills the
 * call's outcome and then tells the caller. In lockstep, one transfer runs at a time, in the order
 * sent.
 */
#include "platform/net/Http.h"

#include "engine/base/Strings.h"
#include "platform/Answers.h"
#include "platform/Setting.h"
#include "platform/net/Network.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform {

namespace {

// Transfer::start clamps this to between 0.001 and 3600 seconds, so 15 becomes 15000 ms and 0
// becomes 1 ms; curl would take 0 ms as no limit at all.
const Setting<double> timeoutSeconds{"requestTimeoutSeconds", 15};
constexpr std::size_t maxAnswerBytes = 32 << 20;
constexpr int pollMilliseconds = 20;
// The percent sign is among them so that a URL escaped already keeps its %20 instead of getting
// %2520.
constexpr std::string_view keptInUrls = "!#$%&'()*+,/:;=?@[]";

// Curl calls this for each piece that arrives; the ignored parameter is the item size, which curl
// always gives as 1. Returning less than count makes curl end the transfer with an error, so an
// answer that would pass 33554432 bytes fails instead of being cut short.
std::size_t appendToAnswer(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& answer = *static_cast<std::string*>(destination);
    if (answer.size() + count > maxAnswerBytes) return 0;
    answer.append(bytes, count);
    return count;
}

/// Only these go out. A game without a server sends its requests to an address of another scheme.
bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// A text that is there already is kept, so a curl message or "No server at that address" reaches
// the caller unchanged.
HttpResponse withErrorText(HttpResponse response) {
    if (response.error.empty() && response.isHttpError()) response.error = fmt::format("HTTP {}", response.status);
    if (response.error.empty() && response.isNetworkError()) response.error = "Cannot connect to the server";
    return response;
}

} // namespace

struct Http::Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

/// One request from `send` to its answer.
class Http::Transfer {
public:
    Transfer(HttpRequest request, Callback onDone) : request(std::move(request)), onDone(std::move(onDone)) {}
    // While a transfer runs, curl holds pointers to answer and to the request's body, so the
    // object must stay where it was made.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, so the Client has to
        // outlive its started transfers.
        if (easy) curl_multi_remove_handle(owner, easy.get());
    }

    bool isStarted() const { return easy != nullptr; }
    bool runsOn(const CURL* handle) const { return easy.get() == handle; }

    void start(CURLM* multi) {
        owner = multi;
        easy.reset(curl_easy_init());
        set(CURLOPT_URL, engine::uriEscape(request.url, keptInUrls).c_str());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_NOSIGNAL, 1L);
        // A connection left open would hold one of the server's threads, and keep it from stopping at once.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(timeoutSeconds.get(), 0.001, 3600.0) * 1000));
        set(CURLOPT_WRITEFUNCTION, appendToAnswer);
        set(CURLOPT_WRITEDATA, &answer);
        // Curl does not copy the body; it reads it from request, which lives as long as the
        // transfer. The explicit size lets a body hold NUL bytes. Without a body the request stays
        // a GET.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        }

        addHeader("Expect:"); // Without this, a large body waits for the server's leave to be sent.
        for (const auto& [name, value] : request.headers)
            addHeader(fmt::format("{}: {}", name, value));
        set(CURLOPT_HTTPHEADER, headers.get());
        curl_multi_add_handle(multi, easy.get());
    }

    // Call this once, as it moves the answer out. An HTTP status such as 404 is still CURLE_OK and
    // comes back with its body; after a curl error, any part that had arrived is dropped.
    HttpResponse response(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(answer)};
    }

    const HttpRequest request;
    const Callback onDone;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void addHeader(std::string line) {
        // A line break inside a value would otherwise begin another header line.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    std::string answer;
    CURLM* owner = nullptr;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared after headers, and so destroyed before them: curl uses the list without copying it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

Http::Http(Answers& answers, Network& network, bool lockstep)
    : answers(answers), network(network), lockstep(lockstep) {}

// Defined here, where Client and Transfer are complete types that can be destroyed.
Http::~Http() = default;

bool Http::isReachable() const {
    return network.hasNetwork();
}

HttpCall Http::send(HttpRequest request, Callback onDone) {
    HttpCall call;
    transfers.emplace_back(std::move(request), [call, onDone = std::move(onDone)](const HttpResponse& response) {
        *call.outcome = withErrorText(response);
        if (onDone) onDone(call.response());
    });
    return call;
}

HttpCall Http::get(std::string url, Callback onDone) {
    return send({.url = std::move(url)}, std::move(onDone));
}

HttpCall Http::postJson(std::string url, std::string json, Callback onDone) {
    return send({std::move(url), std::move(json), {{"Content-Type", "application/json"}}}, std::move(onDone));
}

void Http::update(std::chrono::milliseconds longestWait) {
    // In lockstep the caller's wait is ignored, and update returns when nothing is left to do or
    // an hour has passed.
    finishAll(lockstep ? std::chrono::hours(1) : longestWait);
}

void Http::finishAll(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls at least once, even with a limit of 0. Each wait ends early when there is traffic, but
    // may run past the deadline by up to 20 ms.
    for (poll(); isBusy() && std::chrono::steady_clock::now() < deadline; poll()) {
        // In lockstep the front may not have started yet, because the one before it has just
        // ended; the next poll then starts it without a wait.
        if (transfers.front().isStarted()) curl_multi_poll(client->multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
}

std::optional<HttpResponse> Http::answerWithoutNetwork(const HttpRequest& request) {
    if (requestsToFail > 0) {
        --requestsToFail;
        // The empty response gets its error text later, in withErrorText.
        return HttpResponse{};
    }
    if (responder) return responder(request);
    if (!isWebAddress(request.url)) return HttpResponse{.error = "No server at that address"};
    return std::nullopt;
}

HttpResponse Http::arrived(const HttpRequest& request, HttpResponse response) {
    // Reached only for requests that curl has carried out, so the server may have acted on one
    // whose answer is lost here. Other URLs do not use up the count.
    if (answersToLose == 0 || request.url.find(losing) == std::string::npos) return response;
    --answersToLose;
    return {.error = "The answer was lost on the way"};
}

void Http::startWaiting() {
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        if (!transfer->isStarted()) {
            if (std::optional<HttpResponse> response = answerWithoutNetwork(transfer->request)) {
                answers.post(transfer->onDone, std::move(*response));
                transfer = transfers.erase(transfer);
                continue;
            }
            // Made at the first need: setting up TLS takes longer than the first frame may.
            if (!client) client = std::make_unique<Client>();
            transfer->start(client->multi.get());
        }
        // Stops at the first transfer that is on the network, whether started now or earlier;
        // those behind it wait until it has been collected.
        if (lockstep) return;
        ++transfer;
    }
}

void Http::collectFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(client->multi.get(), &messagesLeft)) {
        const auto transfer =
            std::ranges::find_if(transfers, [&](const Transfer& each) { return each.runsOn(message->easy_handle); });
        // The result is read before the erase, which removes the handle from curl and makes
        // message invalid.
        answers.post(transfer->onDone, arrived(transfer->request, transfer->response(message->data.result)));
        transfers.erase(transfer);
    }
}

void Http::poll() {
    startWaiting();
    // Client may still be null if all requests were answered without the network. If one is left,
    // startWaiting has made it.
    if (!isBusy()) return;

    int running = 0;
    curl_multi_perform(client->multi.get(), &running);
    collectFinished();
}

} // namespace platform
