#pragma once

#include "game/tutorials/invokers/TutorialInvoker.h"

namespace game {

/// In every business of New York: the marks of the first city's tutorial scene, from the bar to the way to Chicago.
class TutorialNewYorkInvoker : public TutorialInvoker {
private:
    void start() override;
};

/// In every business of Chicago: each next business's price opens the second city's tutorial scene.
class TutorialChicagoInvoker : public TutorialInvoker {
private:
    void start() override;
};

} // namespace game
