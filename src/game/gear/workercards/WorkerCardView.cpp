/*
 * Paints one card by looking up what the player owns of it. The card passed in tells which one is
 * meant, while level, copies, factor and active flag come from CardManager's owned entry. A locked
 * card gets only its background and frame; an owned one also gets its worker, colours and
 * progress.
 */
#include "game/gear/workercards/WorkerCardView.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/gear/workercards/CardsPropertyValues.h"
#include "game/ui/figures/SpriteController.h"

namespace game {
namespace {

using engine::Image;
using engine::Text;

/// Each business has workers of its own.
engine::Sprite workerPicture(IdleType idleType, std::string_view suffix) {
    // Outside a business the scene's id is not a business's, and the first business's workers
    // stand in.
    const std::string sceneId = GameSceneManager::GetSceneId();
    const std::string name = fmt::format("card_worker_{}{}", engine::toLower(engine::enumName(idleType)), suffix);
    return SpriteController::loadSpriteByName(name, isBusinessId(sceneId) ? sceneId : firstSceneId);
}

void showProgress(const engine::Object& contents, const CardManager::OwnedCard& owned, std::string_view separator) {
    const int needed = owned.card.getNeededCards();
    // A card that needs no more copies has a full bar. Otherwise 3 copies of 4 fill 0.75 of it,
    // and 6 of 4 give 1.5, which is clamped to 1 below while the text still tells 6.
    const float share = needed > 0 ? static_cast<float>(owned.copies) / static_cast<float>(needed) : 1;
    // Levels are stored from 0 and shown from 1.
    contents.get<Text>("LevelText").setText(fmt::format("{} {}", localize("level"), owned.card.level + 1));
    contents.get<Text>("Boost/Text").setText("x" + engine::formatNumber(owned.card.getFactor(), "0.#"));
    // With nothing left to reach, the number of copies stands alone.
    contents.get<Text>("LevelBar/Text")
        .setText(needed > 0 ? fmt::format("{}{}{}", owned.copies, separator, needed) : std::to_string(owned.copies));
    contents.get<Image>("LevelBar/BoostBar").setFillAmount(engine::clamp01(share));
    contents.child("ActiveFlag").setActive(owned.card.active);
}

} // namespace

ENGINE_COMPONENT(WorkerCardView);

void WorkerCardView::describe(engine::Binding<WorkerCardView>& bind) {
    ENGINE_BIND(countSeparator);
}

void WorkerCardView::show(const Card& card, bool selected) {
    // Sprites and colours are named by family and rarity, such as "kit/frameEpic" or
    // "workerGlowEpic".
    const auto ofRarity = [&card](std::string_view family) {
        return fmt::format("{}{}", family, engine::enumName(card.rarity));
    };
    const std::optional<CardManager::OwnedCard> owned = CardManager::findOwned(card);
    child("LockedImage").setActive(!owned);
    child("Contents").setActive(owned.has_value());
    child("GlowImage").setActive(owned && selected);
    get<Image>("LockedImage").setSprite(ofRarity("kit/card"));
    get<Image>("Frame").setSprite(ofRarity("kit/frame"));
    // What follows reads the owned entry and fills parts that were just hidden for a locked card.
    if (!owned) return;

    get<Image>("GlowImage").setColor(engine::Color::parse(ofRarity("workerGlow")));
    get<Image>("Contents").setSprite(ofRarity("kit/card"));
    get<Image>("Contents/LevelBar/BoostBar").setColor(engine::Color::parse(ofRarity("workerBar")));
    get<Image>("Contents/WorkerImage").setSprite(workerPicture(card.idleType, ""));
    // The garment is a picture of its own above the worker, so that the card's colour tints it and
    // leaves the rest as drawn.
    get<Image>("Contents/WorkerImageForeground").setSprite(workerPicture(card.idleType, "_color"));
    get<Image>("Contents/WorkerImageForeground").setColor(CardsPropertyValues::getColor(card));
    showProgress(child("Contents"), *owned, countSeparator);
}

} // namespace game
