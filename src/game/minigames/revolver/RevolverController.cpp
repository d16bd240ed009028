/*
 * Drives the revolver itself: the motion of the wheel, the pictures in its chambers and the reload
 * after a shot. A round runs through callbacks: startSpinningAnimation() sets the wheel going,
 * shootBullet() lets it slow down, update() reports the stop through wheelStopped(), and
 * FiringAnimationFinished() hands the reward to the page. The reload is a chain in which
 * changeBullet() spawns a shell, the end of the shell spawns the death bullet, and the end of the
 * death bullet refreshes the chambers and frees the buttons. Rewards and the round number come
 * from SpinController, while the wheel angle, chamber flags and pictures are kept here.
 */
#include "game/minigames/revolver/RevolverController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/revolver/RevolverGUIController.h"
#include "game/minigames/revolver/RevolverTargets.h"
#include "game/minigames/revolver/SpinController.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// 60 degrees with six chambers. Stops, homing and clicks share this step, so they stay in line
// with each other.
constexpr float chamberAngle = 360.0f / Trommel::chambers;

} // namespace

ENGINE_COMPONENT(Trommel);
ENGINE_COMPONENT(RevolverController);
ENGINE_COMPONENT(HuelseAnimationController);
ENGINE_COMPONENT(DeathBulletAnimationController);

void Trommel::describe(engine::Binding<Trommel>& bind) {
    ENGINE_BIND(wheel, Bullets, Boosts1, _defaultBullet, _deathBulletSprite, instantCashText, instantBulletText,
                _cylinderText, defaultSprites, coinSprites, topSpeed, slowing);
}

void Trommel::start() {
    const Location location = GameManager::getCurrentLocation();
    if (isCity(location)) {
        // The coins are indexed from 0, so a location of value 1 takes coin 0. Slot 0 is the
        // instant cash chamber, and it must be filled before resetCylinder() copies the defaults.
        defaultSprites.at(0) = coinSprites.at(static_cast<int>(location) - 1);
    } else {
        VexLogger::Info(fmt::format("Didnt found coin for location = {}", engine::enumName(location)));
        defaultSprites.at(0) = coinSprites.at(0);
    }
    resetCylinder();
}

// Puts back six live rounds. defaultSprites needs at least six entries, since at() throws on a
// shorter list. The angle is left alone, so the next spin starts from where the wheel stands.
void Trommel::resetCylinder() {
    ChamberLoaded.fill(true);
    deathBullets.fill(false);
    for (int chamber = 0; chamber < chambers; ++chamber)
        BoostSprites[chamber] = defaultSprites.at(chamber);
    instantCashText->object().setActive(true);
    instantCashText->setText("1h");
    instantBulletText->object().setActive(true);
    instantBulletText->setText("30m");
    _cylinderText->setText("1");
    updateAllBullets();
}

void Trommel::updateAllBullets() {
    for (int chamber = 0; chamber < chambers; ++chamber) {
        engine::Image& bullet = *Bullets.at(chamber);
        bullet.object().setActive(ChamberLoaded[chamber]);
        bullet.setSprite(deathBullets[chamber] ? _deathBulletSprite : _defaultBullet);
        engine::Image& icon = *Boosts1.at(chamber);
        // An icon needs a loaded, live round and a picture. The empty sprite that unloadChamber()
        // leaves behind hides it.
        const bool hasIcon = ChamberLoaded[chamber] && !deathBullets[chamber] && BoostSprites[chamber];
        icon.object().setActive(hasIcon);
        if (hasIcon) icon.setSprite(BoostSprites[chamber]);
    }
}

void Trommel::unloadChamber(int chamber) {
    ChamberLoaded[chamber] = false;
    BoostSprites[chamber] = {};
    updateAllBullets();
}

