/*
 * Builds a squad card from a prefab and fills it from one capo, whose abilities decide which skill
 * icons appear. The bar that owns the card attaches the tap itself, through `button`.
 */
#include "game/fightmodes/squad/SquadCard.h"

#include "game/capos/cards/CapoCard.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(SquadCard);

SquadCard& SquadCard::addTo(engine::Object& list, const CapoPtr& capo) {
    auto& card = engine::instantiate("fightmodes/SquadCard", list).get<SquadCard>();
    // Must be set before the filling, which reads the capo through it.
    card.shown = capo;
    card.FillCapoCard();
    return card;
}

void SquadCard::FillCapoCard() {
    get<CapoCard>("Button/Card").showWithProgress(*shown);

    const engine::Object& details = child("Button/SelectionPanel");
    details.get<engine::Text>("FirePower/FirePowerText").setText(shortAmount(shown->GetCapoFightingPower(true)));

    // An icon without an ability is switched off and keeps its old sprite, since there is none to
    // ask for.
    const auto showSkill = [&details](std::string_view path, const auto& ability) {
        details.child(path).setActive(ability.has_value());
        if (ability) details.get<engine::Image>(path).setSprite(ability->abilitySprite());
    };
    showSkill("Skills/Skill01", shown->activeAbilityObject);
    showSkill("Skills/Skill02", shown->passiveAbility);
}

engine::Button& SquadCard::button() const {
    return get<engine::Button>("Button");
}

void SquadCard::setPlaced(bool isPlaced) {
    button().setInteractable(!isPlaced);
    child("CapoSelected").setActive(isPlaced);
}

} // namespace game
