"""How the campaign player chooses its task and tells a dead end, without a game."""

import unittest
from collections import Counter
from unittest import mock

from drive import Screen
from player import (
    LOYALTY_DAYS,
    Player,
    Stuck,
    best_card,
    chest_counts,
    chests_to_open,
    class_trade,
    full_key_entries,
    income_skills,
    power_up_turns,
    stage_holding_back,
    stock_slots,
    star_card,
    task_key,
    waiting_on,
)


def task(slot, scene, kind="LEVEL_ELEVATOR", done=0, needed=10):
    return {"slot": slot, "type": kind, "which": 0, "needed": needed, "done": done, "scene": scene, "collected": False}


def state(business, *tasks):
    return {"business": business, "tasks": list(tasks)}


class TaskChoice(unittest.TestCase):
    def setUp(self):
        self.player = Player(drive=None, report=None)
        self.dry_cleaner = task(0, "A4")
        self.casino = task(1, "A5", kind="LEVEL_FLOOR")

    def choices(self, business, count=4):
        return [task_key(self.player.next_task(state(business, self.dry_cleaner, self.casino))) for _ in range(count)]

    def test_stays_in_the_business_while_its_task_goes_on(self):
        """Two tasks in two businesses: the player keeps to the one where it stands, and the other waits its turn."""
        self.assertEqual(self.choices("A4"), [task_key(self.dry_cleaner)] * 4)
        self.assertEqual(self.choices("A5"), [task_key(self.casino)] * 4)

    def test_goes_to_the_other_business_once_the_task_here_waits(self):
        self.choices("A4")
        self.player.set_aside.add(task_key(self.dry_cleaner))
        self.assertEqual(self.choices("A4"), [task_key(self.casino)] * 4)
        # There it stays, also once that task has had to wait as well.
        self.assertEqual(self.choices("A5"), [task_key(self.casino)] * 4)
        self.player.set_aside.add(task_key(self.casino))
        self.assertEqual(self.choices("A5"), [task_key(self.casino)] * 4)

    def test_from_a_third_business_goes_to_one_task(self):
        self.assertEqual(len(set(self.choices("A1", count=6))), 1)

    def test_tasks_of_one_business_take_turns(self):
        self.casino["scene"] = "A4"
        chosen = [self.player.next_task(state("A4", self.dry_cleaner, self.casino))["slot"] for _ in range(4)]
        self.assertEqual(sorted(chosen), [0, 0, 1, 1])
        self.assertNotEqual(chosen[0], chosen[1])

    def test_a_prestige_elsewhere_takes_its_turn(self):
        self.casino["type"] = "UPGRADE_LOCATION"
        chosen = [self.player.next_task(state("A4", self.dry_cleaner, self.casino))["slot"] for _ in range(4)]
        self.assertEqual(sorted(chosen), [0, 0, 1, 1])

    def test_a_finished_task_hands_over_to_the_next(self):
        self.choices("A4")
        self.dry_cleaner["done"] = self.dry_cleaner["needed"]
        self.assertEqual(self.choices("A4"), [task_key(self.casino)] * 4)

    def test_a_collected_task_holds_no_one_whatever_its_count(self):
        """The last task of a chapter shares the slots with one whose reward is taken, and whose cash count is back
        at nothing: the player goes to the last one from the business of the other."""
        self.dry_cleaner.update(kind="EARN_CASH", collected=True)
        self.assertEqual(self.choices("A4"), [task_key(self.casino)] * 4)

    def test_opening_a_floor_comes_first(self):
        self.choices("A4")
        floor = task(1, "A5", kind="UNLOCK_FLOOR", needed=1)
        self.assertEqual(self.player.next_task(state("A4", self.dry_cleaner, floor)), floor)

    def test_a_floor_beyond_a_day_lets_the_other_task_have_its_turn(self):
        """Floor 16 costs more than a day of the business's income: the prestige beside it is not starved, and
        floor 17, which opens by a fight, waits on floor 16's price as well."""
        prestige = task(0, "F2", kind="UPGRADE_LOCATION", needed=1)
        floors = [dict(task(1, "E5", kind="UNLOCK_FLOOR", needed=1), which=which) for which in (-16, -17)]
        self.player.prices_seen[("E5", -16)] = 3.35e29
        for floor in floors:
            here = dict(state("E5", prestige, floor), cash=1e24, cashPerSecond=1e20)
            chosen = [self.player.next_task(here)["slot"] for _ in range(4)]
            self.assertEqual(sorted(chosen), [0, 0, 1, 1])
        # Within a day's income the floor comes first again.
        rich = dict(state("E5", prestige, floors[1]), cash=1e24, cashPerSecond=1e25)
        self.assertEqual([self.player.next_task(rich) for _ in range(2)], [floors[1]] * 2)


def capo(name, capo_class, spare, rarity="Legendary"):
    return {"name": name, "class": capo_class, "rarity": rarity, "spare": spare}


class ClassTrade(unittest.TestCase):
    """Spare Legendary cards of a class that the squad lacks go for one of the class that most of the squad has."""

    squad = ["Boss", "Vera", "Max"]

    def collection(self, *others):
        return [capo("Boss", "Buffer", 3, rarity="Player"), capo("Vera", "Buffer", 2), capo("Max", "Tank", 5), *others]

    def test_pays_with_the_cards_that_only_a_place_for_any_class_takes(self):
        capos = self.collection(capo("Ace", "Fighter", 4, rarity="Epic"), capo("Lou", "Fighter", 9),
                                capo("Tom", "Tank", 20), capo("Kid", "Fighter", 14))
        # Listed by rarity: Ace, Vera, Max, Lou, Tom, Kid, Boss. Kid has the most, then Lou; the squad's own cards and
        # those of the tank, whose class the squad has, stay.
        self.assertEqual(class_trade(capos, self.squad), ("Buffer", [6] * 6))
        # Five of one and the sixth of the next, once none holds six.
        capos = self.collection(*(capo(name, "Fighter", 5) for name in ("Lou", "Kid", "Al", "Ted")))
        self.assertEqual(class_trade(capos, self.squad), ("Buffer", [6, 6, 6, 6, 6, 5]))

    def test_keeps_its_reserve_for_the_places_open_to_any_class(self):
        capos = self.collection(capo("Lou", "Fighter", 9), capo("Kid", "Fighter", 6))
        self.assertIsNone(class_trade(capos, self.squad))
        capos[-1]["spare"] = 7
        self.assertIsNotNone(class_trade(capos, self.squad))

    def test_a_squad_of_every_class_trades_nothing(self):
        capos = self.collection(capo("Lou", "Fighter", 30))
        self.assertIsNone(class_trade(capos, [*self.squad, "Lou"]))


