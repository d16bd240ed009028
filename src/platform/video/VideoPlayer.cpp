/*
 * Passes a prepared film to the shared screening and keeps no playing state of its own: stop() and
 * time() first ask whether the running screening is a film, so one of another kind is left alone.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/Answers.h"
#include "platform/video/Screening.h"

namespace platform {

void VideoPlayer::prepare(std::string_view address) {
    filmAddress = address;
    prepared = false;
    if (!failing) answers.post(std::function([this] { prepared = true; }));
}

void VideoPlayer::play() {
    if (prepared) screening.start(Screening::Kind::Film, [](bool) {});
}

void VideoPlayer::stop() {
    if (isPlaying()) screening.close();
}

bool VideoPlayer::isPlaying() const {
    return screening.isRunning() && screening.kind() == Screening::Kind::Film;
}

double VideoPlayer::time() const {
    return isPlaying() ? screening.secondsShown() : 0;
}

} // namespace platform
