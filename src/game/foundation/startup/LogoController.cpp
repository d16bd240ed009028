/*
 * Asks for the consent status when the logo scene is created, and moves on to the intro after a
 * fixed time.
 */
#include "game/foundation/startup/LogoController.h"

#include "engine/Engine.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/accounts/Consent.h"
#include "platform/files/Preferences.h"
#include "platform/video/RewardedVideos.h"

namespace game {
namespace {

constexpr double logoSeconds = 3;

void logFailure(const std::optional<std::string>& error) {
    if (error) VexLogger::Error(*error);
}

} // namespace

ENGINE_COMPONENT(LogoController);

void LogoController::onCreate() {
    if (platform::consent().status() == platform::ConsentStatus::Unknown) {
        platform::consent().requestUpdate([](const std::optional<std::string>& error) {
            logFailure(error);
            // The form depends on a successful update; its own error, if there is one, goes to
            // logFailure too.
            if (!error) platform::consent().showFormIfRequired(&logFailure);
        });
    }
    platform::videos().hasUserConsent = platform::preferences().getString("IABTCF_AddtlConsent") == "1~";
}

void LogoController::start() {
    // The timer runs by itself and does not wait for the consent request to answer.
    after(logoSeconds, [] { engine::scenes().load("StartAnimation"); });
}

} // namespace game