class StageHoldingBack(unittest.TestCase):
    def test_names_the_stage_whose_levels_raise_the_income(self):
        table = [
            # floors, lift, base: the stage to level first, if any
            ((10, 3.9, 4.2), "Elevator"),  # both lag the floors, the lift a little more
            ((10, 4.2, 3.9), "Base"),
            ((2, 9, 8), "Floor"),  # the floors carry less than half of the next slowest
            ((9, 2, 8), "Elevator"),
            ((6, 4, 5), "Elevator"),  # the floors' levels would raise nothing
            ((4.4, 4, 5), None),  # near enough: the floors' own task goes on
            ((5, 5, 5), None),
        ]
        for (floors, lift, base), expected in table:
            with self.subTest(floors=floors, lift=lift, base=base):
                rates = {"Floor": floors, "Elevator": lift, "Base": base}
                self.assertEqual(stage_holding_back(rates), expected)

    def test_a_floor_saved_for_keeps_the_cash_from_all_but_a_stage_far_behind(self):
        self.assertIsNone(stage_holding_back({"Floor": 10, "Elevator": 3.9, "Base": 4.2}, saving=True))
        self.assertEqual(stage_holding_back({"Floor": 9, "Elevator": 2, "Base": 8}, saving=True), "Elevator")

    def test_saves_only_for_a_floor_of_the_business_in_sight_within_a_day(self):
        player = Player(drive=None, report=None)
        floor = {**task(0, "B4", kind="UNLOCK_FLOOR", needed=1), "which": -10}
        here = {"business": "B4", "cash": 0, "cashPerSecond": 1, "tasks": [floor]}
        self.assertTrue(player.saving_for_a_floor(here))
        self.assertFalse(player.saving_for_a_floor({**here, "business": "D4"}))
        player.prices_seen[("B4", -10)] = 1e9
        self.assertFalse(player.saving_for_a_floor(here))

    def test_the_tour_spends_nothing_while_the_city_saves_for_a_floor_elsewhere(self):
        """The city's cash and a day of its income pay the fifth business's floor 18, if the tour through the fourth
        leaves the cash alone: levelling the fourth there held the floor for good."""
        player = Player(drive=None, report=None)
        player.relieve_bottleneck = mock.Mock()
        player.boost_income = mock.Mock()
        player.best_rates["F5"] = 1.3e27
        player.prices_seen[("F5", -18)] = 1.47e32
        floor = {**task(0, "F5", kind="UNLOCK_FLOOR", needed=1), "which": -20}
        in_the_fourth = {"business": "E5", "cash": 4.9e31, "cashPerSecond": 1.3e27, "tasks": [floor]}
        table = [
            (in_the_fourth, True),
            ({**in_the_fourth, "cash": 0}, False),  # beyond a day: the city grows first
            ({**in_the_fourth, "business": "E4"}, False),  # another city's cash
            ({**in_the_fourth, "tasks": [{**floor, "done": 1}]}, False),
        ]
        for state, saving in table:
            with self.subTest(business=state["business"], cash=state["cash"], tasks=state["tasks"]):
                self.assertEqual(player.saving_in_another_business(state), saving)
                player.relieve_bottleneck.reset_mock()
                player.tour_left = [state["business"], "F5"]
                player.tour(mock.Mock(scenes=[f"Scene_{state['business']}"]), state)
                self.assertEqual(player.relieve_bottleneck.called, not saving)
                self.assertEqual(player.tour_left, ["F5"])
        player.prices_seen.clear()
        self.assertFalse(player.saving_in_another_business(in_the_fourth))

    def test_the_tour_spends_nothing_while_the_city_saves_for_a_bribe_that_bars_a_floor(self):
        """Miami's fifth business's floors 16 and 17 lie behind a blockade on floor 16, whose bribe is 3.68e25,
        four days of the city's income: levelling the second business on the tour spent the cash that it put by
        each visit. Once floor 16 shows its own price the bribe is paid, and the tour spends again."""
        floor_grid = "Canvas/Game_UI/Scroll View/Viewport/ScrollContents/House/Hell/HellScraper/HellFloorgrid/"
        blockade = {"path": floor_grid + "Floor -16/Blockade/Stage1/UnblockButton/CashText", "text": "36.8ad"}
        floor_16 = {"path": floor_grid + "Floor -16/FloorLockedSymbol/Panel/UnlockWithCashButton/Price", "text": "9ad"}
        floor = {**task(0, "E5", kind="UNLOCK_FLOOR", needed=1), "which": -17}
        in_the_second = {"business": "B5", "cash": 3e24, "cashPerSecond": 1e20, "tasks": [floor]}
        player = Player(drive=mock.Mock(), report=None)
        player.relieve_bottleneck = mock.Mock()
        player.boost_income = mock.Mock()
        player.state = mock.Mock(return_value={"business": "E5"})
        for shown, saving in (([blockade], True), ([floor_16], False)):
            with self.subTest(shown=shown[0]["text"]):
                player.note_floor_prices(Screen({"scenes": ["Scene_E5"], "objects": shown}))
                player.relieve_bottleneck.reset_mock()
                player.tour_left = ["B5", "E5"]
                player.tour(mock.Mock(scenes=["Scene_B5"]), in_the_second)
                self.assertEqual(player.relieve_bottleneck.called, not saving)
        # Floor 15 lies above the blockade and is no saving for it.
        player.note_floor_prices(Screen({"scenes": ["Scene_E5"], "objects": [blockade]}))
        self.assertFalse(player.saving_in_another_business({**in_the_second, "tasks": [{**floor, "which": -15}]}))


class WayToATask(unittest.TestCase):
    def test_the_map_leads_where_the_card_only_scrolls(self):
        """A blockade's "Go there" scrolls the business in sight, and held the player in another city's business
        for days: it goes by the map there, and by the card where that leads into the business."""
        for kind, scene, by_map in (
            ("REMOVE_BLOCKADE", "B5", True),
            ("AUTOMATE_BASE", "B5", True),
            ("EARN_CASH", "B5", True),
            ("LEVEL_BASE", "B5", False),
            ("UNLOCK_FLOOR", "B5", False),
            ("WIN_FIGHTS", "", False),
        ):
            with self.subTest(kind):
                player = Player(drive=mock.Mock(), report=None)
                player.screen = mock.Mock()
                player.close_top = mock.Mock()
                player.open_business = mock.Mock(return_value=True)
                self.assertTrue(player.go_to_task(mock.Mock(), task(1, scene, kind=kind, needed=1)))
                self.assertEqual(player.open_business.called, by_map)
                self.assertEqual(player.drive.tap.called, not by_map)


def shut_floor(business, floor, cash_price, boss_money_price):
    """A business in sight of its next shut floor, with its prices in cash and in boss money."""
    lock = (f"Canvas/Game_UI/Scroll View/Viewport/ScrollContents/House/HellFloorgrid/Floor {floor}/FloorLockedSymbol/"
            "UnlockPanel/UnlockButtonParent")
    return Screen({"scenes": [f"Scene_{business}"], "objects": [
        {"path": f"{lock}/UnlockWithCashButton", "tappable": True},
        {"path": f"{lock}/UnlockWithCashButton/Price", "text": cash_price},
        {"path": f"{lock}/UnlockWithSCButton", "tappable": True},
        {"path": f"{lock}/UnlockWithSCButton/Price", "text": boss_money_price}]})


class BossMoney(unittest.TestCase):
    def test_opens_a_floor_of_a_long_wait_that_it_pays(self):
        """A floor that the cash would take more than a day to pay opens for the boss money where it pays the
        price; one that a day pays, or a price beyond the boss money, is left to the cash."""
        cases = [
            # the floor's price in cash and in boss money, the boss money held, and whether the boss money opens it
            ("335ae", "10000", 11320, True),
            ("335ae", "10000", 9000, False),
            ("2.2T", "50", 11320, False),
        ]
        for cash_price, boss_money_price, held, opened in cases:
            with self.subTest(cash_price=cash_price, held=held):
                # Miami's fourth business in chapter 69, and its floor 16.
                player = Player(drive=mock.Mock(), report=None)
                floor = task(0, "E5", kind="UNLOCK_FLOOR", needed=1)
                floor["which"] = -16
                now = {**state("E5", floor), "cash": 1e12, "cashPerSecond": 1.65e20, "bossMoney": held}
                screen = shut_floor("E5", -16, cash_price, boss_money_price)
                player.drive.state.return_value = now
                player.drive.attempt.return_value = True
                player.screen = mock.Mock(return_value=screen)
                player.note_floor_prices(screen)
                player.learn_skills = mock.Mock(return_value=True)
                player.grow_income = mock.Mock(return_value=True)
                player.let_it_earn = mock.Mock(return_value=True)
                player.fight_for_floor = mock.Mock()
                player.work(screen, now, floor)
                taps = [call.args[0] for call in player.drive.attempt.call_args_list]
                self.assertEqual(any("UnlockWithSCButton" in tap for tap in taps), opened)


class BossMoneySafes(unittest.TestCase):
    def test_buys_legendary_safes_unless_a_floor_of_a_long_wait_asks_for_it(self):
        """A Legendary safe for 500 while the boss money pays it, a few a visit; none while one is owned, whose button
        shows the count, nor while the boss money is kept for a floor that the cash would take more than a day to pay."""
        cases = [
            # the boss money, the safe's button, a floor of a long wait, and the safes bought
            (1400, "500", False, 2),
            (2000, "500", False, 3),
            (400, "500", False, 0),
            (1400, "2/1", False, 0),
            (1400, "500", True, 0),
        ]
        for held, button, waiting, bought in cases:
            with self.subTest(held=held, button=button, waiting=waiting):
                player = Player(drive=mock.Mock(), report=None)
                player.free_safe_on = player.day
                player.tap_if = mock.Mock(return_value=True)
                player.screen = mock.Mock(return_value=Screen({"scenes": ["FightSystemScene"], "objects": []}))
                floor = {**task(0, "E5", kind="UNLOCK_FLOOR", needed=1), "which": -16}
                wallet = {"bossMoney": held}

                def pay(button):
                    wallet["bossMoney"] -= 500
                    return True

                player.open_safe = mock.Mock(side_effect=pay)
                player.drive.state.side_effect = lambda: {**state("E5", floor), "cash": 0, "cashPerSecond": 1.0,
                                                          **wallet}
                player.label = mock.Mock(side_effect=lambda tail: button if "Legendary" in tail else "")
                if waiting:
                    player.prices_seen[("E5", -16)] = 3.35e29
                    player.boss_money_prices[("E5", -16)] = 10000
                player.open_safes()
                self.assertEqual(player.open_safe.call_count, bought)


