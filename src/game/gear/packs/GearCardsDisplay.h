#pragma once

#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"
#include "game/gear/collection/GearManager.h"
#include "game/ui/caches/CurveSet.h"

namespace engine {
class ScrollView;
}

namespace game {

class GearCardDisplay;

/// Tears a pack open and deals its cards into one grid for each gear type. The cards are the player's already.
class GearCardsDisplay : public PanelControllerAndroidBackButtonHandler {
public:
    /// The pack that the animation tears open. The collection's packs are Common to Legendary.
    enum class DeckRarity { Random, Cheap, Common, Rare, Epic, Legendary };

    static void describe(engine::Binding<GearCardsDisplay>& bind);

    static void open(GearCard::Rarity pack, const std::vector<GearManager::DrawnCard>& cards);

    // For the developer tools, on a display that is showing: trial deals that give nothing.
    void Draw10Cards() { CreateTestList(10); }
    void Draw25Cards() { CreateTestList(25); }
    void Draw100Cards() { CreateTestList(100); }
    /// Clears the grids and deals this many made-up cards of each type, the rarest first.
    void CreateTestList(int amount);

    void OnExitButtonClicked() override { closeObject(); }

private:
    /// Lays the cards face down in the deck and hidden in their grids, until the pack is torn.
    void InstantiateCards(const std::vector<GearManager::DrawnCard>& cards);
    void DrawPack(DeckRarity pack);
    engine::Routine StartCardDrawAnimation();
    engine::Routine deal(engine::Ref<GearCardDisplay> card);
    void scrollDown(float share);
    void closeObject();
    void openGearInventoryObject();

    /// By gear type. Each has a child "Cards".
    std::vector<engine::Ref<engine::Object>> cardGrids;
    engine::Ref<engine::Object> deck;
    engine::Ref<engine::Object> buttonPanel;
    engine::Ref<engine::ScrollView> scrollRect;
    CurveSet curves;
    float animTime = 0.3f;
    float animDelay = 0.05f;
    int cardsInDeck = 0;
};

} // namespace game
