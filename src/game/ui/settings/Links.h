#pragma once

#include "platform/Setting.h"

#include <string>

namespace game {

/// Where the game's outside links lead. Each can be overridden in settings.json.
namespace links {

using Link = platform::Setting<std::string>;

inline const Link fanPage{"fanPageLink", "https://example.org/corvado/fans"};
inline const Link clips{"clipsLink", "https://example.org/corvado/clips"};
inline const Link photos{"photosLink", "https://example.org/corvado/photos"};
inline const Link community{"communityLink", "https://example.org/corvado/chat"};
inline const Link terms{"termsLink", "https://example.org/corvado/terms"};
inline const Link privacyPolicy{"privacyPolicyLink", "https://example.org/corvado/privacy"};
inline const Link help{"helpLink", "https://example.org/"};
inline const Link tips{"tipsLink", "https://example.org/corvado/faq"};
inline const Link storePage{"storePageLink", "https://example.org/store?id=com.tandrel.gp.corvado&hl=en_US"};
inline const Link feedbackAddress{"feedbackAddress", "feedback@example.org"};

void open(const Link& link);
/// A mail to the makers, with what support needs to know about the player and the machine.
void openFeedbackMail();
/// The account's id as the player reads it out to support.
std::string playerId();

} // namespace links

} // namespace game
