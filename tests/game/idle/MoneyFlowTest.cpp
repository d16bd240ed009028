/*
 * Follows money through a business, from the floors by lift, porters and car into the cash, or the
 * other way in deliver mode. The MoneyFlow fixture keeps the books: workFor and fetchFor run
 * frames and count what enters, and moneyOnTheWay adds up what lies or travels in between. The
 * long tests require that what entered equals the cash plus what is on the way, even across a
 * restart. Others look at single stages, such as a lift that is full or a car that reaches its
 * stop.
 */
#include "BusinessTest.h"
#include "game/idle/flow/GetAwayCar.h"
#include "game/idle/flow/Lift.h"
#include "game/idle/flow/TransportWorker.h"
#include "game/idle/flow/Worker.h"

#include <numeric>

namespace game {
namespace {

class MoneyFlow : public BusinessTest {
protected:
    // Adds up the places that hold money between its source and the cash: lift, both ends of the
    // street, transfer station, porters, cars, buckets and workers' hands. A place left out would
    // look like a loss in the long tests.
    static double moneyOnTheWay() {
        const auto sum = [](const std::vector<IdleNumber>& loads) {
            // The starting value 0.0 makes accumulate add in double; an integer 0 would cut off
            // fractions at each step.
            return std::accumulate(loads.begin(), loads.end(), 0.0);
        };
        const BaseIdleProps& street = hub().baseIdle;
        double total = hub().elevatorIdle.totalMoneyInLift + street._skyScraperEntranceMoney + street._baseMoney +
                       GameSceneManager::moneyInTransferStation + sum(street._transportWorkerMoneyList) +
                       sum(street._getAwayCarMoneyList);
        for (const FloorIdleProps& state : hub().HellIdles)
            total += state.basketMoney;
        for (const auto& unit : hub().floors()) {
            for (const auto& worker : unit->workers())
                total += worker->moneyInHand();
        }
        return total;
    }

    /// In deliver mode: runs frames, and counts what the car brings in.
    static double fetchFor(double seconds) {
        const IdleNumber& load = hub().baseIdle.getAwayCarMoney(0);
        double fetched = 0;
        double before = load;
        for (const double end = engine::clock().time() + seconds; engine::clock().time() < end;) {
            frames();
            // Only a growing load counts. When the car fills from 0 to 3090 that adds 3090, and
            // when it empties the negative difference becomes 0.
            fetched += std::max(load - before, 0.0);
            before = load;
        }
        return fetched;
    }

