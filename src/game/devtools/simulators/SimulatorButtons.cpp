/*
 * Connects the developer's buttons to the balancing simulator on the same object and writes each
 * outcome into one shared label. Operations on a capo first fetch the head of the simulator's
 * collection and stop with a message while that collection is empty. Changes land in the
 * simulator's own capos, gear and bullets, so presses build on each other and on what the run left
 * behind.
 */
#include "engine/base/EnumNames.h"
#include "engine/graphics/Text.h"
#include "game/devtools/simulators/BalancingSimulator.h"
#include "game/story/StoryQuestManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

test& BalancingSimulatorHost::simulator() const {
    return object().get<test>();
}

// Takes the first capo in the list's present order and sorts nothing itself. The pointer does not
// own the capo, and on null the message is already on the label, so callers just return.
Capo* BalancingSimulatorHost::bestCapo() {
    const CapoList& owned = simulator().owned();
    if (owned.empty()) {
        show("The simulator holds no capo yet");
        return nullptr;
    }
    return owned.front().get();
}

void BalancingSimulatorHost::show(const std::string& text) {
    operationsText->setText(text);
}

void BalancingSimulatorHost::levelUpBestCapo() {
    Capo* capo = bestCapo();
    if (capo == nullptr) return;
    simulator().OnUpgradeButtonClicked(*capo);
    show(fmt::format("{}Bullets: {}", simulator().getCapoStats(), simulator().bulletsHeld()));
}

void BalancingSimulatorHost::starUpBestCapo() {
    Capo* capo = bestCapo();
    if (capo == nullptr) return;
    // upgradeStarCapo spends cards without checking that there are enough, so the question has to
    // come first.
    if (!simulator().hasEnoughCardsToUpgrade(*capo)) {
        show(fmt::format("Not enough cards for the next star of {}", capo->fullName));
        return;
    }
    simulator().upgradeStarCapo(*capo);
    show(simulator().getCapoStats());
}

void BalancingSimulatorHost::openPack(GearCard::Rarity rarity) {
    simulator().openGearPack(rarity);
    // The number counts different cards, not copies: a card already held gains amount instead of a
    // second entry.
    show(fmt::format("{} pack opened, {} gear cards held", engine::enumName(rarity), simulator().gearCards().size()));
}

void BalancingSimulatorHost::equipBestCapo() {
    Capo* capo = bestCapo();
    if (capo == nullptr) return;
    simulator().onEquipGearButtonClicked(*capo);
    show(fmt::format("{} wears {} gear cards", capo->fullName, capo->gearCards.size()));
}

void BalancingSimulatorHost::showPacksOfChapter() {
    const int chapter = simulator().chapter();
    // The pack list compares the entry at chapter minus 3 with the one before it, so chapter 3
    // would ask for an entry before the first.
    if (chapter < 4) {
        show(fmt::format("Chapter {} comes before the gear packs", chapter));
        return;
    }
    show(fmt::format("Chapter {}: {} packs to open, at {}", chapter, simulator().getCardPacksToOpen(),
                     fmt::join(simulator().getCardPacksIndexes(), ", ")));
}

void BalancingSimulatorHost::drawCardFromNormalSafe() {
    const Capo::CapoRarityType rarity = test::getRandomCapoCardRarityType(0);
    show(fmt::format("A normal safe gives a {} card", engine::enumName(rarity)));
}

void BalancingSimulatorHost::showEndResult() {
    show(simulator().getEndResult());
}

// Not a mere reading: the call sorts the collection and, past chapter 18, also advances the
// simulator's counters.
void BalancingSimulatorHost::showLevelComparison() {
    show(simulator().compareLevels());
}

void BalancingSimulatorHost::showCapoStats() {
    show(simulator().getCapoStats());
}

void BalancingSimulatorHost::showEnemyTotals() {
    // The fight comes from the game's story progress, not from the simulator's own chapter.
    const int fight = StoryQuestManager::chapterCounter;
    show(fmt::format("Story fight {}: health {}, firepower {}", fight, test::getEnemyCapoHp(fight),
                     test::getEnemyCapoFirePower(fight)));
}

void BalancingSimulatorHost::loadPassiveScaling() {
    // Loading appends to a static list, so without the clearing a second press would double the
    // factors.
    test::factorsForPassiveAbilities.clear();
    test::LoadValuesFromCsv();
    show(fmt::format("{} passive scaling factors", test::factorsForPassiveAbilities.size()));
}

} // namespace game
