#include "platform/Services.h"

#include "engine/base/Clock.h"
#include "platform/Answers.h"
#include "platform/Setting.h"
#include "platform/accounts/Attribution.h"
#include "platform/accounts/Consent.h"
#include "platform/accounts/SignIn.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/desktop/CrashReports.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Device.h"
#include "platform/desktop/Notifications.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"
#include "platform/video/RewardedVideos.h"
#include "platform/video/Screening.h"
#include "platform/video/VideoPlayer.h"

#include <stdexcept>

namespace platform {

namespace {

constexpr std::chrono::seconds longestWaitAtQuit{5};

std::filesystem::path assetFolder(const Services::Options& options) {
    if (!options.assetFolder.empty()) return options.assetFolder;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

} // namespace

struct Services::Parts {
    const Options options;
    Answers answers;
    DataFolder dataFolder{options.dataFolder, options.attached};
    Folder& root = dataFolder.root();
    Preferences preferences{root};
    Http http{answers, !options.attached};
    Store store{answers, root, assetFolder(options) / "tables/StorePrices.csv"};
    Screening screening;
    RewardedVideos videos{answers, screening};
    VideoPlayer videoPlayer{answers, screening};
    Desktop desktop{options.attached};
    Device device{answers, options.attached};
    Notifications notifications{root, desktop};
    CrashReports crashReports{root.pathOf("crashes.log"), options.attached};
    SignIn signIn{answers, root};
    SocialNetwork socialNetwork{answers};
    Consent consent{answers};
    Attribution attribution{answers, root.pathOf("attribution.log")};
};

namespace {

Services::Parts* living = nullptr;

Services::Parts& current() {
    if (!living) throw std::logic_error("There is no platform::Services object");
    return *living;
}

} // namespace

Services::Services(const Options& options) {
    if (living) throw std::logic_error("There is a platform::Services object already");
    parts = std::make_unique<Parts>(options);
    settings().load(parts->root.pathOf(DataFolder::settingsFile));
    living = parts.get();
}

Services::~Services() {
    living = nullptr;
    settings().clear();
}

void Services::update() {
    const float realSeconds = engine::clock().unscaledDeltaTime();
    parts->http.update();
    parts->screening.update(realSeconds);
    parts->device.update(realSeconds);
    parts->notifications.update();
    parts->desktop.update();
    parts->answers.deliver();
    parts->preferences.update(realSeconds);
}

void Services::flush() {
    parts->preferences.save();
}

void Services::finish() {
    flush();
    parts->http.finishAll(longestWaitAtQuit);
    parts->answers.deliver();
    flush();
}

Attribution& attribution() {
    return current().attribution;
}

Consent& consent() {
    return current().consent;
}

CrashReports& crashReports() {
    return current().crashReports;
}

DataFolder& dataFolder() {
    return current().dataFolder;
}

Desktop& desktop() {
    return current().desktop;
}

Device& device() {
    return current().device;
}

Http& http() {
    return current().http;
}

Notifications& notifications() {
    return current().notifications;
}

Preferences& preferences() {
    return current().preferences;
}

Screening& screening() {
    return current().screening;
}

SignIn& signIn() {
    return current().signIn;
}

SocialNetwork& socialNetwork() {
    return current().socialNetwork;
}

Store& store() {
    return current().store;
}

VideoPlayer& videoPlayer() {
    return current().videoPlayer;
}

RewardedVideos& videos() {
    return current().videos;
}

Folder& saves() {
    return dataFolder().saves();
}

} // namespace platform
