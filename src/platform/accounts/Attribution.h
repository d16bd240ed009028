#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Answers;

/// Tells where an install came from, and takes the game's milestone events. They go no further than attribution.log,
/// one JSON object a line, which each run starts anew.
class Attribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    struct Event {
        std::string name;
        Values values;
    };

    struct Receiver {
        /// Gets the text of a JSON object.
        std::function<void(const std::string& conversionData)> onConversionData;
        std::function<void(const std::string& error)> onConversionFailure;
    };

    Attribution(Answers& answers, std::filesystem::path file);

    /// Started at once; the conversion data follows on a later frame.
    void start(Receiver newReceiver);
    bool isStarted() const { return started; }
    /// Has the receiver told again.
    void requestConversionData();

    void sendEvent(std::string_view name, const Values& values);
    /// Recorded as the event "purchase", with "price" and "currency" before the other values.
    void reportPurchase(std::string_view price, std::string_view currency, const Values& values);

    /// For tests: the events of this run, read back from the file.
    std::vector<Event> sentEvents() const;
    /// For tests: another answer than that of an install that no campaign brought; nothing makes it fail.
    void setConversionData(std::optional<std::string> json) { conversionData = std::move(json); }

private:
    Answers& answers;
    std::filesystem::path file;
    Receiver receiver;
    std::optional<std::string> conversionData = R"({"af_status":"Organic"})";
    bool started = false;
};

Attribution& attribution();

} // namespace platform
