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

/// Each trade's squad as its run brought it to the end of Las Vegas, in the order of its line-up.
const std::vector<Squad> lasVegasSquads = {
    {Capo::CapoClass::Fighter,
     {{"", 420, 8},
      {"Tanabe Ryusei", 420, 8},
      {"Loretta Vale", 420, 8},
      {"Leo Marchetti", 420, 8},
      {"Denise \"Shotgun\" Fullmer", 300, 5}}},
    {Capo::CapoClass::Buffer,
     {{"Hollis \"Greybeard\" Vantreece", 500, 10},
      {"", 420, 8},
      {"Saul Brenner", 420, 8},
      {"Dario Santorre", 420, 8},
      {"Josephine Marchand", 380, 7}}},
    {Capo::CapoClass::Tank,
     {{"Josephine Marchand", 500, 10},
      {"Gino", 460, 9},
      {"", 420, 8},
      {"Bruno Tessaro", 420, 8},
      {"Denise \"Shotgun\" Fullmer", 420, 8}}},
};

/// Each trade's squad as its run brought it to chapter 69, at Miami's end, where the buffer's best capos stand at
/// twelve stars: Hollis Vantreece's cover in front of all five must not carry it far below the others.
const std::vector<Squad> miamiSquads = {
    {Capo::CapoClass::Fighter,
     {{"", 500, 10},
      {"Loretta Vale", 500, 10},
      {"Leo Marchetti", 500, 10},
      {"Tanabe Ryusei", 480, 10},
      {"Denise \"Shotgun\" Fullmer", 420, 8}}},
    {Capo::CapoClass::Buffer,
     {{"Hollis \"Greybeard\" Vantreece", 580, 12},
      {"", 540, 12},
      {"Josephine Marchand", 500, 10},
      {"Dario Santorre", 500, 10},
      {"Saul Brenner", 420, 8}}},
    {Capo::CapoClass::Tank,
     {{"Gino", 620, 13},
      {"Josephine Marchand", 580, 12},
      {"Denise \"Shotgun\" Fullmer", 540, 11},
      {"", 490, 10},
      {"Bruno Tessaro", 420, 8}}},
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

    static void expectToWinAboveAndLoseBelow(const std::vector<Squad>& trades, double above, double below) {
        for (const Squad& squad : trades) {
            SCOPED_TRACE(engine::enumName(squad.capoClass));
            EXPECT_GE(fightsWonAtShare(squad, above), 6);
            EXPECT_LE(fightsWonAtShare(squad, below), 2);
        }
    }
};

TEST_F(ClassBalance, EveryTradesSquadWinsAChapterFightAtTheSameShareOfItsHealth) {
    reachChapter(56);
    for (const Squad& squad : lasVegasSquads) {
        SCOPED_TRACE(engine::enumName(squad.capoClass));
        EXPECT_TRUE(winsAtShare(squad, 0.7));
        EXPECT_FALSE(winsAtShare(squad, 0.5));
    }
}

TEST_F(ClassBalance, AtLasVegasEndEveryTradesSquadLosesAtHalfAFightsHealth) {
    reachChapter(55);
    expectToWinAboveAndLoseBelow(lasVegasSquads, 0.7, 0.5);
}

TEST_F(ClassBalance, AtMiamisEndTheBufferLosesWhereTheFighterLoses) {
    reachChapter(59);
    expectToWinAboveAndLoseBelow(miamiSquads, 0.7, 0.5);
    // The fighter's squad begins to win there.
    const Squad& buffers = miamiSquads.at(1);
    EXPECT_LE(fightsWonAtShare(buffers, 0.55), 2);
}

} // namespace
} // namespace game