class FreeSafe(unittest.TestCase):
    def test_tries_the_free_safe_once_a_day(self):
        """Its button looks the same while it waits for its day, so it is tried at the day's first visit alone; a
        safe that did not open leaves its panel, which is closed."""
        for opens in (True, False):
            with self.subTest(opens=opens):
                player = Player(drive=mock.Mock(), report=None)
                player.tap_if = mock.Mock(return_value=True)
                player.screen = mock.Mock(return_value=Screen({"scenes": ["FightSystemScene"], "objects": []}))
                player.label = mock.Mock(return_value="")
                player.use_keys = mock.Mock()
                player.open_safe = mock.Mock(return_value=opens)
                for day in (0, 0, 1):
                    player.day = day
                    player.open_safes()
                tried = [call.args[0] for call in player.open_safe.call_args_list]
                self.assertEqual(tried, ["CommonSafe/BuyButton"] * 2)
                closed = [call for call in player.drive.attempt.call_args_list
                          if call.args[0] == 'tap "ConfirmSafePanel/ExitButton"']
                self.assertEqual(len(closed), 0 if opens else 2)


class LevelTask(unittest.TestCase):
    def test_a_level_beyond_the_cash_is_waited_for_and_not_tapped_on(self):
        """The lift's level costs more than the cash: its panel takes the tap and its title stays. The player lets
        the business earn before it taps again; after a level bought it goes on at once. Neither sets the task
        aside, so that the player stays in the business and spends its city's cash on no task in another."""
        for titles, waited in ((["Lift Level 12", "Lift Level 12"], True), (["Lift Level 12", "Lift Level 40"], False)):
            with self.subTest(titles=titles):
                player = Player(drive=mock.Mock(), report=None)
                button = mock.Mock()
                player.reach = mock.Mock(return_value=button)
                player.label = mock.Mock(side_effect=titles)
                lift = task(0, "A4")
                self.assertTrue(player.work(button, state("A4", lift), lift))
                self.assertNotIn(task_key(lift), player.set_aside)
                waits = [call.args[0] for call in player.drive.wait.call_args_list]
                self.assertEqual(max(waits) >= 15, waited)


class BulletStore(unittest.TestCase):
    @staticmethod
    def hub(label):
        store = "GUIOverlayCanvas/FightMenuPanel(Clone)/Content/BulletGainPanel"
        objects = [
            {"path": f"{store}/CollectImage/ClaimText_1", "text": label},
            {"path": f"{store}/CollectButton", "tappable": True},
        ]
        return Screen({"scenes": ["FightSystemScene"], "objects": objects})

    def test_takes_the_store_once_a_visit_whatever_the_size_of_its_label(self):
        """The label in the game's short form, from a few bullets to past the trillions; less than one bullet is
        not worth the tap. Once taken the store is not taken again in the same visit, but in the next one."""
        labels = {"12": True, "279.5": True, "1.6K": True, "3.6T": True, "3.6ab": True, "0.4": False, "0": False}
        for label, taken in labels.items():
            with self.subTest(label=label):
                player = Player(drive=mock.Mock(), report=None)
                self.assertEqual(player.collect_bullets(self.hub(label)), taken)
                self.assertEqual(player.drive.tap.called, taken)
        player = Player(drive=mock.Mock(), report=None)
        self.assertTrue(player.collect_bullets(self.hub("1.6K")))
        self.assertFalse(player.collect_bullets(self.hub("16.7M")))
        player.done_this_visit = set()
        self.assertTrue(player.collect_bullets(self.hub("16.7M")))
        self.assertEqual(player.drive.tap.call_count, 2)


class IncomeBoost(unittest.TestCase):
    def test_watches_while_there_is_time_to_add_and_leaves_the_panel_closed(self):
        """The boost panel's button takes the tap while the boost has room ("Start boost", "Top up") and not when it
        is full or no video is there: the player watches only then, and closes the panel either way."""
        bar = Screen({"scenes": ["Scene_A2"], "objects": [
            {"path": "Canvas/Game_UI/BottomNavBarPanel/ButtonsPanel/AdBoostButton/Button", "tappable": True}]})

        def panel(playable):
            return Screen({"scenes": ["Scene_A2", "BoostScene"], "objects": [
                {"path": "BoostCanvas/BoostPanel/PlayButton", "tappable": playable},
                {"path": "BoostCanvas/BoostPanel/PlayButton/Text", "text": "Top up" if playable else "FULL"},
                {"path": "BoostCanvas/BoostPanel/ExitButton", "tappable": True}]})

        watched_panel = Screen({"scenes": ["Scene_A2", "BoostScene"], "objects": [
            {"path": "BoostCanvas/CongratulationsPanel/OkButton", "tappable": True},
            {"path": "BoostCanvas/BoostPanel/ExitButton", "tappable": True}]})
        for playable, screens in ((True, [panel(True), watched_panel, panel(True)]), (False, [panel(False)] * 2)):
            with self.subTest(playable=playable):
                player = Player(drive=mock.Mock(), report=None)
                player.drive.tree.side_effect = screens
                player.drive.attempt.return_value = True
                self.assertEqual(player.boost_income(bar), playable)
                taps = [call.args[0] for call in player.drive.tap.call_args_list]
                expected = ["AdBoostButton/Button"] + (["BoostPanel/PlayButton", "CongratulationsPanel/OkButton"]
                                                       if playable else [])
                self.assertEqual(taps, expected)
                sat_through = "until-gone VideoCanvas 60" in [call.args[0] for call in player.drive.do.call_args_list]
                self.assertEqual(sat_through, playable)
                # The panel is left by its own exit, so that the tour goes on from the business.
                self.assertEqual(player.drive.attempt.call_args_list[-1].args[0], 'tap "BoostCanvas/BoostPanel/ExitButton"')


def stock(grid, slots):
    """The business's stock, its power-ups' or its vouchers' tab: each slot with how many are left, and the slots that
    lead to the store."""
    content = f"BoostInventoryCanvas/BoostInventoryOverviewPanel/Scroll View/Viewport/{grid}"
    objects = [{"path": "BoostInventoryCanvas/BoostInventoryOverviewPanel/Tabs/PowerUpsTab", "tappable": True}]
    for name, left in slots + [("DoubleIncomeForever", "Income"), ("GetMore", "Power-ups")]:
        objects += [{"path": f"{content}/{name}/Left", "text": left},
                    {"path": f"{content}/{name}/Button", "tappable": True}]
    return Screen({"scenes": ["Scene_E5", "BoostInventoryScene"], "objects": objects})


