/*
 * Shows one capo and keeps the page in step with whatever changes it. The level bar and the star
 * panel do the upgrading and report back through events; this class then redraws the page from the
 * capo and plays the effects. OpenPanel sets the capo, its rank and the lock before anything is
 * drawn, and turning a page swaps the capo and goes through the same SetCapoStats. The two static
 * flags tell the rest of the game that a profile is up.
 */
#include "game/capos/profile/CapoProfilePanelController.h"

#include "engine/animation/Animator.h"
#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/profile/CapoLevelUpBar.h"
#include "game/capos/profile/CapoSkillPanel.h"
#include "game/capos/stars/CapoUpgradePanelController.h"
#include "game/capos/stars/StarLevelCalculator.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/AmountText.h"
#include "game/gear/wearing/GearPanelController.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/fight/HubTutorials.h"
#include "game/ui/effects/LevelUpEffect.h"

namespace game {

using engine::Button;
using engine::Image;
using engine::Text;

ENGINE_COMPONENT(CapoProfilePanelController);

namespace {

constexpr int firstGearChapter = 1;
constexpr auto levelUpBarPath = "ProfilePanel/BottomNav";

/// The tutorial keeps the player here until the capo is levelled.
bool isTutorialWaitingForLevels() {
    return UpgradeCapoTutorial::getUpgradeTutorialStep() == 3 && FightLevelManager::level == 1 &&
           platform::preferences().getInt("CapoTutorial") == 1;
}

} // namespace

void CapoProfilePanelController::describe(engine::Binding<CapoProfilePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onLeftButtonClicked, onRightButtonClicked, openGearPanel, openCapoPanel);
}

void CapoProfilePanelController::onCreate() {
    auto& levelUpBar = get<CapoLevelUpBar>(levelUpBarPath);
    // Another step alters just the preview of the next values, so the attributes alone are
    // redrawn.
    levelUpBar.onStepChanged.add(this, &CapoProfilePanelController::showAttributes);
    levelUpBar.onLevelledUp.add(this, &CapoProfilePanelController::onLevelledUp);
    get<CapoUpgradePanelController>("UpgradePanel").onStarRaised.add(this, &CapoProfilePanelController::onStarRaised);

    // These lambdas look up currentCapo at the time of the tap, so they stay right after the
    // player has turned to another capo.
    onTap(this, "ProfilePanel/Capo/UpgradeButton", [this] { onStarUpgradeButtonClicked(currentCapo); });
    onTap(this, "ProfilePanel/Skills/FirstSkill",
          [this] { get<CapoSkillPanel>("ActiveSkillInfoPanel").OpenActiveSkillTextPanel(*currentCapo); });
    onTap(this, "ProfilePanel/Skills/SecondSkill",
          [this] { get<CapoSkillPanel>("PassiveSkillInfoPanel").OpenPassiveSkillTextPanel(*currentCapo); });
}

// The fields must be set first, since both calls below read them.
void CapoProfilePanelController::OpenPanel(const CapoPtr& capo, int position, bool locked) {
    currentCapo = capo;
    counter = position;
    isLocked = locked;
    showControls();
    SetCapoStats();
    capoProfilePanelOpen = capoProfilePanelInitialized = true;
}

void CapoProfilePanelController::OnExitButtonClicked() {
    CapoInventoryController::OrderOwnedCapoList();
    // Just this flag falls here. capoProfilePanelOpen stays up until onDestroy, so the inventory
    // opens no second profile before this one is gone.
    capoProfilePanelInitialized = false;
    closePanel();
}

// Also covers a profile that goes down together with its parent, without the exit button. If the
// open flag stayed up, the inventory would ignore further taps on its cards.
void CapoProfilePanelController::onDestroy() {
    capoProfilePanelOpen = capoProfilePanelInitialized = false;
}

