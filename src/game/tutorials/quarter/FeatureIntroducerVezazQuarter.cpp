#include "game/tutorials/quarter/FeatureIntroducerVezazQuarter.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/gear/chests/ChestManager.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"

namespace game {

ENGINE_COMPONENT(FeatureIntroducerVezazQuarter);

namespace {

constexpr std::string_view quarterButton = "Canvas/Game_UI/BottomNavBarPanel/ButtonsPanel/HeadQuarterButton";
/// The second business's tutorial must have shown the skill tree's way in.
constexpr int secondBusinessStepBeforeSkillTree = 18;

/// A first gift of the quarter, remembered under two keys: the screen that uses it deletes the preference, and the
/// tutorial settings keep that it was given.
struct FirstGift {
    std::string_view screenKey;
    std::string_view givenKey;
    void (*give)();
    /// Writes the record that holds the gift.
    void (*save)();
};

/// The gift reaches the disk in one step with the marks that it was given.
void giveOnce(const FirstGift& gift) {
    if (platform::preferences().hasKey(gift.screenKey) || TutorialSettings::GetInt(gift.givenKey) != 0) return;
    const SaveBatch batch;
    gift.give();
    platform::preferences().setInt(gift.screenKey, 1);
    TutorialSettings::SetInt(gift.givenKey, 1);
    TutorialSettings::Save();
    gift.save();
}

} // namespace

void FeatureIntroducerVezazQuarter::describe(engine::Binding<FeatureIntroducerVezazQuarter>& bind) {
    ENGINE_BIND(onOpenVezazQuarter);
}

void FeatureIntroducerVezazQuarter::onOpenInScene() {
    const auto scripts = engine::scenes().base().holder().find("Scripts");
    if (const auto introducer = scripts ? scripts->find<FeatureIntroducerVezazQuarter>() : nullptr)
        introducer->onOpenVezazQuarter();
}

void FeatureIntroducerVezazQuarter::onCreate() {
    if (engine::scenes().base().name() == "FightSystemScene") return;
    // The button may still be hidden by the first business's tutorial, and the arrow always is.
    if (const auto button = engine::scenes().base().holder().find(quarterButton))
        vezazQuartertutorial = button->find("TutorialArrowHeadQuarter");
    checkIfNewFeatureIntroduceable();
}

ChapterToUnlockFeatures::SpecialFeature FeatureIntroducerVezazQuarter::getSpecialFeatureToIntroduceNext() {
    return ChapterToUnlockFeatures::getFeatureUnlockedInThisChapter(StoryQuestManager::chapterCounter + 1);
}

bool FeatureIntroducerVezazQuarter::checkIfNewFeatureIntroduceable() {
    const SpecialFeature feature = getSpecialFeatureToIntroduceNext();
    if (feature == SpecialFeature::None || getLastFeatureIntroduced() == static_cast<int>(feature) ||
        !specialRequirementsFulfilled(feature))
        return false;

    if (vezazQuartertutorial) vezazQuartertutorial->setActive(true);
    activateTutorialForSpecialFeature(feature);
    activateSpecialCases(feature);
    return true;
}

bool FeatureIntroducerVezazQuarter::specialRequirementsFulfilled(SpecialFeature feature) {
    if (feature != SpecialFeature::Skilltree) return true;
    return GameManager::hasEnoughCashMoneyToRemove(SkillTreeManager::getUnlockCosts()) &&
           TutorialSettings::GetInt("B1") > secondBusinessStepBeforeSkillTree;
}

void FeatureIntroducerVezazQuarter::activateSpecialCases(SpecialFeature feature) {
    switch (feature) {
    case SpecialFeature::ChestInventory: addWoddenChest(); break;
    case SpecialFeature::Skilltree: platform::preferences().setInt("SkilltreeTut", 1); break;
    case SpecialFeature::Roulette: addRouletteTicket(); break;
    default: break;
    }
}

void FeatureIntroducerVezazQuarter::onOpenVezazQuarter() {
    if (checkIfNewFeatureIntroduceable())
        setLastFeatureIntroduced(static_cast<int>(getSpecialFeatureToIntroduceNext()));
}

void FeatureIntroducerVezazQuarter::activateTutorialForSpecialFeature(SpecialFeature feature) {
    platform::preferences().setInt("VezazQuarterStart",
                                   ChapterToUnlockFeatures::getChapterForUnlockingFeature(feature));
}

void FeatureIntroducerVezazQuarter::setLastFeatureIntroduced(int feature) {
    lastFeatureNumberIntroduced = feature;
    StoryQuestManager::saveQuestsToJson();
}

int FeatureIntroducerVezazQuarter::getLastFeatureIntroduced() {
    return lastFeatureNumberIntroduced;
}

void FeatureIntroducerVezazQuarter::addWoddenChest() {
    // The chest lies in the game save.
    giveOnce({.screenKey = "ChestTut",
              .givenKey = "ChestGiftGiven",
              .give = &ChestManager::addWoodenChest,
              .save = &SaveLoadManager::saveGameAndScene});
}

void FeatureIntroducerVezazQuarter::addRouletteTicket() {
    // The ticket lies in the shop's store.
    giveOnce({.screenKey = "RouletteTut",
              .givenKey = "RouletteGiftGiven",
              .give = [] { ShopItemsManager::addRevolverTickets(1); },
              .save = &ShopItemsManager::SaveShopItemsToJSON});
}

} // namespace game
