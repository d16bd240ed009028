#pragma once

#include "engine/base/Json.h"

#include <map>
#include <stdexcept>
#include <string>

namespace server {

enum class Method { Get, Post };

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    Failed = 500,
    Busy = 503
};

/// A request as it arrived, with nothing checked yet.
struct Request {
    Method method = Method::Get;
    /// Still escaped, and without the query.
    std::string path;
    std::map<std::string, std::string> query;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Answer {
    /// An empty object.
    Answer() = default;
    Answer(const engine::Json& json) : body(json.dump()) {}

    static Answer plainText(std::string text);
    /// {"status":<word>}, which is how most forms answer.
    static Answer withStatus(std::string_view word) { return engine::Json::object({{"status", word}}); }
    static Answer refusal(Status status, std::string_view reason);

    Status status = Status::Ok;
    std::string contentType = "application/json";
    std::string body = "{}";
    /// Whether the handler changed what the database holds, so that the answer must reach its caller whatever the
    /// server's load. Set by the dispatcher.
    bool changedState = false;
};

/// Thrown by a handler to answer with an HTTP error; whatever it has changed is undone. The reason is sent to the
/// caller.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

} // namespace server
