/*
 * Exercises the visual effects and the caches that feed them: shared sprite frames, animations,
 * capo records, curves, pooled effects and short-lived prefabs. The cache tests compare stored
 * values or count loads to tell a reused result from a new one. The prefab tests create an object
 * under the stage, wait, and then check through a reference or the pool's inUse flag that it has
 * gone or been given back. Waits run in real time, so a changed time scale alters how much game
 * time they cover.
 */
#include "engine/graphics/Image.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/ui/caches/AnimatedSpriteSet.h"
#include "game/ui/caches/CapoDictionary.h"
#include "game/ui/caches/CurveSet.h"
#include "game/ui/caches/FX_Dictionary.h"
#include "game/ui/effects/LevelUpEffect.h"
#include "game/ui/effects/Lock_Prefab.h"
#include "game/ui/effects/TemporaryPrefabController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Effects : public support::GameTest {
protected:
    engine::Object& stage = loadXml(R"(<Canvas name="Stage"/>)").holder().child("Stage");
};

TEST_F(Effects, SetsShareTheFramesOfOneAddressUntilTheyAreCleaned) {
    // Both entries use the key "Poof". The later one wins, which is why frame 7 below comes from
    // effects/poof and not from effects/dust.
    SpriteSet first{{{"Poof", "effects/dust"}, {"Poof", "effects/poof"}}};
    SpriteSet second{{{"CapoSprite", "effects/dust"}}};
    // Points the "CapoSprite" entry at another address, so that both sets now ask for the same
    // frames.
    second.UpdatePlayerProfileAssetReferences("effects/poof");
    auto& entry = *first.GetSpriteSetEntry("Poof");
    auto& twin = *second.GetSpriteSetEntry("CapoSprite");

    EXPECT_EQ(entry.GetAsset(7).name(), "poof_7");
    // The frames end at index 7; one past the end gives an empty sprite and does not throw.
    EXPECT_FALSE(entry.GetAsset(8));
    EXPECT_EQ(entry.value, twin.value);
    EXPECT_EQ(first.GetSpriteSetEntry("Other"), nullptr);
    SpriteSet later{{{"CapoSprite", "effects/dust"}}};
    later.UpdatePlayerProfileAssetReferences("effects/poof");
    // No frame was asked for here: updating the address alone already fetches the shared frames.
    EXPECT_EQ(later.SpriteSetEntries.front().value, twin.value);

    // Cleaning one entry makes its next load build new frames, while the twin keeps the ones it
    // had.
    entry.CleanAsset();
    entry.LoadAndCacheSprites();
    EXPECT_NE(entry.value, twin.value);
}

TEST_F(Effects, AFailedLoadIsLoggedOnceAndRefusedUntilItIsCleaned) {
    std::vector<std::string> errors;
    // Each call starts with an empty list. The listener holds a reference to the local list, so it
    // has to be removed before the test ends.
    const auto listen = [&errors] {
        errors.clear();
        engine::log::setListener([&errors](engine::log::Level, std::string_view line) { errors.emplace_back(line); });
    };
    SpriteSet spriteSet{{{"Poof", "effects/nothing"}, {"Blank", ""}}};
    auto& missing = *spriteSet.GetSpriteSetEntry("Poof");
    auto& image = loadXml(R"(<Image name="Puff" sprite="effects/poof_2"/>)").holder().get<engine::Image>("Puff");

    listen();
    spriteSet.LoadAndCacheSprites();
    EXPECT_THROW(missing.GetAsset(0), std::out_of_range);
    EXPECT_THROW(spriteSet.GetSpriteSetEntry("Blank")->LoadAndCacheSprites(), std::out_of_range);
    // Unlike GetAsset, this does not throw without frames: it logs a line and leaves the image
    // with the sprite it had.
    missing.UpdateFrame(image, 0);
    engine::log::setListener({});
    EXPECT_EQ(image.sprite().name(), "poof_2");
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Cachespritestask value is null!", "Cachespritestask handle is not Valid!",
                                        R"(No frames are cached for "effects/nothing")"}));

    listen();
    missing.CleanAsset();
    EXPECT_THROW(missing.LoadAndCacheSprites(), std::out_of_range);
    engine::log::setListener({});
    EXPECT_EQ(errors, std::vector<std::string>{"Cachespritestask value is null!"}) << "cleaning allows another try";
}

