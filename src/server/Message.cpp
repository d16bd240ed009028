/*
 * Builds the answers that depart from the defaults: plain text in place of JSON, and an error
 * object under its HTTP status.
 */
#include "server/Message.h"

namespace server {

Answer Answer::plainText(std::string text) {
    Answer answer;
    answer.contentType = "text/plain; charset=utf-8";
    answer.body = std::move(text);
    return answer;
}

Answer Answer::refusal(Status status, std::string_view reason) {
    Answer answer = engine::Json::object({{"error", reason}});
    answer.status = status;
    return answer;
}

} // namespace server
