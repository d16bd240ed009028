/*
 * Offers, sells and runs the gallery's power-ups. The selection panel collects choices, paid with
 * boss money or a video, as indices into its list of effects; its start button copies them into
 * the bar and starts the game. In the bar a tap goes to fire(), which switches an effect on, and
 * update() moves a timed one from running to cooling down to ready. Two slot maps hold those
 * phases, and each effect keeps its own time stamps. EndGame() in MiniGameManager calls clear(),
 * which undoes running effects and empties the bar.
 */
#include "game/minigames/gallery/PowerUps.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/time/GameClock.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/AmmoGUI.h"
#include "game/minigames/gallery/Gangsters.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Weapons.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

using Effect = SpecialEffect::Effect;
// A tick is 100 nanoseconds. The whole-number divisor 10'000'000 in the pause arithmetic is the
// same scale and has to change with it.
constexpr double ticksPerSecond = 1e7;
constexpr int slots = 3;

std::int64_t nowTicks() {
    return GameClock::utcNow().ticks();
}

/// The no-reload power-up: the gun stops using rounds and its magazine in the corner glows.
void setEndlessMagazine(MiniGameManager& manager, bool on) {
    // The gun's side takes effect whether or not a HUD is found; only the glow depends on one.
    manager.gun().ammo().activateNoAmmoNeededEffect(on);
    if (const auto hud = engine::findAny<GUIAnimationController>()) hud->ammoGUI().setSpecialEffect(on);
}

double secondsSince(std::int64_t ticks) {
    return static_cast<double>(nowTicks() - ticks) / ticksPerSecond;
}

// Keeps beside each effect what the shop and the widgets need. name and text are keys for
// localize(), not words to show, and icon is an index into the bar's sprites.
struct CatalogueEntry {
    SpecialEffect effect;
    BossMoneyPurchase reason;
    VideoRequestors requestor;
    std::string_view name;
    std::string_view text;
    int icon;
};

const std::vector<CatalogueEntry>& entries() {
    // Built once and kept for the whole run, so the references that entryOf() returns stay valid.
    static const std::vector<CatalogueEntry> table{
        {{0, 0, false, true, Effect::KillAll, 20, true},
         BossMoneyPurchase::KillAllSpecialEffect,
         VideoRequestors::KillAllSpecialEffect,
         "1297",
         "1300",
         1},
        {{3, 30, true, true, Effect::Unkillable, 20, false},
         BossMoneyPurchase::UnkillableSpecialEffect,
         VideoRequestors::UnkillableSpecialEffect,
         "1298",
         "1301",
         3},
        {{10, 20, true, true, Effect::NoReload, 20, false},
         BossMoneyPurchase::UnlimitedAmmoSpecialEffect,
         VideoRequestors::UnlimitedAmmoSpecialEffect,
         "1296",
         "1299",
         2},
        {{10, 20, true, true, Effect::Wallhack, 20, false},
         BossMoneyPurchase::WallhackSpecialEffect,
         VideoRequestors::WallhackSpecialEffect,
         "1309",
         "1312",
         4},
        {{10, 20, false, true, Effect::MedKit, 20, true},
         BossMoneyPurchase::MedkitSpecialEffect,
         VideoRequestors::MedkitSpecialEffect,
         "1310",
         "1313",
         5},
        {{10, 30, true, true, Effect::Armor, 20, false},
         BossMoneyPurchase::ArmorSpecialEffect,
         VideoRequestors::ArmorSpecialEffect,
         "1311",
         "1314",
         6},
    };
    return table;
}

const CatalogueEntry& entryOf(Effect effect) {
    for (const CatalogueEntry& entry : entries()) {
        if (entry.effect.effect == effect) return entry;
    }
    // An Effect value added without a row in the table ends up here as soon as its name, icon or
    // price reason is asked for.
    throw std::out_of_range("effect");
}

} // namespace

