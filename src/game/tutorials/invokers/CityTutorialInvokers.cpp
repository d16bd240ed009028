#include "game/tutorials/invokers/CityTutorialInvokers.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"

namespace game {

ENGINE_COMPONENT(TutorialNewYorkInvoker);
ENGINE_COMPONENT(TutorialChicagoInvoker);

namespace {

struct Mark {
    double cash;
    int activeTutorial;
    std::string_view business;
};

double priceOf(std::string_view sceneId) {
    return IdleManager::getSceneUnlockCosts(sceneId);
}

} // namespace

void TutorialNewYorkInvoker::start() {
    LoadTutorialWhen(priceOf("B1"), 0, "", "");
    // Once the bank is bought, its price no longer needs explaining.
    if (!GameManager::isSceneAvailable("D1")) LoadTutorialWhen(6.14e24, 1, "B1", "");
    LoadTutorialWhen(1e29, 7, "D1", "");
    LoadTutorialWhen(priceOf("E1"), 8, "D1", "");
    LoadTutorialWhen(priceOf("F1"), 9, "E1", "");
    LoadTutorialWhen(7.37e36, 10, "F1", "");
}

void TutorialChicagoInvoker::start() {
    // Each the price of the business after the one that must be open, and last the price of the third city.
    constexpr std::array marks{
        Mark{4.6e20, 0, "A2"},  Mark{5.89e25, 1, "B2"}, Mark{3.24e30, 2, "D2"},
        Mark{4.12e36, 3, "E2"}, Mark{1.59e38, 4, "F2"},
    };
    for (const Mark& mark : marks)
        LoadTutorialWhen(mark.cash, mark.activeTutorial, std::string(mark.business), "Chicago");
}

} // namespace game
