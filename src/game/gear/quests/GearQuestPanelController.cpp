/*
 * Shows the quests of one gear type in five rows and lets the player upgrade them. Opening a tab
 * marks it, sends each quest of that type from GearManager to its row and then writes the total
 * bonus. An upgrade goes through GearManager and opens the same tab again, so the panel keeps no
 * quest state of its own: what it shows is as old as the last opening.
 */
#include "game/gear/quests/GearQuestPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearData.h"
#include "game/gear/collection/GearManager.h"

namespace game {
namespace {

using engine::Image;
using engine::Text;
using Type = GearCard::GearCardType;

constexpr int firstStageKey = 1675;
// Also the offset of this row's stage text: 1675 + 4 gives the key "1679".
constexpr std::size_t bestOfAllRow = 4;

// A best-of-all quest carries Common as its rarity, so without the check it would land in row 0,
// on top of the Common quest.
std::size_t rowOf(const GearQuest& quest) {
    return quest.isBestOfAll() ? bestOfAllRow : static_cast<std::size_t>(quest.gearRarity);
}

// Levels count from 0, hence the + 1, and the cap hides surplus: a card of level 6 with 5 needed
// reads "5/5", not "7/5". A card that isn't owned reads 0 and loses its colour.
void showProgress(const engine::Object& tile, const GearCardPtr& owned, int levelNeeded) {
    const int level = owned ? std::min(owned->level + 1, levelNeeded) : 0;
    tile.get<Text>("Tile/LevelText").setText(fmt::format("{}/{}", level, levelNeeded));
    tile.get<Image>("Tile/IconImage").setSaturation(owned ? 1 : 0);
}

void showCard(const engine::Object& tile, const GearCard& card) {
    GearLooks::showTile(tile.child("Tile"), card);
    const bool isLegendary = card.gearCardRarity == GearCard::Rarity::Legendary;
    tile.get<Text>("CardName").setText(isLegendary ? GearLooks::getLocalizedName(card) : GearLooks::itemName(card));
}

void fillSameKind(const GearQuest& quest, const engine::Object& tiles) {
    // Counts matching cards only, so the row needs a tile for each card of this rarity and type.
    int index = 0;
    for (const GearCard& card : GearData::GetAllGearCards()) {
        if (card.gearCardRarity != quest.gearRarity || card.gearCardType != quest.gearCardType) continue;
        const engine::Object& tile = tiles.child(index++);
        showCard(tile, card);
        showProgress(tile, GearManager::getCardfromOwnedList(card.id),
                     quest.GetAmountNeededForRarity(quest.gearRarity));
    }
}

void fillBestOfAll(const GearQuest& quest, const engine::Object& tiles) {
    for (const auto rarity : engine::enumValues<GearCard::Rarity>()) {
        // The rarity's numeric value picks the tile, so the tiles must stand in the order of the
        // enum.
        const engine::Object& tile = tiles.child(static_cast<int>(rarity));
        const GearCardPtr best = GearManager::GetBestCardOfRarityAndGearType(quest.gearCardType, rarity);
        if (best) {
            showCard(tile, *best);
        } else {
            tile.get<Image>("Tile").setSprite(GearLooks::ofRarity("kit/tile", rarity));
            tile.get<Image>("Tile/IconImage").setSprite("icons/question");
            // Rows are reused between tabs, so the name of an earlier card has to be cleared.
            tile.get<Text>("CardName").setText("");
        }
        showProgress(tile, best, quest.GetAmountNeededForRarity(rarity));
    }
}

} // namespace

ENGINE_COMPONENT(GearQuestPanelController);

void GearQuestPanelController::describe(engine::Binding<GearQuestPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(rows, OpenGearQuestPanel, OpenWeaponQuests, OpenOutfitQuests, OpenAccessoryQuests);
}

void GearQuestPanelController::OpenGearQuestPanel(Type type) {
    for (const Type tab : engine::enumValues<Type>()) {
        child(fmt::format("BottomBar/{}Quests/Selected", engine::enumName(tab))).setActive(tab == type);
    }
    for (const GearQuest& quest : GearManager::GetAllGearQuests()) {
        if (quest.gearCardType == type) fillGearItemValues(quest, *rows.at(rowOf(quest)));
    }
    SetTextComponents(type);
}

void GearQuestPanelController::SetTextComponents(Type type) {
    get<Text>("Total/TotalText").setText(GearLooks::getGearEffect(type));
    get<Text>("Total/PercentText")
        .setText(
            fmt::format("+{}%", GearManager::getBonusPercentForGearType(GearManager::GetTotalStageForQuest(type))));
    get<Image>("Total/BonusIconImage").setSprite(GearLooks::effectIcon(type));
}

void GearQuestPanelController::fillGearItemValues(const GearQuest& quest, const engine::Object& row) {
    if (quest.isBestOfAll())
        fillBestOfAll(quest, row.child("Gear"));
    else
        fillSameKind(quest, row.child("Gear"));

    const std::string stageKey = std::to_string(firstStageKey + rowOf(quest));
    row.get<Text>("StageText").setText(fmt::format("{} {}", localize(stageKey), quest.stage));
    row.get<Text>("BonusText")
        .setText(fmt::format("{} +{}%", GearLooks::getGearEffect(quest.gearCardType), quest.stage));

    auto& button = row.get<engine::Button>("UpgradeButton");
    button.setInteractable(
        BonusCalculaterGearQuest::checkIfQuestsUpgradeable(quest, GearManager::GetAllOwnedGearCards()));
    // The button outlives the refill. Without this, a tap would also upgrade the quests that the
    // row showed before.
    button.onClick.removeAll();
    // The quest is captured by value, because the reference belongs to the caller's loop. Its
    // stage is the one from this filling, and reopening the panel binds the new one.
    onTap(this, button, [this, quest] {
        GearManager::upgradeGearQuest(quest);
        playSound("upgrade");
        OpenGearQuestPanel(quest.gearCardType);
    });
}

void GearQuestPanelController::OnExitButtonClicked() {
    // Listeners hear of the closing before the panel closes.
    onClosed();
    closePanel();
}

} // namespace game
