/*
 * Plays the part of a video service: load() makes one video ready, show() spends it on a
 * screening, and the outcomes reach the listener through `answers`.
 */
#include "platform/video/RewardedVideos.h"

#include "platform/Answers.h"
#include "platform/net/Network.h"
#include "platform/video/Screening.h"

#include <utility>

namespace platform {

void RewardedVideos::initialise(std::function<void()> onDone) {
    answers.post(std::move(onDone));
}

void RewardedVideos::load() {
    const bool mustFail = loadsToFail > 0;
    if (mustFail) --loadsToFail;
    if (mustFail || !network.hasNetwork()) {
        answers.post(listener.loadFailed, nothingToShow);
        return;
    }
    answers.post(std::function([this] { ready = true; }));
    answers.post(listener.loaded);
}

void RewardedVideos::show(std::string_view placement) {
    placementShown = placement;
    // The video is used up even if the show then fails.
    const bool wasReady = std::exchange(ready, false);
    const bool mustFail = showsToFail > 0;
    if (mustFail) --showsToFail;
    // The listener is read when the video ends, so one set meanwhile hears the end.
    const auto onEnd = [this](bool watchedToEnd) {
        if (watchedToEnd) answers.post(listener.rewarded, std::string("Reward"));
        answers.post(listener.hidden);
    };

    // The screening is tried last, since start() would occupy it.
    if (wasReady && !mustFail && screening.start(Screening::Kind::Rewarded, onEnd)) {
        answers.post(listener.displayed);
    } else {
        answers.post(listener.displayFailed, cannotDisplay);
    }
}

} // namespace platform
