/*
 * Runs the gangsters of a round, from the timed spawn to the shot that hits them or that they
 * fire. The spawner's routine picks a free spawn point, the point creates the gangster under its
 * holder and starts its own behaviour animation, and the calls from that animation are passed on
 * to the gangster's animator. Hits and shots report to MiniGameManager. A spawned gangster is
 * known both to his point and to the spawner's list, so SelfDestruct() clears both before the
 * object goes.
 */
#include "game/minigames/gallery/Gangsters.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/LevelManager.h"
#include "game/minigames/gallery/MiniGameManager.h"

namespace game {
namespace {

constexpr int patterns = 3;

// The stage is read on each call, so a change of levelStage takes effect with the next gangster. A
// stage outside the list makes at() throw.
const Level& currentLevel() {
    return LevelManager::allLevels.at(static_cast<std::size_t>(MiniGameManager::levelStage));
}

} // namespace

ENGINE_COMPONENT(Gangster);
ENGINE_COMPONENT(GangsterSpawnPoint);
ENGINE_COMPONENT(GangsterSpawner);
ENGINE_COMPONENT(MiniGameLevel);

void Shootable::describe(engine::Binding<Shootable>& bind) {
    ENGINE_BIND(points);
}

void Gangster::describe(engine::Binding<Gangster>& bind) {
    bind.inherit<Shootable>();
    ENGINE_BIND(_animator, _bangPosition, _bangPrefab, _hitFX, Shoot, StartStanding, SelfDestruct);
}

void Gangster::onCreate() {
    _hittable = true;
    // Scene aids that only help to place things.
    for (const auto& aid : engine::findTagged("EditorOnly"))
        aid->setActive(false);
}

void Gangster::InitInstance(bool standing, float animSpeed) {
    _animator->setBool("StandingCover", standing);
    _animator->setFloat("AnimationSpeed", animSpeed);
}

void Gangster::OnHitWithGun(float x, float y) {
    // Built before killGangster(), so the text shows the factor as it stood before addPoints()
    // ran. A factor of 1.5 reads 150.
    const std::string counterText =
        std::to_string(engine::roundToInt(engine::roundEven(MiniGameManager::factor * 100.0)));
    // Only the kill depends on _hittable: a gangster who is already falling scores nothing more,
    // but the hit effect still appears.
    if (_hittable) killGangster();

    engine::Object& effect = engine::instantiate(_hitFX, object().parent());
    effect.setWorldPosition({x, y});
    if (!MiniGameManager::TutorialActive) GUIAnimationController::HitCounter(x, y, 0, counterText);
}

void Gangster::killGangster() {
    _animator->setTrigger("Hit");
    MiniGamePersistency::GetInstance().setQuestTaskProgress(TaskType::KillEnemies, 1);
    MiniGameManager::addPoints(points);
    _hittable = false;
}

void Gangster::Shoot() {
    engine::instantiate(_bangPrefab, _bangPosition);
    _animator->resetTrigger("Aim");
    // The bang above shows outside a round too; only the harm needs an active one.
    if (!MiniGameManager::roundActive) return;

    Player& player = MiniGameManager::Instance->player();
    player.healthSystem().LoseHP();
    // The exact comparison works because LoseHP() clamps at 0: half a point less a full one gives
    // 0, not -0.5.
    if (player.healthSystem().CurrentHealth() == 0) {
        GangsterSpawner& spawner = MiniGameManager::Instance->spawner();
        // The routines stop first. Clearing the list brings aliveCount() to 0, and a loop still
        // running would start to fill the points again.
        spawner.StopAllRoutines();
        spawner.RemoveAllGangsters();
    }
}

void Gangster::StartStanding() {
    _animator->setBool("StandingCover", true);
}

void Gangster::SelfDestruct() {
    if (const auto point = object().findInParents<GangsterSpawnPoint>()) point->forget(*this);
    if (const auto spawner = object().findInParents<GangsterSpawner>()) spawner->RemoveGangsterFromList(*this);
    object().destroy();
}

void GangsterSpawnPoint::describe(engine::Binding<GangsterSpawnPoint>& bind) {
    ENGINE_BIND(_animator, holder, _gangsterPrefab, _standingPosition);
    ENGINE_BIND(UnCover, Cover, Aim, StopAim, Fire, Disappear, StartStanding, Kill, ClearBehaviour,
                StopGangsterBehaviour, NewGangsterBehaviour);
}

bool GangsterSpawnPoint::isOccupied() const {
    // Asks the holder and not _gangsterInstance, so the point stays taken until the object itself
    // is gone, even after the spawner has cleared its list.
    return holder->childCount() > 0;
}

// _behaviourPattern must be chosen before the call. StartBehaviour is set last, so that the
// behaviour begins with this pattern and this stage's speed.
engine::Ref<Gangster> GangsterSpawnPoint::InstantiateNewGangster() {
    const Level& level = currentLevel();
    engine::Object& created = engine::instantiate(_gangsterPrefab, holder);
    _gangsterInstance = created.get<Gangster>();
    _gangsterInstance->InitInstance(_standingPosition, level.animationSpeed);
    _animator->setInt("BehaviourPattern", _behaviourPattern);
    _animator->setFloat("BehaviourSpeed", level.behaviourSpeed);
    _animator->setBool("StartBehaviour", true);
    return _gangsterInstance;
}

template <class Action>
void GangsterSpawnPoint::withGangster(Action action) {
    // The point's animation runs on its own and may call when no gangster is left; such a call
    // does nothing.
    if (_gangsterInstance) action(_gangsterInstance->animator());
}

void GangsterSpawnPoint::UnCover() {
    withGangster([](engine::Animator& animator) {
        // The opposite trigger is withdrawn, so that a Cover still pending cannot pull him back as
        // he comes out.
        animator.resetTrigger("Cover");
        animator.setBool("Aim", false);
        animator.setTrigger("UnCover");
        animator.resetTrigger("Fire");
    });
}

void GangsterSpawnPoint::Cover() {
    withGangster([](engine::Animator& animator) {
        animator.resetTrigger("UnCover");
        animator.setBool("Aim", false);
        animator.setTrigger("Cover");
    });
}

void GangsterSpawnPoint::Aim() {
    withGangster([](engine::Animator& animator) {
        animator.setBool("Aim", true);
        animator.resetTrigger("Fire");
    });
}

void GangsterSpawnPoint::StopAim() {
    withGangster([](engine::Animator& animator) { animator.setBool("Aim", false); });
}

void GangsterSpawnPoint::Fire() {
    withGangster([](engine::Animator& animator) { animator.setTrigger("Fire"); });
}

void GangsterSpawnPoint::Disappear() {
    withGangster([](engine::Animator& animator) { animator.setTrigger("Disappear"); });
}

void GangsterSpawnPoint::StartStanding() {
    withGangster([](engine::Animator& animator) { animator.setBool("StandingCover", true); });
}

void GangsterSpawnPoint::Kill() {
    if (_gangsterInstance) _gangsterInstance->object().destroy();
    _gangsterInstance = {};
}

void GangsterSpawnPoint::ClearBehaviour() {
    // InstantiateNewGangster() sets this to true; without the reset the next spawn would find it
    // true already.
    _animator->setBool("StartBehaviour", false);
}

void GangsterSpawnPoint::StopGangsterBehaviour() {
    _animator->setTrigger("StopBehaviour");
}

void GangsterSpawnPoint::NewGangsterBehaviour() {
    _behaviourPattern = engine::random().range(0, patterns);
    _animator->setInt("BehaviourPattern", _behaviourPattern);
}

void GangsterSpawnPoint::forget(const Gangster& gangster) {
    // The identity check matters when an old gangster leaves late: he must not clear the reference
    // to his successor.
    if (_gangsterInstance && &*_gangsterInstance == &gangster) _gangsterInstance = {};
}

void GangsterSpawner::describe(engine::Binding<GangsterSpawner>& bind) {
    ENGINE_BIND(spawnPoints, TestGangsters);
}

// These first patterns serve TestGangsters(); FindEmptySpaceToSpawn() draws a new one before it
// spawns.
void GangsterSpawner::start() {
    for (const auto& point : spawnPoints)
        point->_behaviourPattern = engine::random().range(0, patterns);
}

// Every call adds another endless loop beside those already running.
void GangsterSpawner::StartSpawnCoroutine(float minSpawnFrequency, float maxSpawnFrequency) {
    run(SpawnCoroutine(minSpawnFrequency, maxSpawnFrequency));
}

void GangsterSpawner::StopAllRoutines() {
    stopAllRoutines();
}

engine::Routine GangsterSpawner::SpawnCoroutine(float minSpawnFrequency, float maxSpawnFrequency) {
    while (true) {
        // The search is started and not awaited, so waiting for a free point does not slow the
        // pace. Several searches can be waiting at once.
        run(FindEmptySpaceToSpawn());
        co_await engine::seconds(engine::random().range(minSpawnFrequency, maxSpawnFrequency));
    }
}

engine::Routine GangsterSpawner::FindEmptySpaceToSpawn() {
    GangsterSpawnPoint* point = &*engine::random().pick(spawnPoints);
    while (point->isOccupied()) {
        co_await engine::realSeconds(0.1);
        point = &*engine::random().pick(spawnPoints);
    }
    // Tested after the wait, because other searches may have added gangsters meanwhile. With a
    // limit of 5 and 5 in the list this attempt lapses, and the loop's next turn tries again.
    // Nothing waits between the last isOccupied() test and the spawn, so two searches cannot take
    // the same point.
    if (aliveCount() >= gangsterAmount) co_return;

    point->_behaviourPattern = engine::random().range(0, patterns);
    _gangsterList.push_back(point->InstantiateNewGangster());
}

void GangsterSpawner::RemoveGangsterFromList(const Gangster& gangster) {
    // Empty references are dropped along with him, so that they stop counting in aliveCount().
    std::erase_if(_gangsterList, [&](const engine::Ref<Gangster>& entry) { return !entry || &*entry == &gangster; });
}

void GangsterSpawner::RemoveAllGangsters() {
    _gangsterList.clear();
    // Nobody is destroyed here. The method is called by its name, so the string must change
    // whenever the method is renamed.
    object().sendDown("StopGangsterBehaviour");
}

void GangsterSpawner::TestGangsters() {
    for (const auto& point : spawnPoints)
        point->InstantiateNewGangster();
}

void MiniGameLevel::describe(engine::Binding<MiniGameLevel>& bind) {
    ENGINE_BIND(_parachuteStartPoint, _gangsterSpawner);
}

// The field announces itself on creation, which gives the manager the spawner and crate start that
// belong to it. If there is no manager, nothing happens.
void MiniGameLevel::onCreate() {
    if (const auto manager = engine::findAny<MiniGameManager>())
        manager->setField(_gangsterSpawner, _parachuteStartPoint);
}

} // namespace game
