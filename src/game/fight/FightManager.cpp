/*
 * Carries a fight from the filled board to its result. Loading a level puts the mode's enemies on
 * their slots, starting builds a battle from both sides, and the update drives that battle while
 * `fightActive` is set. Once it is over, a demo just stops, a tie is shown and the board reset at
 * once, and a decided fight goes through a timed routine to its result. `dropBattle` is the shared
 * way back to a state without a battle: new enemies, a reset and a new start all go through it
 * first.
 */
#include "game/fight/FightManager.h"

#include "engine/base/Random.h"
#include "engine/core/ComponentType.h"
#include "engine/graphics/Image.h"
#include "engine/scenefile/Blueprints.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/display/BossDisplayController.h"
#include "game/fight/display/FightsystemCamera.h"
#include "game/fight/fighters/BossFighter.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/lineups/EnemyCatalogue.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fight/results/FightReports.h"
#include "game/fight/results/FightResults.h"
#include "game/fight/rules/Battle.h"
#include "game/fight/skillbar/AbilityProgressBarController.h"
#include "game/fightmodes/bars/BottomNavbarPanelControllerFightScene.h"
#include "game/fightmodes/bars/FightSceneTopNavBarController.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/fightmodes/heist/HeistPanelController.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/social/league/EventRankingController.h"
#include "game/story/StoryQuestPanelController.h"