// The redraw covers the whole cylinder, which is also how pictures stored through setBoostSprite()
// reach the screen.
void Trommel::loadDeathBullet(int chamber) {
    ChamberLoaded[chamber] = true;
    deathBullets[chamber] = true;
    updateAllBullets();
}

engine::Object& Trommel::bulletAt(int chamber) const {
    return Bullets.at(chamber)->object();
}

void Trommel::startTurning() {
    turning = true;
    stopping = false;
    homing = false;
}

// The angle keeps growing and is not wrapped at 360, so the target is an offset from it and the
// wheel turns forward only. At angle 780 and chamber 2, 120 - 780 = -660 leaves -300 after fmod,
// adding 360 gives 60, and the target is 840: two full turns and 120.
void Trommel::turnToChamber(int chamber) {
    // The chambers run clockwise, so chamber k comes to the top after k steps anticlockwise.
    const float wanted = static_cast<float>(chamber) * chamberAngle;
    float difference = std::fmod(wanted - angle, 360.0f);
    if (difference < 0) difference += 360.0f;
    targetAngle = angle + difference;
    homing = true;
    turning = false;
}

void Trommel::update() {
    const float seconds = engine::clock().deltaTime();
    const float previous = angle;
    if (turning) {
        if (stopping) {
            // The floor of 120 degrees a second keeps the wheel moving until it meets a chamber.
            // From 900, with a slowing of 700, the floor is reached after about 1.1 seconds.
            speed = std::max(speed - slowing * seconds, 120.0f);
            const float nextStop = std::ceil(angle / chamberAngle) * chamberAngle;
            // Snaps to the chamber once this frame's step would reach it: at 170 degrees with 0.1
            // seconds gone, the step of 12 passes 180, so the wheel rests on exactly 180. While
            // faster than 120 it runs on past the stops.
            if (speed <= 120.0f && angle + speed * seconds >= nextStop) {
                angle = nextStop;
                turning = false;
                speed = 0;
                if (const auto revolver = object().findInParents<RevolverController>()) revolver->wheelStopped();
            }
        } else {
            // Gaining twice topSpeed per second, the wheel is at full speed after half a second.
            speed = std::min(speed + topSpeed * 2 * seconds, topSpeed);
        }
        // Tested again because the branch above may just have ended the turn, and one more step
        // would push the wheel off its chamber.
        if (turning) angle += speed * seconds;
    } else if (homing) {
        angle = std::min(angle + 360.0f * seconds, targetAngle);
        homing = angle < targetAngle;
    }
    if (angle == previous) return;
    wheel->setRotation(angle);
    // The rounds turn with the wheel, but their pictures and labels stay upright.
    for (const auto& bullet : Bullets)
        bullet->object().parent()->setRotation(-angle);
    clickAtChambers(previous);
}

void Trommel::clickAtChambers(float previousAngle) {
    // Compares whole chamber numbers: from 55 to 65 degrees the number goes from 0 to 1 and
    // clicks, from 65 to 80 it stays 1 and is silent. A long frame that crosses several chambers
    // still clicks once.
    if (std::floor(angle / chamberAngle) == std::floor(previousAngle / chamberAngle)) return;
    if (const auto revolver = object().findInParents<RevolverController>()) revolver->activateSpinSound();
}

void RevolverController::describe(engine::Binding<RevolverController>& bind) {
    ENGINE_BIND(_pistolAnimator, _trommel, _bangPosition, huelseRaus, TodeskugelRein, BoostUpgrade, Bang, bangSound,
                clickSound, drumSpinLongSound, revolverInSound, revolverOutSound, upgradeBulletSound);
    ENGINE_BIND(FiringAnimationFinished, changeBullet, ReadyToSpin, cloneBang, UpgradeBullets, insertDeathBullet,
                startUpgradingBoostAnimation, activateBangSound, activateSpinSound, activateDrumSpinSound,
                activateRevolverInSound, activateRevolverOutSound, activateUpgradeBulletSoundSound);
}