void CapoProfilePanelController::showControls() {
    // Upgrading and gear make sense for owned capos only, so a locked one loses these controls and
    // gets the hint in their place.
    for (const char* path : {levelUpBarPath, "TabBar", "ProfilePanelButton", "GearPanelButton"}) {
        child(path).setActive(!isLocked);
    }
    child("ProfilePanel/NotOwnedHint").setActive(isLocked);

    const bool mayLeave = !isTutorialWaitingForLevels();
    child("ProfilePanel/TopNav/ExitButton").setActive(mayLeave);
    // A locked capo has no place in the ranking, so there is nothing to page from.
    child("ProfilePanel/Capo/SwipeLeftButton").setActive(mayLeave && !isLocked);
    child("ProfilePanel/Capo/SwipeRightButton").setActive(mayLeave && !isLocked);
    // The button stays visible before the first gear chapter but can't be pressed.
    get<Button>("GearPanelButton").setInteractable(StoryQuestManager::chapterCounter >= firstGearChapter);
}

void CapoProfilePanelController::SetCapoStats() {
    get<Text>("ProfilePanel/TopNav/NameText").setText(currentCapo->fullName);
    // Must come before showAttributes: the bar works out its step for this capo here, and the
    // preview adds that step. The other way round, the preview would use the step of the capo
    // shown before.
    get<CapoLevelUpBar>(levelUpBarPath).show(currentCapo);
    showPortrait();
    showAttributes();
    CapoAbilityTexts::showSkills(child("ProfilePanel/Skills"), *currentCapo);
}

void CapoProfilePanelController::showPortrait() {
    const Capo& capo = *currentCapo;
    const engine::Object& stage = child("ProfilePanel/Capo");
    stage.get<Image>("Background/Rays").setSprite("kit/card" + CapoLooks::styleOf(capo));

    auto& card = stage.get<CapoCard>("Stand/Card");
    card.showWithProgress(capo);
    card.setCaption(CapoLooks::getRarityString(capo.capoRarityType));

    UpdateText();
    stage.child("MaxPanel").setActive(capo.levelsLeft() == 0);
    stage.get<Text>("CapoCountFrame/CapoAmountText").setText(std::to_string(capo.amount));
    // Hidden at the last star as well as for a locked capo.
    stage.child("UpgradeButton").setActive(!isLocked && capo.starLevel < capo.getCapoMaxStarLevel());
    setExclamationMarkState(capo);
}

void CapoProfilePanelController::UpdateText() {
    const Capo& capo = *currentCapo;
    // The upper number depends on the stars, so raising a star changes this text even though the
    // level stays.
    get<Text>("ProfilePanel/Capo/LevelPanel/LevelText")
        .setText(fmt::format("{}/{}", capo.level, capo.GetCapoMaxLevel(capo.starLevel)));
}

void CapoProfilePanelController::setExclamationMarkState(const Capo& capo) {
    child("ProfilePanel/Capo/UpgradeButton/ExclamationMark")
        .setActive(StarLevelCalculator::hasEnoughCardsToUpgrade(capo));
}

// Works on a copy, so the preview never touches the player's capo.
Capo CapoProfilePanelController::nextLevelOf() const {
    Capo next = *currentCapo;
    next.level += get<CapoLevelUpBar>(levelUpBarPath).upgradeAmount();
    return next;
}

// With 4 levels left, the x10 step passes the last level by 6, levelsLeft turns negative and the
// result is 0. Landing exactly on the last level still gives a value.
double CapoProfilePanelController::getHpValueForNextLevel() const {
    const Capo next = nextLevelOf();
    return next.levelsLeft() < 0 ? 0 : next.GetCapoHp(true);
}

double CapoProfilePanelController::getFpValueForNextLevel() const {
    const Capo next = nextLevelOf();
    return next.levelsLeft() < 0 ? 0 : next.GetCapoFightingPower(true);
}

