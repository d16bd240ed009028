/*
 * Fills the bar with cards and keeps the formation, an array of capos by board position, in step
 * with the fighters on the player's fields. Taps and the previous squad both go through
 * `OnCapoCardClicked`, which creates the fighter and records the capo; drags only rearrange the
 * array. Cards and buttons are never set from the board itself: `refreshControls` derives them
 * from the formation, so it has to follow a change in who is placed. Starting saves the formation
 * and then hands over to the fight manager.
 */
#include "game/fightmodes/squad/SelectCapoPanelController.h"

#include "engine/base/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/CapoField.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/squad/CapoDrag.h"
#include "game/fightmodes/squad/PassiveAbilityController.h"
#include "game/fightmodes/squad/SquadCard.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"

namespace game {

using CapoClass = Capo::CapoClass;

namespace {

constexpr int previousSquadChapter = 2;
constexpr double retryBuff = 1.2;
/// The start would be taken for a double click before that.
constexpr double secondsUntilStartable = 0.25;

// An empty class stands for all capos, both in the filtering and in marking the selected button.
struct ClassFilter {
    std::string_view button;
    std::optional<CapoClass> capoClass;
};

constexpr std::array<ClassFilter, 4> classFilters{{
    {"ClassPanel/AllButton", std::nullopt},
    {"ClassPanel/FighterButton", CapoClass::Fighter},
    {"ClassPanel/TankButton", CapoClass::Tank},
    {"ClassPanel/BuffButton", CapoClass::Buffer},
}};

constexpr std::array backgrounds{"NewYork_Fight_Background",  "Chicago_Fight_Background", "Hollywood_Fight_Background",
                                 "LasVegas_Fight_Background", "Miami_Fight_Background",   "TileBackgroundBaseFunFight",
                                 "TileBackgroundBaseHeist",   "TileBackgroundBaseEvent"};

const CapoFields& fieldsOf(bool isFriendly) {
    return scripts<FightManager>().slots(isFriendly);
}

engine::Ref<CapoField> firstFreeField() {
    for (const auto& field : fieldsOf(true)) {
        if (field->isLive() && !field->isOccupied) return field;
    }
    return nullptr;
}

// The stats are refreshed before the fighter is made from the capo. The returned fighter is the
// one on the field, so callers can still adjust its values.
Fighter& newCapo(Capo& capo, CapoField& field) {
    capo.refreshStats();
    field.place(FightManager::createCapoFighterInstance(capo, FighterDisplayController::NewCapo(capo, field.object())));
    return field.fighter();
}

// Sorts a copy, so the owned list keeps its order. Equal power is decided by rarity: powers 500,
// 700 and 500 with rarities 1, 0 and 2 come out as 700, then 500 with rarity 2, then 500 with
// rarity 1. Full ties stay in their owned order.
CapoList caposByStrength() {
    CapoList capos = CapoManager::ownedCapoList;
    std::ranges::stable_sort(capos, std::greater(), [](const CapoPtr& capo) {
        return std::pair(capo->GetCapoFightingPower(true), capo->capoRarityType);
    });
    return capos;
}

} // namespace

ENGINE_COMPONENT(SelectCapoPanelController);

void SelectCapoPanelController::describe(engine::Binding<SelectCapoPanelController>& bind) {
    ENGINE_BIND(cardList, startFightButton, previousSquadButton, _passiveAbilityController);
}

// Inactive objects are searched too, so the bar is found while it is hidden.
SelectCapoPanelController& SelectCapoPanelController::inScene() {
    return *engine::scenes().base().holder().findInChildren<SelectCapoPanelController>(engine::Inactive::Include);
}

void SelectCapoPanelController::start() {
    // The fight asks the double-click guard itself.
    startFightButton->onClick.add(this, &SelectCapoPanelController::onStartButtonClicked);
    onTap(this, *previousSquadButton, &SelectCapoPanelController::AddPreviousSquad);
    onTap(this, "ExitButton", [] { scripts<FightManager>().handlePanelClosed(); });
    for (const ClassFilter& filter : classFilters)
        get<engine::Button>(filter.button).onClick.add(this, [this, &filter] { showCaposOfClass(filter.capoClass); });
}

void SelectCapoPanelController::update() {
    // There is no way around a new player's first fight.
    const bool isFirstFight = TutorialSettings::GetInt(firstSceneId) == 0;
    const bool isBetweenFights = !FightManager::fightActive && !FightManager::isActivatingEndScreen;
    child("ExitButton").setActive(!isFirstFight && isBetweenFights);
    if (!isFirstFight) child("InfoButton").setActive(isBetweenFights);
}

// Positions count from 0, so an amount of 3 opens 0, 1 and 2 and closes the rest. Without `enemy`
// the other side stays as it was, rather than being closed.
void SelectCapoPanelController::setAvailableCapoSlots(int amount, bool enemy) {
    const auto open = [amount](const CapoFields& fields) {
        for (const auto& field : fields)
            field->object().setActive(field->position < amount);
    };
    open(fieldsOf(true));
    if (enemy) open(fieldsOf(false));
}

void SelectCapoPanelController::SetCapoList() {
    // Has to be set before the refresh at the end, which keeps the start button off without it.
    prepareFight = true;
    previousSquadButton->object().setActive(StoryQuestManager::chapterCounter >= previousSquadChapter);

    removeCards();
    for (const CapoPtr& capo : caposByStrength()) {
        SquadCard& card = SquadCard::addTo(*cardList, capo);
        card.button().onClick.add(this, [this, capo] { OnCapoCardClicked(capo, false); });
        cards.emplace_back(card);
    }
    showAllCapos();
    refreshControls();
}

void SelectCapoPanelController::showAllCapos() {
    showCaposOfClass(std::nullopt);
}

void SelectCapoPanelController::showCaposOfClass(std::optional<CapoClass> capoClass) {
    // Filtering only hides cards. Hidden ones stay in `cards`, so their placed state is still kept
    // up to date.
    for (const auto& card : cards)
        card->object().setActive(!capoClass || card->capo()->capoClass == capoClass);
    for (const ClassFilter& filter : classFilters)
        child(filter.button).child("Selected").setActive(filter.capoClass == capoClass);
    cardList->findInParents<engine::ScrollView>()->setHorizontalPosition(0);
}

void SelectCapoPanelController::removeCards() {
    for (const auto& card : std::exchange(cards, {})) {
        card->object().setActive(false);
        card->object().destroy();
    }
}

// Leaves `prepareFight` alone. With the formation empty, the refresh switches the start button off
// and the previous squad's button on.
void SelectCapoPanelController::resetFightScene() {
    _passiveAbilityController->clearAllPassiveStats();
    for (const auto& field : fieldsOf(true))
        field->clear();
    allSelectedCapos = {};
    removeCards();
    refreshControls();
}

void SelectCapoPanelController::OnCapoCardClicked(const CapoPtr& capo, bool autoFilling) {
    // The guard is asked in either case, but its answer counts only for a tap. Otherwise a squad
    // filled in one go could lose capos to it.
    if (DoubleClickSuppressor::suppress() && !autoFilling) return;

    const auto field = firstFreeField();
    if (!field || FightManager::fightActive) return;

    Fighter& fighter = newCapo(*capo, *field);
    if (FightManager::attackBuff) {
        // Current and maximum health grow alike, so a fighter with 500 of 500 enters with 600 of
        // 600.
        fighter.firepower *= retryBuff;
        fighter.currentHealth *= retryBuff;
        fighter.maxHealth *= retryBuff;
    }
    fighter.getFighterDisplayController()->object().getOrAdd<CapoDrag>();
    if (capo->passiveAbility) _passiveAbilityController->addNewPassiveAbility(*capo);

    // The refresh would enable the start button at once, so its former state is put back and a
    // second refresh follows after 0.25 seconds. The first capo thus leaves it disabled for that
    // moment, while with a squad already startable it stays enabled throughout.
    const bool wasStartable = startFightButton->isInteractable();
    allSelectedCapos.at(static_cast<std::size_t>(field->position)) = capo;
    refreshControls();
    startFightButton->setInteractable(wasStartable);
    after(secondsUntilStartable, [this] { refreshControls(); });
}

// Finds the capo through the field his fighter stands on and empties that place in the formation.
// The field itself is not touched here. The refresh then makes his card available again.
void SelectCapoPanelController::EnableCapo(const Fighter& capoFighter) {
    for (const auto& field : fieldsOf(true)) {
        if (field->capoOnField.get() != &capoFighter) continue;
        const CapoPtr capo = std::exchange(allSelectedCapos.at(static_cast<std::size_t>(field->position)), nullptr);
        if (capo) _passiveAbilityController->removePassiveAbility(*capo);
    }
    refreshControls();
}

// Neither this nor the swap below refreshes the controls: the same capos remain placed, only
// elsewhere, so no card or button changes.
void SelectCapoPanelController::ChangeCapoPositionInDictionary(int previousPos, int newPos) {
    allSelectedCapos.at(static_cast<std::size_t>(newPos)) =
        std::exchange(allSelectedCapos.at(static_cast<std::size_t>(previousPos)), nullptr);
}

void SelectCapoPanelController::ChangeTwoCapoPositionsInDictionary(int previousPos, int newPos) {
    std::swap(allSelectedCapos.at(static_cast<std::size_t>(previousPos)),
              allSelectedCapos.at(static_cast<std::size_t>(newPos)));
}

void SelectCapoPanelController::refreshControls() {
    for (const auto& card : cards)
        card->setPlaced(std::ranges::count(allSelectedCapos, card->capo()) > 0);
    // The previous squad is offered only while nobody is placed, so it never mixes with a squad
    // already begun.
    previousSquadButton->setInteractable(!fightIsStartable());
    startFightButton->setInteractable(prepareFight && fightIsStartable());
}

bool SelectCapoPanelController::fightIsStartable() const {
    return std::ranges::any_of(allSelectedCapos, [](const CapoPtr& capo) { return capo != nullptr; });
}

// Each capo takes the first free field, so gaps are not restored: a squad saved from positions 0,
// 2 and 4 returns to 0, 1 and 2 if those are open. Capos beyond the open fields are left out.
void SelectCapoPanelController::AddPreviousSquad() {
    for (const CapoPtr& capo : GetPreviousSquad())
        OnCapoCardClicked(capo, true);
}

CapoList SelectCapoPanelController::GetPreviousSquad() {
    CapoList squad;
    for (const std::string& assetName : FightLevelManager::savedFormation) {
        const auto capo = std::ranges::find(CapoManager::ownedCapoList, assetName, &Capo::assetName);
        if (capo != CapoManager::ownedCapoList.end()) squad.push_back(*capo);
    }
    return squad;
}

// Each capo's next level is priced on its own; the bullets need not cover several upgrades
// together.
bool SelectCapoPanelController::IsThisSquadUpradeable(const CapoList& recentlyUsedCapos) {
    return std::ranges::any_of(recentlyUsedCapos, [](const CapoPtr& capo) {
        return BulletManager::HasEnoughBulletsToRemove(capo->GetCapoUpgradeCost(1));
    });
}

void SelectCapoPanelController::onStartButtonClicked() {
    // A figure still held by the player goes back to its field first, so the fight does not begin
    // with it in mid-air.
    CapoDrag::putBack();
    saveFormation();
    // If the fight manager declines, the bar stays in preparation and the player can try again;
    // the formation is saved by then either way.
    if (!scripts<FightManager>().onStartGameButtonClicked(false)) return;

    prepareFight = false;
    _passiveAbilityController->activatePassiveAbilityEffect();
    refreshControls();
}

// Empty positions are skipped, so only the order is stored. An unchanged formation causes no
// write.
void SelectCapoPanelController::saveFormation() const {
    std::vector<std::string> formation;
    for (const CapoPtr& capo : allSelectedCapos) {
        if (capo) formation.push_back(capo->assetName);
    }
    if (!FormationHasChanged(formation)) return;

    FightLevelManager::savedFormation = std::move(formation);
    FightSystemPersistency::saveToJson();
}

bool SelectCapoPanelController::FormationHasChanged(const std::vector<std::string>& currentlySelectedCapos) {
    return currentlySelectedCapos != FightLevelManager::savedFormation;
}

// Places fighters directly, without recording them in the formation, so the start button stays off
// and the saved squad is untouched. With three capos owned, three fields open on both sides and
// the result is 3, unless `perSide` is lower.
int SelectCapoPanelController::activateBestCapos() {
    resetFightScene();
    const CapoList best = CapoManager::getCaposByRank();
    const int count = std::min(CapoField::perSide, static_cast<int>(best.size()));
    setAvailableCapoSlots(count, true);
    for (std::size_t position = 0; std::cmp_less(position, count); ++position)
        newCapo(*best.at(position), *fieldsOf(true).at(position)).firepower = 0;
    return count;
}

void SelectCapoPanelController::SwapBackGround(int number) {
    const int last = static_cast<int>(backgrounds.size()) - 1;
    counter += number;
    // Going past either end lands on the opposite end, whatever the size of the step. With eight
    // backgrounds, 7 plus 1 gives 0, 0 minus 1 gives 7, and 6 plus 3 also gives 0.
    if (counter > last) counter = 0;
    if (counter < 0) counter = last;

    engine::Object& grid = engine::getObject("GameCanvas/Grid");
    for (const auto& part : grid.children()) {
        // Parts with "Capo" in their name stay on, so the board's figures outlast the change of
        // background.
        if (!engine::contains(part->name(), "Capo")) part->setActive(false);
    }
    engine::instantiate(backgrounds.at(static_cast<std::size_t>(counter)), grid).moveToBack();
}

} // namespace game
