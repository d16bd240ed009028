/*
 * Builds the platform's services as one block, drives them once a frame and hands them out through
 * free functions. A `Services` object owns the block, and `living` points to it for as long as
 * that object exists. The world's link calls `update` at the start of each frame, which moves the
 * services on and then delivers the answers they owe. Quitting goes through `finish`, which must
 * run while the object still lives.
 */
#include "platform/Services.h"

#include "engine/base/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Service.h"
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
#include "platform/net/Network.h"
#include "platform/store/Store.h"
#include "platform/video/RewardedVideos.h"
#include "platform/video/Screening.h"
#include "platform/video/VideoPlayer.h"

#include <stdexcept>

#include <fmt/format.h>

namespace platform {

// Members are built in the order written and destroyed in reverse, and many take references to
// earlier ones. `options` and `answers` must therefore stay ahead of their users, and `dataFolder`
// ahead of `root`.
struct Services::Parts {
    const Options options;
    Answers answers;
    DataFolder dataFolder{options.dataFolder, options.attached};
    Folder& root = dataFolder.root();
    Preferences preferences{root};
    Network network{options.attached};
    Http http{answers, network, !options.attached};
    Store store{answers, root};
    Screening screening;
    RewardedVideos videos{answers, screening, network};
    VideoPlayer videoPlayer{answers, screening};
    Desktop desktop{options.attached};
    Device device{answers, options.attached};
    Notifications notifications{root, desktop};
    CrashReports crashReports{root.pathOf("crashes.log"), options.attached};
    SignIn signIn{answers, root};
    SocialNetwork socialNetwork{answers};
    Consent consent{answers};
    Attribution attribution{answers, root.pathOf("attribution.log")};

    void update() {
        // Unscaled, so slowing or pausing the game's time does not slow the services.
        const float realSeconds = engine::clock().unscaledDeltaTime();
        network.update(realSeconds);
        http.update();
        screening.update(realSeconds);
        device.update(realSeconds);
        notifications.update();
        desktop.update();
        // After the services, so that an answer posted during their updates is given in this same
        // frame. The preferences follow, and so already see what the callbacks have changed.
        answers.deliver();
        preferences.update(realSeconds);
        dataFolder.disk().deliverFailures();
    }
};

namespace {

constexpr std::chrono::seconds longestWaitAtQuit{5};

// Does not own: the block belongs to the `Services` object, which sets and clears this.
Services::Parts* living = nullptr;

Services::Parts& current() {
    if (!living) throw std::logic_error("There is no platform::Services object");
    return *living;
}

/// Shows a template over all scenes for as long as it is needed.
class Overlay {
public:
    explicit Overlay(std::string_view address) : address(address) {}

    void showIf(bool needed) {
        // Acts only on a change, so it can be called on every frame without making a second copy.
        if (needed && !shown) {
            shown = engine::instantiate(address);
            shown->keepAcrossScenes();
        } else if (!needed && shown) {
            shown->destroy();
            shown = nullptr;
        }
    }

private:
    std::string_view address;
    engine::Ref<engine::Object> shown;
};

class WorldLink : public engine::Service {
    void beginFrame() override {
        // Updated first, so the overlays show this frame's state. With no services alive, both are
        // taken down.
        if (living) living->update();
        purchaseSheet.showIf(living && living->store.productOnSheet());
        titleCard.showIf(living && living->screening.isRunning());
    }

    Overlay purchaseSheet{"platform/PurchaseSheet"};
    Overlay titleCard{"platform/TitleCard"};
};

} // namespace

Services::Services(const Options& options) {
    // Refused before anything is built, so the first object stays as it was.
    if (living) throw std::logic_error("There is a platform::Services object already");
    parts = std::make_unique<Parts>(options);
    // An attached run keeps the device's own language, whatever the options say.
    if (!options.attached && !options.language.empty()) parts->device.language = options.language;
    // As a file that is no JSON object: going on with the built-in keys could make every save unreadable.
    if (parts->root.isLargerThanAnyWritten(DataFolder::settingsFile)) {
        throw std::runtime_error(fmt::format("{} is larger than any settings file; mend or remove it",
                                             parts->root.pathOf(DataFolder::settingsFile).string()));
    }
    settings().load(parts->root.pathOf(DataFolder::settingsFile));
    // Last of all: if building or loading throws, `living` stays null and no accessor can reach a
    // half-made block.
    living = parts.get();
}

Services::~Services() {
    // Cleared before the parts are destroyed, which happens after this body: an accessor called
    // from then on throws instead of reaching a dying service.
    living = nullptr;
    settings().clear();
}

void Services::joinWorld() {
    engine::service<WorldLink>();
}

void Services::update() {
    parts->update();
}

void Services::flush() {
    // Saved first, so that the flush also covers what the save hands to the disk.
    parts->preferences.save();
    parts->dataFolder.disk().flush();
}

void Services::finish() {
    // Saves before the wait below, which may take up to five seconds, so the state so far does not
    // depend on it.
    flush();
    parts->http.finishAll(longestWaitAtQuit);
    // Requests that have ended get their callbacks now, as no further frame will come. What those
    // post in turn is not delivered here, but what they change is saved by the second flush.
    parts->answers.deliver();
    flush();
}

// Like the accessors below, throws `std::logic_error` while no `Services` object lives. The
// reference must not be kept beyond that object.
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

Network& network() {
    return current().network;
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