void CapoProfilePanelController::showAttributes() {
    using enum GearCard::GearCardType;
    const Capo& capo = *currentCapo;
    const engine::Object& attributes = child("ProfilePanel/Attributes");
    // The next value comes without gear, so it is multiplied by the gear factor to be comparable
    // with the current one, which includes gear. A next value of 0 stays 0.
    attributes.get<AmountText>("HP").InitValues(capo.healthWithGear(),
                                                getHpValueForNextLevel() * capo.getGearCardFactor(Outfit));
    attributes.get<AmountText>("Power").InitValues(capo.firepowerWithGear(),
                                                   getFpValueForNextLevel() * capo.getGearCardFactor(Weapon));
    attributes.get<Image>("Class/Icon").setSprite(CapoLooks::getClassSprite(capo.capoClass));
    attributes.get<Text>("Class/Value").setText(CapoLooks::getCapoClassName(capo.capoClass));
}

void CapoProfilePanelController::turnPage(int step) {
    const int count = CapoManager::getAmountOfCapos();
    // Wraps round at both ends. With 5 capos, a step back from 0 gives (0 - 1 + 5) % 5 = 4, and a
    // step on from 4 gives 10 % 5 = 0. Without the added count, the step back would give -1. The
    // player must own at least one capo, or this divides by zero.
    counter = (counter + step + count) % count;
    currentCapo = CapoManager::getCaposByRank().at(static_cast<std::size_t>(counter));
    OnChangeShownCapoEvent();
    get<engine::Animator>("ProfilePanel").setTrigger("Turn");
}

void CapoProfilePanelController::OnChangeShownCapoEvent() {
    SetCapoStats();
}

void CapoProfilePanelController::openGearPanel() {
    showGearPage(true);
    get<GearPanelController>("GearPanel").openPanel(currentCapo);
}

void CapoProfilePanelController::openCapoPanel() {
    showGearPage(false);
    // Gear may have changed on the other page, and health and power include it, so the values are
    // drawn again.
    SetCapoStats();
}

void CapoProfilePanelController::showGearPage(bool shown) {
    child("GearPanel").setActive(shown);
    child("GearPanelButton/Selected").setActive(shown);
    child("ProfilePanel").setActive(!shown);
    child("ProfilePanelButton/Selected").setActive(!shown);
}

void CapoProfilePanelController::onStarUpgradeButtonClicked(const CapoPtr& capo) {
    // The panel reports a raised star through onStarRaised, which redraws this page.
    get<CapoUpgradePanelController>("UpgradePanel").initPanel(capo);
}

// Runs after the bar has raised and saved the level, so currentCapo already holds the new values.
void CapoProfilePanelController::onLevelledUp() {
    UpdateStats(currentCapo);
    triggerUpgradeStarLevelEffect();
    if (isSkillUpgraded(*currentCapo)) {
        get<CapoSkillPanel>("SkillLevelUpPanel").OpenUpgradeActiveSkillTextPanel(*currentCapo);
    }
}

void CapoProfilePanelController::onStarRaised() {
    UpdateStats(currentCapo);
    triggerUpgradeStarLevelEffect();
}

// Compares with one level below, whatever the step was. If a skill rises at level 20, going from
// 19 to 20 counts, but going from 15 to 25 compares 25 with 24 and finds no change.
bool CapoProfilePanelController::isSkillUpgraded(const Capo& capo) {
    return capo.GetSkillAbilityLevel() > capo.skillLevelAt(capo.level - 1);
}

void CapoProfilePanelController::UpdateStats(const CapoPtr& capo) {
    currentCapo = capo;
    // Levels, stars, badge and the level-up button all follow from the capo, so the whole page is shown anew.
    SetCapoStats();
    // Triggered after the redraw, so the animation plays over the new numbers.
    get<engine::Animator>("ProfilePanel").setTrigger("LevelUp");
}

void CapoProfilePanelController::triggerUpgradeStarLevelEffect() {
    get<LevelUpEffect>("ProfilePanel/Capo/Stand/Card/Content/CapoImage/LevelUpEffectCapo").triggerLevelUpEffect();
}

} // namespace game
