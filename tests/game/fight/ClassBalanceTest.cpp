#include "FightSceneTest.h"

#include "engine/base/EnumNames.h"

#include <numeric>

namespace game {
namespace {

struct Member {
    /// Empty for the player's own capo.
    std::string name;
    int level;
    int stars;
};

struct Squad {
    Capo::CapoClass capoClass;
    std::vector<Member> members;
};

/// Each trade's squad as its whole run brought it to the end of Las Vegas (its save of chapter 58), in the order of its
/// line-up.
const std::vector<Squad> lasVegasSquads = {
    {Capo::CapoClass::Fighter,
     {{"Denise \"Shotgun\" Fullmer", 420, 8},
      {"Tanabe Ryusei", 420, 8},
      {"Dario Santorre", 420, 8},
      {"Saul Brenner", 420, 8},
      {"", 300, 5}}},
    {Capo::CapoClass::Buffer,
     {{"", 500, 10},
      {"Tanabe Ryusei", 420, 8},
      {"Rusty Kalnik", 420, 8},
      {"Lionel the Abacus Vrenn", 380, 7},
      {"Saul Brenner", 300, 5}}},
    {Capo::CapoClass::Tank,
     {{"Denise \"Shotgun\" Fullmer", 500, 10},
      {"Saul Brenner", 460, 9},
      {"", 420, 8},
      {"Elise \"The Butcher\" Grey", 300, 5},
      {"Hollis \"Greybeard\" Vantreece", 300, 5}}},
};

/// Each trade's squad as its whole run brought it to chapter 69, at Miami's end (its save of chapter 69).
const std::vector<Squad> miamiSquads = {
    {Capo::CapoClass::Fighter,
     {{"Saul Brenner", 570, 12},
      {"Denise \"Shotgun\" Fullmer", 500, 10},
      {"Tanabe Ryusei", 500, 10},
      {"", 420, 8},
      {"Dario Santorre", 420, 8}}},
    {Capo::CapoClass::Buffer,
     {{"", 540, 11},
      {"Tanabe Ryusei", 500, 10},
      {"Rusty Kalnik", 500, 10},
      {"Lionel the Abacus Vrenn", 420, 8},
      {"Saul Brenner", 420, 8}}},
    {Capo::CapoClass::Tank,
     {{"Denise \"Shotgun\" Fullmer", 610, 13},
      {"Saul Brenner", 580, 12},
      {"", 420, 8},
      {"Elise \"The Butcher\" Grey", 420, 8},
      {"Hollis \"Greybeard\" Vantreece", 380, 7}}},
};

Capo capoOf(const Member& member) {
    Capo capo = member.name.empty() ? *CapoManager::getPlayerCapo() : *CapoCatalogue::find(member.name);
    capo.level = member.level;
    capo.starLevel = member.stars;
    capo.refreshStats();
    return capo;
}

double health(const CapoFields& side) {
    double total = 0;
    for (const auto& field : side) {
        if (field->isOccupied) total += field->fighter().maxHealth;
    }
    return total;
}

class ClassBalance : public FightSceneTest {
protected:
    /// Every trade's squad turns from losing a chapter fight to winning it within this band of the fight's health: the
    /// tank's first, the buffer's last. None wins below it, as a buffer's squad did from a third while its cover stood
    /// to the end of the fight.
    static constexpr double losingShare = 0.45;
    static constexpr double winningShare = 0.85;

    /// The squad, grown or shrunk to that share of the chapter fight's health, fights it, its abilities fired from the
    /// left once a second whenever the points pay for them, as a player taps the skill bar.
    static bool winsAtShare(const Squad& squad, double share) {
        CapoManager::setPlayerCapoClass(squad.capoClass);
        prepare(FightModes::StoryFight);
        std::vector<Capo> capos;
        std::ranges::transform(squad.members, std::back_inserter(capos), capoOf);
        const double squadHealth = std::accumulate(capos.begin(), capos.end(), 0.0,
                                                   [](double sum, const Capo& capo) { return sum + capo.maxHealth; });
        const double scale = share * health(manager().slots(false)) / squadHealth;
        for (std::size_t position = 0; position < capos.size(); ++position) {
            capos[position].maxHealth *= scale;
            capos[position].firepower *= scale;
            place(capos[position], static_cast<int>(position));
        }

        Battle battle(manager().slots(true), manager().slots(false));
        constexpr double step = 0.125;
        for (int frame = 1; !battle.isOver() && frame < 3200; ++frame) {
            battle.update(step);
            // The scene runs beside the fight, as the game's frames run it: a broken cover is gone only once its
            // last animation has played.
            engine::world().step(step);
            if (frame % 8 != 0) continue;
            for (const auto& field : manager().slots(true)) {
                if (field->isOccupied && field->fighter().activeAbility) battle.squad.useAbilityIfPossible(*field);
            }
        }
        return !battle.isTie() && battle.board.getGameWinningCapo()->isCapoFriendly;
    }

    /// Chance decides a fight near its share, so these count ten.
    static int fightsWonAtShare(const Squad& squad, double share) {
        int won = 0;
        for (int fight = 0; fight < 10; ++fight) {
            if (winsAtShare(squad, share)) ++won;
        }
        return won;
    }

    static void expectToWinAboveAndLoseBelow(const std::vector<Squad>& trades) {
        for (const Squad& squad : trades) {
            SCOPED_TRACE(engine::enumName(squad.capoClass));
            EXPECT_GE(fightsWonAtShare(squad, winningShare), 6);
            EXPECT_LE(fightsWonAtShare(squad, losingShare), 2);
        }
    }
};

TEST_F(ClassBalance, EveryTradesSquadWinsAChapterFightWithinTheSameBandOfItsHealth) {
    reachChapter(56);
    for (const Squad& squad : lasVegasSquads) {
        SCOPED_TRACE(engine::enumName(squad.capoClass));
        EXPECT_TRUE(winsAtShare(squad, winningShare));
        EXPECT_FALSE(winsAtShare(squad, losingShare));
    }
}

TEST_F(ClassBalance, AtLasVegasEndEveryTradesSquadWinsAboveTheBandAndLosesBelowIt) {
    reachChapter(55);
    expectToWinAboveAndLoseBelow(lasVegasSquads);
}

TEST_F(ClassBalance, AtMiamisEndTheBuffersSquadStillLosesWhereTheFightersBeginsToWin) {
    reachChapter(59);
    expectToWinAboveAndLoseBelow(miamiSquads);
    const Squad& buffers = miamiSquads.at(1);
    EXPECT_LE(fightsWonAtShare(buffers, 0.55), 2);
}

} // namespace
} // namespace game
