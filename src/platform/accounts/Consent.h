#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Answers;

enum class ConsentStatus { Unknown, NotRequired };

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// The privacy consent of advertising and analytics. Nothing is collected on the desktop, so no form is ever required
/// or shown, and there is no advertising id.
class Consent {
public:
    /// Gets the text of the error, if there was one.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    explicit Consent(Answers& answers) : answers(answers) {}

    ConsentStatus status() const { return current; }
    bool canRequestAds() const { return current != ConsentStatus::Unknown; }
    void reset() { current = ConsentStatus::Unknown; }

    void requestUpdate(Callback onDone);
    void loadForm(Callback onDone);
    void showFormIfRequired(Callback onDismissed);
    void requestAdvertisingId(std::function<void(const AdvertisingId&)> onDone);
    /// Whether a privacy law asks for consent before analytics may start.
    void requestAnalyticsRequirement(std::function<void(bool required)> onDone);

    /// For tests: updates and forms end with an error.
    void setFailing(bool isFailing) { failing = isFailing; }

private:
    void answer(Callback callback);

    Answers& answers;
    ConsentStatus current = ConsentStatus::Unknown;
    bool failing = false;
};

Consent& consent();

} // namespace platform
