/*
 * Plays an opening clip for a safe or a key, then shows either one capo in detail or a grid of
 * cards, lit by the best rarity among them. A coroutine started by open drives the sequence, and
 * isRevealed stays false until its end, so nothing can be collected early. Collecting closes the
 * panel and then raises onCollected, which openOneByOne uses to chain the next reveal. The grants
 * must not be empty once they reach open.
 */
#include "game/capos/cards/CapoReveal.h"

#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/foundation/Foundation.h"

#include <algorithm>

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(CapoReveal);

void CapoReveal::describe(engine::Binding<CapoReveal>& bind) {
    bind.inherit<PanelControllerAndroidBackButtonHandler>();
    ENGINE_BIND(safeSeconds, keySeconds, lightColors, destroyRewardPanel);
}

CapoReveal& CapoReveal::open(std::optional<SafeRarityTypes> safe, std::vector<CapoGrant> grants) {
    auto& reveal = engine::instantiate("capos/CapoReveal", engine::scenes().base().holder()).get<CapoReveal>();
    // The caller gets the reveal back while the clip has yet to finish, which leaves time to
    // subscribe to onCollected.
    reveal.run(reveal.ShowCapoAfterAnimation(safe, std::move(grants)));
    return reveal;
}

void CapoReveal::openOneByOne(SafeRarityTypes safe, std::vector<CapoGrant> grants) {
    if (grants.empty()) return;
    CapoReveal& first = open(safe, {grants.front()});
    grants.erase(grants.begin());
    // The handler holds its own copy of the remaining grants, so the list is one shorter at each
    // step. Three grants open three reveals, and the fourth call finds an empty list and ends the
    // chain.
    first.onCollected.add(&first, [safe, grants] { openOneByOne(safe, grants); });
}

bool CapoReveal::isOpen() {
    return static_cast<bool>(engine::findAny<CapoReveal>());
}

