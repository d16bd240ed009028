/*
 * Leads a request to its handler in one of two ways: a path that starts with wire::apiPath names a
 * signed form, and any other is looked up among the topics' routes. The helpers break off by
 * throwing Refusal, which the public methods turn into an answer. A body can be judged before it
 * arrives: headOf() gives its limit, and refusalBeforeBody() makes the checks of signature and
 * caller that answer() makes again later. Both of the methods that use the database hold the mutex
 * while they do.
 */
#include "server/Dispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "server/StartChecks.h"
#include "wire/Crypto.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

namespace server {
namespace {

std::vector<std::string> unescapedSegments(std::string_view path) {
    std::vector<std::string> segments;
    // Split first and unescaped after, so that an escaped slash stays inside its value: "a%2Fb/c"
    // gives "a/b" and "c".
    for (const std::string_view escaped : engine::split(path, '/')) {
        std::optional<std::string> segment = engine::uriUnescape(escaped);
        if (!segment) throw Refusal(Status::BadRequest, "a broken escape in the path");
        segments.push_back(std::move(*segment));
    }
    return segments;
}

std::string takeFirst(std::vector<std::string>& values) {
    if (values.empty()) throw Refusal(Status::BadRequest, "a value is missing");
    std::string first = std::move(values.front());
    // What is left moves up, so repeated calls take the key, the id and the secret in turn, and
    // the form's own first value ends at index 0.
    values.erase(values.begin());
    return first;
}

/// The form's key and values, if the signature before them is theirs.
std::string_view signedPart(std::string_view path) {
    // The caller must have checked that the path starts with this prefix.
    path.remove_prefix(wire::apiPath.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) throw Refusal(Status::NotFound, "no form is named");

    const std::string_view form = path.substr(slash + 1);
    // The signature covers the form as it was sent, escapes included, so this comes before any
    // unescaping. After the prefix, "S/K/7/x" has the signature "S" over "K/7/x".
    if (!wire::secretsEqual(path.substr(0, slash), wire::signatureOf(form))) {
        throw Refusal(Status::Forbidden, "wrong signature");
    }
    return form;
}

const Form* formNamed(std::string_view key, Method method) {
    for (const Topic& topic : allTopics()) {
        for (const Form& form : topic.forms) {
            // The method counts as well: a key that is known only for Post is not found for Get.
            if (form.key == key && form.method == method) return &form;
        }
    }
    return nullptr;
}

const Form& findForm(std::string_view key, Method method) {
    const Form* form = formNamed(key, method);
    if (!form) throw Refusal(Status::NotFound, "no such form");
    return *form;
}

bool takesValues(const Route& route) {
    // A route that ends in a slash takes all paths below it. The bare "/" is matched exactly, or
    // it would take every address.
    return route.path.size() > 1 && route.path.ends_with('/');
}

const Route& findRoute(const Request& request) {
    for (const Topic& topic : allTopics()) {
        for (const Route& route : topic.routes) {
            const bool matches = takesValues(route) ? request.path.starts_with(route.path) : request.path == route.path;
            // The first match wins, so the order of topics and routes decides between two that
            // overlap.
            if (matches && route.method == request.method) return route;
        }
    }
    throw Refusal(Status::NotFound, "no such address");
}

void limitBody(const Request& request, std::size_t maxBytes) {
    if (request.body.size() > maxBytes) throw Refusal(Status::TooLarge, "the body is too large");
}

} // namespace

// Members are initialized in the order of their declaration, so the file is claimed before the
// database is opened.
Dispatcher::Dispatcher(const std::filesystem::path& databaseFile, Clock clock)
    : clock(std::move(clock)), lock(claimDatabase(databaseFile)), database(openSoundDatabase(databaseFile)) {
    // A commit is written once, to the log beside the file, and waits for the disk once before it is answered, where a
    // rollback journal writes it twice and waits for the disk three times.
    database.executeScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    migrate(database, allTopics());
}

Answer Dispatcher::answer(const Request& request) {
    // Hides the member of the same name. Held to the end, it lets one handler run at a time and
    // keeps other requests' changes out of the row count below.
    const std::scoped_lock lock(mutex);
    try {
        Answer answer;
        const std::int64_t rowsBefore = database.rowsChanged();
        // A Refusal passes through the transaction before it is caught below, so the handler's
        // changes are undone by the time the answer is made.
        database.transaction(
            [&] { answer = request.path.starts_with(wire::apiPath) ? answerForm(request) : answerRoute(request); });
        answer.changedState = database.rowsChanged() != rowsBefore;
        return answer;
    } catch (const Refusal& refusal) {
        return Answer::refusal(refusal.status, refusal.what());
    } catch (const engine::JsonError& error) {
        // Caught ahead of std::exception, so that a body that does not parse counts as the
        // caller's mistake and not as a failure of the server.
        return Answer::refusal(Status::BadRequest, error.what());
    } catch (const std::exception& error) {
        // Without the path, which holds the caller's secret.
        engine::log::error(fmt::format("The server failed to answer a request: {}", error.what()));
        return Answer::refusal(Status::Failed, "the server failed");
    }
}

Dispatcher::Head Dispatcher::headOf(Method method, std::string_view path) {
    // An empty head keeps the default body limit and names no account, as for an unknown form
    // further down.
    if (!path.starts_with(wire::apiPath)) return {};

    // The form's key follows the signature, which is checked later.
    const std::vector<std::string_view> segments = engine::split(path.substr(wire::apiPath.size()), '/');
    // Gives nothing for an absent segment or a broken escape, where unescapedSegments() would
    // throw. In "S/K/7/x", 1 is the key "K" and 2 the account "7".
    const auto segment = [&segments](std::size_t index) {
        return index < segments.size() ? engine::uriUnescape(segments[index]) : std::nullopt;
    };
    const std::optional<std::string> key = segment(1);
    const Form* form = key ? formNamed(*key, method) : nullptr;
    if (!form) return {};
    const std::optional<std::string> account = form->access == Access::Anyone ? std::nullopt : segment(2);
    // The account is only what the path claims; no secret has been compared yet.
    return {.maxBodyBytes = form->maxBodyBytes, .account = account.value_or("")};
}

std::optional<Answer> Dispatcher::refusalBeforeBody(const Request& head) {
    const std::scoped_lock lock(mutex);
    try {
        if (head.path.starts_with(wire::apiPath)) {
            std::optional<Call> call;
            // Run for what it throws: the form and the call are dropped, and no transaction is
            // needed as the checks only read.
            checkedForm(head, call);
        } else {
            findRoute(head);
        }
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return Answer::refusal(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        engine::log::error(fmt::format("The server failed to check a request: {}", error.what()));
        return Answer::refusal(Status::Failed, "the server failed");
    }
}

const Form& Dispatcher::checkedForm(const Request& request, std::optional<Call>& call) {
    // The signature comes first, so a path that is wrongly signed is forbidden whether or not its
    // form exists.
    std::vector<std::string> values = unescapedSegments(signedPart(request.path));
    const Form& form = findForm(takeFirst(values), request.method);

    const bool carriesAccount = form.access != Access::Anyone;
    const std::string id = carriesAccount ? takeFirst(values) : "";
    const std::string apiSecret = carriesAccount ? takeFirst(values) : "";
    // Built in the caller's optional, since the handler uses it after this returns. It keeps a
    // reference to the request, which must outlive it.
    call.emplace(database, request, std::move(values), clock());
    call->identify(id, apiSecret);
    // A form with any other access lets an unknown account through, and its handler has to ask
    // hasUser().
    if (form.access == Access::Account && !call->hasUser()) throw Refusal(Status::Forbidden, "unknown user");
    return form;
}

Answer Dispatcher::answerForm(const Request& request) {
    std::optional<Call> call;
    const Form& form = checkedForm(request, call);
    limitBody(request, form.maxBodyBytes);
    return form.handle(*call);
}

Answer Dispatcher::answerRoute(const Request& request) {
    const Route& route = findRoute(request);
    limitBody(request, defaultMaxBodyBytes);

    // For a route "/r/", the path "/r/a/b" leaves the values "a" and "b"; an exact match leaves
    // none. Nobody is identified here, so userId() refuses unless the handler calls identify()
    // itself.
    const std::string rest = request.path.substr(route.path.size());
    Call call(database, request, rest.empty() ? std::vector<std::string>() : unescapedSegments(rest), clock());
    return route.handle(call);
}

} // namespace server
