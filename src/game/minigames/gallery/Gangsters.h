#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace game {

class GangsterSpawner;

/// Anything that a shot in the gallery can hit.
class Shootable : public engine::Component {
public:
    static void describe(engine::Binding<Shootable>& bind);

    /// At the world point of the hit.
    virtual void OnHitWithGun(float x, float y) = 0;

    /// What a kill scores, or what a bonus gives.
    int points = 100;
    /// It still answers hits.
    bool _hittable = true;
};

/// A gangster behind cover. The spawn point's clips bring him out, let him aim and fire, and take him back.
class Gangster : public Shootable {
public:
    static void describe(engine::Binding<Gangster>& bind);

    void InitInstance(bool standing, float animSpeed);
    void OnHitWithGun(float x, float y) override;
    void killGangster();

    // Called by his clips
    void Shoot();
    void StartStanding();
    void SelfDestruct();

    engine::Animator& animator() const { return *_animator; }

private:
    void onCreate() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _bangPosition;
    std::string _bangPrefab = "minigames/gallery/GangsterBang";
    std::string _hitFX = "minigames/gallery/HitFX";
};

/// One place behind cover where gangsters come out.
class GangsterSpawnPoint : public engine::Component {
public:
    static void describe(engine::Binding<GangsterSpawnPoint>& bind);

    engine::Ref<Gangster> InstantiateNewGangster();
    void StopGangsterBehaviour();
    void NewGangsterBehaviour();
    /// A gangster is still on it, alive or falling.
    bool isOccupied() const;
    void forget(const Gangster& gangster);

    // Called by its clips
    void UnCover();
    void Cover();
    void Aim();
    void StopAim();
    void Fire();
    void Disappear();
    void StartStanding();
    void Kill();
    void ClearBehaviour();

    int _behaviourPattern = 0;

private:
    template <class Action>
    void withGangster(Action action);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> holder;
    std::string _gangsterPrefab = "minigames/gallery/Gangster";
    engine::Ref<Gangster> _gangsterInstance;
    bool _standingPosition = false;
};

/// Puts gangsters on free spawn points at the stage's pace.
class GangsterSpawner : public engine::Component {
public:
    static void describe(engine::Binding<GangsterSpawner>& bind);

    void StartSpawnCoroutine(float minSpawnFrequency, float maxSpawnFrequency);
    void StopAllRoutines();
    void RemoveGangsterFromList(const Gangster& gangster);
    void RemoveAllGangsters();
    void setGangsterAmount(int amount) { gangsterAmount = amount; }
    int aliveCount() const { return static_cast<int>(_gangsterList.size()); }
    /// A placing aid: a gangster on every point.
    void TestGangsters();

private:
    void start() override;
    engine::Routine SpawnCoroutine(float minSpawnFrequency, float maxSpawnFrequency);
    engine::Routine FindEmptySpaceToSpawn();

    std::vector<engine::Ref<GangsterSpawnPoint>> spawnPoints;
    std::vector<engine::Ref<Gangster>> _gangsterList;
    int gangsterAmount = 5;
};

/// One playing field: it tells the round manager where its gangsters and bonus crates come from.
class MiniGameLevel : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameLevel>& bind);

private:
    void onCreate() override;

    engine::Ref<engine::Object> _parachuteStartPoint;
    engine::Ref<GangsterSpawner> _gangsterSpawner;
};

} // namespace game
