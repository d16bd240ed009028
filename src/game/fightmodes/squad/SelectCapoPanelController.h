#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"

#include <array>
#include <optional>

namespace engine {
class Button;
}

namespace game {

class CapoField;
class Fighter;
class PassiveAbilityController;
class SquadCard;

/// The bar from which the squad is chosen. A tap on a card puts that capo on the first free field of the board, and
/// the start button hands them all to the fight.
class SelectCapoPanelController : public engine::Component {
public:
    /// From filling the list until the fight has begun.
    static inline bool& prepareFight = engine::state(false);

    static void describe(engine::Binding<SelectCapoPanelController>& bind);
    /// Throws outside the fight scene.
    static SelectCapoPanelController& inScene();

    /// Opens the first so many fields of the player's side, and with `enemy` those across as well.
    static void setAvailableCapoSlots(int amount, bool enemy);
    /// A card for each owned capo, the strongest first.
    void SetCapoList();
    /// Empties the list and the player's side of the board.
    void resetFightScene();

    /// Takes back the card of a capo whom his field is about to remove.
    void EnableCapo(const Fighter& capoFighter);
    /// A capo has been carried to an empty field.
    void ChangeCapoPositionInDictionary(int previousPos, int newPos);
    /// Two fields have swapped whoever stood on them.
    void ChangeTwoCapoPositionsInDictionary(int previousPos, int newPos);
    bool fightIsStartable() const;

    /// Whether these asset names, in board order, differ from the saved formation.
    static bool FormationHasChanged(const std::vector<std::string>& currentlySelectedCapos);
    /// Those of the saved formation that the player still owns, in its order.
    static CapoList GetPreviousSquad();
    /// Whether the bullets at hand would buy any of them a level.
    static bool IsThisSquadUpradeable(const CapoList& recentlyUsedCapos);

    /// Fills the board for the show behind the hub, and tells with how many.
    int activateBestCapos();
    /// Steps that far through the fights' backgrounds, for trying them out.
    void SwapBackGround(int number);

private:
    void start() override;
    void update() override;

    /// Puts the capo on the first free field. A tap of the player's, unlike the previous squad's, may be a double
    /// click.
    void OnCapoCardClicked(const CapoPtr& capo, bool autoFilling);
    void AddPreviousSquad();
    void showAllCapos();
    void showCaposOfClass(std::optional<Capo::CapoClass> capoClass);
    void onStartButtonClicked();
    void saveFormation() const;
    void refreshControls();
    void removeCards();

    engine::Ref<engine::Object> cardList;
    engine::Ref<engine::Button> startFightButton;
    engine::Ref<engine::Button> previousSquadButton;
    engine::Ref<PassiveAbilityController> _passiveAbilityController;

    std::vector<engine::Ref<SquadCard>> cards;
    /// The formation, by board position.
    std::array<CapoPtr, 5> allSelectedCapos;
    /// The background that `SwapBackGround` has come to.
    int counter = 0;
};

} // namespace game
