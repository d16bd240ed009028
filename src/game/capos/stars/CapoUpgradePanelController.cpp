/*
 * Drives the window for raising a capo's star: it shows what the next star brings, a row of
 * premise cards, and a grid of owned cards that fit the chosen premise. The picks live in a
 * StarUpgrade, and this class only forwards clicks to it and redraws from its answers. Picks and
 * premise clicks both end in onCapoCardClicked, which rebuilds the row, the grid and the button
 * together. initPanel has to run first, because the other methods dereference the optional that it
 * fills.
 */
#include "game/capos/stars/CapoUpgradePanelController.h"

#include "game/capos/cards/CapoCard.h"
#include "game/foundation/Foundation.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(CapoUpgradePanelController);

void CapoUpgradePanelController::describe(engine::Binding<CapoUpgradePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onUpgradeButtonClicked);
}

void CapoUpgradePanelController::initPanel(const CapoPtr& capo) {
    object().setActive(true);
    // Replaces the StarUpgrade of an earlier opening and drops its picks. It has to come before
    // showGains and onCapoCardClicked, which both read it.
    upgrade.emplace(capo);
    showGains();
    onCapoCardClicked(0);
}

void CapoUpgradePanelController::onUpgradeButtonClicked() {
    // When a premise is still short, complete changes nothing, so the panel stays open and no
    // event is raised.
    if (!upgrade->complete()) return;
    playSound("fanfare");
    closePanel();
    onStarRaised();
}

void CapoUpgradePanelController::showGains() {
    const Capo& capo = upgrade->capo();
    const int nextStar = capo.starLevel + 1;
    // The second value keeps the capo's present level and moves only the star: level 30 at star 2
    // is set against level 30 at star 3.
    showGain("HP", shortAmount(capo.GetCapoHp(true)),
             shortAmount(capo.getCapoHpForSpecificLevel(capo.level, nextStar)));
    showGain("Power", shortAmount(capo.GetCapoFightingPower(true)),
             shortAmount(capo.getCapoFightingPowerForLevel(capo.level, nextStar)));
    showGain("MaxLevel", std::to_string(capo.GetCapoMaxLevel(capo.starLevel)),
             std::to_string(capo.GetCapoMaxLevel(nextStar)));
}

void CapoUpgradePanelController::showGain(std::string_view row, const std::string& now, const std::string& next) {
    const engine::Object& gain = child("Attributes").child(row);
    gain.get<Text>("Now").setText(now);
    gain.get<Text>("Next").setText(next);
}

void CapoUpgradePanelController::onCapoCardClicked(std::size_t premise) {
    // Set before the redraw, because the highlight in the row and the contents of the grid both
    // depend on it.
    chosenPremise = premise;
    instantiateTinyCard();
    showCandidates();
    get<engine::Button>("UpgradeButton").setInteractable(upgrade->upgradeButtonInteractable());
}

void CapoUpgradePanelController::onCapoInShowListClicked(const CapoPtr& card) {
    upgrade->pick(chosenPremise, card);
    // With a premise that asks for 2, the first pick redraws the same premise at 1/2, and the
    // second fills it and moves on.
    if (upgrade->isFilled(chosenPremise)) {
        autoProgress(chosenPremise + 1);
    } else {
        onCapoCardClicked(chosenPremise);
    }
}

void CapoUpgradePanelController::autoProgress(std::size_t premise) {
    // After the last premise the list stays on it, and says that it is filled.
    onCapoCardClicked(premise < upgrade->premises().size() ? premise : chosenPremise);
}

void CapoUpgradePanelController::instantiateTinyCard() {
    const Capo& capo = upgrade->capo();
    engine::Object& row = child("CaposNeeded");
    row.destroyChildren();
    for (std::size_t index = 0; index < upgrade->premises().size(); ++index) {
        const UpgradeCapo& premise = upgrade->premises()[index];
        auto& card = engine::instantiate("capos/SmallCapoCard", row).get<CapoCard>();
        // A same-capo premise shows the capo itself, grey until filled. Other premises show a
        // general card of the rarity, with a class only where the premise asks for the capo's own.
        if (premise.sameCapo) {
            card.show(capo);
            card.setGrey(!upgrade->isFilled(index));
        } else {
            const bool asksForClass = premise.capoClass == Capo::CapoClass::Same;
            card.showAny(premise.capoRarityType, asksForClass ? capo.capoClass : Capo::CapoClass::None);
        }
        card.setCaption(fmt::format("{}/{}", upgrade->pickedFor(index), premise.amount));
        card.setChecked(upgrade->isFilled(index));
        card.setHighlighted(index == chosenPremise);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        card.button().onClick.add(this, [this, index] { onCapoCardClicked(index); });
    }
}

void CapoUpgradePanelController::showCandidates() {
    const bool isFilled = upgrade->isFilled(chosenPremise);
    // A filled premise offers no candidates, so the two hints below are never active together.
    const CapoList candidates = isFilled ? CapoList{} : upgrade->candidatesFor(chosenPremise);
    child("SelectCapoPanel/FilledHint").setActive(isFilled);
    child("SelectCapoPanel/EmptyHint").setActive(!isFilled && candidates.empty());

    engine::Object& grid = child("SelectCapoPanel/Scroll View/Viewport/Content");
    grid.destroyChildren();
    for (const CapoPtr& capo : candidates) {
        CapoCard& card = CapoCard::addTo(grid);
        card.show(*capo);
        card.setCaption(fmt::format("{}/{}", upgrade->getCapoAmountInSelectedList(capo), capo->amount));
        // The pointer is copied into the handler because the candidate list ends with this method.
        card.button().onClick.add(this, [this, capo] { onCapoInShowListClicked(capo); });
    }
}

} // namespace game