class Stock(unittest.TestCase):
    power_ups = [("15mx4", "312 left"), ("20sx50", "2 left"), ("1m1000x", "1 left")]

    def test_reads_what_is_left_and_starts_the_strengths_in_turn(self):
        """One of each strength, or as many as the day's third task asks for if that is more, the strengths in turn
        while they last; the store's slots hold nothing to use."""
        slots = stock_slots(stock("AvailableBoostsGrid", self.power_ups), "AvailableBoostsGrid")
        self.assertEqual(slots, [("AvailableBoostsGrid/15mx4", 312), ("AvailableBoostsGrid/20sx50", 2),
                                 ("AvailableBoostsGrid/1m1000x", 1)])
        names = {0: ["15mx4", "20sx50", "1m1000x"], 2: ["15mx4", "20sx50", "1m1000x"],
                 5: ["15mx4", "20sx50", "1m1000x", "15mx4", "20sx50"], 7: ["15mx4", "20sx50", "1m1000x", "15mx4",
                                                                           "20sx50", "15mx4", "15mx4"]}
        for most, expected in names.items():
            turns = power_up_turns(slots, most)
            self.assertEqual([slot.rsplit("/", 1)[-1] for slot in turns], expected, most)
        self.assertEqual(power_up_turns([], 3), [])

    def test_uses_the_vouchers_before_the_power_ups(self):
        """A voucher pays the business's income of the moment: every one is used before a power-up multiplies it.
        Then one power-up of each strength, and more while the day's third task asks for them."""
        vouchers = [stock("AvailableItemsGrid", [("1h Instant Cash", "1 left"), ("1d Instant Cash", "1 left")]),
                    stock("AvailableItemsGrid", [("1d Instant Cash", "1 left")]), stock("AvailableItemsGrid", [])]
        business = Screen({"scenes": ["Scene_E5"], "objects": [
            *third_task("Use Boosts", "0/5").objects,
            {"path": "Canvas/Game_UI/LeftButtonPanel/PowerUpButton", "tappable": True}]})
        player = Player(drive=mock.Mock(), report=None)
        player.drive.attempt.return_value = True
        player.drive.until.return_value = True
        player.drive.state.return_value = {"cash": 1e20}
        player.label = mock.Mock(return_value="This voucher pays you 3.9AA Cash")
        player.close_all = mock.Mock()
        # The stock is opened from the business for each voucher, as using one closes it, then for the power-ups.
        player.screen = mock.Mock(side_effect=[vouchers[0], business, vouchers[1], business, vouchers[2], business,
                                               stock("AvailableBoostsGrid", self.power_ups)])
        # The day's third task asks for five power-ups: the strengths in turn, as far as the stock holds them.
        self.assertEqual(player.use_stock(business), 5)
        used = [call.args[0].split('"')[1].split("/")[1] for call in player.drive.attempt.call_args_list]
        self.assertEqual(used, ["1h Instant Cash", "1d Instant Cash", "15mx4", "20sx50", "1m1000x", "15mx4", "20sx50"])

    def test_a_voucher_that_would_pay_nothing_waits(self):
        """The question before a voucher says what it pays, in a sentence: in a business that no manager runs yet it
        pays nothing, and the player says no."""
        for question, used in (("This voucher pays you 3.9AA Cash", True), ("This voucher pays you 0 Cash", False),
                               ("This voucher pays you 12.5K Cash", True)):
            with self.subTest(question=question):
                player = Player(drive=mock.Mock(), report=None)
                player.drive.attempt.return_value = True
                player.drive.until.return_value = True
                player.drive.state.return_value = {"cash": 1e20}
                player.label = mock.Mock(return_value=question)
                player.close_all = mock.Mock()
                self.assertEqual(player.use_voucher(("AvailableItemsGrid/1h Instant Cash", 1)), used)
                taps = [call.args[0] for call in player.drive.tap.call_args_list + player.drive.attempt.call_args_list]
                self.assertIn("ConfirmPanel/YesButton" if used else 'tap "ConfirmPanel/NoButton"', taps)
                self.assertNotIn('tap "ConfirmPanel/NoButton"' if used else "ConfirmPanel/YesButton", taps)


class VideoGifts(unittest.TestCase):
    def test_a_gift_counts_only_where_its_video_paid_it(self):
        """The Don's gift comes with its congratulation, and the crate taken leaves the bullet panel without its
        video; a video that does not play (the driver's --failing-videos) pays neither, and the log says so."""
        for played in (True, False):
            with self.subTest(played=played):
                player = Player(drive=mock.Mock(), report=mock.Mock())
                player.drive.state.return_value = {"chapter": 12}
                player.label = mock.Mock(return_value="2 hours of cash")
                player.drive.until.side_effect = lambda tail, seconds=10: played or "Congratulations" not in tail
                player.take_dons_gift()
                self.assertEqual(player.report.gift.called, played)

                player = Player(drive=mock.Mock(), report=mock.Mock())
                player.drive.state.return_value = {"chapter": 12}
                player.label = mock.Mock(return_value="30 min. of production")
                player.tap_if = mock.Mock(return_value=True)
                player.drive.attempt.return_value = True
                player.drive.sees.return_value = not played
                player.take_free_bullets()
                self.assertEqual(player.report.gift.called, played)
                # The panel is left either way.
                self.assertEqual(player.drive.do.call_args_list[-1].args[0], 'tap "BulletsPanel/ExitButton"')


class SkillBar(unittest.TestCase):
    def test_fires_what_the_points_pay_for_from_the_left_and_not_while_it_cools(self):
        """70 points and abilities of 30, 60 and 30, beside a capo without one: the first and the third are tapped,
        since the second costs more than the 40 left after the first. A second later those two cool down and the
        second is tapped; once their cooldown is over they are tapped again."""
        entry = "GUIOverlayCanvas/SkillProgressPanel/Content/SkillBarEntry(Clone)[{}]"
        objects = [{"path": "GUIOverlayCanvas/SkillProgressPanel/BarBackground/PointsText", "text": "70 / 100"}]
        for place, cost in ((1, "30"), (2, "60"), (4, "30")):
            objects.append({"path": entry.format(place) + "/FightPanel/AvailablePoints/PointsText", "text": cost})
        for place in range(1, 5):
            objects.append({"path": entry.format(place) + "/Button", "tappable": True})
        screen = Screen({"scenes": ["FightSystemScene"], "objects": objects})
        player = Player(drive=mock.Mock(seconds=0.0), report=None)
        ready_again = {}

        def taps_after(seconds):
            player.drive.attempt.reset_mock()
            player.drive.seconds = seconds
            player.fire_abilities(screen, ready_again)
            return [int(call.args[0].split("[")[1][0]) for call in player.drive.attempt.call_args_list]

        self.assertEqual(taps_after(0), [1, 4])
        self.assertEqual(taps_after(1), [2])
        self.assertEqual(taps_after(2), [])
        self.assertEqual(taps_after(9), [1, 4])


class LoyaltyShop:
    """The fight shop's loyalty gift as the driver shows it: every stage takes a tap, and only the best one open
    counts a day, once a day."""

    def __init__(self, days, taken_today=False):
        self.days = days
        self.taken_today = taken_today
        self.seconds = 0.0

    def tree(self, tail=None):
        if tail == LOYALTY_DAYS:
            return Screen({"scenes": [], "objects": [{"path": "GUIOverlayCanvas/" + tail, "text": f"Day {self.days}"}]})
        return Screen({"scenes": [], "objects": [{"path": "BottomNavBarPanel/CapoOfferButton", "tappable": True}]})

    def do(self, line):
        opened = 3 if self.days >= 30 else 2 if self.days >= 10 else 1
        if f"LoyalityStage{opened}/" in line and not self.taken_today:
            self.days += 1
            self.taken_today = True

    def tap(self, path, settle=0.4):
        pass

    def wait(self, seconds):
        pass

    def state(self):
        return {"chapter": 29}


class LoyaltyGift(unittest.TestCase):
    def test_takes_the_best_stage_that_the_days_have_opened(self):
        """The buttons of stages not yet open take the tap as well, so the player reads the days to choose, and
        counts the gift as taken only where the count of days moved."""
        cases = ((0, False, 1), (9, False, 1), (10, False, 2), (29, False, 2), (30, False, 3), (95, False, 3))
        for days, taken_today, stage in cases + ((12, True, None),):
            with self.subTest(days=days, taken_today=taken_today):
                shop = LoyaltyShop(days, taken_today)
                report = mock.Mock()
                Player(drive=shop, report=report).take_loyalty_gift()
                if stage is None:
                    report.gift.assert_not_called()
                    self.assertEqual(shop.days, days)
                else:
                    report.gift.assert_called_once_with("loyalty", f"stage {stage} on day {days}", 29)
                    self.assertEqual(shop.days, days + 1)


def third_task(text, progress, completed=False):
    """A business with the day's third task in its box, as the quest panel shows it."""
    box = "Canvas/Game_UI/QuestTopPanel/Tasks/Task03"
    objects = [
        {"path": box, "tappable": True},
        {"path": f"{box}/TaskText", "text": text},
        {"path": f"{box}/LoadingbarText", "text": progress},
        {"path": f"{box}/RefreshButton", "tappable": True},
    ]
    if completed:
        objects.append({"path": f"{box}/CompletedPanel/CollectButton"})
    return Screen({"scenes": ["Scene_B2"], "objects": objects})


def swap_panel(ready):
    """The panel that swaps the third task, its button counting down the four hours until it is ready again."""
    button = "Canvas/Game_UI/QuestSpecialTaskRefresh(Clone)/Content/RefreshButton"
    return Screen({"scenes": ["Scene_B2"], "objects": [
        {"path": button, "tappable": ready},
        {"path": f"{button}/Text", "text": "New quest" if ready else "3h 12m 40s"},
        {"path": "Canvas/Game_UI/QuestSpecialTaskRefresh(Clone)/Content/Exit", "tappable": True}]})