namespace game {
namespace {

constexpr double secondsBeforeEndScreen = 2;
constexpr std::array cityGrounds{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"};

/// Where a fight of that mode stands: the city of the active business for a fight in a city, or else the mode's own
/// ground.
struct Ground {
    std::string place;
    bool isCity = false;
};

Ground groundOf(FightModes mode) {
    const bool isInCity = mode == FightModes::StoryFight || mode == FightModes::Territory;
    const std::string& business = GameManager::getActiveSceneId();
    // The first digit from 1 to 5 in the business's id picks the city: a 3 gives index 2,
    // Hollywood. An id without such a digit falls through to the switch, where both city modes end
    // at the default ground.
    if (const std::size_t digit = business.find_first_of("12345"); isInCity && digit != std::string::npos)
        return {cityGrounds.at(static_cast<std::size_t>(business[digit] - '1')), true};

    switch (mode) {
    case FightModes::Attack:
    case FightModes::FloorFight: return {"FloorFight"};
    case FightModes::Heist: return {"Heist"};
    case FightModes::Event: return {"Event"};
    default: return {"FunFight"};
    }
}

} // namespace

ENGINE_COMPONENT(FightManager);

void FightManager::describe(engine::Binding<FightManager>& bind) {
    ENGINE_BIND(friendlySlots, enemySlots, grid, _abilityProgressBarController, squadBar, fightCamera,
                handlePanelClosed);
}

FightManager::FightManager() = default;
FightManager::~FightManager() = default;

void FightManager::onCreate() {
    // Forgets the mode played before this scene; `loadNewLevel` sets it again once enemies are
    // placed.
    FightLevelManager::RecentlyPlayedFightModes = FightModes::None;
}

void FightManager::onDestroy() {
    // These flags are static and outlive the component, so they go back to their starting values
    // here. Otherwise the next scene would begin with a fight running or with capos that can't be
    // dragged.
    fightActive = false;
    isActivatingEndScreen = false;
    capoDraggable = true;
}

CapoField& FightManager::slot(bool isFriendly, int position) const {
    // Looks the slot up by its place in the list, not by its `position` field. A number outside
    // the list throws, and so does a negative one, which turns into a huge index.
    return *slots(isFriendly).at(static_cast<std::size_t>(position));
}

engine::Object& FightManager::getCapoFieldTransformForPosition(bool isFriendly, int position) const {
    return slot(isFriendly, position).object();
}

int FightManager::getNextFreeCapoFieldIndex(bool isFriendly) const {
    for (const auto& field : slots(isFriendly)) {
        // Gives the slot's own `position`, which callers may pass to `slot` only because the lists
        // are kept in board order.
        if (!field->capoOnField) return field->position;
    }
    return 0;
}

void FightManager::setActiveStateForAllFightSlots(bool isActive) {
    for (const bool friendly : {true, false}) {
        for (const auto& field : slots(friendly))
            field->SetFieldVisibility(isActive);
    }
}

std::shared_ptr<CapoFighter> FightManager::createCapoFighterInstance(Capo& capo,
                                                                     engine::Ref<FighterDisplayController> display) {
    // The ability takes over the capo's current skill level before the fighter is built from him,
    // which is why the capo can't be const here. A capo without an ability object is left as he
    // is.
    if (capo.activeAbilityObject) capo.activeAbilityObject->level = capo.GetSkillAbilityLevel();
    return std::make_shared<CapoFighter>(capo, display);
}

std::shared_ptr<BossFighter> FightManager::createBossFighterInstance(const Capo& capo,
                                                                     engine::Ref<BossDisplayController> display) {
    return std::make_shared<BossFighter>(capo, display);
}

void FightManager::addFriendToCapoField(std::shared_ptr<Fighter> fighter, int position) const {
    slot(true, position).place(std::move(fighter));
}

void FightManager::addEnemyToCapoField(std::shared_ptr<Fighter> fighter, int position) const {
    slot(false, position).place(std::move(fighter));
}

void FightManager::placeEnemies(const LineUp& enemies, FightModes mode) {
    // The battle was built on these slots, so it goes before their fighters do.
    dropBattle();
    for (const auto& field : enemySlots) {
        field->clear();
        // The slot is already cleared at this point, so a short line-up leaves no one behind: with
        // three enemies, positions 0 to 2 are filled and 3 and 4 stay empty.
        if (field->position >= std::ssize(enemies)) continue;

        const EnemyCapo& enemy = enemies[static_cast<std::size_t>(field->position)];
        Capo capo = EnemyCatalogue::capoFor(enemy, field->position, mode);
        if (enemy.isBoss)
            field->place(createBossFighterInstance(capo, BossDisplayController::NewBoss(capo, field->object())));
        else
            field->place(createCapoFighterInstance(capo, FighterDisplayController::NewCapo(capo, field->object())));
    }
}

void FightManager::InitBackGround(FightModes mode) {
    for (const auto& part : grid->children()) {
        // The slots share the grid with the ground and are told apart by name alone. A child whose
        // name lacks "Capo" is taken for old ground and destroyed, so a renamed slot would go with
        // it.
        if (part->name().find("Capo") == std::string::npos) part->destroy();
    }
    engine::instantiate(GetBackgroundKey(mode), grid);
}

std::string FightManager::GetBackgroundKey(FightModes mode) {
    const Ground ground = groundOf(mode);
    // Miami gives "Miami_Fight_Background", while the heist's own ground gives
    // "TileBackgroundBaseHeist". Both must match the names of templates.
    if (ground.isCity) return ground.place + "_Fight_Background";
    return "TileBackgroundBase" + ground.place;
}

std::string FightManager::backdropOf(FightModes mode) {
    // The ground's template works the picture out from the place that it stands for.
    const std::string ground = GetBackgroundKey(mode);
    const engine::ComponentType* image = engine::ComponentType::find(typeid(engine::Image));
    for (const engine::ComponentBlueprint& component :
         engine::service<engine::Blueprints>().objectTemplate(ground)->components) {
        if (component.type != image) continue;
        // An image that names no sprite is passed over, and the search goes on with the next
        // component.
        const auto sprite = std::ranges::find(component.fields, "sprite", &engine::XmlAttribute::name);
        if (sprite != component.fields.end()) return sprite->value;
    }
    throw std::runtime_error(fmt::format("the ground {} shows no picture", ground));
}

void FightManager::loadNewLevel(FightModes fightMode) {
    FightLevelManager::currentFightMode = fightMode;
    stopFight();
    capoDraggable = true;
    // For these two modes the board stays as it is, and a battle that was running is paused rather
    // than dropped.
    if (fightMode != FightModes::Test && fightMode != FightModes::None) {
        placeEnemies(FightLevelManager::GetEnemyCapos(fightMode), fightMode);
        FightLevelManager::RecentlyPlayedFightModes = fightMode;
    }
    FightSceneTopNavBarController::inScene().SetFightTypeText();
}

// Leaves the slots and their fighters alone, so `startGame` can call it on a board that has just
// been filled.
void FightManager::dropBattle() {
    stopFight();
    // Cancels a result that is still waiting for its pause to end; it would otherwise appear over
    // whatever comes next.
    ending.stop();
    isActivatingEndScreen = false;
    capoDraggable = true;
    fightForAnimation = false;
    _abilityProgressBarController->resetFight();
    fightCamera->StopFight();
    currentBattle = nullptr;
}

void FightManager::resetScene() {
    dropBattle();
    for (const bool friendly : {true, false}) {
        for (const auto& field : slots(friendly))
            field->clear();
    }
    // Follows the clearing of the slots, so the selection is reset while the board is already
    // empty.
    SelectCapoPanelController::inScene().resetFightScene();
    squadBar->handleBottomNavbarState(false);
}

bool FightManager::onStartGameButtonClicked(bool forAnimation) {
    if (DoubleClickSuppressor::suppress() || fightActive) return false;
    startGame(forAnimation);
    return true;
}

void FightManager::startGame(bool forAnimation) {
    // Checked here as well, since a start need not come through the button.
    if (fightActive) return;
    dropBattle();
    // `dropBattle` has just reset this flag, so it can't be set any earlier.
    fightForAnimation = forAnimation;
    fightId = engine::random().guid();
    currentBattle =
        std::make_unique<Battle>(friendlySlots, enemySlots, forAnimation ? Battle::Kind::Demo : Battle::Kind::Real);
    FightReports::trackFightStart(*currentBattle);
    setActiveStateForAllFightSlots(false);

    // The demo runs without skill bar and fight camera, and the bottom bar keeps its state.
    if (!forAnimation) {
        squadBar->handleBottomNavbarState(true);
        _abilityProgressBarController->initializeSkillbar(*this);
        fightCamera->StartFight();
    }
    startFight();
}

void FightManager::startFight() {
    // A finished battle must not be resumed: the next update would find it over and bring up its
    // result a second time.
    if (!currentBattle || currentBattle->isOver()) return;
    FightSceneController::ActivatePools();
    fightActive = true;
    capoDraggable = false;
}

AbilityProgressBarController& FightManager::skillBar() const {
    return *_abilityProgressBarController;
}

void FightManager::update() {
    if (!fightActive || !currentBattle) return;
    currentBattle->update(engine::clock().deltaTime());
    if (!currentBattle->isOver()) return;

    // Stops the rounds before the outcome is handled, so the end is dealt with once and not again
    // on the next frame.
    stopFight();
    // The demo's battle and fighters stay in place until something drops or resets them.
    if (fightForAnimation) return;
    FightSceneTopNavBarController::inScene().showFightsEnd();
    if (currentBattle->isTie()) {
        // Shown before the reset, which destroys the battle that is passed here.
        FightResults::showTie(*currentBattle);
        resetScene();
    } else {
        ending = run(endGame());
    }
}

// The battle is kept during the wait, so `battle()` still gives it when the result is worked out.
// A reset in the meantime stops the routine through `ending`, and no result follows.
engine::Routine FightManager::endGame() {
    isActivatingEndScreen = true;
    co_await engine::seconds(secondsBeforeEndScreen);
    isActivatingEndScreen = false;
    // The result resets the scene, which would stop this very routine.
    ending = {};
    FightResults::conclude(*this);
}

// The ground is not laid again, since the mode stays the same.
void FightManager::deactivatePanel() {
    resetScene();
    SelectCapoPanelController::inScene().SetCapoList();
    setActiveStateForAllFightSlots(true);
    loadNewLevel(FightLevelManager::currentFightMode);
}

void FightManager::handlePanelClosed() {
    // These flags are static, so one left set would mark the next fight as a prestige, event,
    // story or raid fight.
    BattleMapPanelController::prestigeFight = false;
    EventRankingController::isEventFight = false;
    StoryQuestPanelController::storyFight = false;
    CapoAttackController::attackFight = false;
    attackBuff = false;
    resetScene();

    if (FightLevelManager::currentFightMode == FightModes::Heist) HeistPanelController::open();
    if (FightLevelManager::currentFightMode == FightModes::Event) FightMenuPanelController::openEventPanel();
    // Forgotten only after the two checks above, which need the mode to choose the panel to open.
    FightLevelManager::currentFightMode = FightModes::None;
    FightMenuPanelController::comeBack();
}

} // namespace game
