#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/capos/collection/Capo.h"

namespace game {

/// The foot of the profile, where the player picks a step of levels and pays for it in bullets.
class CapoLevelUpBar : public engine::Component {
public:
    enum class MultiplyButtonState { x1, x10, Max };

    static void describe(engine::Binding<CapoLevelUpBar>& bind);
    /// As many levels as the bullets pay for, but never none.
    static int maxAffordableLevels(const Capo& capo, double bullets);

    /// The chosen step stays.
    void show(const CapoPtr& newCapo);
    int upgradeAmount() const { return levels; }
    /// The step the bar goes back to after a level-up or a page: Max is worked out afresh from 1.
    int GetUpgradeAmountAfterLeveling() const;

    void OnMultiplyButtonClicked(MultiplyButtonState state);
    void OnUpgradeButtonClicked();
    void ShowNotEnoughBulletsPopup();

    engine::Event<> onStepChanged;
    engine::Event<> onLevelledUp;

private:
    void update() override;
    void refresh();
    /// Lights the step that is chosen and dims the others.
    void SetButtonColors(int amount, bool max);
    bool IsCapoUpgradeable() const { return levels <= capo->levelsLeft(); }

    engine::Color selectedColor;
    engine::Color notSelectedColor = engine::Color::fromBytes(164, 164, 164);
    CapoPtr capo;
    MultiplyButtonState multiplyButtonState = MultiplyButtonState::x1;
    int levels = 1;
    double bulletsShown = 0;
};

} // namespace game