class ThirdTask(unittest.TestCase):
    def test_keeps_the_tasks_that_go_with_the_visit_and_swaps_the_others(self):
        """The Don's calls come by themselves; the boost's videos are watched until the count is full or the panel
        takes no more. Any other task is swapped for a video while the panel's button is ready, and the one that
        comes instead has its turn at once; a finished task waits for its reward."""
        cases = [
            # the box, what the swap panel and the box after it show, the boosts that play, swapped, boosts watched
            (third_task("Take the Don's bonus", "2/5"), [], [], False, 0),
            (third_task("Boost production", "3/5"), [], [True] * 5, False, 2),
            (third_task("Boost production", "1/5"), [], [True, False], False, 2),
            (third_task("Boost production", "5/5", completed=True), [], [True] * 5, False, 0),
            (third_task("Spin the revolver", "0/2"), [swap_panel(True), third_task("Boost production", "0/5")],
             [True] * 5, True, 5),
            (third_task("Spin the revolver", "0/2"), [swap_panel(True), third_task("Take the Don's bonus", "0/5")],
             [True] * 5, True, 0),
            (third_task("Open Chests", "0/2"), [swap_panel(False), third_task("Open Chests", "0/2")], [], False, 0),
        ]
        for box, after, boosts, swapped, watched in cases:
            with self.subTest(task=box.text("TaskText"), after=[screen.text("TaskText") for screen in after]):
                player = Player(drive=mock.Mock(), report=None)
                player.drive.attempt.return_value = True
                # The swap's panel, then the box as it stands after the swap, once it is closed and once more.
                player.screen = mock.Mock(side_effect=after[:1] + after[1:] * 2 + [box] * 5)
                player.boost_income = mock.Mock(side_effect=boosts)
                player.special_task(box)
                taps = [call.args[0] for call in player.drive.tap.call_args_list]
                self.assertEqual("QuestSpecialTaskRefresh/Content/RefreshButton" in taps, swapped)
                self.assertEqual(player.boost_income.call_count, watched)

    def test_uses_the_power_ups_that_the_stocks_task_asks_for(self):
        """The stock's task is kept and done with the power-ups that it still asks for; with none in stock it is
        swapped, as a task that would wait for the Don's next power-up."""
        for started, swapped in ((2, False), (0, True)):
            with self.subTest(started=started):
                player = Player(drive=mock.Mock(), report=None)
                player.use_power_ups = mock.Mock(return_value=started)
                player.swap_special_task = mock.Mock(return_value=True)
                box = third_task("Use Boosts", "1/3")
                player.screen = mock.Mock(return_value=box)
                player.special_task(box)
                player.use_power_ups.assert_called_once_with(box, 2)
                self.assertEqual(player.swap_special_task.called, swapped)

    def test_takes_the_best_reward_that_the_chapter_has_opened(self):
        """The Rare safe lies under a lock up to chapter 4, which takes the tap; then the boss money is taken.
        Either way the congratulation and the panel are closed after it."""
        rows = "SpecialTaskRewardCanvas/SpecialTaskRewardPanel/Scroll View/Viewport/Content"
        choice = Screen({"scenes": ["Scene_A1", "SpecialTaskRewardScene"], "objects": [
            {"path": f"{rows}/{row}/{button}", "tappable": True}
            for row, button in (("ChestPanel", "ChestButton"), ("DeckPanel", "CardButton"),
                                ("BoostPanel", "BoostButton"), ("BossMoneyPanel", "BossMoneyButton"))]})
        for locked, reward in ((False, "Rare safe"), (True, "50 boss money")):
            with self.subTest(locked=locked):
                player = Player(drive=mock.Mock(), report=mock.Mock())
                player.drive.attempt.side_effect = lambda line: not (locked and "CardButton" in line)
                player.drive.state.return_value = {"chapter": 2}
                player.screen = mock.Mock(return_value=choice)
                player.close_top = mock.Mock(side_effect=[True, True, False])
                self.assertTrue(player.take_reward(choice))
                player.report.gift.assert_called_once_with("task", reward, 2)
                self.assertEqual(player.close_top.call_count, 3)


class Upkeep(unittest.TestCase):
    def test_the_hubs_gifts_are_looked_at_once_a_visit(self):
        """A ladder fight won sends the player back to the upkeep for the bullets and safes that it paid, several
        times a visit behind a chapter fight: the crate, the loyalty gift and the heist, each ready at most once a
        visit, are not opened again until the next visit."""
        player = Player(drive=mock.Mock(), report=None)
        player.to_hub = mock.Mock(return_value=True)
        player.collect_bullets = mock.Mock(return_value=False)
        gifts = ("take_free_bullets", "take_loyalty_gift", "daily_heist")
        for name in gifts + ("open_safes", "level_capos"):
            setattr(player, name, mock.Mock())
        for visit in range(2):
            player.done_this_visit = set()
            for _ in range(3):
                player.upkeep(None)
                player.done_this_visit.discard("upkeep")
        self.assertEqual([getattr(player, name).call_count for name in gifts], [2, 2, 2])
        self.assertEqual(player.level_capos.call_count, 6)

    def test_the_chests_come_before_the_stock(self):
        """The business earns nothing while the player is in the quarter's chest room, so the power-ups, some of
        which run a minute, are started once it is back; then the day's third task. A business that earns nothing
        yet, the first of a new city before its manager, would make the vouchers pay nothing: the stock waits."""
        for rate, expected in ((8.5e6, ["open_chests", "use_stock", "special_task"]),
                               (0, ["open_chests", "special_task"])):
            with self.subTest(rate=rate):
                player = Player(drive=mock.Mock(), report=None)
                player.done_this_visit = {"upkeep", "tour", "hire"}
                business = Screen({"scenes": ["Scene_A5"], "objects": []})
                player.drive.screen_and_state.return_value = (business, {**state("A5"), "cashPerSecond": rate})
                player.screen = mock.Mock(return_value=business)
                player.take_reward = mock.Mock(return_value=False)
                player.close_panels = mock.Mock(return_value=False)
                player.move_goods = mock.Mock()
                player.hire = mock.Mock()
                steps = []
                for name in ("open_chests", "use_stock", "special_task"):
                    setattr(player, name, mock.Mock(side_effect=lambda *_, name=name: steps.append(name) or True))
                for _ in range(3):
                    self.assertTrue(player.act())
                self.assertEqual(steps, expected)


class DailyHeist(unittest.TestCase):
    def test_fights_on_while_it_wins(self):
        """A lost point ends the heist's fights for the visit, as does the heist's last point."""
        for results, fought in (([True, True, False, False], 3), ([True] * 20 + [False], 20)):
            with self.subTest(results=results[:4]):
                player = Player(drive=mock.Mock(), report=None)
                player.tap_if = mock.Mock(return_value=True)
                player.heist_fight = mock.Mock(side_effect=results)
                player.buy_heist_goods = mock.Mock()
                player.daily_heist()
                self.assertEqual(player.heist_fight.call_count, fought)

    def test_spends_the_points_on_the_safe_then_on_the_income(self):
        """The goods as the shop lists them, each bought once while the points last: the safe first, then the
        vouchers and power-ups cheapest first, then the keys, until one is dearer than the points left, which it saves
        for; what is locked, bought today or not wanted is left."""
        cases = [
            # the points, and the goods bought
            ("950", []),
            ("1.3K", ["Legendary Safe"]),
            ("1.7K", ["Legendary Safe", "2x Boosts"]),
            ("1.2K", ["Legendary Safe"]),
            ("3.8K", ["Legendary Safe", "2x Boosts", "10x Boosts"]),
            # The keys only with the points that all the others leave.
            ("19.9K", ["Legendary Safe", "2x Boosts", "10x Boosts", "12h Instant Cash", "1d Instant Cash"]),
            ("427.5K", ["Legendary Safe", "2x Boosts", "10x Boosts", "12h Instant Cash", "1d Instant Cash",
                        "60 Legendary Keys"]),
        ]
        for points, bought in cases:
            with self.subTest(points=points):
                player = Player(drive=mock.Mock(), report=mock.Mock())
                player.screen = mock.Mock(return_value=heist_shop(points))
                player.drive.attempt.return_value = True
                player.drive.until.return_value = True
                player.drive.state.return_value = {"chapter": 40}
                player.buy_heist_goods()
                tiles = [call.args[0].split('"')[1] for call in player.drive.attempt.call_args_list[1:]]
                self.assertEqual([HEIST_SHOP_GOODS[tile] for tile in tiles], bought)
                self.assertEqual(player.report.gift.call_count, len(bought))
                # The shop is left either way, for the heist's panel.
                self.assertEqual(player.drive.do.call_args_list[-1].args[0], 'tap "HeistShopPanel/HeaderPanel/ExitButton"')