ENGINE_COMPONENT(SpecialEffectPrefab);
ENGINE_COMPONENT(SpecialEffectController);
ENGINE_COMPONENT(SelectSpecialEffectsController);
ENGINE_COMPONENT(ConfirmBuySpecialEffectController);
ENGINE_COMPONENT(PowerUpBombExplosion);

std::vector<SpecialEffect> SpecialEffect::catalogue() {
    std::vector<SpecialEffect> all;
    for (const CatalogueEntry& entry : entries())
        all.push_back(entry.effect);
    return all;
}

BossMoneyPurchase SpecialEffect::purchaseReason(Effect effect) {
    return entryOf(effect).reason;
}

VideoRequestors SpecialEffect::videoRequestor(Effect effect) {
    return entryOf(effect).requestor;
}

std::string SpecialEffect::nameKey(Effect effect) {
    return std::string(entryOf(effect).name);
}

std::string SpecialEffect::textKey(Effect effect) {
    return std::string(entryOf(effect).text);
}

int SpecialEffect::iconIndex(Effect effect) {
    return entryOf(effect).icon;
}

// A start stamp other than zero marks the boost as running; getRemainingBoostTimeInSeconds()
// relies on that.
void SpecialEffect::activateSpecialEffect() {
    isActive = true;
    startTimeTicksOfFirstBoost = nowTicks();
}

// Turns a finished boost into a cooldown. The pause counters are shared by both phases, so they
// are cleared here; otherwise pauses during the boost would lengthen the cooldown too. With
// timeEnded set, the cooldown is measured from the stamp taken now.
void SpecialEffect::reset(bool timeEnded) {
    startTimeTicksOfFirstBoost = 0;
    timeToAddOnCooldown = 0;
    timestampWhenRoundWasInactive = 0;
    pausedBefore = 0;
    _timeEnded = timeEnded;
    endTimeTicksOfFirstBoost = nowTicks();
    isActive = false;
}

// Makes the effect ready again: with no start stamp the boost time reads as the full duration, and
// with _timeEnded false the cooldown reads as zero.
void SpecialEffect::endCooldown() {
    startTimeTicksOfFirstBoost = 0;
    timeToAddOnCooldown = 0;
    timestampWhenRoundWasInactive = 0;
    pausedBefore = 0;
    _timeEnded = false;
}

// Called each frame for a running or cooling effect to make up for time outside a round. If a
// boost of 10 s pauses after 4 s, then 5 s into the pause the remaining time is 10 - 9 + 5 = 6,
// the same as when it began. The integer division counts whole seconds only, so a pause of 2.7 s
// adds 2.
void SpecialEffect::addTimeToAddOnCooldownDuringGamePause() {
    // Only the time of each pause is added, not the play between two pauses.
    if (!MiniGameManager::roundActive) {
        // Only the first paused frame sets the stamp; later frames measure from it.
        if (timestampWhenRoundWasInactive == 0) timestampWhenRoundWasInactive = nowTicks();
        // Worked out afresh from the earlier pauses plus the present one, so calling it every
        // frame does not add the same pause twice.
        timeToAddOnCooldown = pausedBefore + (nowTicks() - timestampWhenRoundWasInactive) / 10'000'000;
    } else if (timestampWhenRoundWasInactive != 0) {
        pausedBefore += (nowTicks() - timestampWhenRoundWasInactive) / 10'000'000;
        timestampWhenRoundWasInactive = 0;
        timeToAddOnCooldown = pausedBefore;
    }
}

float SpecialEffect::getRemainingBoostTimeInSeconds() const {
    // An effect that has not been started shows its whole duration.
    if (startTimeTicksOfFirstBoost == 0) return duration;
    return static_cast<float>(duration - secondsSince(startTimeTicksOfFirstBoost) +
                              static_cast<double>(timeToAddOnCooldown));
}

// A cooldown of 20 s that began 5 s ago, 2 of them paused, has 17 s left. The result may be
// slightly negative in the frame where it ends.
float SpecialEffect::getRemainingCooldownTimeInSeconds() const {
    if (!_timeEnded) return 0;
    return static_cast<float>(coolDown - secondsSince(endTimeTicksOfFirstBoost) +
                              static_cast<double>(timeToAddOnCooldown));
}

