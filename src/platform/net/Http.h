#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Answers;
class Network;

struct HttpRequest {
    /// Blanks and other characters that a URL cannot hold are escaped on the way out.
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    /// Zero if no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, of either kind; it never holds the URL, which may carry a secret.
    std::string error;
    bool timedOut = false;

    bool isNetworkError() const { return status == 0; }
    bool isHttpError() const { return status >= 400; }
    bool succeeded() const { return !isNetworkError() && !isHttpError(); }
};

/// A request under way, for a routine to wait for. Dropping it does not stop the request.
class HttpCall {
public:
    bool isDone() const { return outcome->has_value(); }
    /// Throws if the call is not done.
    const HttpResponse& response() const { return outcome->value(); }

private:
    friend class Http;

    std::shared_ptr<std::optional<HttpResponse>> outcome = std::make_shared<std::optional<HttpResponse>>();
};

/// The web client. It never blocks a frame, and every request ends: at the latest, as a network error, after the
/// setting "requestTimeoutSeconds" of real time.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    /// In lockstep, requests run one after another and each is answered on the very next frame, however long that
    /// takes, so that a scripted run repeats exactly.
    Http(Answers& answers, Network& network, bool lockstep);
    ~Http();

    HttpCall send(HttpRequest request, Callback onDone = {});
    HttpCall get(std::string url, Callback onDone = {});
    HttpCall postJson(std::string url, std::string json, Callback onDone = {});

    /// Whether the machine has a network. Requests are sent either way, so that the game's own server on this machine
    /// answers without one.
    bool isReachable() const;

    bool isBusy() const { return !transfers.empty(); }
    /// Moves the requests on. Out of lockstep it waits that long at most for the network, for a caller that has no
    /// frame to draw meanwhile.
    void update(std::chrono::milliseconds longestWait = {});
    /// Blocks until all requests have ended, or for that long. For the last requests before quitting.
    void finishAll(std::chrono::milliseconds limit);

    /// For tests: the next requests end as network errors.
    void failNext(int count = 1) { requestsToFail = count; }
    /// For tests: the answers to the next `count` requests whose address holds `fragment` are lost on their way
    /// back. The server has the request and acts on it; the game hears a network error.
    void loseNextAnswers(std::string fragment, int count = 1) {
        answersToLose = count;
        losing = std::move(fragment);
    }
    /// For tests: answers every request in place of the network; an empty function ends that.
    void setResponder(Responder newResponder) { responder = std::move(newResponder); }

private:
    class Transfer;
    struct Client;

    std::optional<HttpResponse> answerWithoutNetwork(const HttpRequest& request);
    HttpResponse arrived(const HttpRequest& request, HttpResponse response);
    void startWaiting();
    void collectFinished();
    void poll();

    Answers& answers;
    Network& network;
    bool lockstep;
    int requestsToFail = 0;
    int answersToLose = 0;
    std::string losing;
    Responder responder;
    std::unique_ptr<Client> client;
    std::list<Transfer> transfers;
};

Http& http();

} // namespace platform