void RevolverController::start() {
    _revolverGuiController = engine::findAny<RevolverGUIController>();
    _revolverRevolverTargetController = engine::findAny<RevolverTargetController>();
}

void RevolverController::startSpinningAnimation() {
    // Nothing else resets these, and the second round must play as the first.
    _pistolAnimator->setBool("Open", false);
    _pistolAnimator->setBool("StopSpinning", false);
    _pistolAnimator->setBool("StartSpinning", true);
    _pistolAnimator->setBool("Close", true);
    _trommel->startTurning();
    // The page chooses its buttons by this flag right after this call, so it has to be set by
    // then.
    inShootingPosition = true;
}

void RevolverController::shootBullet() {
    inShootingPosition = false;
    _pistolAnimator->setTrigger("Fire");
    _pistolAnimator->setBool("StopSpinning", true);
    // This only asks the wheel to slow down. The Bang trigger follows from wheelStopped(), once
    // the wheel stands on a chamber.
    _trommel->stopTurning();
}

void RevolverController::wheelStopped() {
    _pistolAnimator->setTrigger("Bang");
}

void RevolverController::FiringAnimationFinished() {
    // The reward is shown before it is taken out of the cylinder. The round moves on later, when
    // the player leaves the reward panel, so round 1 still hits target 0 here.
    const SpinReward reward = SpinController::getRewardFromSpinning();
    _revolverGuiController->fillRewardPanel(reward);
    SpinController::removeRewardFromRevolverCylinder(reward);
    const int round = SpinController::getActiveRevolverSpin().getCurrentSpinState();
    _revolverRevolverTargetController->HitTargetAtRound(round - 1,
                                                        _revolverGuiController->getSpriteForReward(round, reward));
}

void RevolverController::stopSpinning() {
    _pistolAnimator->setBool("StartSpinning", false);
    _pistolAnimator->setBool("Close", false);
    _pistolAnimator->setBool("Open", true);
    _pistolAnimator->setBool("StopSpinning", true);
}

void RevolverController::changeBullet() {
    // Without a running spin there is no single chamber to reload, so the whole cylinder starts
    // afresh.
    if (!SpinController::spinIsRunning()) {
        resetSpinRound();
        return;
    }

    indexOfBulletToChange = SpinController::previouslyUsedBulletIndex;
    updateInstantLabels(indexOfBulletToChange);
    _trommel->turnToChamber(indexOfBulletToChange);
    _trommel->unloadChamber(indexOfBulletToChange);
    // The shell hangs on the chamber's parent, because unloadChamber() has just switched the
    // bullet itself off.
    engine::instantiate(huelseRaus, _trommel->bulletAt(indexOfBulletToChange).parent());
}

void RevolverController::updateInstantLabels(int chamber) {
    // Each flag latches. Once chamber 0 is used the cash label stays hidden; without the flag,
    // using chamber 3 next would switch it on again.
    if (!instantCashAlreadyDeactivated) {
        instantCashAlreadyDeactivated = chamber == indexOfInstantCash;
        _trommel->instantCashText->object().setActive(!instantCashAlreadyDeactivated);
    }
    if (!instantBulletAlreadyDeactivated) {
        instantBulletAlreadyDeactivated = chamber == indexOfInstantBullet;
        _trommel->instantBulletText->object().setActive(!instantBulletAlreadyDeactivated);
    }
}

void RevolverController::insertDeathBullet() {
    engine::instantiate(TodeskugelRein, _trommel->bulletAt(indexOfBulletToChange).parent());
}