# Some of the heist shop's tiles: the goods, the price, and a lock or the mark of goods bought today.
HEIST_SHOP = [
    (1, "2x Boosts", "350", None),
    (2, "10x Boosts", "2K", None),
    (3, "100x Boosts", "5K", "Lock"),
    (5, "Common Chest", "750", None),
    (9, "Legendary Safe", "1K", None),
    (10, "60 Legendary Keys", "2K", None),
    (12, "1h Instant Cash", "350", "BoughtPanel"),
    (14, "12h Instant Cash", "5K", None),
    (16, "1d Instant Cash", "10K", None),
    (18, "Super Manager", "15K", None),
]
HEIST_SHOP_GOODS = {f"HeistShopItem[{number}]": name for number, name, _, _ in HEIST_SHOP}


def heist_shop(points):
    content = "GUIOverlayCanvas/HeistPanel(Clone)/HeistShopPanel/Items/Viewport/Content"
    objects = [{"path": "GUIOverlayCanvas/HeistPanel(Clone)/HeistShopPanel/HeistMoneyPanel/HeistMoneyText",
                "text": points}]
    for number, name, price, mark in HEIST_SHOP:
        tile = f"{content}/HeistShopItem(Clone)[{number}]"
        objects += [{"path": tile, "tappable": True}, {"path": f"{tile}/NameText", "text": name},
                    {"path": f"{tile}/CostPanel/CostText", "text": price}]
        if mark:
            objects.append({"path": f"{tile}/{mark}"})
    return Screen({"scenes": ["FightSystemScene"], "objects": objects})


class StarCards(unittest.TestCase):
    """The cards for a star's place, as the panel lists them: those of capos outside the squad first."""

    squad = ["Boss", "Vera", "Max"]
    capos = [capo("Boss", "Tank", 3, rarity="Player"), capo("Vera", "Buffer", 2), capo("Max", "Tank", 5),
             capo("Ace", "Fighter", 4, rarity="Epic"), capo("Lou", "Tank", 1), capo("Kid", "Fighter", 2)]

    def test_gives_the_cards_that_the_squad_needs_least(self):
        cases = [
            # kind, cards given already, the list's place and capo, and its length
            ("same", {}, (1, "Max", 1)),
            ("class", {}, (3, "Lou", 3)),
            ("class", {"Lou": 1}, (2, "Max", 2)),
            ("class", {"Lou": 1, "Max": 5}, (1, "Boss", 1)),
            ("any", {}, (5, "Kid", 5)),
            ("any", {"Kid": 2}, (4, "Lou", 4)),
            ("any", {"Kid": 2, "Lou": 1}, (3, "Max", 3)),
        ]
        for kind, given, expected in cases:
            self.assertEqual(star_card(self.capos, self.squad, "Max", kind, Counter(given)), expected, (kind, given))

    def test_knows_no_card_for_a_place_of_another_kind_or_none_left(self):
        self.assertIsNone(star_card(self.capos, self.squad, "Max", None, Counter()))
        self.assertIsNone(star_card(self.capos, self.squad, "Max", "same", Counter(Max=5)))


class SkillTree(unittest.TestCase):
    def test_the_skills_that_make_a_business_earn_more(self):
        """In Miami's fifth business: New York's skill for every business, and Miami's own for its floors, lifts and
        bases and for that business; not the casino's, nor New York's floors'."""
        lanes = income_skills("F5")
        self.assertEqual(list(lanes), ["1", "5"])
        self.assertEqual(lanes["1"], ["01Card05"])
        self.assertEqual(lanes["5"][:2], ["05Card02", "05Card04"])
        self.assertEqual(lanes["5"][-1], "05Card19")
        self.assertNotIn("05Card01", lanes["5"])
        # In New York one lane holds both.
        self.assertEqual(list(income_skills("A1")), ["1"])
        self.assertIn("01Card02", income_skills("A1")["1"])

    def test_learns_the_way_to_a_skill_then_raises_the_lowest_while_the_cash_lasts(self):
        """A level costs the points of the game's table, and the cash pays for so many points: learning a card
        costs ten, its next levels one, two and three."""
        points_of_level = [10, 1, 2, 3, 5, 7, 10, 10, 10, 10]
        for budget, expected in (
            (47, ["c1", "c2", "c3", "c4", "c2", "c4", "c2", "c4"]),
            # Too poor to learn the third card: the second is raised all the same.
            (23, ["c1", "c2", "c2", "c2"]),
        ):
            with self.subTest(budget=budget):
                levels, bought = Counter(), []

                def buy(lane, card, left=[budget]):
                    cost = points_of_level[levels[card]]
                    if cost > left[0]:
                        return False
                    left[0] -= cost
                    levels[card] += 1
                    bought.append(card)
                    return True

                player = Player(drive=None, report=None)
                player.skill_level = lambda lane, card: levels[card]
                player.buy_skill_level = buy
                with mock.patch("player.lane_cards", return_value=["c1", "c2", "c3", "c4", "c5"]):
                    player.raise_skills("5", ["c2", "c4"])
                self.assertEqual(bought, expected)


class Quarter:
    """The quarter as the driver shows it, scrolled from its foot (0) to its top (1): the skill tree's building stands
    near the foot, and is out of sight in the upper half. A drag moves the view by a good half of the quarter."""

    def __init__(self, opens_at):
        self.position = opens_at
        self.seconds = 0.0
        self.skill_tree_open = False

    def tap(self, path, settle=0.4):
        pass

    def attempt(self, line):
        if line == 'tap "QuarterMaster/SkillTree"':
            self.skill_tree_open = self.position < 0.5
            return self.skill_tree_open
        return True

    def do(self, line):
        if line.startswith("drag "):
            _, _, start, _, end = line.split()
            # The finger going up brings what lies below into sight.
            self.position = min(max(self.position + 0.6 * (int(end) - int(start)) / 1000, 0), 1)

    def until(self, tail, seconds=10):
        return tail != "Bottom/ButtonCost" or self.skill_tree_open

    def until_scene(self, name, seconds=30):
        return True

    def wait(self, seconds):
        self.seconds += seconds


class SkillTreeInTheQuarter(unittest.TestCase):
    def test_finds_the_skill_tree_wherever_the_quarter_opens(self):
        """A game that has run since chapter 40 opens the quarter on the building that it pointed out then, at the
        top, on every visit: the player, who tapped the skill tree where a fresh game shows it, learned no skill for
        250 days, and the businesses of the last two cities grew by levels alone."""
        hub = Screen({"scenes": ["Scene_F5"], "objects": [
            {"path": "Canvas/Game_UI/BottomNavBarPanel/ButtonsPanel/HeadQuarterButton", "tappable": True}]})
        for opens_at in (0.0, 1.0):
            with self.subTest(opens_at=opens_at):
                player = Player(drive=Quarter(opens_at), report=None)
                player.raise_skills = mock.Mock()
                self.assertTrue(player.learn_skills(hub, "F5"))
                self.assertEqual([call.args[0] for call in player.raise_skills.call_args_list], ["1", "5"])


CHEST_ROOM = "ChestUICanvas/ChestInventoryPanel"
CARD_GRID = "ChestSceneCanvas/CardPanel/CardScrollView/Viewport/Content/CardInventoryGrid"


def chest_room(**counts):
    objects = [{"path": f"{CHEST_ROOM}/Stock/{kind}/AmountText", "text": str(count)} for kind, count in counts.items()]
    return Screen({"scenes": ["QuarterScene", "ChestInventory"], "objects": objects})


def card_tab(*tiles):
    """The card panel's tab: for each owned tile its number, factor as shown, and whether the card is on."""
    objects = [{"path": f"{CARD_GRID}/Card{number}", "tappable": True} for number in range(1, 21)]
    for number, factor, on in tiles:
        objects.append({"path": f"{CARD_GRID}/Card{number}/Contents/Boost/Text", "text": factor})
        if on:
            objects.append({"path": f"{CARD_GRID}/Card{number}/Contents/ActiveFlag"})
    return Screen({"scenes": ["ChestScene"], "objects": objects})


