#pragma once

#include "engine/core/Component.h"

namespace game {

/// The way to the first prestige, while the tutorial setting "PrestigeAvailable" leads there: on the map an arrow at
/// the battle map's button (1), then one at the first business's territory (2).
class PrestigeTutorialMap : public engine::Component {
public:
    static void describe(engine::Binding<PrestigeTutorialMap>& bind);

    void progressTutorial();
    /// For the controls under the arrows: a tap counts only at that value.
    void progressTutorialAt(int value);
    void YourVezazClicked();
    void checkIfPrestigePossible();

private:
    void update() override;

    engine::Ref<engine::Object> TutArrow1;
    engine::Ref<engine::Object> TutArrow2;
    engine::Ref<engine::Object> prestigeButtonExclamationMark;
};

/// In the overview of the businesses: a button with an arrow that opens the first business's prestige.
class PrestigeTutorialSO : public engine::Component {
public:
    static void describe(engine::Binding<PrestigeTutorialSO>& bind);

    void PrestigeClicked();

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Object> TutArrow1;
};

/// On the prestige's panel: an arrow at its fight button.
class PrestigeTutorialPrestigeScene : public engine::Component {
public:
    static void describe(engine::Binding<PrestigeTutorialPrestigeScene>& bind);

    void PrestigeClicked();

private:
    void update() override;

    engine::Ref<engine::Object> TutArrow1;
};

} // namespace game
