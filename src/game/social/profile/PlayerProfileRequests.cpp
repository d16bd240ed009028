/*
 * Writes the player's profile as JSON, posts it and turns the server's status into calls on
 * `PlayerProfileController`. Accepted profiles are marked there, a taken name raises its event,
 * and other failures are only logged.
 */
#include "game/social/profile/PlayerProfileRequests.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/profile/PlayerProfileController.h"

#include <fmt/format.h>

namespace game {

using engine::Json;

// Suits only the player's own profile: the VIP index and the mini-game score come from the running
// game, not from the argument.
std::string PlayerProfileRequests::createJSONStringForPlayerProfile(const PlayerProfileFriends& profile) {
    // Written by hand, since the incomes always have two decimals.
    const PlayerProfileDisplay& display = profile.playerProfileDisplay;
    // Doubled braces print as one, and `dump` adds the quotes and escapes that a name needs.
    std::string body = fmt::format(R"({{"name":{},"picture":{},"VIPIndex":{})", Json(display.name).dump(),
                                   display.pictureIndex, ShopItemsManager::vezazClubIndex);
    // Each key is the board's enum name followed by "IC", so renaming a board changes what is
    // sent. An income of 2.5 goes out as 2.50.
    for (const Board board : cityBoards)
        body +=
            fmt::format(R"(,"{}IC":{:.2f})", engine::enumName(board), engine::roundEven(profile.on(board).score, 2));
    return body + fmt::format(R"(,"MiniGame":{},"lastUnlockedLocation":{}}})",
                              engine::numberText(GameManager::miniGameHighScore),
                              Json(profile.sceneIdLastUnlockedLocation).dump());
}

void PlayerProfileRequests::sendProfileRequest(const PlayerProfileFriends& profile) {
    sendPost(accountPath(), createJSONStringForPlayerProfile(profile));
}

void PlayerProfileRequests::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    if (!answer.contains("status")) return;

    const std::string status = answer["status"].text();
    if (status == "added") {
        PlayerProfileController::handlePlayerProfileUploaded();
    } else if (status == "updated" || status == "notNeeded") {
        PlayerProfileController::handlePlayerProfileUploaded();
        // Makes the ranking tab refresh the next time it is shown; a first "added" does not set
        // it.
        PlayerProfileController::profileHasBeenUpdated = true;
    } else if (status == "duplicate_key") {
        PlayerProfileController::nameAlreadyExists();
    } else {
        VexLogger::Error("Upload of player profile failed");
    }
}

// The accepted mark is left as it was, so a first upload that fails is tried again when the
// controller next starts.
void PlayerProfileRequests::parseHTTPError(const platform::HttpResponse& response) {
    VexLogger::Error("Profile upload failed! " + response.body + "=" + response.error);
}

} // namespace game
