#pragma once

#include "engine/base/Strings.h"
#include "engine/core/Component.h"
#include "platform/net/Http.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// A request to the game server. A form names its key, sends its values and reads the answer:
///
///     class RankForm : public FormBase {
///     public:
///         RankForm() : FormBase("get_rank") {}
///         engine::RoutineHandle Request(int board) { return sendGet(accountPath(board)); }
///         int rank = 0;
///
///     private:
///         void parseResult(const std::string& text) override { rank = engine::Json::parse(text).at("rank").toInt(); }
///     };
///
/// Callers `co_await` the request or poll `answerAvailable`. Every request ends, at the latest by the web client's
/// time-out, and none is repeated. A form that is destroyed hears no answer, so one that must hear it lives on a kept
/// object: see `keptForm`.
class FormBase : public engine::Component {
public:
    using Headers = decltype(platform::HttpRequest::headers);

    /// False from the start of a request until it has been answered or has failed.
    bool answerAvailable() const { return _answerAvailable; }
    /// The last request failed, or its answer could not be read.
    bool requestFailed() const { return failed; }

    /// A key that is a whole address is asked as it is, without a signature.
    virtual std::string getFormKey() const { return formKey; }
    /// By default, what was last given to `sendGet` or `sendPost`.
    virtual std::string getApiParameterString() const { return parameters; }
    std::string createCompleteURL() const;
    platform::HttpRequest getWebRequest() const;
    platform::HttpRequest createPostWebRequest(std::string jsonString, const Headers& headers = {}) const;
    /// Asks with the present parameters, and hands the outcome to the hooks.
    engine::Routine requestOrn() { return exchange(getWebRequest()); }

    /// The values as "/a/b/c", each one escaped.
    template <class... Values>
    static std::string path(const Values&... values) {
        return joinSegments({engine::TextArgument(values)...});
    }
    /// The same behind the player's id and a fresh API secret.
    template <class... Values>
    static std::string accountPath(const Values&... values) {
        return accountSegments() + path(values...);
    }

    /// A POST that belongs to no object and whose answer nobody reads, such as the upload on quitting.
    static void post(const std::string& key, const std::string& parameters, std::string jsonBody);

    /// The JSON inside an answer that came as one quoted string.
    static std::string cleanJSONString(std::string_view jsonString);
    static void openNoInternetConnectionPrefab(engine::Object& parent);

protected:
    explicit FormBase(std::string formKey) : formKey(std::move(formKey)) {}

    engine::RoutineHandle sendGet(std::string newParameters);
    engine::RoutineHandle sendPost(std::string newParameters, std::string jsonBody);

    /// Gets the answer, whatever it holds. If it throws an engine::JsonError, the request counts as failed.
    virtual void parseResult(const std::string& /*text*/) {}
    /// Gets a request that failed. This one logs it.
    virtual void parseHTTPError(const platform::HttpResponse& response);

private:
    static std::string joinSegments(std::initializer_list<engine::TextArgument> values);
    static std::string accountSegments();

    engine::Routine exchange(platform::HttpRequest request);
    void receive(platform::HttpResponse response);

    std::string formKey;
    std::string parameters;
    bool _answerAvailable = false;
    bool failed = false;
};

/// The root object of that name that is kept across scenes; it is made if there is none.
engine::Object& keptObject(std::string_view name);

/// The game's one form of that type, made on first use. Its answers arrive whichever scene is loaded by then.
template <class Form>
Form& keptForm() {
    return keptObject("GetSocialGO").getOrAdd<Form>();
}

} // namespace game