class ChestsAndCards(unittest.TestCase):
    def test_opens_the_best_chests_first_up_to_the_visits_share(self):
        cases = [
            # the chests held, the most, and what is opened
            ({"Wooden": 1, "Common": 92}, 30, [("Common", 30)]),
            ({"Wooden": 1, "Common": 3, "Rare": 2, "Legendary": 1}, 30,
             [("Legendary", 1), ("Rare", 2), ("Common", 3), ("Wooden", 1)]),
            ({"Epic": 4, "Common": 10}, 6, [("Epic", 4), ("Common", 2)]),
            ({}, 30, []),
        ]
        for held, most, opened in cases:
            with self.subTest(held=held, most=most):
                self.assertEqual(chests_to_open(chest_counts(chest_room(**held)), most), opened)

    def test_the_card_that_multiplies_most(self):
        cases = [
            # the owned tiles, and the best: its tile, factor and whether it is on
            ([], None),
            ([(7, "x1.5", True)], ("Card7", 1.5, True)),
            ([(7, "x2.6", True), (13, "x2.8", False), (20, "x1.1", False)], ("Card13", 2.8, False)),
            # Of equal ones the first, which is the rarer.
            ([(3, "x500", False), (5, "x500", True)], ("Card3", 500.0, False)),
        ]
        for tiles, best in cases:
            with self.subTest(tiles=tiles):
                found = best_card(card_tab(*tiles))
                self.assertEqual(found and (found[0].rsplit("/", 1)[-1], *found[1:]), best)

    def test_puts_on_only_the_cards_that_are_not_on(self):
        tabs = {"Floor": card_tab((7, "x2", True)), "Elevator": card_tab((2, "x3.5", False), (9, "x2.2", True)),
                "Base": card_tab()}
        player = Player(drive=mock.Mock(), report=mock.Mock())
        shown = []
        # The last tab tapped is the one on show.
        player.drive.attempt.side_effect = lambda line: shown.append(line.rsplit("/", 1)[-1][: -len('Button"')]) or True
        player.screen = lambda: tabs[shown[-1]]
        player.drive.until.return_value = True
        player.drive.state.return_value = {"chapter": 40}
        player.tap_in_list = mock.Mock(return_value=True)
        player.put_on_cards()
        player.tap_in_list.assert_called_once_with("CardInventoryGrid/Card2", "CardPanel/CardScrollView")
        player.report.gift.assert_called_once_with("card", "Elevator x3.5 put on", 40)

    def test_puts_on_the_first_chests_card_before_the_others(self):
        """The game's first chest lesson gives each Wooden or Common chest one and the same card until a card is put
        on: the player puts one on after the first chest, and the best of them all after the last."""
        player = Player(drive=mock.Mock(), report=mock.Mock())
        player.screen = mock.Mock(return_value=chest_room(Wooden=1, Common=3))
        player.drive.attempt.return_value = True
        player.drive.until.return_value = True
        player.drive.until_scene.return_value = True
        player.drive.state.return_value = {"chapter": 30}
        player.show_chest = mock.Mock(return_value=True)
        steps = []
        player.open_chest = mock.Mock(side_effect=lambda kind: steps.append(kind) or True)
        player.put_on_cards = mock.Mock(side_effect=lambda: steps.append("put on"))
        player.leave_cards = mock.Mock()
        quarter = Screen({"scenes": ["Scene_A3"], "objects": [{"path": "HeadQuarterButton", "tappable": True}]})
        player.open_chests(quarter, "A3")
        self.assertEqual(steps, ["Common", "put on", "Common", "Common", "Wooden", "put on"])


def key_shop(*entries, indexed=True):
    offers = "GUIOverlayCanvas/SafeShopPanel 1(Clone)/ScrollView/OfferScrollView/Viewport/Content/KeyOffers"
    grid = f"{offers}/InventoryPanel"
    objects = []
    for number, held in enumerate(entries, 1):
        entry = f"{grid}/KeyInventory(Clone)" + (f"[{number}]" if indexed else "")
        objects += [{"path": f"{entry}/BuyButton", "tappable": True}, {"path": f"{entry}/BuyButton/Text", "text": held}]
    return Screen({"scenes": ["FightSystemScene"], "objects": objects})


class Keys(unittest.TestCase):
    def test_entries_that_bring_a_capo(self):
        self.assertEqual(full_key_entries(key_shop("60/60", "59/60", "120/60")),
                         ["InventoryPanel/KeyInventory[1]", "InventoryPanel/KeyInventory[3]"])
        # A single entry has no number.
        self.assertEqual(full_key_entries(key_shop("60/60", indexed=False)), ["InventoryPanel/KeyInventory"])
        self.assertEqual(full_key_entries(key_shop("12/60", indexed=False)), [])

    def test_uses_every_sixty_until_no_entry_holds_them(self):
        """Each capo taken leaves the entries as they now stand: 120 keys bring two capos, and the twelve shards
        none. The master keys' list asks for a capo first."""
        for choice, chosen in ((False, 0), (True, 2)):
            with self.subTest(choice=choice):
                player = Player(drive=mock.Mock(), report=mock.Mock())
                player.to_key_entries = mock.Mock(side_effect=[key_shop("120/60", "12/60"), key_shop("60/60", "12/60"),
                                                               key_shop("12/60", indexed=False)])
                player.drive.attempt.return_value = True
                player.drive.until.return_value = True
                player.drive.sees.return_value = choice
                player.choose_capo = mock.Mock(return_value=True)
                player.drive.state.return_value = {"chapter": 60}
                player.use_keys()
                self.assertEqual(player.report.gift.call_count, 2)
                self.assertEqual(player.choose_capo.call_count, chosen)
                tapped = [call.args[0] for call in player.drive.attempt.call_args_list]
                self.assertEqual(tapped, ['tap "InventoryPanel/KeyInventory[1]/BuyButton"'] * 2)

    def test_drags_the_safe_shop_down_to_the_keys(self):
        """The shop is dragged until its entries of keys show, or once more after the hint above them, where none
        are held. Each drag takes the finger up by three fifths of the shop's height, which moves the list on down."""
        shop = "GUIOverlayCanvas/SafeShopPanel 1(Clone)/ScrollView"
        safes = {"path": shop, "rect": [0, 200, 1080, 1700]}
        hint = {"path": f"{shop}/OfferScrollView/Viewport/Content/KeyOffers/InventoryHint"}
        cases = [
            # what each drag shows, and the drags
            ([[safes], [safes], [safes, *key_shop("12/60").objects]], 2),
            ([[safes], [safes, hint], [safes]], 2),
        ]
        for views, drags in cases:
            with self.subTest(drags=drags):
                player = Player(drive=mock.Mock(), report=None)
                player.screen = mock.Mock(side_effect=[Screen({"scenes": ["FightSystemScene"], "objects": view})
                                                       for view in views])
                player.to_key_entries()
                dragged = [call.args[0] for call in player.drive.do.call_args_list]
                self.assertEqual(dragged, ["drag 540 1560 540 540"] * drags)

    def test_the_keys_wait_until_the_squad_has_been_seen(self):
        """The safe shop comes before the collection in a visit: in a run's first visit the player does not know its
        squad yet, for which the master keys bring a capo, so the keys wait for the next."""
        for squad, used in (([], False), (["Vito", "Gino"], True)):
            with self.subTest(squad=squad):
                player = Player(drive=mock.Mock(), report=None)
                player.squad = squad
                player.free_safe_on = player.day
                player.tap_if = mock.Mock(return_value=True)
                player.screen = mock.Mock(return_value=Screen({"scenes": ["FightSystemScene"], "objects": []}))
                player.label = mock.Mock(return_value="")
                player.use_keys = mock.Mock()
                player.open_safes()
                self.assertEqual(player.use_keys.called, used)

    def test_the_master_keys_bring_the_first_capo_of_the_squad_that_the_list_shows(self):
        """The list shows a few capos at a time: it is dragged on until one of the squad shows, and the first of the
        squad among all those seen is chosen; with none of the squad in it, the list's first."""
        cases = [
            # the capos that each drag shows, the card chosen, and the drags
            ([["Ada", "Bo", "Sal", "Cy"]], 3, 0),
            ([["Ada", "Bo", "Cy", "Di"], ["Cy", "Di", "Gino", "Sal"]], 5, 1),
            ([["Ada", "Bo"]] * 6, 1, 6),
        ]
        for views, chosen, drags in cases:
            with self.subTest(views=views):
                player = Player(drive=mock.Mock(), report=None)
                player.squad = ["Vito", "Gino", "Sal"]
                player.screen = mock.Mock(side_effect=[capo_list(view, first=1 + 2 * number)
                                                       for number, view in enumerate(views)])
                player.tap_in_list = mock.Mock(return_value=True)
                player.drive.attempt.return_value = True
                self.assertTrue(player.choose_capo())
                player.tap_in_list.assert_called_once_with(
                    f"SelectCapoPanel/Scroll View/Viewport/Content/CapoCard[{chosen}]", "SelectCapoPanel/Scroll View")
                self.assertEqual(player.drive.do.call_count, drags)


