/*
 * Draws the running screening afresh each frame from its kind and the seconds shown, and passes
 * the close button and the back key on to it.
 */
#include "platform/video/TitleCard.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "platform/video/Screening.h"

#include <cmath>

namespace platform {

ENGINE_COMPONENT(TitleCard);

void TitleCard::describe(engine::Binding<TitleCard>& bind) {
    ENGINE_BIND(rewardedTitles, filmTitles, countdownText, countdownRing, rays, raysDegreesPerSecond, close);
}

void TitleCard::close() {
    screening().close();
}

void TitleCard::onCreate() {
    engine::input().takeBackKey.add(this, &TitleCard::close);
}

void TitleCard::lateUpdate() {
    const bool isFilm = screening().kind() == Screening::Kind::Film;
    filmTitles->setActive(isFilm);
    rewardedTitles->setActive(!isFilm);

    // Time may run past the length, hence the floor of zero. After 1.2 of 5 seconds, 3.8 are left:
    // the text rounds up to "4" and the ring is filled to 0.76.
    const float secondsLeft = std::max(Screening::lengthSeconds - screening().secondsShown(), 0.0f);
    countdownText->setText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    countdownRing->setFillAmount(secondsLeft / Screening::lengthSeconds);
    rays->setRotation(screening().secondsShown() * raysDegreesPerSecond);
}

} // namespace platform