void SpecialEffectPrefab::describe(engine::Binding<SpecialEffectPrefab>& bind) {
    ENGINE_BIND(effectIcon, timeText, button, animator);
}

void SpecialEffectPrefab::onCreate() {
    // A bound animator has priority; the search is only for a widget without one.
    if (!animator) animator = object().find<engine::Animator>();
}

// Puts the widget into its ready state. It also undoes lock(), since it sets the icon, the
// unlocked flag, the text's visibility and the button again.
void SpecialEffectPrefab::SetAnimatorStartVariables(const SpecialEffect& effect, engine::Sprite icon) {
    effectIcon->setSprite(std::move(icon));
    animator->setBool("IsUnlocked", effect.isUnlocked);
    animator->setBool("OneShot", effect.canBeUsedOnlyOnce);
    animator->setBool("IsActive", false);
    animator->setBool("IsCoolingDown", false);
    setCooldownFill(0);
    // A one-shot effect that does not run over time has no seconds to show.
    timeText->object().setActive(effect.isActiveOverTime || !effect.canBeUsedOnlyOnce);
    button->setInteractable(true);
}

void SpecialEffectPrefab::SetActive() {
    animator->setBool("IsActive", true);
}

void SpecialEffectPrefab::ActivateOnce() {
    animator->setTrigger("Activate");
    animator->setBool("OneShot", true);
}

void SpecialEffectPrefab::StartCooldown() {
    animator->setBool("IsActive", false);
    animator->setBool("IsCoolingDown", true);
}

void SpecialEffectPrefab::EndCooldown() {
    setCooldownFill(0);
    animator->setBool("IsCoolingDown", false);
}

void SpecialEffectPrefab::setCooldownFill(float fill) {
    animator->setFloat("CooldownFill", fill);
}

// Serves three readings in turn: the boost time left, the cooldown left, and the full duration
// when the effect is ready.
void SpecialEffectPrefab::SetDurationAndCooldownText(float seconds) {
    timeText->setText(fmt::format("{} s", engine::roundToInt(engine::roundEven(seconds))));
}

// The lock picture takes the place of the effect's icon, and the button is disabled so that a
// closed or empty slot cannot be tapped.
void SpecialEffectPrefab::lock(engine::Sprite lockPicture) {
    effectIcon->setSprite(std::move(lockPicture));
    button->setInteractable(false);
    timeText->object().setActive(false);
    animator->setBool("IsUnlocked", false);
}

void SpecialEffectController::describe(engine::Binding<SpecialEffectController>& bind) {
    ENGINE_BIND(specialEffectPrefab, specialEffectIconSprites, killAllExplosionPrefab, GodModePrefab, bombParent,
                wallhackOverlay);
}

// Counts the slots opened so far, including those already filled. It depends on the points of all
// games together, which EndGame() adds up, and reaching a threshold exactly opens the slot.
int SpecialEffectController::getAmountOfFreeSpacesForSpecialEffects() {
    if (GameManager::totalMiniGamePoints < checkPointsForNewWeaponSlots[0]) return 1;
    if (GameManager::totalMiniGamePoints < checkPointsForNewWeaponSlots[1]) return 2;
    return 3;
}

engine::Sprite SpecialEffectController::getSpriteForSpecialEffect(Effect effect) const {
    // at() throws if the bar has fewer sprites than the catalogue's icon indices need.
    return specialEffectIconSprites.at(static_cast<std::size_t>(SpecialEffect::iconIndex(effect)));
}

std::string SpecialEffectController::localizeEffectName(const SpecialEffect& effect) {
    return localize(SpecialEffect::nameKey(effect.effect));
}

void SpecialEffectController::start() {
    // The taps are attached once and capture the slot number rather than an effect, so they remain
    // right when clear() and a new selection change what the slots hold.
    for (int slot = 0; slot < slots; ++slot)
        onTap(this, *specialEffectPrefab.at(slot)->button, [this, slot] { fire(slot); });
    wallhackOverlay->setAlpha(0);
    initButtonListeners();
}

