/*
 * Loads the feedback scene on top of the scenes already open when the server's answer has a true
 * "active".
 */
#include "game/foundation/online/reports/RequestRatingPanelActivation.h"

#include "engine/base/Json.h"
#include "game/foundation/scenes/SceneChangeManager.h"

namespace game {

void RequestRatingPanelActivation::parseResult(const std::string& text) {
    if (engine::Json::parse(text).at("active").toBool()) SceneChangeManager::LoadSceneAdditive("FeedbackScene");
}

} // namespace game
