/*
 * Keeps the page number in a preference that `SwitchText` raises and `update` reads each time to
 * decide which text and button to show.
 */
#include "game/tutorials/creation/Outro.h"

#include "game/foundation/Foundation.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(OutroController);
ENGINE_COMPONENT(Outro);

namespace {

using tutorials::show;

constexpr std::string_view pageKey = "ActiveText";

} // namespace

void OutroController::describe(engine::Binding<OutroController>& bind) {
    ENGINE_BIND(WelcomeText1, WelcomeText2, WelcomeText3, TutorialButton, SwitchButton, SwitchText);
}

void Outro::describe(engine::Binding<Outro>& bind) {
    bind.inherit<OutroController>();
}

void OutroController::start() {
    // Begins at the first text again, whatever page an earlier visit left behind.
    platform::preferences().setInt(pageKey, 0);
}

void OutroController::update() {
    const int page = platform::preferences().getInt(pageKey);
    show(WelcomeText1, page == 0);
    show(WelcomeText2, page == 1);
    // Page 2 and anything above it count as the last, since `SwitchText` sets no upper limit.
    show(WelcomeText3, page > 1);
    if (page > 1) {
        show(TutorialButton, true);
        show(SwitchButton, false);
    }
}

void OutroController::SwitchText() {
    platform::preferences().setInt(pageKey, platform::preferences().getInt(pageKey) + 1);
}

} // namespace game