void SpecialEffectController::addSpecialEffect(const SpecialEffect& effect) {
    // An effect beyond the open slots is dropped without a message.
    if (static_cast<int>(specialEffects.size()) >= getAmountOfFreeSpacesForSpecialEffects()) return;
    specialEffects.push_back(effect);
    // The effect's index is also its widget's number. fire() and the two slot maps depend on this
    // match.
    const std::size_t slot = specialEffects.size() - 1;
    specialEffectPrefab.at(slot)->SetAnimatorStartVariables(effect, getSpriteForSpecialEffect(effect.effect));
}

// Redraws all three slots from specialEffects and attaches no taps; start() does that. It has to
// be called after the list changes, or a slot would go on showing its former effect.
void SpecialEffectController::initButtonListeners() {
    for (std::size_t slot = 0; slot < slots; ++slot) {
        SpecialEffectPrefab& widget = *specialEffectPrefab.at(slot);
        if (slot < specialEffects.size()) {
            widget.SetAnimatorStartVariables(specialEffects[slot],
                                             getSpriteForSpecialEffect(specialEffects[slot].effect));
            widget.SetDurationAndCooldownText(specialEffects[slot].duration);
        } else {
            widget.lock(getLockSprite());
        }
    }
}

// Ignores taps on empty slots and outside a round. What is switched on here must have its
// counterpart in switchOff() if the effect runs over time.
void SpecialEffectController::fire(int slot) {
    if (slot >= static_cast<int>(specialEffects.size()) || !MiniGameManager::roundActive) return;
    SpecialEffect& effect = specialEffects[static_cast<std::size_t>(slot)];
    SpecialEffectPrefab& widget = *specialEffectPrefab.at(static_cast<std::size_t>(slot));
    MiniGameManager& manager = *MiniGameManager::Instance;
    HealthSystem& health = manager.player().healthSystem();

    switch (effect.effect) {
    case Effect::NoReload: setEndlessMagazine(manager, true); break;
    case Effect::KillAll: engine::instantiate(killAllExplosionPrefab, bombParent); break;
    case Effect::Unkillable:
        health.isCurrentlyUnkillable = true;
        _godModeEffect = engine::instantiate(GodModePrefab, object());
        break;
    case Effect::Wallhack:
        manager.gun().SetShootThroughWalls(true);
        Fade(1);
        break;
    case Effect::MedKit: health.HealHP(); break;
    case Effect::Armor: health.setArmor(true); break;
    }
    playSound("buff");
    MiniGamePersistency::GetInstance().SpecialEffects += 1;
    // Blocks a second use at once. update() enables the button again after the cooldown.
    widget.button->setInteractable(false);

    if (effect.canBeUsedOnlyOnce) {
        widget.ActivateOnce();
        // A one-shot effect enters neither map, so update() never readies it again. Its button
        // returns only when the slot is set up anew.
        return;
    }
    if (effect.isActiveOverTime) {
        widget.SetActive();
        effect.activateSpecialEffect();
        // Key and value are the same number, because slot and effect index agree.
        currentlyActivatedSpecialEffects.set(slot, slot);
    } else {
        specialEffectsOnCooldown.set(slot, slot);
    }
}

// Undoes the lasting part of fire(). KillAll and MedKit act once and leave nothing to undo, so
// they have no case and would only be logged.
void SpecialEffectController::switchOff(Effect effect) {
    MiniGameManager& manager = *MiniGameManager::Instance;
    switch (effect) {
    case Effect::NoReload: setEndlessMagazine(manager, false); break;
    case Effect::Unkillable:
        manager.player().healthSystem().isCurrentlyUnkillable = false;
        // The visual may not exist at this point, while the flag above has to be cleared either
        // way.
        if (_godModeEffect) _godModeEffect->destroy();
        break;
    case Effect::Wallhack:
        manager.gun().SetShootThroughWalls(false);
        Fade(0);
        break;
    case Effect::Armor: manager.player().healthSystem().setArmor(false); break;
    default:
        VexLogger::Error(
            fmt::format("Didn't found special effect in deactiveateActiveEffect = {}", engine::enumName(effect)));
    }
}

