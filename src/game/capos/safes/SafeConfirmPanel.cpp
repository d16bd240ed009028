/*
 * Presents one kind of safe and keeps the choices that the buy button acts on. open stores the
 * kind, fills in what stays fixed while the window is up and then runs update, which repeats to
 * follow the free safe's countdown and the current price. The class buttons and the drop rate
 * toggle change only the panel's own state. SafePanelController reads kind and chosenClass when
 * the player buys, so both must match what is shown.
 */
#include "game/capos/safes/SafeConfirmPanel.h"

#include "game/capos/cards/CapoLooks.h"
#include "game/capos/safes/CapoDraws.h"
#include "game/capos/safes/SafeEntry.h"
#include "game/capos/safes/Safes.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

using engine::Text;
using enum SafeRarityTypes;

ENGINE_COMPONENT(SafeConfirmPanel);

void SafeConfirmPanel::describe(engine::Binding<SafeConfirmPanel>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onClassButtonClicked, onDropInfoButtonClicked, openRemoveAdsPanel);
}

void SafeConfirmPanel::open(SafeRarityTypes newKind) {
    shownKind = newKind;
    object().setActive(true);
    const std::optional<int> leftUntilGuarantee = Safes::leftUntilGuarantee(newKind);

    get<Text>("Title").setText(CapoLooks::getSafeName(newKind));
    get<engine::Image>("Content/Showcase/SafeImage").setSprite(CapoLooks::safePicture(newKind));
    get<Text>("Content/DescriptionText").setText(localize(leftUntilGuarantee ? "1697" : "1698"));
    // A kind without a guarantee has no count to tell, so the text is hidden and the 0 written
    // into it is not seen.
    child("Content/GuaranteeText").setActive(leftUntilGuarantee.has_value());
    get<Text>("Content/GuaranteeText").setText(localize("1696", leftUntilGuarantee.value_or(0)));

    child("Content/Showcase/SafeAmount").setActive(newKind == RareSafe || newKind == LegendarySafe);
    get<Text>("Content/Showcase/SafeAmount/Amount").setText(std::to_string(Safes::owned(newKind)));
    child("Content/ButtonPanel/OpenAllButton").setActive(Safes::owned(newKind) > 1);
    child("Content/RemoveAdButton").setActive(newKind == NormalSafe && !ShopItemsManager::removeads);
    child("Content/ClassSafe").setActive(newKind == ClassSafe);
    // Each opening starts from Fighter again, so a class chosen earlier does not carry over and
    // the highlight agrees with chosenClass.
    onClassButtonClicked(Capo::CapoClass::Fighter);
    showDropRates();
    update();
}

void SafeConfirmPanel::update() {
    const bool isWaiting = shownKind == NormalSafe && !Safes::isFreeSafeReady();
    child("Content/Free").setActive(isWaiting);
    if (isWaiting) get<Text>("Content/Free").setText(SafeEntry::freeSafeWaitText());

    engine::Object& button = child("Content/ButtonPanel/BuyButton");
    SafeEntry::showPrice(button, shownKind);
    button.child("VideoIcon").setActive(shownKind == NormalSafe && !ShopItemsManager::removeads);
    // Set anew on each update, so the button comes alive in the open window as soon as the wait
    // ends.
    button.get<engine::Button>().setInteractable(!isWaiting);
}

void SafeConfirmPanel::showDropRates() {
    using enum Capo::CapoRarityType;
    const CapoDraws::Odds odds = CapoDraws::oddsOf(shownKind);
    engine::Object& rates = child("Content/Showcase/DropRate");
    rates.setActive(false);
    for (const auto& [rarity, percent] : {std::pair{Rare, odds.rare}, {Epic, odds.epic}, {Legendary, odds.legendary}}) {
        engine::Object& row = rates.child(CapoLooks::styleOf(rarity));
        // A rarity with odds of 0, such as rare in the legendary safe, gets no row.
        row.setActive(percent > 0);
        row.get<Text>().setText(fmt::format("{}: {}%", CapoLooks::rarityName(rarity), percent));
    }
}

void SafeConfirmPanel::onClassButtonClicked(Capo::CapoClass newClass) {
    capoClass = newClass;
    for (const auto& button : child("Content/ClassSafe").children()) {
        // The buttons have to be named exactly like the classes; a renamed one would lose its
        // highlight.
        const bool isChosen = button->name() == engine::enumName(newClass);
        button->child("Selected").setActive(isChosen);
        button->child("CheckImage").setActive(isChosen);
    }
}

void SafeConfirmPanel::onDropInfoButtonClicked() {
    engine::Object& rates = child("Content/Showcase/DropRate");
    rates.setActive(!rates.isActiveSelf());
}

void SafeConfirmPanel::openRemoveAdsPanel() {
    if (DoubleClickSuppressor::suppress()) return;
    engine::instantiate("shop/offers/RemoveAds", child(".."));
}

} // namespace game
