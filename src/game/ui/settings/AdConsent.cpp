/*
 * Runs the platform's consent steps one after another, each started from the callback of the one
 * before. Both entry points share a callback that logs an error or goes on to the form.
 */
#include "game/ui/settings/AdConsent.h"

#include "game/foundation/text/ScriptTexts.h"
#include "game/foundation/util/VexLogger.h"
#include "game/ui/panels/MessageSceneController.h"
#include "platform/accounts/Consent.h"

namespace game {

namespace adConsent {

namespace {

using Error = std::optional<std::string>;

void ShowConsentForm() {
    platform::consent().showFormIfRequired([](const Error& error) {
        if (error) {
            VexLogger::Error("form " + *error);
        } else if (platform::consent().status() == platform::ConsentStatus::NotRequired) {
            // With no form to show, this message tells the player why none appeared.
            MessageSceneController::startMessageScene(localize("SettingsNoConsentNeeded"));
        }
    });
}

void showFormUnlessFailed(const Error& error) {
    if (error) {
        VexLogger::Error("form " + *error);
    } else {
        ShowConsentForm();
    }
}

} // namespace

void CheckUMP() {
    // The reset must come before the request, or the earlier answer would still stand.
    platform::consent().reset();
    platform::consent().requestUpdate(&showFormUnlessFailed);
}

void LoadConsentForm() {
    platform::consent().loadForm(&showFormUnlessFailed);
}

} // namespace adConsent

} // namespace game
