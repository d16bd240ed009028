#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

namespace game {

/// The show in which the player meets what came out of a safe. It covers the screen until it is collected. It gives
/// nothing: the capos are granted and saved before it opens, so it may be cut short at any moment.
class CapoReveal : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<CapoReveal>& bind);

    /// With no safe a key turns instead. Several grants are shown side by side.
    static CapoReveal& open(std::optional<SafeRarityTypes> safe, std::vector<CapoGrant> grants);
    /// One safe for each grant, the next when the last is collected.
    static void openOneByOne(SafeRarityTypes safe, std::vector<CapoGrant> grants);
    static bool isOpen();

    /// Collects, once there is something to see: the collect button and the back key.
    void destroyRewardPanel();
    void OnExitButtonClicked() override { destroyRewardPanel(); }

    engine::Event<> onCollected;

private:
    engine::Routine ShowCapoAfterAnimation(std::optional<SafeRarityTypes> safe, std::vector<CapoGrant> grants);
    void showOne(const CapoGrant& grant);
    void fillNewCapoInformation(const Capo& capo);
    void fillAlreadyOwnedCapoInformation(const Capo& capo);
    void fillInfoPanel(const Capo& capo);
    /// The card in its rarity's colours, the unique capo in its own.
    void activateRarityBackground(const Capo& capo);
    /// The rarity in place of the name on the card.
    void activateRarityText(const Capo& capo);
    void showAll(const std::vector<CapoGrant>& grants);
    void lightUp(const Capo& best);

    /// The lengths of the two opening clips.
    float safeSeconds = 2.5f;
    float keySeconds = 0.5f;
    /// By rarity.
    std::vector<engine::Color> lightColors;
    bool isRevealed = false;
    /// A key's capo shows its class by the class's own name, untranslated.
    bool isKeyReveal = false;
};

} // namespace game
