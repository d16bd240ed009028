/*
 * Answers each consent request by a posted callback; while `failing` is set, updates and forms get
 * an error.
 */
#include "platform/accounts/Consent.h"

#include "platform/Answers.h"

namespace platform {

void Consent::requestUpdate(Callback onDone) {
    // Posted ahead of the callback, so that with answers given in order onDone already sees the
    // new status. A failing update leaves the status as it was.
    if (!failing) answers.post(std::function([this] { current = ConsentStatus::NotRequired; }));
    answer(std::move(onDone));
}

void Consent::loadForm(Callback onDone) {
    answer(std::move(onDone));
}

void Consent::showFormIfRequired(Callback onDismissed) {
    answer(std::move(onDismissed));
}

void Consent::requestAdvertisingId(std::function<void(const AdvertisingId&)> onDone) {
    answers.post(std::move(onDone), AdvertisingId{});
}

void Consent::requestAnalyticsRequirement(std::function<void(bool)> onDone) {
    answers.post(std::move(onDone), false);
}

void Consent::answer(Callback callback) {
    std::optional<std::string> error;
    if (failing) error = "The consent service cannot be reached";
    answers.post(std::move(callback), error);
}

} // namespace platform