void RevolverController::startUpgradingBoostAnimation() {
    const int round = SpinController::currentSpinState();
    for (int chamber = 0; chamber < Trommel::chambers; ++chamber) {
        const SpinReward& entry = SpinController::getRewardForBulletAtIndex(chamber);
        switch (entry.getRewardType()) {
        // Here just the text changes, and the chamber keeps the picture it has.
        case RevolverSpinSpinRewards::InstantBullet:
            _trommel->instantBulletText->setText(SpinReward::getBonusText(entry));
            break;
        case RevolverSpinSpinRewards::InstantCash:
            _trommel->instantCashText->setText(SpinReward::getBonusText(entry));
            _trommel->setBoostSprite(chamber, _revolverGuiController->getSpriteForReward(round, entry));
            break;
        default: _trommel->setBoostSprite(chamber, _revolverGuiController->getSpriteForReward(round, entry)); break;
        }
    }
    // Comes after the loop, so that one redraw shows the new pictures and the death bullet
    // together.
    _trommel->loadDeathBullet(indexOfBulletToChange);
    _pistolAnimator->setTrigger("DoUpgrade");
    // After the sixth win no round is left to come: the counter stays on the last one.
    _trommel->_cylinderText->setText(std::to_string(std::min(round, Trommel::chambers)));
    // StartSpinning() locked these buttons, and this last link of the reload frees them.
    _revolverGuiController->handleInteractabilityOfButtons(true);
}

void RevolverController::UpgradeBullets(int chamber) {
    if (_trommel->isDeathBullet(chamber)) return;
    activateUpgradeBulletSoundSound();
    engine::instantiate(BoostUpgrade, _trommel->bulletAt(chamber).parent());
}

bool RevolverController::isBulletNowDeathBullet(int chamber) const {
    return (SpinController::spinIsRunning() && chamber == indexOfBulletToChange) || _trommel->isDeathBullet(chamber);
}

void RevolverController::resetSpinRound() {
    _trommel->resetCylinder();
    // The page can reset the round from its own start(), possibly before start() here has looked
    // up the targets.
    if (!_revolverRevolverTargetController)
        _revolverRevolverTargetController = engine::findAny<RevolverTargetController>();
    _revolverRevolverTargetController->object().sendDown("ResetTarget");
    // resetCylinder() has just shown both labels again. With the flags still set,
    // updateInstantLabels() would no longer hide them.
    instantCashAlreadyDeactivated = false;
    instantBulletAlreadyDeactivated = false;
}

void RevolverController::cloneBang() {
    engine::instantiate(Bang, _bangPosition);
}

void RevolverController::ReadyToSpin() {
    _pistolAnimator->setBool("Ready", true);
}

void RevolverController::activateBangSound() {
    // The exchange hands the old voice to stop() and leaves None behind, so a later shot does not
    // stop the same voice twice.
    engine::mixer().stop(std::exchange(drumVoice, engine::VoiceId::None));
    playSound(bangSound);
}

void RevolverController::activateSpinSound() {
    playSound(clickSound);
}

void RevolverController::activateDrumSpinSound() {
    drumVoice = engine::mixer().start("effects/" + drumSpinLongSound, 1, false);
}

void RevolverController::activateRevolverInSound() {
    playSound(revolverInSound);
}

void RevolverController::activateRevolverOutSound() {
    playSound(revolverOutSound);
}

void RevolverController::activateUpgradeBulletSoundSound() {
    playSound(upgradeBulletSound);
}

void HuelseAnimationController::describe(engine::Binding<HuelseAnimationController>& bind) {
    ENGINE_BIND(huelseRausFinished);
}

void HuelseAnimationController::huelseRausFinished() {
    // The revolver is found by walking up the tree, so the shell must hang below it and still
    // exist at this point.
    if (const auto revolver = object().findInParents<RevolverController>()) revolver->insertDeathBullet();
    object().destroy();
}

void DeathBulletAnimationController::describe(engine::Binding<DeathBulletAnimationController>& bind) {
    ENGINE_BIND(onInsertDeathBulletFinished);
}

void DeathBulletAnimationController::onInsertDeathBulletFinished() {
    if (const auto revolver = object().findInParents<RevolverController>()) revolver->startUpgradingBoostAnimation();
    object().destroy();
}

} // namespace game
