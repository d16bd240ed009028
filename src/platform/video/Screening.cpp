/*
 * Times one showing at a time; a filled `onEnd` is itself the sign that one is running.
 */
#include "platform/video/Screening.h"

#include <utility>

namespace platform {

bool Screening::start(Kind newKind, std::function<void(bool)> newOnEnd) {
    if (isRunning()) return false;
    runningKind = newKind;
    shown = 0;
    onEnd = std::move(newOnEnd);
    return true;
}

void Screening::update(float realSeconds) {
    if (!isRunning()) return;
    shown += realSeconds;
    if (shown >= lengthSeconds) end(true);
}

void Screening::end(bool watchedToEnd) {
    // Emptied before the call, so the callback may start the next showing.
    if (const auto ended = std::exchange(onEnd, nullptr)) ended(watchedToEnd);
}

} // namespace platform
