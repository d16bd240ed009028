/*
 * Fills the bar above the fight board with the player's name, a badge for the kind of fight, and
 * each side's health and firepower. `start` writes the name and the badge. From then on `update`
 * adds up the fighters in each side's slots and hands the sums to the two life bars, while the
 * numbers in text follow at a slower pace set by `updateTimer`. `showFightsEnd` uses the same path
 * but passes by the timer, the drag check and the test for an empty board.
 */
#include "game/fightmodes/bars/FightSceneTopNavBarController.h"

#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/PlacePictures.h"
#include "game/fightmodes/battlemap/Territory.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/squad/CapoDrag.h"
#include "game/foundation/Foundation.h"
#include "game/progression/prestige/PrestigePanelController.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestManager.h"

namespace game {

using engine::Text;

namespace {

constexpr float secondsBetweenTexts = 0.3f;

struct Stop {
    std::string_view sceneId;
    int lastChapter;
};

// Has to stay in ascending order of `lastChapter`, because `GetSceneIdForCurrentChapter` finds its
// entry by binary search.
constexpr std::array<Stop, 25> stops{{
    {"A1", 0},  {"B1", 5},  {"E1", 8},  {"D1", 11}, {"F1", 14}, {"A2", 15}, {"B2", 19}, {"D2", 22}, {"E2", 25},
    {"F2", 28}, {"A3", 29}, {"B3", 33}, {"D3", 36}, {"E3", 39}, {"F3", 42}, {"A4", 43}, {"B4", 47}, {"D4", 50},
    {"E4", 53}, {"F4", 56}, {"A5", 59}, {"B5", 61}, {"D5", 64}, {"E5", 67}, {"F5", 70},
}};

struct Totals {
    double health = 0;
    double maxHealth = 0;
    /// Of those who still stand.
    double firepower = 0;
};

// The fallen still count towards `maxHealth`, so a side's bar sinks as it loses fighters. With two
// fighters of 100 health each, one dead and one at 60, the result is 60 of 200, and the firepower
// is that of the survivor alone.
Totals calculateHealthAndPower(const CapoFields& fields) {
    Totals totals;
    for (const auto& field : fields) {
        // A slot without a capo adds nothing, and is passed over before its fighter is asked for.
        if (!field->capoOnField) continue;

        const Fighter& fighter = field->fighter();
        totals.maxHealth += fighter.maxHealth;
        if (fighter.currentHealth <= 0) continue;
        totals.health += fighter.currentHealth;
        totals.firepower += fighter.firepower;
    }
    return totals;
}

// Looks at who is on the field and not at health, so a board that holds only dead fighters does
// not count as empty.
bool isBoardEmpty(const FightManager& fights) {
    const auto holdsNoFighter = [](const CapoFields& fields) {
        return std::ranges::none_of(fields, [](const auto& field) { return field->capoOnField != nullptr; });
    };
    return holdsNoFighter(fights.slots(true)) && holdsNoFighter(fights.slots(false));
}

// The result is the name of a child of `FightTypePanel`, so a changed string here needs the same
// change in the scene. Modes without a case of their own share the `BulletFight` badge.
std::string_view GetFightType(FightModes mode) {
    switch (mode) {
    case FightModes::StoryFight: return "StoryFight";
    case FightModes::Attack: return "AttackFight";
    case FightModes::Territory: return "PrestigeFight";
    case FightModes::Heist: return "HeistFight";
    case FightModes::Event: return "EventFight";
    case FightModes::FloorFight: return "FloorFight";
    case FightModes::Test: return "TestFight";
    default: return "BulletFight";
    }
}

// `badge` must have both a `TerritoryIcon` and a `LocationIcon`. The story and prestige badges are
// the ones passed in.
void showTerritory(const engine::Object& badge, const std::string& text, std::string_view sceneId) {
    badge.get<Text>("TerritoryIcon/TerritotyText").setText(text);
    badge.get<engine::Image>("LocationIcon").setSprite(businessPicture(sceneId));
}

} // namespace

ENGINE_COMPONENT(FightSceneTopNavBarController);

FightSceneTopNavBarController& FightSceneTopNavBarController::inScene() {
    // Hidden objects are searched too, so the bar is found even while it is switched off.
    return *engine::scenes().base().holder().findInChildren<FightSceneTopNavBarController>(engine::Inactive::Include);
}

std::string_view FightSceneTopNavBarController::GetSceneIdForCurrentChapter(int chapter) {
    // Takes the first stop whose `lastChapter` is not below the chapter: 6 passes over B1 (5) and
    // gives E1 (8), while 5 still gives B1. Chapters beyond the last stop, from 71 on, stay with
    // F5.
    const auto stop = std::ranges::lower_bound(stops, chapter, {}, &Stop::lastChapter);
    return stop == stops.end() ? stops.back().sceneId : stop->sceneId;
}

void FightSceneTopNavBarController::start() {
    SetPlayerNameText();
    SetFightTypeText();
}

void FightSceneTopNavBarController::SetPlayerNameText() {
    get<Text>("PlayerNameText").setText(PlayerProfileController::getNickName());
}

void FightSceneTopNavBarController::SetFightTypeText() {
    const FightModes mode = FightLevelManager::currentFightMode;
    const engine::Object& badge = child("FightTypePanel").child(GetFightType(mode));
    // Compares addresses, so the chosen badge is the one left on and its siblings are switched
    // off, whichever was showing before.
    for (const auto& other : child("FightTypePanel").children())
        other->setActive(other.get() == &badge);

    if (mode == FightModes::StoryFight) {
        // The counter holds the chapters already won, so the fight at hand is one further: with 5
        // won the badge reads 6.
        const int chapter = StoryQuestManager::chapterCounter;
        showTerritory(badge, std::to_string(chapter + 1), GetSceneIdForCurrentChapter(chapter));
    } else if (mode == FightModes::Territory) {
        const double factor = PrestigePanelController::prestigeFactor;
        // The picture comes from the scene the fight manager holds, since a prestige is not tied
        // to the current chapter.
        showTerritory(badge, "x" + engine::numberText(factor), FightManager::sceneId);
    } else if (mode == FightModes::Heist) {
        badge.get<Text>("HeistIcon/HeistText").setText(std::to_string(HeistManager::currentHeistPoints + 1));
    }
}

void FightSceneTopNavBarController::update() {
    // Counts before the checks below, so time also adds up over an empty board. If it was empty
    // for 0.3 seconds or more, the texts are written in the first frame that has a fighter.
    updateTimer += engine::clock().deltaTime();
    // The bar stands still during a drag. Setting the timer back in each of those frames means the
    // texts wait a full interval after the capo is let go.
    if (CapoDrag::oneCapoCurrentlyDragged()) {
        updateTimer = 0;
        return;
    }
    if (isBoardEmpty(scripts<FightManager>())) return;

    const bool areTextsDue = updateTimer >= secondsBetweenTexts;
    // The time beyond the interval is dropped and not carried over, so the gap between two
    // writings is at least 0.3 seconds and usually a little more.
    if (areTextsDue) updateTimer = 0;
    refreshSides(areTextsDue);
}

void FightSceneTopNavBarController::showFightsEnd() {
    refreshSides(true);
}

void FightSceneTopNavBarController::refreshSides(bool withTexts) const {
    refreshSide(true, "Player", withTexts);
    refreshSide(false, "Enemy", withTexts);
}

void FightSceneTopNavBarController::refreshSide(bool isFriendly, const std::string& prefix, bool withTexts) const {
    // One set of totals serves both the bar and the texts, so the two agree whenever the texts are
    // written.
    const Totals totals = calculateHealthAndPower(scripts<FightManager>().slots(isFriendly));
    // One side may be empty while the other is not; its bar is then given 0 of 0.
    get<DynamicProgressBarController>(prefix + "Life").updateProgressBar(totals.health, totals.maxHealth);
    if (!withTexts) return;

    get<Text>(prefix + "FirePowerText").setText(shortAmount(totals.firepower));
    get<Text>(prefix + "HealthPointText").setText(shortAmount(totals.health) + "/" + shortAmount(totals.maxHealth));
}

} // namespace game