TEST_F(Effects, APlayEndsOnceInEveryMode) {
    // The key "?" has no entry, yet its end must still be announced, or code waiting for
    // OnAnimationEnd would wait forever.
    for (const auto& [mode, key] :
         {std::pair{"oneShot", "Poof"}, {"loop", "Poof"}, {"pingPong", "Poof"}, {"loop", "?"}}) {
        auto& player = loadXml(std::string(R"(<Image name="Puff"><AnimatedSpriteSet image="." _playMode=")") + mode +
                               R"("><_spriteSet><entry key="Poof" assetReference="effects/poof"/></_spriteSet>
                                  </AnimatedSpriteSet></Image>)")
                           .holder()
                           .get<AnimatedSpriteSet>("Puff");
        int ends = 0;
        player.OnAnimationEnd.add(&player, [&] { ++ends; });
        player.Play(key, 0.5f);
        // Long enough for looping modes to announce further ends, if they did so after the first.
        wait(4);
        EXPECT_EQ(ends, 1) << mode << key;
    }
}

TEST_F(Effects, ADictionaryMakesARecordOnceUntilItIsCleaned) {
    struct Record {
        SpriteSet spriteSet;
    };
    int loads = 0;
    AssetDictionary<Record> dictionary;
    for (const char* name : {"Ada", "Otis"}) {
        dictionary.add(name, [&] {
            ++loads;
            return std::make_shared<Record>();
        });
    }

    const auto ada = dictionary.GetCapoAsset("Ada");
    // An unknown name is left out of the list, whereas asking for it alone gives null. Ada comes
    // from the cache, so loads stays at 1.
    EXPECT_EQ(dictionary.GetCaposAsync(std::vector<std::string>{"Nobody", "Ada"}), std::vector{ada});
    EXPECT_EQ(dictionary.GetCapoAsset("Nobody"), nullptr);
    EXPECT_EQ(loads, 1);

    dictionary.CleanDictionary();
    // Without names, every added record is fetched. Both have to be made again after the cleaning,
    // so loads goes from 1 to 3.
    EXPECT_EQ(dictionary.GetCaposAsync().size(), 2u);
    EXPECT_EQ(loads, 3);
}

TEST_F(Effects, AMissingCurveIsTheIdentity) {
    // With a doubled key the first curve counts, the opposite of SpriteSet. An unknown key returns
    // the time it was given.
    const CurveSet curves{{{"x", engine::Curve::parse("5")}, {"x", engine::Curve::parse("7")}}};
    EXPECT_EQ(curves.Evaluate("x", 0.3f), 5);
    EXPECT_EQ(curves.Evaluate("y", 0.3f), 0.3f);
}

TEST_F(Effects, AnEffectComesFromItsPoolWhileThatLasts) {
    const FX_Dictionary effects{{{"Poof", "ui/Poof"}, {"Rubble", "ui/Debris"}}};
    ObjectPoolController::OpenNewPool("Poof", "ui/Poof", 1, 2);

    EXPECT_TRUE(effects.InstantiateFX<PoolableObject>("Poof", stage)->inUse);
    EXPECT_TRUE(effects.InstantiateFX<PoolableObject>("Poof", stage));
    // The pool may hold two objects and both are in use, so the third request comes back empty
    // instead of making one outside the pool.
    EXPECT_FALSE(effects.InstantiateFX<PoolableObject>("Poof", stage));
    // "Rubble" has no open pool, so a plain instance is made, and nothing marks it as in use.
    EXPECT_FALSE(effects.InstantiateFX<PoolableObject>("Rubble", stage)->inUse);
    EXPECT_FALSE(effects.InstantiateFX<PoolableObject>("Unknown", stage));
}