// Advances both phases. Slots that finish are gathered first and moved after the loop, so that
// neither map changes while it is being walked. A boost that ends here joins the cooldown map
// before the second loop, which therefore shows its cooldown in the same frame.
void SpecialEffectController::update() {
    std::vector<int> ended;
    for (const auto& [slot, index] : currentlyActivatedSpecialEffects) {
        SpecialEffect& effect = specialEffects.at(static_cast<std::size_t>(index));
        SpecialEffectPrefab& widget = *specialEffectPrefab.at(static_cast<std::size_t>(slot));
        // Must come before the remaining time is read, or a paused effect would lose the time
        // since the last frame.
        effect.addTimeToAddOnCooldownDuringGamePause();
        const float remaining = effect.getRemainingBoostTimeInSeconds();
        widget.SetDurationAndCooldownText(remaining);
        if (remaining > 0) continue;
        // Stamps the start of the cooldown. Without it _timeEnded would stay false, the remaining
        // cooldown would read zero, and the second loop would ready the effect at once.
        effect.reset(true);
        widget.StartCooldown();
        switchOff(effect.effect);
        ended.push_back(slot);
    }
    for (const int slot : ended) {
        currentlyActivatedSpecialEffects.erase(slot);
        specialEffectsOnCooldown.set(slot, slot);
    }

    ended.clear();
    for (const auto& [slot, index] : specialEffectsOnCooldown) {
        SpecialEffect& effect = specialEffects.at(static_cast<std::size_t>(index));
        SpecialEffectPrefab& widget = *specialEffectPrefab.at(static_cast<std::size_t>(slot));
        effect.addTimeToAddOnCooldownDuringGamePause();
        const float remaining = effect.getRemainingCooldownTimeInSeconds();
        widget.SetDurationAndCooldownText(remaining);
        // The fill rises from 0 to 1: with 5 of 20 seconds left it is 0.75. The test avoids
        // dividing by zero for an effect without a cooldown.
        if (effect.coolDown > 0) widget.setCooldownFill(1 - remaining / effect.coolDown);
        if (remaining > 0) continue;
        widget.EndCooldown();
        // The text returns to the boost's duration, which is what the next tap will give.
        widget.SetDurationAndCooldownText(effect.duration);
        effect.endCooldown();
        widget.button->setInteractable(true);
        ended.push_back(slot);
    }
    for (const int slot : ended)
        specialEffectsOnCooldown.erase(slot);
}

void SpecialEffectController::clear() {
    // Running effects are switched off while specialEffects still holds them, because the map
    // stores only indices into it. Those cooling down were switched off when their boost ended.
    for (const auto& [slot, index] : currentlyActivatedSpecialEffects)
        switchOff(specialEffects.at(static_cast<std::size_t>(index)).effect);
    currentlyActivatedSpecialEffects.clear();
    specialEffectsOnCooldown.clear();
    specialEffects.clear();
    initButtonListeners();
}

// Moves the tint to the target in half a second of game time. It starts from the present alpha, so
// a fade reversed halfway does not jump.
void SpecialEffectController::Fade(float target) {
    // Two fades at once would write different alphas to the same overlay.
    fading.stop();
    // The overlay and the goal are parameters, not captures: a coroutine keeps copies of its
    // parameters, whereas captures would vanish with the temporary lambda at its first pause.
    fading = run([](engine::Ref<engine::Image> overlay, float goal) -> engine::Routine {
        const float from = overlay->alpha();
        for (float left = 0.5f; left > 0; left -= engine::clock().deltaTime()) {
            // After a quarter of a second, left is 0.25 and the share is (0.5 - 0.25) * 2 = 0.5,
            // half of the way to the goal.
            overlay->setAlpha(from + std::clamp((0.5f - left) * 2, 0.0f, 1.0f) * (goal - from));
            co_await engine::nextFrame();
        }
        // The loop ends before the share is certain to reach 1, so the exact goal is written last.
        overlay->setAlpha(goal);
    }(wallhackOverlay, target));
}