void CapoReveal::destroyRewardPanel() {
    // Taps during the clip do nothing, and a second tap while the panel closes cannot raise
    // onCollected again.
    if (!isRevealed || isClosing()) return;
    closePanel();
    onCollected();
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the wait.
engine::Routine CapoReveal::ShowCapoAfterAnimation(std::optional<SafeRarityTypes> safe, std::vector<CapoGrant> grants) {
    isKeyReveal = !safe;
    engine::Object& opening = child(safe ? "SafePanel" : "KeyPanel");
    if (safe) {
        const std::string pictures = "capos/safes/" + CapoLooks::safeStyle(*safe);
        opening.get<Image>("Safe/Body").setSprite(pictures + "Body");
        opening.get<Image>("Safe/Door").setSprite(pictures + "Door");
        opening.get<Image>("Safe/Open").setSprite(pictures + "Open");
        opening.get<Text>("BannerPanel/Text").setText(CapoLooks::getSafeName(*safe));
    }
    opening.setActive(true);
    co_await engine::realSeconds(safe ? safeSeconds : keySeconds);

    opening.setActive(false);
    if (grants.size() == 1) {
        showOne(grants.front());
    } else {
        showAll(grants);
    }
    // The maximum is undefined for an empty list. Comparing by cardRarity ranks the player's own
    // capo with the legendary ones, and the first of several equals wins.
    lightUp(*std::ranges::max(grants, {}, [](const CapoGrant& grant) { return grant.capo->cardRarity(); }).capo);
    child("CapoCardsPanel").setActive(true);
    isRevealed = true;
}

void CapoReveal::showOne(const CapoGrant& grant) {
    engine::Object& page = child("CapoCardsPanel/OneCapo");
    page.setActive(true);
    page.child(grant.isNew ? "NewCapo" : "AlreadyOwnedCapo").setActive(true);
    if (grant.isNew) {
        fillNewCapoInformation(*grant.capo);
    } else {
        fillAlreadyOwnedCapoInformation(*grant.capo);
    }
}

void CapoReveal::fillNewCapoInformation(const Capo& capo) {
    // The card is filled before activateRarityText runs, because filling it writes the capo's name
    // where the rarity should then stand.
    activateRarityBackground(capo);
    get<Text>("CapoCardsPanel/OneCapo/CapoNameText").setText(capo.fullName);
    fillInfoPanel(capo);
    activateRarityText(capo);
}

void CapoReveal::fillAlreadyOwnedCapoInformation(const Capo& capo) {
    activateRarityBackground(capo);
    const engine::Object& page = child("CapoCardsPanel/OneCapo");
    page.get<Text>("CapoNameText").setText(capo.fullName);
    activateRarityText(capo);
    // The badge stands for the one card just drawn, while the amount below is the total of spare
    // cards. It has to follow the filling of the card, which clears the badge.
    page.get<CapoCard>("Card").setBadge(localize("CapoCardCount", 1));
    page.get<Image>("AlreadyOwnedCapo/Details/Icon").setSprite(capo.face());
    page.get<Text>("AlreadyOwnedCapo/Details/AmountText").setText(localize("CapoCardCount", capo.amount));
}

void CapoReveal::fillInfoPanel(const Capo& capo) {
    const engine::Object& details = child("CapoCardsPanel/OneCapo/NewCapo/Details");
    details.get<Text>("Stats/Health/Value").setText(shortAmount(capo.GetCapoHp(true)));
    // Health is computed here from level and stars, but firepower is the stored field, which is
    // right only if refreshStats has run since the last change. Neither includes gear.
    details.get<Text>("Stats/Firepower/Value").setText(shortAmount(capo.firepower));
    details.get<Text>("Stats/Class/Value")
        .setText(isKeyReveal ? engine::enumName(capo.capoClass) : CapoLooks::getCapoClassName(capo.capoClass));
    details.get<Image>("Stats/Class/Icon").setSprite(CapoLooks::getClassSprite(capo.capoClass));
    CapoAbilityTexts::showSkills(details.child("Skills"), capo);
}

void CapoReveal::activateRarityBackground(const Capo& capo) {
    get<CapoCard>("CapoCardsPanel/OneCapo/Card").show(capo);
}

void CapoReveal::activateRarityText(const Capo& capo) {
    get<CapoCard>("CapoCardsPanel/OneCapo/Card").setCaption(CapoLooks::rarityName(capo.capoRarityType));
}

void CapoReveal::showAll(const std::vector<CapoGrant>& grants) {
    child("CapoCardsPanel/OpenAllPanel").setActive(true);
    CapoList shown;
    for (const CapoGrant& grant : grants) {
        // Repeats are found by comparing pointers, which works because a collectible capo exists
        // as one shared object. Grants of A, B and A give two cards, with counts of 2 and 1.
        if (std::ranges::count(shown, grant.capo) > 0) continue;
        shown.push_back(grant.capo);
        CapoCard& card = CapoCard::addTo(child("CapoCardsPanel/OpenAllPanel/ScrollView/Viewport/Content"));
        card.show(*grant.capo);
        card.setBadge(localize("CapoCardCount", std::ranges::count(grants, grant.capo, &CapoGrant::capo)));
    }
}

void CapoReveal::lightUp(const Capo& best) {
    // The template has to list at least three colours, for Rare, Epic and Legendary; cardRarity
    // never yields Player, so a fourth is not needed.
    const engine::Color color = lightColors.at(static_cast<std::size_t>(best.cardRarity()));
    for (const auto& light : child("CapoCardsPanel/Light").children()) {
        light->get<Image>().setColor(color);
    }
    const bool isLegendary = best.cardRarity() == Capo::CapoRarityType::Legendary;
    child("CapoCardsPanel/Confetti").setActive(isLegendary);
    playSound(isLegendary ? "revealRare" : "reveal");
}

} // namespace game