TEST_F(Effects, EachEntryGivesOneEffectAndOnlyTemplatesThatExistArePreloaded) {
    const FX_Dictionary effects{{{"Poof", "ui/Poof"}, {"Blank", ""}, {"Rubble", "ui/Debris"}}};
    const auto all = effects.InstantiateAllFX<PoolableObject>(stage);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0]);
    EXPECT_FALSE(all[1]) << "an entry without a template leaves its place empty";
    EXPECT_TRUE(all[2]);

    // The blank template and the one that does not exist are both dropped, so this list, unlike
    // the one above, does not line up with the entries.
    const FX_Dictionary preloaded{{{"Poof", "ui/Poof"}, {"Blank", ""}, {"Gone", "ui/NoSuchEffect"}}};
    EXPECT_EQ(preloaded.GetPrefabsAsync(), std::vector<std::string>{"ui/Poof"});
}

TEST_F(Effects, PuffsAndDebrisGoBackToTheirPoolsEachTime) {
    for (const std::string label : {"Poof", "Debris"}) {
        ObjectPool& pool = ObjectPoolController::OpenNewPool(label, "ui/" + label, 1, 2);
        // The second round shows that a piece which went back can be taken out again and still
        // returns by itself.
        for (int use = 0; use < 2; ++use) {
            const auto piece = pool.WaitForPooledObject({500, 500}, 0, stage);
            wait(0.5);
            EXPECT_TRUE(piece->inUse) << label;
            wait(5);
            EXPECT_FALSE(piece->inUse) << label;
        }
    }
}

TEST_F(Effects, ANoteStaysForThreeSecondsOfGameTime) {
    engine::clock().setTimeScale(4);
    const engine::Ref note = &TemporaryPrefabController::showUnlockChapter(stage, 4);
    // At four times the speed, 0.7 seconds are 2.8 of game time, so the note is still there; 0.1
    // more makes 3.2 and it is gone.
    wait(0.7);
    EXPECT_EQ(textAt("NotEnoughCash"), "Opens in chapter 4");
    wait(0.1);
    EXPECT_FALSE(note);
}

TEST_F(Effects, AnOpenedLockLeavesAClosedOneOfItsName) {
    engine::Object& lock = engine::instantiate("ui/Lock_prefab", stage);
    // Named before opening, because the lock that plays its end takes this name with "Dying_" in
    // front.
    lock.setName("Lock");
    lock.get<Lock_Prefab>().OpenLock();
    wait(1);
    EXPECT_TRUE(stage.find("Dying_Lock"));
    EXPECT_FALSE(stage.child("Lock").isActiveSelf());

    wait(5);
    // Only the closed, inactive lock remains; the dying one has been removed.
    EXPECT_EQ(stage.childCount(), 1);
}

TEST_F(Effects, ALevelUpFlashesThePortraitAndIsClearedWhenHidden) {
    engine::Object& portrait = stage.createChild("Portrait");
    portrait.add<engine::Image>().setSprite("icons/hat");
    engine::Object& effect = engine::instantiate("ui/LevelUpEffect", portrait);
    effect.get<LevelUpEffect>().triggerLevelUpEffect();
    frames(3);
    // The effect takes over the sprite of the portrait it was placed under.
    EXPECT_EQ(effect.get<engine::Image>("ManagerImage_1").sprite().name(), "hat");
    EXPECT_TRUE(effect.child("Sparks").isActive());

    portrait.setActive(false);
    // The sparks' own flag is checked, as isActive would be false under a hidden portrait even
    // without any clearing.
    EXPECT_FALSE(effect.child("Sparks").isActiveSelf());
}

TEST_F(Effects, AHitCounterRisesAndGoes) {
    // The reference turns empty once the counter is destroyed, which happens within 1.1 seconds
    // without any call from here.
    const engine::Ref counter = &engine::instantiate("ui/HitCounter", stage);
    wait(0.3);
    EXPECT_GT(counter->position().y, 50);
    wait(0.8);
    EXPECT_FALSE(counter);
}

} // namespace
} // namespace game