void SelectSpecialEffectsController::describe(engine::Binding<SelectSpecialEffectsController>& bind) {
    bind.inherit<PanelControllerBase>();
}

// Makes a new panel each time, so no choices remain from an earlier one. The flag tells choosing
// for a game from mere browsing.
void SelectSpecialEffectsController::open(bool selectingSpecialEffects) {
    engine::Object& panel = engine::instantiate("minigames/gallery/ChooseEffectsPanel",
                                                engine::findObject("GUIOverlayCanvas/SafeAreaPanel"));
    panel.get<SelectSpecialEffectsController>().openSpecialEffectsPanel(selectingSpecialEffects);
}

// Fills the slots and the list. When choosing, the list stays hidden until a slot is tapped; when
// browsing, it is shown at once, without price or video buttons and without the slot bar.
void SelectSpecialEffectsController::openSpecialEffectsPanel(bool selectingSpecialEffects) {
    selecting = selectingSpecialEffects;
    const int open = SpecialEffectController::getAmountOfFreeSpacesForSpecialEffects();
    const auto& bar = *engine::findAny<SpecialEffectController>();
    for (int slot = 0; slot < slots; ++slot) {
        engine::Object& button = child(fmt::format("BottomPanel/Slots/SelectedPanel0{}", slot + 1));
        // With two slots open, slots 0 and 1 invite a tap, and slot 2 shows the lock and the
        // points it needs.
        const bool isOpen = slot < open;
        button.get<engine::Button>().setInteractable(isOpen);
        button.child("EffectIcon").setActive(!isOpen);
        if (isOpen) {
            button.get<engine::Text>("TapText").setText(localize("1274"));
        } else {
            button.get<engine::Image>("EffectIcon").setSprite(bar.getLockSprite());
            button.get<engine::Text>("TapText").setText(
                fmt::format("{} {}", localize("1106"), SpecialEffectController::getPointsNeededForCheckpoint(slot)));
        }
        onTap(this, button.get<engine::Button>(), [this, slot] { onSelectSpecialEffectButtonClicked(slot); });
    }
    get<engine::Text>("TopBar/PointsText")
        .setText(localize("1106") + " " + engine::numberText(GameManager::totalMiniGamePoints));

    engine::Object& grid = child("EffectsScrollView/Viewport/Content");
    for (int entry = 0; entry < grid.childCount(); ++entry) {
        engine::Object& row = grid.child(entry);
        // Rows are matched to effects by position, so the list needs at least as many effects as
        // the grid has rows; at() throws otherwise.
        const SpecialEffect& effect = allAvailableSpecialEffects.at(static_cast<std::size_t>(entry));
        row.get<engine::Text>("FrameBackground/EffectName")
            .setText(SpecialEffectController::localizeEffectName(effect));
        row.get<engine::Text>("StatsBackgroundImage/EffectExplanationText")
            .setText(localize(SpecialEffect::textKey(effect.effect)));
        row.get<engine::Image>("Icon").setSprite(bar.getSpriteForSpecialEffect(effect.effect));
        row.get<PriceButton>("SelectButton").setPrice(effect.cost);
        row.child("SelectButton").setActive(selecting);
        row.child("AdButton").setActive(selecting);
        // Captures the row's number and looks the effect up again on the tap, as the local
        // reference is gone by then.
        onTap(this, row.get<engine::Button>("SelectButton"), [this, entry] {
            const SpecialEffect& chosen = allAvailableSpecialEffects.at(static_cast<std::size_t>(entry));
            child("ConfirmPurchasePanel")
                .get<ConfirmBuySpecialEffectController>()
                .openConfirmPanel(entry, chosen,
                                  engine::findAny<SpecialEffectController>()->getSpriteForSpecialEffect(chosen.effect));
        });
        onTap(this, row.get<engine::Button>("AdButton"), [this, entry] { OnAdButtonClicked(entry); });
    }
    child("EffectsScrollView").setActive(!selecting);
    child("BottomPanel").setActive(selecting);
    onTap(this, "BottomPanel/StartButton", &SelectSpecialEffectsController::onStartButtonClicked);
    const std::size_t taken = engine::findAny<SpecialEffectController>()->specialEffects.size();
    child("SelectSlotText").setActive(selecting && taken != 1 && taken != 2);
    child("UnlockSlotText").setActive(false);
    object().setActive(true);
}

