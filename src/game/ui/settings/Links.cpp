/*
 * Opens outside links and the feedback mail through the desktop's URL opener, the mail being a
 * "mailto" link filled in from the device and the stored user id.
 */
#include "game/ui/settings/Links.h"

#include "engine/base/Strings.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Device.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

namespace game {

namespace links {

void open(const Link& link) {
    platform::desktop().openUrl(link.get());
}

std::string playerId() {
    // A stored id of 42 reads "CVD42"; an empty one leaves the bare prefix.
    return "CVD" + platform::preferences().getString("userid");
}

void openFeedbackMail() {
    // Support sorts its mail by these words, so they are not translated.
    const platform::Device& device = platform::device();
    const std::string subject = fmt::format("Tessarine[Game Feedback][{}]", device.language);
    const std::string body =
        fmt::format("-----DO NOT DELETE-----\n\nGame: Tessarine\n\nUserid: {}\n\nBuild: {}\n\nModel: {}\n\nOS: {}\n\n"
                    "Language: {}\n\n-----DO NOT DELETE-----\n\nDear Tandrel, \n",
                    playerId(), platform::Device::appVersion, device.model, device.operatingSystem, device.language);

    // Subject and body hold spaces, brackets and line breaks, and an unescaped "&" would end the
    // parameter early.
    platform::desktop().openUrl(fmt::format("mailto:{}?subject={}&body={}", feedbackAddress.get(),
                                            engine::uriEscape(subject), engine::uriEscape(body)));
}

} // namespace links

} // namespace game
