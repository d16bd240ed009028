/*
 * Shows one kind of safe on the shelf and passes a click on it, with its kind, to the
 * SafePanelController above it, which must exist. start fills in picture and name and decides once
 * whether the entry is visible; update then keeps the price, stock or countdown current. showPrice
 * also serves the confirm window, so a change there alters both places.
 */
#include "game/capos/safes/SafeEntry.h"

#include "engine/base/Numbers.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/safes/SafePanelController.h"
#include "game/capos/safes/Safes.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/widgets/PriceButton.h"

#include <array>

namespace game {

using engine::Image;
using engine::Text;
using enum SafeRarityTypes;

ENGINE_COMPONENT(SafeEntry);

void SafeEntry::describe(engine::Binding<SafeEntry>& bind) {
    ENGINE_BIND(kind);
}

void SafeEntry::showPrice(const engine::Object& button, SafeRarityTypes kind) {
    const bool isInStock = (kind == RareSafe || kind == LegendarySafe) && Safes::owned(kind) > 0;
    button.child("Icon").setActive(kind != NormalSafe && !isInStock);

    auto& price = button.get<PriceButton>();
    if (kind == NormalSafe) {
        price.showInstead(localize("1022"));
    } else if (isInStock) {
        price.showInstead(fmt::format("{}/1", Safes::owned(kind)));
    } else {
        price.setPrice(kind == BulletSafe ? Currency::Bullets : Currency::BossMoney, Safes::getPriceForSafe(kind));
    }
}

std::string SafeEntry::freeSafeWaitText() {
    const engine::TimeSpan left = countdownLeft(Safes::freeSafeWaitSeconds());
    // The hours span the whole wait, so a full day reads 24 and not 0.
    return localize("1695") + " " +
           localize("CapoSafeWait", engine::toInt(left.totalHours()), left.minutes(), left.seconds());
}

void SafeEntry::start() {
    get<Image>("SafeImage").setSprite(CapoLooks::safePicture(kind));
    get<Text>("NameText").setText(CapoLooks::getSafeName(kind));
    get<engine::Button>("BuyButton").onClick.add(this, [this] {
        object().findInParents<SafePanelController>()->initConfirmPanel(kind);
    });
    object().setActive(isOnSale());
}

void SafeEntry::update() {
    // The list tells the wait that its confirm panel tells, not a free safe that is not there yet. Either text is
    // written alone, so that the button is laid out again only when its text changes.
    const engine::Object& button = child("BuyButton");
    if (kind == NormalSafe && !Safes::isFreeSafeReady()) {
        button.child("Icon").setActive(false);
        button.get<PriceButton>().showInstead(TimeSpanToString(countdownLeft(Safes::freeSafeWaitSeconds())));
    } else {
        showPrice(button, kind);
    }
    // The mark means that a safe can be opened without paying: a ready free one or one in stock.
    const bool isWaiting = kind == NormalSafe ? Safes::isFreeSafeReady() : Safes::owned(kind) > 0;
    child("BuyButton/ExclamationMark").setActive(isWaiting);
}

bool SafeEntry::isOnSale() const {
    // Indexed by the enum's order: the normal safe appears from chapter 3, the rare one from 0,
    // the legendary one from 1, the other two from 5.
    constexpr std::array firstChapterByKind = {3, 0, 1, 5, 5};
    // A legendary safe already owned is shown ahead of its chapter, so that it can be opened from
    // the shelf.
    if (kind == LegendarySafe && Safes::owned(kind) > 0) return true;
    return StoryQuestManager::chapterCounter >= firstChapterByKind.at(static_cast<std::size_t>(kind));
}

} // namespace game