void SelectSpecialEffectsController::lateUpdate() {
    // Read every frame, so the amount follows a purchase without being told of it.
    get<engine::Text>("TopBar/BossMoney/BossMoneyText").setText(std::to_string(GameManager::getBossMoney()));
}

void SelectSpecialEffectsController::onSelectSpecialEffectButtonClicked(int slot) {
    engine::Object& grid = child("EffectsScrollView/Viewport/Content");
    // Hides the effects already taken, so the same one cannot be chosen for two slots.
    for (int entry = 0; entry < grid.childCount(); ++entry)
        grid.child(entry).setActive(std::ranges::find(currentlySelectedSpecialEffects, entry) ==
                                    currentlySelectedSpecialEffects.end());
    // AddSpecialEffect() draws the coming choice into this slot, so a slot has to be tapped before
    // an effect is bought.
    specialEffectButtonThatIsCurrentlySelected = slot;
    child("SelectSlotText").setActive(false);
    child("EffectsScrollView").setActive(true);
}

// Nothing is paid or added unless the money suffices; the player is sent to the matching scene
// instead.
void SelectSpecialEffectsController::onBuyButtonClicked(const SpecialEffect& effect) {
    if (!canPay(Currency::BossMoney, effect.cost)) {
        SceneChangeManager::LoadSceneAdditive("NotEnoughBossMoney");
        return;
    }
    GameManager::removeBossMoney(effect.cost, SpecialEffect::purchaseReason(effect.effect));
    AddSpecialEffect(effect);
    // Choices live only in this panel until the start button is pressed, so leaving now would lose
    // an effect already paid for.
    child("TopBar/ExitButton").setActive(false);
}

void SelectSpecialEffectsController::OnAdButtonClicked(int entry) {
    // After the video the routine still works on this panel's children, so its life is tied to the
    // panel's.
    runUntilDestroyed(watchFor(entry));
}

engine::Routine SelectSpecialEffectsController::watchFor(int entry) {
    // A copy, so that the effect rewarded after the wait is the one that was asked for.
    const SpecialEffect effect = allAvailableSpecialEffects.at(static_cast<std::size_t>(entry));
    const VideoReward report{"SpecialEffect", std::string(engine::enumName(effect.effect))};
    report.reportStart();
    const VideoResult result = co_await VideoAds::watch("SpecialEffect", SpecialEffect::videoRequestor(effect.effect));
    if (!result) {
        // Only a failure is logged. A video that ends without a reward for another reason stops
        // here quietly.
        if (result.failed()) VexLogger::Error("SelectSpecialEffect.OnVideoWatched() Error:" + result.text);
        co_return;
    }
    AddSpecialEffect(effect);
    EventTrackingBase::startAdsetsEventRequest(SpecialEffect::videoRequestor(effect.effect), true, true, true, true);
    report.reportComplete("SpecialEffect" + std::string(engine::enumName(effect.effect)));
}

