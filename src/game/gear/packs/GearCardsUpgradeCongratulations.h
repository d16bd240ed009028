#pragma once

#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"
#include "game/gear/GearCard.h"
#include "game/ui/caches/CurveSet.h"

namespace game {

class GearCardDisplay;

/// Presents each card that is new or has risen, the latest first, and waits for a tap between them.
class GearCardsUpgradeCongratulations : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<GearCardsUpgradeCongratulations>& bind);
    /// Presents the cards that are waiting to be congratulated on.
    static void initCongratPanel();

    void OnExitButtonClicked() override { destroyObj(); }
    /// They have been seen, and the panel goes.
    void destroyObj();

private:
    engine::Routine AnimateCards(GearCardList cards);
    engine::Routine move(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to, std::string curve);
    engine::Routine bump(int level);
    double secondsOf(std::string_view curve) const;
    void Next();
    void Skip() { skip = true; }

    engine::Ref<GearCardDisplay> view;
    engine::Ref<engine::Object> cardStartTransform;
    engine::Ref<engine::Object> cardTargetTransform;
    engine::Ref<engine::Object> cardEndTransform;
    CurveSet curves;
    float animationSpeed = 1;
    float skipSpeed = 1;
    bool next = false;
    bool skip = false;
    bool isAtLastCard = false;
};

} // namespace game