def capo_list(names, first):
    """The master keys' list of Legendary capos, showing the cards from `first` on."""
    panel = "GUIOverlayCanvas/SafeShopPanel 1(Clone)/KeyShop/SelectCapoPanel/Scroll View"
    objects = [{"path": panel, "rect": [40, 300, 1000, 1200]}]
    for card, name in enumerate(names, first):
        objects.append({"path": f"{panel}/Viewport/Content/CapoCard(Clone)[{card}]/Name", "text": name})
    return Screen({"scenes": ["FightSystemScene"], "objects": objects})


class Answers:
    """Gives the game's state of each visit's end in turn."""

    def __init__(self, states):
        self.states = iter(states)

    def state(self):
        return next(self.states)


def visit_end(business, rate, done=0):
    return {"chapter": 40, "tasksDone": 0, "tasksInChapter": 9, "tasks": [task(0, business, done=done)],
            "business": business, "cashPerSecond": rate, "cash": 0.0}


class DeadEnd(unittest.TestCase):
    def visits(self, *states, days_left=400, prices=None, bribes=None, blockades=None):
        player = Player(drive=Answers(states), report=None)
        player.days_left = days_left
        player.prices_seen.update(prices or {})
        player.bribes_seen.update(bribes or {})
        player.blockade_floors.update(blockades or {})
        for _ in states:
            player.check_progress()

    def test_three_days_without_progress_are_a_dead_end(self):
        with self.assertRaisesRegex(Stuck, r"on task 1: LEVEL_ELEVATOR 0 in A3 \(0/10\)"):
            self.visits(*[visit_end("A3", 1e21)] * 13)

    def test_a_dead_end_names_what_the_chapter_waits_on(self):
        """The first slot may hold a task whose reward is taken, a cash task back at nothing: the report named that
        one while the chapter waited on the other, or on its fight once every task was done."""
        taken = {**task(0, "D4", kind="EARN_CASH", needed=2e16), "collected": True}
        floor = task(1, "D4", kind="LEVEL_FLOOR", done=3, needed=15)
        for tasks, done, said in (
            ([taken, floor], 8, "task 9: LEVEL_FLOOR 0 in D4 (3/15)"),
            ([taken], 9, "the chapter's fight, every task done"),
        ):
            with self.subTest(said):
                self.assertEqual(waiting_on({"tasksDone": done, "tasksInChapter": 9, "tasks": tasks}), said)

    def test_a_task_that_moves_or_an_income_that_doubles_is_progress(self):
        self.visits(*[visit_end("A3", 1e21, done=visit) for visit in range(20)])
        self.visits(*[visit_end("A3", 1e21 * 2.1**visit) for visit in range(20)])

    def test_the_second_slot_counts_as_well(self):
        def moving(visit):
            state = visit_end("B4", 1e16)
            state["tasks"].append(task(1, "B4", kind="LEVEL_FLOOR", done=visit, needed=125))
            return state

        self.visits(*[moving(visit) for visit in range(16)])

    def test_a_new_city_is_measured_by_its_own_income(self):
        """The last city's businesses earned far more; the new one's doubling still counts."""
        rich_city = [visit_end("A2", 1e28)] * 4
        self.visits(*rich_city, *[visit_end("A3", 1e21 * 2.1**visit) for visit in range(16)])

    def test_saving_for_a_floor_that_the_income_will_pay_is_no_dead_end(self):
        """Floor 20 costs a thousand days of the business's income, which grows by 4 % a day: a day's income pays it
        in some 176 days. Within the run's days that is a long saving; beyond them, or with the income standing still
        or the price in reach for three days but unpaid, it is a dead end."""

        def saving(visit, growth):
            state = visit_end("F5", 1e27 * growth ** (visit / 4))
            state["tasks"][0].update(type="UNLOCK_FLOOR", which=-20, needed=1)
            return state

        def floor_20(days_of_income):
            return {("F5", -20): days_of_income * 1e27 * 24 * 3600}

        self.visits(*[saving(visit, 1.04) for visit in range(40)], prices=floor_20(1000))
        # A price that comes within a day's income on the second day is saved for in the days after.
        self.visits(*[saving(visit, 1.04) for visit in range(14)], prices=floor_20(1.05))
        for growth, days_left, visits, days_of_income in (
            (1.04, 150, 14, 1000),
            (1.0, 400, 14, 1000),
            (1.04, 400, 14, 0.5),
            (1.04, 400, 30, 1.05),
        ):
            with self.subTest(growth=growth, days_left=days_left, visits=visits, days_of_income=days_of_income):
                with self.assertRaises(Stuck):
                    states = [saving(visit, growth) for visit in range(visits)]
                    self.visits(*states, days_left=days_left, prices=floor_20(days_of_income))
        # A floor whose price was never seen is no saving either.
        with self.assertRaises(Stuck):
            self.visits(*[saving(visit, 1.04) for visit in range(14)])

    def test_saving_for_a_bribe_that_the_cash_will_pay_is_no_dead_end(self):
        """Miami's blockade asks 3.68e25, eleven days of an income that stands still while the player saves for it:
        the cash it puts by, 6.6e24 a day, pays it on the sixth day. Cash that does not grow pays it never. The same
        holds for floor 17, which lies behind that blockade on floor 16 and shows no price of its own."""

        def saving(visit, saved_a_day, kind, which):
            state = visit_end("E5", 3.8e19)
            state["tasks"][0].update(type=kind, which=which, needed=1)
            state["cash"] = saved_a_day * visit / 4
            return state

        bribe = {"E5": 3.68e25}
        blockade = {"E5": -16}
        for kind, which in (("REMOVE_BLOCKADE", 4), ("UNLOCK_FLOOR", -17)):
            with self.subTest(kind):
                self.visits(*[saving(visit, 6.6e24, kind, which) for visit in range(20)], bribes=bribe,
                            blockades=blockade)
            for saved_a_day, bribes in ((0.0, bribe), (6.6e24, None)):
                with self.subTest(kind, saved_a_day=saved_a_day, bribes=bribes):
                    with self.assertRaises(Stuck):
                        states = [saving(visit, saved_a_day, kind, which) for visit in range(14)]
                        self.visits(*states, bribes=bribes, blockades=blockade)
        # Floor 15, above the blockade, waits on no bribe.
        with self.assertRaises(Stuck):
            self.visits(*[saving(visit, 6.6e24, "UNLOCK_FLOOR", -15) for visit in range(14)], bribes=bribe,
                        blockades=blockade)

    def test_a_bribe_paid_is_progress(self):
        """The player paid Miami's bribe of 3.68e25 at the end of three days of saving for it, for floor 16 behind
        the blockade: the cash was gone, the blockade began to count down, and no task's count had moved."""
        floor_grid = "Canvas/Game_UI/Scroll View/Viewport/ScrollContents/House/Hell/HellScraper/HellFloorgrid/"
        countdown = {"path": floor_grid + "Floor -16/Blockade/Stage2/CountdownBar"}
        saved = [{**visit_end("E5", 3.9e19), "cash": 7e24 * visit / 4} for visit in range(12)]
        paid = visit_end("E5", 3.9e19)
        for state in saved + [paid]:
            state["tasks"][0].update(type="UNLOCK_FLOOR", which=-16, needed=1)
        player = Player(drive=Answers(saved + [paid]), report=None)
        player.bribes_seen["E5"] = 3.68e25
        player.blockade_floors["E5"] = -16
        for _ in saved:
            player.check_progress()
        player.state = mock.Mock(side_effect=[{"business": "E5"}, paid])
        player.note_floor_prices(Screen({"scenes": ["Scene_E5"], "objects": [countdown]}))
        player.check_progress()
        self.assertNotIn("E5", player.blockade_floors)


if __name__ == "__main__":
    unittest.main()