// Records a bought or earned effect and shows it in the tapped slot. The effect must come from
// allAvailableSpecialEffects: the position found is stored, and onStartButtonClicked() looks the
// effect up by it.
void SelectSpecialEffectsController::AddSpecialEffect(const SpecialEffect& effect) {
    const auto found = std::ranges::find_if(allAvailableSpecialEffects,
                                            [&](const SpecialEffect& entry) { return entry.effect == effect.effect; });
    currentlySelectedSpecialEffects.push_back(static_cast<int>(found - allAvailableSpecialEffects.begin()));
    engine::Object& button =
        child(fmt::format("BottomPanel/Slots/SelectedPanel0{}", specialEffectButtonThatIsCurrentlySelected + 1));
    button.get<engine::Image>("EffectIcon")
        .setSprite(engine::findAny<SpecialEffectController>()->getSpriteForSpecialEffect(effect.effect));
    button.child("EffectIcon").setActive(true);
    // A filled slot cannot be tapped again, so a choice is final for this panel.
    button.get<engine::Button>().setInteractable(false);
    button.get<engine::Text>("TapText").setText(SpecialEffectController::localizeEffectName(effect));
    child("EffectsScrollView").setActive(false);
    const int chosen = static_cast<int>(currentlySelectedSpecialEffects.size());
    // The hint appears when every open slot is filled but more could be unlocked: at 2 of 2 open
    // slots, but not at 3 of 3.
    child("UnlockSlotText")
        .setActive(chosen == SpecialEffectController::getAmountOfFreeSpacesForSpecialEffects() && chosen != slots);
}

// Hands the choices to the bar in the order they were made, which need not be the order of the
// slots tapped. This must precede StartGame(), whose tracking reads the bar. With nothing chosen
// the game starts with locked slots.
void SelectSpecialEffectsController::onStartButtonClicked() {
    auto& bar = *engine::findAny<SpecialEffectController>();
    for (const int entry : currentlySelectedSpecialEffects)
        bar.addSpecialEffect(allAvailableSpecialEffects.at(static_cast<std::size_t>(entry)));
    bar.initButtonListeners();
    object().destroy();
    MiniGameManager::Instance->StartGame();
}

void SelectSpecialEffectsController::OnExitButtonClicked() {
    // A panel left without starting is made again the next time, so that it opens for browsing too.
    RemovePanelFromBackStack();
    object().destroy();
}

void ConfirmBuySpecialEffectController::describe(engine::Binding<ConfirmBuySpecialEffectController>& bind) {
    ENGINE_BIND(_selectSpecialEffectsController, onConfirmButtonClicked, onDeclineButtonClicked);
}

void ConfirmBuySpecialEffectController::openConfirmPanel(int, const SpecialEffect& effect, engine::Sprite icon) {
    // Keeps its own copy until the player confirms; the row number passed in is not used.
    currentlySelectedSpecialEffect = effect;
    get<engine::Text>("ConfirmText")
        .setText(fmt::format("{} {} {} Boss Money?", SpecialEffectController::localizeEffectName(effect),
                             localize("BuyFor"), effect.cost));
    get<engine::Image>("SpecialEffectImage").setSprite(std::move(icon));
    object().setActive(true);
}

void ConfirmBuySpecialEffectController::onConfirmButtonClicked() {
    object().setActive(false);
    // Without an effect set by openConfirmPanel() a confirmation only closes the panel.
    if (currentlySelectedSpecialEffect)
        _selectSpecialEffectsController->onBuyButtonClicked(*currentlySelectedSpecialEffect);
}

void PowerUpBombExplosion::describe(engine::Binding<PowerUpBombExplosion>& bind) {
    ENGINE_BIND(_collider, SelfDestruct);
}

// Strikes what the collider touches at each physics step. The Shootable is sought among the
// parents as well, because the touching collider may belong to a part of the target. A target that
// is still _hittable at the next step is struck again.
void PowerUpBombExplosion::physicsStep() {
    for (const auto& other : _collider->contacts()) {
        const auto shootable = other->object().findInParents<Shootable>();
        if (!shootable || !shootable->_hittable) continue;
        // The point passed on is the position of the touched part, not that of the Shootable above
        // it.
        const engine::Vec2 at = other->object().worldPosition();
        shootable->OnHitWithGun(at.x, at.y);
    }
}

} // namespace game