    /// Runs frames, and counts each load that a worker has carried to his bucket and turned away from.
    static double workFor(double seconds, const std::function<bool()>& mayStop) {
        // For each worker, the first x he was seen at, taken as his bench, and whether he was away
        // from it in the previous frame.
        std::map<const Worker*, std::pair<float, bool>> lastSeen;
        double made = 0;
        int walking = 0;
        // Goes on past the time until nobody is walking, so that no load is carried but uncounted,
        // and until the caller's condition holds too.
        for (const double end = engine::clock().time() + seconds;
             engine::clock().time() < end || walking > 0 || !mayStop();) {
            frames();
            walking = 0;
            for (const auto& unit : hub().floors()) {
                for (const auto& worker : unit->workers()) {
                    const float x = worker->object().position().x;
                    // An entry is created once and then kept, so the bench stays where the worker
                    // stood in the first frame of this call.
                    auto& [benchX, wasAway] = lastSeen.try_emplace(worker.get(), x, false).first->second;
                    // The bucket lies towards smaller x, and a margin of 1 keeps tiny shifts at
                    // the bench from counting as a trip.
                    const bool isAway = x < benchX - 1;
                    // Counts in the one frame in which a worker who was away is back; exchange
                    // stores the new state and returns the old one.
                    if (std::exchange(wasAway, isAway) && !isAway) made += unit->getCurrentIdleCapacity();
                    walking += isAway ? 1 : 0;
                }
            }
        }
        return made;
    }
};

TEST_F(MoneyFlow, ByHandEachStageWaitsForItsTap) {
    setCash(0);
    play("wait 10");
    EXPECT_EQ(moneyOnTheWay(), 0);

    tap("Floor -1/Worker");
    play("wait 10");
    // One load on the first floor is 20 * 6 = 120, and the same 120 then moves one stage with each
    // tap.
    EXPECT_EQ(hub().floorState(-1).basketMoney, 120);
    tap("Lift");
    play("wait 15");
    EXPECT_EQ(GameSceneManager::moneyInTransferStation, 120);
    tap("GetAwayCar");
    play("wait 5");
    EXPECT_EQ(textAt("CashText"), "120");
    EXPECT_EQ(moneyOnTheWay(), 0);
}

TEST_F(MoneyFlow, ADeliveryRunsFromTheCarToTheFloor) {
    enter(deliveringBusiness);
    setCash(0);
    play("wait 4");
    tap("Floor -1/Worker");
    tap("GetAwayCar");
    play("wait 25");
    EXPECT_EQ(hub().baseIdle._skyScraperEntranceMoney, 1030 * scale());
    EXPECT_EQ(cash(), 0);

    tap("Lift");
    play("wait 20");
    // With scale() at 3 this is 10 * 12 * 3 = 360. The lift set out with 600 * 3 = 1800, so 1440
    // stays in it.
    const double bucket = 20 * scale() / 6 * (2 * 3 / 0.5) * 3;
    EXPECT_NEAR(hub().floorState(-1).basketMoney, bucket, 1e-6);
    EXPECT_NEAR(hub().elevatorIdle.totalMoneyInLift, 600 * scale() - bucket, 1e-6);

    tap("Floor -1/Worker");
    play("wait 8");
    // Deliver mode earns at the floor: one load out of the bucket becomes 60 in cash.
    EXPECT_EQ(cash(), 20 * scale());
}

TEST_F(MoneyFlow, NothingIsLostOrMadeUpOverTenMinutesAndARestart) {
    hub().floorState(-1).idleLevel = 12;
    hub().elevatorIdle.idleLevel = 12;
    hub().baseIdle.idleLevel = 20;
    unlockFloors(3);
    staffAll();
    setCash(0);

    // Stops while the first porter has a load, so the restart must also preserve money in his
    // hands.
    double made = workFor(300, [] { return hub().baseIdle.transportWorkerMoney(0) > 0; });
    comeBackAfter(5);
    made += workFor(300, [] { return true; });

    // Makes sure that a fair share has travelled the whole way; otherwise money piling up in the
    // buckets could satisfy the balance.
    EXPECT_GT(cash(), made / 10);
    EXPECT_NEAR(cash() + moneyOnTheWay(), made, 0.5);
}

TEST_F(MoneyFlow, NothingThatIsDeliveredIsLostOverTenMinutesAndARestart) {
    enter(deliveringBusiness);
    hub().floorState(-1).idleLevel = 12;
    hub().elevatorIdle.idleLevel = 12;
    unlockFloors(3);
    staffAll();
    setCash(0);

    // In deliver mode money enters with the car, so its loads are counted here in place of the
    // workers'.
    double fetched = fetchFor(300);
    comeBackAfter(5);
    fetched += fetchFor(300);

    EXPECT_GT(cash(), fetched / 10);
    EXPECT_NEAR(cash() + moneyOnTheWay(), fetched, 0.5);
}

TEST_F(MoneyFlow, TheLiftTakesOnlyWhatFitsAndResumesItsRide) {
    unlockFloors(3);
    // The first floor's 3300 leaves room for 300 in a lift that holds 3600, so 900 of the third
    // floor's 1200 stays behind.
    hub().floorState(-1).basketMoney = 550 * scale();
    hub().floorState(-3).basketMoney = 200 * scale();
    tap("Lift");
    play("wait 7");
    const float height = hub().elevator().lift().object().position().y;

    // Restarts in mid-ride without moving the clock, so the lift should stand about where it was.
    restart();
    open(sceneNameOf(normalBusiness));
    EXPECT_NEAR(hub().elevator().lift().object().position().y, height, 10);
    play("wait 8");
    EXPECT_NEAR(hub().elevatorIdle.totalMoneyInLift, 600 * scale(), 1e-6);
    EXPECT_NEAR(hub().floorState(-3).basketMoney, 150 * scale(), 1e-6);
}

TEST_F(MoneyFlow, ACarThatLandsExactlyOnItsStopStops) {
    GetAwayCar& car = *engine::findAny<GetAwayCar>();
    const float stop = car.object().position().x;
    GameSceneManager::moneyInTransferStation = 5000 * scale();
    tap("GetAwayCar");
    // The car loads 1030 * 6 = 6180 of the 30000 at the tap, before it drives.
    EXPECT_EQ(GameSceneManager::moneyInTransferStation, 3970 * scale());

    play("wait 9.2");
    ASSERT_FALSE(car.GetAwayCarIsInHomePosition());
    // Puts the car one frame's drive from its stop, at 260 units a second, so that the next step
    // can land on it exactly and not beyond it.
    car.object().setX(stop + 260 * engine::clock().deltaTime());
    play("wait 1");
    EXPECT_TRUE(car.GetAwayCarIsInHomePosition());
}

TEST_F(MoneyFlow, AFloorOutOfSightStillEarns) {
    unlockFloors(30);
    floor(30).hireManagerAndReturnIndex(0);
    play("wait 7");
    EXPECT_FALSE(isVisible("Floor -30/Worker"));
    // One full load has arrived although the worker is not shown.
    EXPECT_EQ(hub().floorState(-30).basketMoney, floor(30).getCurrentIdleCapacity());
}

TEST_F(MoneyFlow, PortersWhoCarryTogetherShowTheirAmountsApart) {
    for (const std::string_view sceneId : {normalBusiness, deliveringBusiness}) {
        enter(sceneId);
        hub().floorState(-1).idleLevel = 40;
        hub().elevatorIdle.idleLevel = 40;
        hub().baseIdle.idleLevel = 30;
        // Enough at both ends of the porters' way that each of them has a load on every trip.
        hub().baseIdle._skyScraperEntranceMoney = 1e9;
        GameSceneManager::moneyInTransferStation = 1e9;
        staffAll();
        int mostAtOnce = 0;
        // One minute at 60 frames a second.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            frames();
            std::vector<engine::Rect> shown;
            const auto& porters = hub().transport().porters();
            for (std::size_t number = 0; number < porters.size(); ++number) {
                // Porters without a load are left out of the comparison.
                if (hub().baseIdle.transportWorkerMoney(number) <= 0) continue;
                const engine::Rect tag = porters[number]->object().child("Amount").worldRect();
                for (const engine::Rect& other : shown)
                    ASSERT_FALSE(tag.overlaps(other)) << sceneId << " at frame " << frame;
                shown.push_back(tag);
            }
            mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown.size()));
        }
        // With fewer than two amounts on show at once, the overlap check would have compared
        // nothing.
        EXPECT_GE(mostAtOnce, 2) << sceneId;
    }
}

TEST_F(MoneyFlow, EveryBusinessOpensInItsMode) {
    for (const std::string& id : sceneOrderList()) {
        enter(id);
        EXPECT_EQ(hub().isDeliverMode(), id.starts_with('B') || id.starts_with('E')) << id;
        EXPECT_EQ(hub().calcNumUnlockerdFloors(), 1) << id;
        // Taken after each business, so a fault is reported under the id that caused it.
        EXPECT_EQ(takeFaults(), "") << id;
    }
}

} // namespace
} // namespace game
