"""A sensible player: four visits a day of about a quarter of an hour, the open task first, and the rest of the visit
spent on what any player does between tasks. It reads the screen (`tree`) and the game (`state`), knows the skill
tree's cards from the game's table as a player who has read them does, and acts only by taps, drags, waits and by
putting the phone away."""

import csv
import functools
import math
import re
import time
from collections import Counter, deque
from pathlib import Path

from drive import DriveError

LADDER_TASKS = {"WIN_FIGHTS", "WIN_FUN_FIGHTS", "REACH_BULLET_FIGHT_STAGE", "EARN_BULLETS", "UNLOCK_CAPO"}
# The tasks that ask for one price, a floor's or a blockade's, which the player saves for.
OPENING_TASKS = {"UNLOCK_FLOOR", "REMOVE_BLOCKADE"}
# The screens under every panel, which the player leaves by their own buttons.
BASE_SCREENS = ("Canvas/Game_UI/", "FightMenuPanel", "SelectCaposPanel", "MapScene")
UNIT_OF_TASK = {"LEVEL_ELEVATOR": "Elevator", "LEVEL_BASE": "Entrance"}
# A card's "Go there" leads into the task's business for these; for a blockade or a manager it only scrolls the
# business in sight.
CARD_LEADS_THERE = {"LEVEL_FLOOR", "UNLOCK_FLOOR", "LEVEL_ELEVATOR", "LEVEL_BASE", "UPGRADE_LOCATION"}
# The posts where a manager stands: one on each floor, one at the lift and one at the base.
MANAGER_POSTS = ("Manager", "ElevatorManager", "BaseManager")

# The cities of the world map, by the digit of their businesses' names.
CITIES = {"1": "NewYork", "2": "Chicago", "3": "Hollywood", "4": "LasVegas", "5": "Miami"}

# Where a tutorial's pages lie: the businesses' own tutorials keep theirs in "TutorialPannel".
TUTORIAL_PAGES = ("TutorialPanel", "TutorialPannel", "TutorialCanvas/Panels/", "TutorialCanvasChicago/Panels/")

# How far the floors may carry beyond the slower of the lift and the base before the player levels that one first, so
# that the floors' own levels, which raise nothing while either of them carries less, do not run on without them.
# Twice let a floor task stand at one income for days; the floors are a fifth ahead of the two long before that.
FLOORS_AHEAD = 1.2

# The skill tree's cards, as the game lists them: each lane is learned card by card, in this order.
SKILL_CARDS = Path(__file__).resolve().parents[2] / "assets/tables/progression/SkillTree.csv"
# The ending of the names of the skills that make one city's floors, lifts and bases carry more, by the city's digit.
CITY_SKILLS = {"1": "NY", "2": "CH", "3": "HW", "4": "LV", "5": "MI"}
# New York's lane of the skill tree, which holds the skill that makes every business earn more.
NEW_YORK_LANE = "1"
# The most of a city's cash in hand that the player pays for the points of one level.
SKILL_SHARE_OF_CASH = 0.1
# The skill tree's building in the quarter, which stands near its foot, and the drags that bring the foot into sight
# and then the top.
SKILL_TREE_BUILDING = "QuarterMaster/SkillTree"
QUARTER_DRAGS = ("drag 540 1600 540 600",) * 2 + ("drag 540 600 540 1600",) * 3
MAX_SKILL_LEVEL = 10

# Visits without progress that make a dead end: three days.
VISITS_TO_A_DEAD_END = 12
DAY = 24 * 3600

# The safe that the safe shop gives once a day for a video.
FREE_SAFE = "CommonSafe/BuyButton"
# The safe that the boss money buys: the Legendary one, whose button shows its price once none is owned. The boss money
# goes into it as it comes, a few a visit at most, but while a floor of a long wait asks for it.
BOSS_MONEY_SAFE = "LegendarySafe/BuyButton"
BOSS_MONEY_SAFES_A_VISIT = 3

# Bullet safes bought in one visit at most, so that a pile of bullets goes into the collection over a few days.
BULLET_SAFES_A_VISIT = 10

# Trades of spare cards for a Legendary capo of any class in one visit at most, the exchange's button for that capo, and
# the points that one Legendary card brings there.
EXCHANGES_A_VISIT = 10
ANY_LEGENDARY = "ExchangePanel/Targets/CapoCard[2]"
LEGENDARY_CARD_POINTS = 25
EXCHANGE_BAR = "ExchangePanel/LoadingBar/Text"
SPARE_CARD = "AvailableCaposPanel/Scroll View/Viewport/Content/SpareCard[{}]"
# A Legendary of a chosen class costs the points of six Legendary cards. The player pays with the cards of capos outside
# its squad and of a class that none in it has, which its stars take only in the places open to any class, and keeps
# this many of them for those places.
CLASS_TARGETS = {
    "Fighter": "ExchangePanel/Targets/CapoCard[3]",
    "Tank": "ExchangePanel/Targets/CapoCard[4]",
    "Buffer": "ExchangePanel/Targets/CapoCard[5]",
}
LEGENDARY_CARDS_FOR_A_CLASS = 6
KEPT_FOR_ANY_CLASS = 10
# The exchange lists the spare cards by rarity, in this order, and otherwise as the collection keeps them.
RARITIES = ("Rare", "Epic", "Legendary", "Player")

# The star panel: its places, and the spare cards that it offers for the place it stands on.
STAR_PLACES = "UpgradePanel/CaposNeeded"
STAR_CANDIDATES = "SelectCapoPanel/Scroll View/Viewport/Content"

# The fight's skill bar: the squad's shared points and one entry for each capo. An entry dims while its ability cools
# down, for as long as the game's table says; the player waits the shortest of those before it taps one again.
SKILL_BAR = "SkillProgressPanel"
ABILITY_TABLE = Path(__file__).resolve().parents[2] / "assets/tables/fight/ActiveAbilityExport.csv"

# The hub's crate of bullets, for a video while the panel offers one.
CRATE_VIDEO = "BulletsPanel/Panel/AdPanel/WatchButton"

# The fight shop's gift for each day the player drops by: its stages, each with the days taken from which it opens. A
# stage that has not opened takes the tap and gives nothing, so the player reads the days and taps the best one open.
LOYALTY_STAGE = "LoyaltyOfferPanel/OfferScrollView/Viewport/Content/LoyalityStage{}/BigFrameOfferPanel/Offer01"
LOYALTY_STAGES_FROM = ((3, 30), (2, 10), (1, 0))
# The last stage's count of the days, which shows on every day.
LOYALTY_DAYS = LOYALTY_STAGE.format(3) + "/DayBoxImage/DayText"

# The day's third task, beside the chapter's two: one of a few chores that pays a reward of the player's choice. The
# player keeps the two that go with what it does in every visit anyway, the Don's calls and the video that doubles a
# business's income, whose time a video tops up again at once, and swaps any other for a video, which the game allows
# once every four hours.
SPECIAL_TASK = "QuestTopPanel/Tasks/Task03"
DONS_TASK = "Take the Don's bonus"
BOOST_TASK = "Boost production"
SWAP_BUTTON = "QuestSpecialTaskRefresh/Content/RefreshButton"
# Its rewards, the best first: the Rare safe, which opens in chapter 5, else the boss money.
SPECIAL_REWARDS = (("DeckPanel/CardButton", "Rare safe"), ("BossMoneyPanel/BossMoneyButton", "50 boss money"))

# The daily heist's shop sells each of its goods once a heist, the better ones from later heists on. The player buys, by
# the names on the tiles, the Legendary safe first, for the cards that the stars ask for, then what makes the business
# earn more, the cheapest first: the vouchers that pay a span of its income at once and the power-ups that multiply it
# for a while. It saves for the first that the points do not pay. With the points that are left once all those are
# bought it takes the keys, sixty of a kind, which the safe shop turns into a Legendary capo: the Legendary keys, a
# capo of chance, before the master keys, one of its choice that cost more. The chests of worker cards, which the Don
# brings about once a day, and the super managers, who need a post of their own, it leaves, as it does the bullets,
# which the capos' stars hold back more.
HEIST_GOODS = (
    "Legendary Safe",
    "1h Instant Cash",
    "2x Boosts",
    "10x Boosts",
    "100x Boosts",
    "12h Instant Cash",
    "1000x Boosts",
    "1d Instant Cash",
    "60 Legendary Keys",
    "60 Master Keys",
)
HEIST_TILE = "HeistShopItem[{}]"
HEIST_TILES = 20
# A heist's fights in a day.
HEIST_POINTS = 20

# The safe shop keeps the keys and shards below the safes: an entry of each kind held, whose button shows "held/60".
# Sixty of a kind bring a Legendary capo: the Legendary keys and a capo's shards one that the game names, the master
# keys one that the player chooses, the first one of its squad in the list, whose own cards its later stars ask for.
SAFE_SHOP_LIST = "SafeShopPanel 1/ScrollView"
KEY_ENTRIES_GRID = "InventoryPanel/KeyInventory"
KEY_ENTRIES = 12
PIECES_FOR_A_CAPO = 60
KEY_USE = "UseKeyPanel/UseButton"
KEY_CAPO_LIST = "SelectCapoPanel/Scroll View/Viewport/Content"

# The chests, which the Don, the tasks and the shops give, hold worker cards: one of each production stage, the floors,
# the lift and the base, is put on at a time and multiplies what that stage carries in every business. The chests open
# one at a time, a tap each, and the copies of a card raise it on their own as they come. The player opens them in the
# quarter once a visit, the best kinds first, and then puts on the card of each stage that multiplies most. Until a
# card is first put on, the game's first chest lesson gives every Wooden or Common chest the same single card, so it
# puts that one on after the first chest of each visit too.
CHEST_BUILDING = "QuarterMaster/ChestInventory_Outfits"
CHEST_DISPLAY = "ChestInventoryPanel/ChestPrefab"
CHEST_KINDS = ("Legendary", "Epic", "Rare", "Common", "Wooden")
CHESTS_A_VISIT = 30
CHEST_COLLECT = "CardDrawPanel/BottomBar/CollectButton"
CARD_STAGES = ("Floor", "Elevator", "Base")
CARD_TILE = "CardInventoryGrid/Card{}"
CARD_TILES = 20
CARD_ACTIVATE = "ActiveCard/ActivateButton"

# The business's stock of vouchers and power-ups, which the heist shop, the Don and the day's tasks fill: a voucher pays
# at once what the business makes in its time, a power-up multiplies the business's income while it runs, and those of
# different strength add up, while equal ones take turns. The player uses every voucher and one power-up of each
# strength once a visit, in the business where its tour ends, the vouchers first: under a power-up a voucher would pay
# many times more, which a player who has not read the game's formulas does not seek out.
STOCK_BUTTON = "LeftButtonPanel/PowerUpButton"
VOUCHERS_TAB = "Tabs/VouchersTab"
VOUCHER_SLOTS = "AvailableItemsGrid"
POWER_UP_SLOTS = "AvailableBoostsGrid"
VOUCHER_YES = "ConfirmPanel/YesButton"
VOUCHER_NO = "ConfirmPanel/NoButton"
# What the question before a voucher says it pays: "This voucher pays you 3.9AA Cash".
VOUCHER_QUESTION = "ConfirmPanel/Text"
VOUCHERS_A_VISIT = 10
# The day's third task that the power-ups do.
POWER_UP_TASK = "Use Boosts"

# Videos that double something; the player watches each once a visit.
ONCE_A_VISIT = ("BoostPanel/PlayButton", "CashBoostPanel/CashAdButton")

# Panels that only tell or offer something; the player closes them, or takes what they give for free.
CLOSERS = (
    "TerritoryWonPanel/CollectButton",
    "VictoryLoopPanel/CollectButton",
    "FloorClaimedVictoryPanel/GoBackButton",
    "WelcomeBackPanel/ButtonX2",
    "WelcomeBackPanel/ButtonX1",
    "CollectBoostRewards/Panel/CollectButton",
    "CashBoostPanel/CashAdButton",
    "CashBoostPanel/MissOutButton",
    "BoostPanel/PlayButton",
    "NextChapterPanel/ContinueButton",
    "CongratulationsPanel/OkButton",
    "ShopCongratulationPanel/Content/OkButton",
    "OneTimeOfferPanel/Content/Exit",
    "FamilyMembership/Content/Exit",
    "RemoveAds/Content/Exit",
    "WelcomeBackRewardPanel/Panel/CollectButton",
    "WelcomeBackRewardPanel/ExitButton",
    "WelcomeBackPanel/CollectButton",
    "LevelUpPanel/CollectButton",
    "CapoReveal/CapoCardsPanel/CollectButton",
    "StoryGuiCanvas/ExitButton",
    "CharacterSpeechBubble/FullscreenButton",
    "CharacterSpeechBubble/GoToEventButton",
    "MissionInfoPanel/TopBar/ExitButton",
    "LevelPanel/ExitButton",
    "RecruitManagerPanel/TitlePanel/ExitButton",
    "BoostPanel/ExitButton",
    "BoostInventoryOverviewPanel/TitlePanel/ExitButton",
    "StartFightPanel/ExitButton",
    "ProfilePanel/TopNav/ExitButton",
    "CapoInventoryPanel/TopNav/ExitButton",
    "SafeShopPanel 1/Top Nav/ExitButton",
    "ShopPanel/Top Nav/Exit",
    "CloseGame",
)


class Stuck(RuntimeError):
    """The player can go no further: the campaign has a dead end here."""


class Player:
    def __init__(self, drive, report, visit_seconds=900, visits_a_day=4):
        self.drive = drive
        self.report = report
        self.visit_seconds = visit_seconds
        self.visits_a_day = visits_a_day
        self.fights_lost = {}
        self.behind_the_chapter_fight = False
        self.chapter_fight_in_hub = False
        self.last_progress = (None, None, None)
        self.visits_without_progress = 0
        # The business, its income and the cash at the end of each visit since a task last moved, as far back as the
        # three days that the dead-end rule looks at.
        self.incomes_while_waiting = deque(maxlen=VISITS_TO_A_DEAD_END + 1)
        self.days_left = math.inf
        self.day = 0
        self.skills_learned_on = None
        # The first five of the capo collection, as the player last saw them.
        self.squad = []
        self.free_safe_on = None
        # The best income seen in each business: a new city starts low again.
        self.best_rates = {}
        self.closers_tried = set()
        self.done_this_visit = set()
        self.turn = 0
        # The task that the player last chose, and those it could only wait for in this visit.
        self.focus = None
        self.set_aside = set()
        self.arrows_followed = set()
        self.tour_left = None
        self.prices_seen = {}
        # The floors' prices in boss money, as their buttons last showed them.
        self.boss_money_prices = {}
        # The bribe of the blockade last seen in each business, and the floor it stands on: that floor and those
        # below it open only once the bribe is paid.
        self.bribes_seen = {}
        self.blockade_floors = {}

    # What is on the screen

    def screen(self):
        return self.drive.tree()

    def state(self):
        return self.drive.state()

    def label(self, tail):
        """What the label at `tail`, or the first one below it, shows; only that part of the screen is read."""
        return self.drive.tree(tail).text(tail)

    def in_business(self, screen):
        return any(scene.startswith("Scene_") for scene in screen.scenes)

    def in_hub(self, screen):
        return "FightSystemScene" in screen.scenes

    def tap_if(self, screen, tail, settle=0.5):
        if screen.tappable(tail):
            try:
                self.drive.tap(tail, settle)
                return True
            except DriveError:
                return False
        return False

    # The day

    def play(self, until_chapter, wall_budget, days_budget):
        started = time.monotonic()
        day = 0
        while True:
            for visit in range(self.visits_a_day):
                chapter = self.state()["chapter"]
                if chapter >= until_chapter:
                    return
                if time.monotonic() - started > wall_budget:
                    raise Stuck(f"out of time in chapter {chapter + 1} after {day} days")
                self.day = day
                self.days_left = days_budget - day
                self.visit()
                self.check_progress()
                self.report.visit_ended(day, visit, self.state())
                self.put_away(DAY / self.visits_a_day - self.visit_seconds)
            day += 1
            if day >= days_budget:
                raise Stuck(f"{days_budget} days of play without reaching chapter {until_chapter + 1}")

    def put_away(self, seconds):
        """Closes what is open first: the business pays for the absence only once no panel is in the way."""
        self.close_all(5)
        self.drive.away(seconds)
        self.drive.wait(3)

    def check_progress(self):
        state = self.state()
        # Any task's count that moves is progress: the first slot may hold a task whose reward is taken.
        # So is a bribe paid, though no count moves while the floor behind the blockade is the task.
        bribes_due = tuple(sorted(self.bribes_seen))
        progress = (state["chapter"], state["tasksDone"], tuple(each["done"] for each in state["tasks"]), bribes_due)
        # A business whose income doubles is on its way to the task's price, even while the task stands still.
        richer = state["cashPerSecond"] > 2 * self.best_rates.get(state["business"], 0.0)
        if richer:
            self.best_rates[state["business"]] = state["cashPerSecond"]
        if progress == self.last_progress and not richer:
            self.visits_without_progress += 1
        else:
            self.visits_without_progress = 0
            self.last_progress = progress
            self.incomes_while_waiting.clear()
        self.incomes_while_waiting.append((state["business"], state["cashPerSecond"], state["cash"]))
        if self.visits_without_progress >= VISITS_TO_A_DEAD_END and not self.saving_within_reach(state):
            raise Stuck(f"three days without progress on {waiting_on(state)}")

    def saving_within_reach(self, state):
        """A floor far beyond a day's income is saved for over weeks, while levels grow the income by a few per cent a
        day and no count moves. That is no dead end while the player has stood in the business for those three days
        and the price has come within a day's income since, or the income grows, at the pace of the three days, to a
        day's income that pays the price within the days that the run has left. A blockade's bribe is saved for out
        of the cash, and is within reach while the cash, growing as it did in the three days, pays it within those
        days. A price that was within a day's income three days ago and is still not paid is one."""
        seen = [(rate, cash) for business, rate, cash in self.incomes_while_waiting if business == state["business"]]
        openings = openings_here(state)
        bribe = any(task["type"] == "REMOVE_BLOCKADE" or self.behind_a_blockade(state, task) for task in openings)
        prices = [self.price_ahead(state, task) for task in openings]
        if bribe:
            prices.append(self.bribes_seen.get(state["business"], 0))
        price = min((price for price in prices if price), default=0)
        if len(seen) <= VISITS_TO_A_DEAD_END or not price:
            return False

        (first_rate, first_cash), (rate, cash) = seen[0], seen[-1]
        if within_a_day(price, first_cash, first_rate):
            return False
        if within_a_day(price, cash, rate):
            return True
        days_seen = (len(seen) - 1) / self.visits_a_day
        if bribe:
            saved_a_day = (cash - first_cash) / days_seen
            return saved_a_day > 0 and (price - cash) / saved_a_day <= self.days_left
        pace = (rate / max(first_rate, 1e-9)) ** (1 / days_seen)
        return pace > 1 and math.log(price / (rate * DAY)) / math.log(pace) <= self.days_left

    def visit(self):
        """About a quarter of an hour of play."""
        spent = self.drive.seconds
        self.done_this_visit = set()
        self.set_aside = set()
        self.tour_left = None
        while self.drive.seconds - spent < self.visit_seconds:
            if not self.act() and not self.close_top(self.screen(), BASE_SCREENS):
                self.drive.wait(20)
            # Every decision takes the player a moment, so that no loop of them stands still in game time.
            self.drive.wait(0.5)

    # One decision

    def act(self):
        # The state comes with the screen, in one turn: a reward taken or a panel closed ends the decision, and
        # otherwise nothing has changed since.
        screen, state = self.drive.screen_and_state()
        if self.take_reward(screen) or self.close_panels(screen):
            return True
        task = self.next_task(state)
        if "upkeep" not in self.done_this_visit:
            return self.upkeep(screen)
        if "tour" not in self.done_this_visit:
            return self.tour(screen, state)
        # The chests before the stock: the power-ups of a minute or five would run out in the quarter, where the
        # business earns nothing, and the cards put on raise what the vouchers pay.
        if "chests" not in self.done_this_visit and self.in_business(screen):
            self.done_this_visit.add("chests")
            self.open_chests(screen, state["business"])
            return True
        # A voucher pays a span of what the business earns, so the stock waits while a business of a new city earns
        # nothing, until a manager runs it.
        if "stock" not in self.done_this_visit and self.in_business(screen) and state["cashPerSecond"] > 0:
            self.done_this_visit.add("stock")
            self.use_stock(screen)
            return True
        if "special task" not in self.done_this_visit and self.in_business(screen):
            self.done_this_visit.add("special task")
            self.special_task(screen)
            return True
        if self.chapter_fight_in_hub and "chapter lost" not in self.done_this_visit:
            return self.chapter_fight_from_hub(screen)
        if screen.tappable("FightPanel/FightButton") and self.in_business(screen):
            if "chapter lost" not in self.done_this_visit:
                return self.chapter_fight()
        elif task and task["type"] in LADDER_TASKS and task["done"] < task["needed"]:
            if "ladder lost" not in self.done_this_visit:
                return self.ladder(screen)
        if self.behind_the_chapter_fight and "ladder lost" not in self.done_this_visit:
            # Capos too weak for the chapter's fight grow on the ladder, whose stages pay bullets and safes.
            return self.ladder(screen)
        if not self.in_business(screen):
            return self.back_to_business(screen)
        if "hire" not in self.done_this_visit:
            self.done_this_visit.add("hire")
            self.hire(screen)
            self.move_goods()
            return True
        if state["cashPerSecond"] == 0:
            # A business that no manager runs yet earns only what is carried by hand, until one can be hired.
            self.move_goods()
            self.drive.wait(5)
            self.hire(self.screen())
            return True
        if not task or task["type"] in LADDER_TASKS:
            return self.level_cheapest(screen)
        if task["type"] == "UPGRADE_LOCATION" and "prestige lost" not in self.done_this_visit:
            return self.prestige(task["scene"])
        if task["scene"] and task["scene"] != state["business"]:
            return self.go_to_task(screen, task)
        return self.work(screen, state, task)

    def next_task(self, state):
        """A fight task first, while fights are won, then a floor or a blockade to open; the other tasks of the
        business take turns, so that one that must wait holds up none of the others. The player stays in the
        business while it can do something there, and goes to a task in another only once every task here has had
        to wait: taking turns with that one too sent it from one business to the other and back without working on
        either."""
        open_tasks = still_open(state)
        if not open_tasks:
            return state["tasks"][0] if state["tasks"] else None
        fighting = [task for task in open_tasks if task["type"] in LADDER_TASKS]
        if fighting and "ladder lost" not in self.done_this_visit:
            return fighting[0]
        open_tasks = [task for task in open_tasks if task["type"] not in LADDER_TASKS] or open_tasks
        # A floor or a blockade is one price, often far above a level's: the player saves for it and spends nothing
        # on the other task meanwhile, unless the floor's rival has just won. A floor beyond a day's income is not
        # saved for, so the other task has its turn beside the levels that bring the floor nearer.
        opening = [
            task
            for task in open_tasks
            if task["type"] in OPENING_TASKS and not self.beyond_a_day(state, task)
        ]
        if opening and "floor lost" not in self.done_this_visit:
            return opening[0]
        # A prestige is fought for on the battle map, which is as near from any business.
        here = [
            task
            for task in open_tasks
            if task["scene"] in ("", state["business"]) or task["type"] == "UPGRADE_LOCATION"
        ]
        elsewhere = [task for task in open_tasks if task not in here and task_key(task) not in self.set_aside]
        if here and (not elsewhere or any(task_key(task) not in self.set_aside for task in here)):
            self.turn += 1
            chosen = here[self.turn % len(here)]
        else:
            # The one it last worked on, so that it goes to one business and not to each in turn.
            elsewhere = elsewhere or open_tasks
            chosen = next((task for task in elsewhere if task_key(task) == self.focus), elsewhere[0])
        self.focus = task_key(chosen)
        return chosen

    def upkeep(self, screen):
        """What every visit begins with: the bullets taken from the store, the hub's gifts, and the bullets spent on
        the capos. A ladder fight won comes back here for the bullets and safes that it paid, but the gifts, each
        ready at most once a visit, are looked at only the first time."""
        if not self.to_hub(screen):
            return True
        if self.collect_bullets(self.screen()):
            return True
        if "hub's gifts" not in self.done_this_visit:
            self.done_this_visit.add("hub's gifts")
            self.take_free_bullets()
            self.take_loyalty_gift()
            self.daily_heist()
        self.open_safes()
        self.level_capos()
        self.done_this_visit.add("upkeep")
        return True

    def to_hub(self, screen):
        """True once the fight hub is open."""
        if self.in_hub(screen):
            return True
        if self.in_business(screen):
            if self.tap_if(screen, "FightSystemButton", 1):
                self.drive.until_scene("FightSystemScene", 20)
                self.drive.wait(2)
            elif not self.close_top(screen):
                # Something without an exit of its own lies over the business: the phone's back key.
                self.drive.send("back")
                self.drive.wait(2)
        else:
            self.back_to_business(screen)
        return False

    # The city

    def tour(self, screen, state):
        """Opens every business of the city once a visit: each pays on opening what it earned while the player was in
        another, and the cash is the city's, so the tour ends where the task will spend it."""
        if self.tour_left is None:
            self.tour_left = self.plan_tour(screen, state)
            return True
        if self.tour_left and f"Scene_{self.tour_left[0]}" in screen.scenes:
            self.boost_income(screen)
            # What one business spends of the city's cash is missing where the floor saved for lies.
            if not self.saving_in_another_business(state):
                self.relieve_bottleneck(screen, self.saving_for_a_floor(state))
            self.tour_left.pop(0)
            return True
        if not self.tour_left:
            self.done_this_visit.add("tour")
            return True
        if not self.open_business(self.tour_left[0]):
            # A business that will not open is left for the next visit.
            self.tour_left.pop(0)
        return True

    def boost_income(self, screen):
        """A video doubles the business's income for a couple of hours, and another tops the time up again: the
        player starts it in each business that it opens, as it does the other videos that double something. The
        panel's button takes the tap only while there is time to add and a video to show."""
        if not self.tap_if(screen, "AdBoostButton/Button", 1) or not self.drive.until("BoostPanel/PlayButton", 3):
            return False
        # The panel takes no tap while it slides in.
        self.drive.wait(1)
        watched = self.tap_if(self.screen(), "BoostPanel/PlayButton", 0)
        if watched:
            self.watch_video()
            self.tap_if(self.screen(), "CongratulationsPanel/OkButton", 1)
        self.close_top(self.screen(), BASE_SCREENS)
        return watched

    def use_stock(self, screen):
        """Every voucher in stock, one after the other, then one power-up of each strength, and more while the day's
        third task asks for power-ups. Tells how many power-ups it started."""
        asked = power_ups_asked(screen)
        for _ in range(VOUCHERS_A_VISIT):
            if not self.open_stock(screen, VOUCHERS_TAB):
                return 0
            vouchers = stock_slots(self.screen(), VOUCHER_SLOTS)
            if not vouchers or not self.use_voucher(vouchers[0]):
                break
            screen = self.screen()
        self.close_all(3)
        return self.use_power_ups(self.screen(), asked)

    def use_power_ups(self, screen, most=0):
        """Starts one power-up of each strength in stock, or `most` of them if that is more, the strengths in turn, and
        tells how many it started."""
        started = 0
        if self.open_stock(screen):
            for slot in power_up_turns(stock_slots(self.screen(), POWER_UP_SLOTS), most):
                if not self.drive.attempt(f'tap "{slot}/Button"'):
                    break
                self.drive.wait(0.5)
                started += 1
            if started:
                self.drive.log.write(f"# power-ups started: {started}\n")
        self.close_all(3)
        return started

    def open_stock(self, screen, tab=None):
        if not self.tap_if(screen, STOCK_BUTTON, 1) or not self.drive.until("Tabs/PowerUpsTab", 3):
            return False
        if tab:
            self.drive.tap(tab, 1)
        return True

    def use_voucher(self, slot):
        name, _ = slot
        if not self.drive.attempt(f'tap "{name}/Button"') or not self.drive.until(VOUCHER_YES, 2):
            return False
        # The confirmation takes no tap while it slides in.
        self.drive.wait(1)
        # A business that no manager runs yet earns nothing, and its voucher would pay nothing: it waits for another.
        if not amount_in_sentence(self.label(VOUCHER_QUESTION)):
            self.drive.attempt(f'tap "{VOUCHER_NO}"')
            self.drive.wait(1)
            return False
        cash = self.state()["cash"]
        self.drive.tap(VOUCHER_YES, 1)
        # The panel closes for the congratulation, which the next decision closes too.
        self.close_all(2)
        paid = self.state()["cash"] - cash
        self.drive.log.write(f"# voucher used: {name.rsplit('/', 1)[-1]} paid {paid:.3g}\n")
        return True

    def plan_tour(self, screen, state):
        """The open businesses as the city's map shows them: those the player is not in first, the task's last."""
        if not self.to_city_map(screen):
            return []
        shown = self.screen()
        # A business that is open shows its name on its plot, one that is shut its chapter.
        open_here = [
            item["path"].rsplit("/", 2)[-2]
            for item in shown.objects
            if item["path"].endswith("/Name") and "/CityView/" in item["path"]
        ]
        # The task that the player is working on first, so that the tour ends where its cash is spent.
        tasks = sorted(state["tasks"], key=lambda task: task_key(task) != self.focus)
        wanted = [task["scene"] for task in tasks if task["scene"] and task["done"] < task["needed"]]
        last = next((scene for scene in wanted if scene in open_here), state["business"])
        tour = [scene for scene in open_here if scene not in (state["business"], last)]
        return tour + [last] if last in open_here else tour

    def to_city_map(self, screen):
        if "MapScene" in screen.scenes:
            return True
        if not self.tap_if(screen, "MapButton", 1.5) or not self.tap_if(self.screen(), "CityMapButton", 1):
            return False
        if not self.drive.until_scene("MapScene", 20):
            return False
        self.drive.wait(3)
        return True

    def prestige(self, scene):
        """A business starts afresh at a higher factor once its territory on the battle map is won."""
        if not self.to_map_of(scene):
            return False
        if self.label("CityTypeButton/BattleText") == "Battle map":
            self.tap_if(self.screen(), "CityTypeButton", 2)
        if not self.tap_if(self.screen(), f"CityView/{scene}", 1) or not self.drive.until("PrestigePanel/FightButton", 3):
            self.close_top(self.screen(), BASE_SCREENS)
            return False
        self.drive.wait(1)
        self.drive.tap("PrestigePanel/FightButton", 2)
        self.drive.until_scene("FightSystemScene", 20)
        if not self.fight("prestige"):
            self.done_this_visit.add("prestige lost")
        return True

    def to_map_of(self, scene):
        """The map of the city where the business lies, over the world map when that is another city."""
        if not self.to_city_map(self.screen()):
            return False
        if not self.screen().find(f"CityView/{scene}"):
            self.tap_if(self.screen(), "GUICanvas/ExitButton", 2)
            self.to_city(CITIES[scene[1]])
        return True

    def to_city(self, city):
        """Taps a city on the world map, dragging the map to the east and then to the west while it lies out of
        sight."""
        button = f"MapCanvas/{city}/Anchor/GUI/Button"
        east, west = "drag 900 1000 300 1000", "drag 200 1000 800 1000"
        for drag in (None, east, east, west, west, west, west):
            if drag:
                self.drive.do(drag)
                self.drive.wait(1)
            if self.tap_if(self.screen(), button, 3):
                return True
        return False

    def open_business(self, scene):
        """From the city's map, where a business is a button on its plot."""
        if not self.to_map_of(scene):
            return False
        for _ in range(2):
            if self.tap_if(self.screen(), f"CityView/{scene}", 1) and self.drive.until_scene(f"Scene_{scene}", 20):
                # The welcome-back panel comes once the business has loaded its save.
                self.drive.wait(3)
                return True
            # The battle map lies over the businesses; its panels are closed and the city's streets shown.
            self.close_top(self.screen(), BASE_SCREENS)
            self.tap_if(self.screen(), "CityTypeButton", 2)
        return False

    def take_reward(self, screen):
        if screen.tappable("DonBonus/Don") and self.drive.attempt('tap "DonBonus/Don"'):
            self.take_dons_gift()
            return True
        label = screen.text("MissionInfoPanel/GoToButton/GoToText") or ""
        if label.lower() == "collect" and self.drive.attempt('tap "MissionInfoPanel/GoToButton"'):
            self.drive.wait(1.5)
            return True
        for tail in ("Task01", "Task02", "Task03"):
            tail += "/CompletedPanel/CollectButton"
            if screen.has(tail) and self.drive.attempt(f'tap "{tail}"'):
                self.drive.wait(1.5)
                return True
        # The third task's reward is chosen on a panel of its own; one left without a choice is lost.
        if any(screen.tappable(button) for button, _ in SPECIAL_REWARDS):
            self.choose_special_reward()
            return True
        return False

    def choose_special_reward(self):
        """The best reward of the third task that the chapter has opened, and the panel closed after it."""
        for button, reward in SPECIAL_REWARDS:
            # A reward that a later chapter opens lies under its lock, which takes the tap.
            if self.drive.attempt(f'tap "{button}"'):
                self.report.gift("task", reward, self.state()["chapter"])
                break
        self.drive.wait(1.5)
        self.close_all(3)

    def special_task(self, screen):
        """Works on the day's third task once a visit, in the business: the videos that the boost's task still asks
        for, one after the other, and the power-ups that the stock's task asks for, while the stock holds them; the
        Don's calls come by themselves; any other task is swapped, and the one that comes in its place has its turn at
        once."""
        if screen.has(f"{SPECIAL_TASK}/CompletedPanel"):
            return
        if screen.text(f"{SPECIAL_TASK}/TaskText") not in (DONS_TASK, BOOST_TASK, POWER_UP_TASK):
            if not self.swap_special_task(screen):
                return
            screen = self.screen()
        progress = count_of(screen.text(f"{SPECIAL_TASK}/LoadingbarText"))
        if not progress:
            return
        done, needed = progress
        task = screen.text(f"{SPECIAL_TASK}/TaskText")
        if task == BOOST_TASK:
            for _ in range(needed - done):
                if not self.boost_income(self.screen()):
                    break
        elif task == POWER_UP_TASK and not self.use_power_ups(screen, needed - done):
            # An empty stock: a task that will wait for the Don's next power-up is swapped.
            self.swap_special_task(self.screen())

    def swap_special_task(self, screen):
        """Swaps the third task for another, for a video, as often as the game lets it. Tells whether it did."""
        task = screen.text(f"{SPECIAL_TASK}/TaskText")
        if task is None or not self.tap_if(screen, f"{SPECIAL_TASK}/RefreshButton", 1):
            return False
        # The panel's button waits out the four hours since the last swap.
        swapped = self.tap_if(self.screen(), SWAP_BUTTON, 1)
        if swapped:
            self.watch_video()
            self.drive.log.write(f"# third task swapped: {task}\n")
        self.close_top(self.screen(), BASE_SCREENS)
        return swapped

    def close_panels(self, screen):
        """Taps the first closer that has not just been tried; a panel that stays after its first button gets the
        next one."""
        for tail in CLOSERS:
            if tail in self.closers_tried or (tail in ONCE_A_VISIT and tail in self.done_this_visit):
                continue
            if self.tap_if(screen, tail, 1.0):
                self.closers_tried.add(tail)
                self.done_this_visit.add(tail)
                return True
        self.closers_tried.clear()
        if self.follow_arrow(screen) or self.read_tutorial(screen):
            return True
        if screen.has("NotEnoughBulletsPanel") and self.close_top(screen):
            return True
        if screen.has("VideoCanvas"):
            self.video_to_its_end()
            return True
        return False

    def follow_arrow(self, screen):
        """A tutorial arrow points at what the game wants tapped next: the object it stands on, or the first button
        within it."""
        # Most screens show no arrow, and are not looked through further.
        pointed = [item["path"] for item in screen.objects if "Arrow" in item["path"]]
        if not pointed:
            self.arrows_followed.clear()
            return False
        tappable = [found["path"] for found in screen.objects if found.get("tappable")]
        rects = {found["path"]: found["rect"] for found in screen.objects}
        for path in pointed:
            parts = path.split("/")
            arrows = [index for index, part in enumerate(parts) if part.startswith("TutArrow") or "TutorialArrow" in part]
            if not arrows:
                continue
            target = "/".join(parts[: arrows[0]])
            within = [path for path in tappable if path.startswith(target + "/") and "Arrow" not in path]
            # Else whatever button lies where the arrow points, as on the battle map, where the plots lie over the
            # places that the arrows stand on.
            beneath = [path for path in tappable if target in rects and holds(rects[path], centre(rects[target]))]
            for candidate in [path for path in (target, target + "/Button") if path in tappable] + (within or beneath)[:1]:
                # The whole path: the cities of the world map share their buttons' names.
                if candidate not in self.arrows_followed and self.drive.attempt(f'tap "{candidate}"'):
                    self.arrows_followed.add(candidate)
                    self.drive.wait(1.5)
                    return True
        self.arrows_followed.clear()
        return False

    def read_tutorial(self, screen):
        """A tutorial's page is read and turned. A page that offers to go elsewhere now or later is left for later:
        the player is busy with the task at hand."""
        pages = [
            item["path"]
            for item in screen.objects
            if item.get("tappable") and any(page in item["path"] for page in TUTORIAL_PAGES)
        ]
        later = [path for path in pages if path.endswith("/LaterButton")]
        turns = [path for path in pages if path.rsplit("/", 1)[-1] in ("Next", "Button", "OkButton")]
        for path in later + turns:
            if self.drive.attempt(f'tap "{tail_of(path, 3)}"'):
                self.drive.wait(1)
                return True
        return False

    def go_to_task(self, screen, task):
        """The task's own card at the top leads to where it is done. A card that shows no way there, as for earning
        cash, or one whose way stays in the business in sight, as for a blockade, leaves the player to go to the
        business by the map."""
        card = f"QuestTopPanel/Tasks/Task0{task['slot'] + 1}"
        by_card = not task["scene"] or task["type"] in CARD_LEADS_THERE
        if by_card and self.tap_if(screen, card, 1.0) and self.drive.until("MissionInfoPanel/GoToButton", 5):
            self.drive.tap("MissionInfoPanel/GoToButton", 3)
            return True
        if not task["scene"]:
            return False
        self.close_top(self.screen(), BASE_SCREENS)
        return self.open_business(task["scene"])

    def back_to_business(self, screen):
        """Closes what lies over the screen below, then leaves that screen by its own way back."""
        if self.close_top(screen, BASE_SCREENS):
            return True
        for tail in ("ProductionButton", "BackButton"):
            if self.tap_if(screen, tail, 3):
                return True
        if self.close_top(screen):
            return True
        self.drive.send("back")
        self.drive.wait(2)
        return True

    # The business

    def relieve_bottleneck(self, screen, saving):
        """The overview shows what each stage of the business carries, and the business earns what the slowest
        carries: where one holds the others back, a level there raises the income more than any other spending, and
        the player buys those levels first. The lift and the base are levelled from the overview, by turns while both
        hold back the floors; the floors from the building, the deepest first, since each floor makes many times what
        the one above it makes. While `saving` for a floor to open, only a stage far behind the others is levelled."""
        for _ in range(4):
            if not self.tap_if(screen, "IdleOverviewButton", 1.5):
                return
            stage = stage_holding_back(self.stage_rates(), saving)
            bought = stage not in (None, "Floor") and self.level_from_overview(stage)
            self.close_top(self.screen(), BASE_SCREENS)
            if stage == "Floor":
                self.level_floors_from_below()
                return
            screen = self.screen()
            if not bought:
                return

    def saving_for_a_floor(self, state):
        """Whether the business in sight has a floor or a blockade to open that the player saves for."""
        return any(not self.beyond_a_day(state, task) for task in openings_here(state))

    def saving_in_another_business(self, state):
        """Whether the player saves the city's cash for a floor in another of the city's businesses, one whose price it
        has seen and that the cash in hand and a day's income pay, or one behind a blockade whose bribe it has seen,
        which is saved for out of the cash however far off. A blockade task has no floor price, so it counts for
        none."""
        return any(
            task["scene"] not in ("", state["business"])
            and task["scene"][1] == state["business"][1]
            and (
                self.behind_a_blockade(state, task)
                or self.price_ahead(state, task)
                and not self.beyond_a_day(state, task)
            )
            for task in openings(state)
        )

    def stage_rates(self):
        """What the floors, the lift and the base each carry, as the open overview shows it."""
        return {
            stage: amount(self.label(f"FloorIdlePanel/{stage}EarningsPanel/Value"))
            for stage in ("Floor", "Elevator", "Base")
        }

    def level_floors_from_below(self):
        """Goes down to the deepest open floor and climbs back up a screen at a time, buying what "Max" offers of one
        floor on each: the one at the lowest level in sight whose level panel opens. It stops at the first screen where
        no floor's panel opens. The level buttons and their labels are all that it reads of the screen: a long saving
        goes down the building several times a visit."""
        in_sight = None
        for _ in range(16):
            buttons = self.drive.tree("LevelButton").objects
            shown = {item["path"] for item in buttons if item["path"].endswith("/LevelButton")}
            if shown == in_sight:
                break
            in_sight = shown
            self.drive.do("drag 540 1600 540 600")
            self.drive.wait(1)
        for _ in range(16):
            screen = self.drive.tree("LevelButton")
            floors = sorted(
                (int(item["text"]), tail_of(item["path"].removesuffix("/Text"), 2))
                for item in screen.objects
                if "/Floor -" in item["path"] and item["path"].endswith("/LevelButton/Text") and item.get("text", "").isdigit()
            )
            if not any(self.level_unit(tail, screen) is not None for _, tail in floors):
                return
            self.drive.do("drag 540 800 540 1500")
            self.drive.wait(1)

    def level_from_overview(self, stage):
        """Buys as many levels of the lift or the base as the cash covers, from the overview's row. "Max" stops at
        each boost level, so a rich player taps again."""
        if not self.drive.attempt(f'tap "{stage}EarningsPanel/OpenButton"'):
            return None
        return self.buy_in_level_panel(taps=8)

    def work(self, screen, state, task):
        """Saves the cash for the task's own unit or floor; while that is out of sight, and for tasks that count any
        level or any cash, the player spends it where it is cheapest."""
        kind = task["type"]
        if kind in OPENING_TASKS:
            if self.beyond_a_day(state, task):
                if self.boss_money_opens(state, task):
                    return self.unlock_floor(screen, by_boss_money=task["which"])
                if self.skills_learned_on != self.day:
                    return self.learn_skills(screen, state["business"])
                return self.grow_income(self.screen())
            return self.unlock_floor(screen) or self.let_it_earn(task)
        unit = {"LEVEL_FLOOR": f"Floor {task['which']}/LevelButton"}.get(kind) or UNIT_OF_TASK.get(kind)
        if unit:
            unit = unit if unit.endswith("LevelButton") else f"{unit}/LevelButton"
            reached = self.reach(unit)
            if not reached:
                # A floor that is still shut is opened first.
                return self.unlock_floor(self.screen()) or self.level_cheapest(self.screen())
            bought = self.level_unit(unit, reached)
            if bought is False:
                # The price is beyond the cash: the player keeps the cash for it, and watches it grow a while
                # before trying again, where tapping on would only tell it each time that the cash is short.
                self.drive.wait(15)
                return True
            return bought or self.let_it_earn(task)
        if kind in ("HIRE_MANAGERS", "AUTOMATE_FLOOR", "AUTOMATE_ELEVATOR", "AUTOMATE_BASE"):
            return self.hire(screen, anywhere=kind == "HIRE_MANAGERS") or self.let_it_earn(task)
        if kind in ("EARN_CASH", "SET_LEVELS"):
            return self.level_cheapest(screen)
        return self.go_to_task(screen, task) or self.level_cheapest(screen)

    def beyond_a_day(self, state, task):
        """A floor whose price the business would need more than a day to earn is not saved for yet: the cash goes
        into levels first, which bring the price nearer faster than waiting does. The income is the one last seen in
        the task's business."""
        price = self.price_ahead(state, task)
        if not price:
            return False
        scene = task["scene"] or state["business"]
        income = state["cashPerSecond"] if scene == state["business"] else self.best_rates.get(scene, 0)
        return not within_a_day(price, state["cash"], income)

    def boss_money_opens(self, state, task):
        """Whether the boss money pays for the task's floor, which the cash would take more than a day to. Its price
        in boss money grows with the hours of income that the cash price asks for, up to a cap: the player spends it
        on a long wait, where it buys the most of them, and on none that a day's income pays."""
        if task["type"] != "UNLOCK_FLOOR" or self.behind_a_blockade(state, task):
            return False
        price = self.boss_money_prices.get((task["scene"] or state["business"], task["which"]))
        return bool(price) and price <= state["bossMoney"]

    def saving_boss_money(self, state):
        """Whether a floor that the cash would take more than a day to pay has shown its price in boss money: the
        player keeps the boss money for it, whose price falls as the income grows towards it."""
        return any(
            task["type"] == "UNLOCK_FLOOR"
            and (task["scene"] or state["business"], task["which"]) in self.boss_money_prices
            and self.beyond_a_day(state, task)
            for task in openings(state)
        )

    def price_ahead(self, state, task):
        """What opening the task's floor costs, as last seen on the floors' own buttons: a floor that opens by a fight
        waits for the shut floors above it, whose prices count for it. Nothing for a floor whose price is unseen."""
        scene = task["scene"] or state["business"]
        return sum(
            price for (place, floor), price in self.prices_seen.items() if place == scene and floor >= task["which"]
        )

    def behind_a_blockade(self, state, task):
        """Whether the task's floor lies behind a blockade of its business that is not yet paid."""
        blockade = self.blockade_floors.get(task["scene"] or state["business"])
        return task["type"] == "UNLOCK_FLOOR" and blockade is not None and task["which"] <= blockade

    def grow_income(self, screen):
        """Levels where the business's income grows most for the cash: at the stage that carries least, as the
        overview shows it. The lift and the base are levelled by turns while both lag the floors, which rise
        together only once both have risen."""
        if not self.tap_if(screen, "IdleOverviewButton", 1.5):
            return self.level_cheapest(screen)
        rates = self.stage_rates()
        slowest = min(rates, key=rates.get)
        if slowest != "Floor":
            self.level_from_overview(slowest)
        self.close_top(self.screen(), BASE_SCREENS)
        if slowest == "Floor":
            self.level_floors_from_below()
        self.drive.wait(15)
        return True

    def learn_skills(self, screen, business):
        """Once a day of a long saving the player looks into the skill tree, in the quarter, and raises the skills
        that make the business earn more: New York's lane's skill for every business, paid with New York's cash, which
        lies idle once the story has left the city, and its own city's skills for its floors, lifts and bases. A lane
        is learned card by card, so the cards before such a skill are learned too. A level is bought while its points
        cost no more than a small share of the lane's city's cash."""
        self.skills_learned_on = self.day
        if not self.tap_if(screen, "HeadQuarterButton", 1) or not self.drive.until_scene("QuarterScene", 20):
            return True
        self.drive.wait(1.5)
        if self.open_skill_tree():
            self.drive.wait(1.5)
            for lane, cards in income_skills(business).items():
                self.raise_skills(lane, cards)
            self.drive.do('tap "Top/CloseButton"')
            self.drive.do("until-gone SkillTreeCanvas 5")
            self.drive.wait(0.5)
        self.drive.do('tap "TopNav/Exit"')
        self.drive.until_scene(f"Scene_{business}", 20)
        self.drive.wait(2)
        return True

    def open_chests(self, screen, business):
        """In the quarter's chest room: the chests of the visit, the best kinds first, then the best card of each stage
        put on."""
        if not self.tap_if(screen, "HeadQuarterButton", 1) or not self.drive.until_scene("QuarterScene", 20):
            return
        self.drive.wait(1.5)
        if self.open_building(CHEST_BUILDING, CHEST_DISPLAY):
            self.drive.wait(1)
            opened = 0
            for kind, count in chests_to_open(chest_counts(self.screen()), CHESTS_A_VISIT):
                if not self.show_chest(kind):
                    break
                for _ in range(count):
                    if not self.open_chest(kind):
                        break
                    opened += 1
                    if opened == 1:
                        self.put_on_cards()
                    self.leave_cards()
            if opened > 1:
                self.drive.do('tap "ChestInventoryPanel/BottomNav/OutfitButton"')
                if self.drive.until(CARD_ACTIVATE, 5) or self.drive.until("CardPanel/Top Nav/ExitButton", 2):
                    self.drive.wait(0.5)
                    self.put_on_cards()
                    self.leave_cards()
            self.drive.do('tap "ChestInventoryPanel/TopNav/ExitButton"')
            self.drive.wait(1)
        self.drive.do('tap "TopNav/Exit"')
        self.drive.until_scene(f"Scene_{business}", 20)
        self.drive.wait(2)

    def show_chest(self, kind):
        """Browses the chest room to the kind, one way round."""
        for _ in range(len(CHEST_KINDS)):
            if self.drive.sees(f"Stock/{kind}/Selected"):
                return True
            self.drive.do('tap "ChestInventoryPanel/RightButton"')
            self.drive.wait(0.6)
        return False

    def open_chest(self, kind):
        """Opens the chest on show and takes its cards, which leads to the card panel."""
        if not self.drive.attempt(f'tap "{CHEST_DISPLAY}"') or not self.drive.until(CHEST_COLLECT, 10):
            return False
        self.drive.wait(0.5)
        self.drive.tap(CHEST_COLLECT, 1)
        self.report.gift("chest", kind, self.state()["chapter"])
        return True

    def put_on_cards(self):
        """In the card panel: each stage's card that multiplies most, if it is not on already."""
        self.drive.attempt('tap "CongratPanel"')
        self.drive.wait(0.5)
        for stage in CARD_STAGES:
            if not self.drive.attempt(f'tap "Tabs/{stage}Button"'):
                return
            self.drive.wait(0.5)
            best = best_card(self.screen())
            if not best or best[2]:
                continue
            tile, factor, _ = best
            if self.tap_in_list(tile, "CardPanel/CardScrollView") and self.drive.until(CARD_ACTIVATE, 2):
                self.drive.wait(0.3)
                self.drive.tap(CARD_ACTIVATE, 0.5)
                self.report.gift("card", f"{stage} x{factor:g} put on", self.state()["chapter"])

    def leave_cards(self):
        """Back from the card panel, past the congratulations, to the chest room."""
        for _ in range(3):
            if not self.drive.sees("CardPanel/Top Nav/ExitButton"):
                return
            self.drive.attempt('tap "CongratPanel"')
            self.drive.attempt('tap "CardPanel/Top Nav/ExitButton"')
            self.drive.wait(0.8)

    def open_building(self, building, opened):
        """Taps a building of the quarter. The quarter opens on the building that the game last pointed out, and
        glides there again on every visit for as long as the game runs: from chapter 40 on, that is one at the top,
        far above the skill tree and the chest room. Where the building is out of sight once the glide has ended, the
        player drags the quarter towards its foot, and back up, until it shows."""
        if self.drive.attempt(f'tap "{building}"'):
            return self.drive.until(opened, 5)
        # The glide takes a second, a second after the quarter opens.
        self.drive.wait(1.5)
        for drag in QUARTER_DRAGS:
            self.drive.do(drag)
            self.drive.wait(1)
            if self.drive.attempt(f'tap "{building}"'):
                return self.drive.until(opened, 5)
        return False

    def open_skill_tree(self):
        return self.open_building(SKILL_TREE_BUILDING, "Bottom/ButtonCost")

    def raise_skills(self, lane, wanted):
        """Learns the lane's cards up to the last one wanted, then raises those wanted a level at a time, the lowest
        first: a skill's first level gives the most, and the next few cost a point or two each."""
        cards = lane_cards(lane)
        for card in cards[: cards.index(wanted[-1]) + 1]:
            if self.skill_level(lane, card) == 0 and not self.buy_skill_level(lane, card):
                break
        while True:
            levels = {card: self.skill_level(lane, card) for card in wanted}
            raised = [card for card in wanted if 1 <= levels[card] < MAX_SKILL_LEVEL]
            if not raised or not self.buy_skill_level(lane, min(raised, key=levels.get)):
                return

    def skill_level(self, lane, card):
        shown = re.search(r"(\d+)$", self.label(f"Lane{lane}/{card}/Text") or "")
        return int(shown.group(1)) if shown else 0

    def buy_skill_level(self, lane, card):
        """Buys the card's next level, and the points that it lacks with the lane's city's cash where they cost
        little enough. Tells whether the level was bought."""
        if not self.drive.attempt(f'tap "Lane{lane}/{card}"'):
            return False
        self.drive.wait(0.4)
        self.drive.do('tap "Bottom/ButtonCost"')
        self.drive.wait(0.8)
        if self.drive.sees("NotEnoughSkillpoints/BuyButtonCash"):
            price = amount(self.label("NotEnoughSkillpoints/BuyButtonCash/Price"))
            cash = amount(self.label("NotEnoughSkillpoints/CASH/CashText"))
            if price > cash * SKILL_SHARE_OF_CASH:
                self.close_top(self.screen(), ("SkillTreePanel/",))
                return False
            self.drive.do('tap "NotEnoughSkillpoints/BuyButtonCash"')
            self.drive.wait(1)
            self.drive.do('tap "Bottom/ButtonCost"')
            self.drive.wait(0.8)
        if not self.drive.sees("ConfirmUpgrade/Anywhere"):
            return False
        self.drive.do('tap "ConfirmUpgrade/Anywhere"')
        self.drive.wait(0.5)
        return True

    def let_it_earn(self, task):
        """Nothing can be done for the task until the business has earned more: another task has its turn."""
        self.set_aside.add(task_key(task))
        self.drive.wait(30)
        return True

    def reach(self, tail):
        """Scrolls the business until the button can be tapped: towards it when it is in part in sight, else down
        from the street. Gives the screen where it can, else None."""
        screen = self.screen()
        if not screen.find(tail) and self.to_street(screen):
            screen = self.screen()
        in_sight = None
        for _ in range(16):
            if screen.tappable(tail):
                return screen
            found = screen.find(tail)
            upwards = bool(found) and found[0]["rect"][1] < 1000
            shown = {item["path"] for item in screen.objects if item["path"].endswith("/LevelButton")}
            if shown == in_sight:
                return None
            in_sight = shown
            self.drive.do("drag 540 800 540 1500" if upwards else "drag 540 1500 540 800")
            self.drive.wait(1)
            screen = self.screen()
        return None

    def level_unit(self, tail, screen):
        """Buys what "Max" offers of the unit whose button the screen shows, as `buy_in_level_panel` tells."""
        # A panel may have come up since the screen was read; then the tap does not go through.
        if not screen.tappable(tail) or not self.drive.attempt(f'tap "{tail}"'):
            return None
        self.drive.wait(0.6)
        return self.buy_in_level_panel(taps=1)

    def buy_in_level_panel(self, taps):
        """Sets the level panel that is opening to "Max", taps its buy button up to `taps` times while each tap buys,
        and closes it. None if the panel did not open or took no tap; else whether a level was bought, which the
        panel's title tells: a price beyond the cash buys nothing, however often it is tapped."""
        if not self.drive.until("LevelPanel/UpgradeFactorPanel/UpgradeButton", 5):
            return None
        self.drive.do('tap "FactorMax"')
        self.drive.wait(0.4)
        tapped = bought = False
        for _ in range(taps):
            title = self.label("LevelPanel/Title")
            if not self.drive.attempt('tap "UpgradeButton"'):
                break
            tapped = True
            self.drive.wait(0.5)
            if self.label("LevelPanel/Title") == title:
                break
            bought = True
        self.drive.do('tap "LevelPanel/ExitButton"')
        self.drive.wait(0.6)
        return bought if tapped else None

    def level_cheapest(self, screen):
        """Spends what the business has earned on the unit with the lowest level, and lets the time run."""
        levels = []
        for item in screen.objects:
            path = item["path"]
            if path.endswith("/LevelButton/Text") and item.get("text", "").isdigit():
                levels.append((int(item["text"]), path[: -len("/Text")]))
        for _, path in sorted(levels):
            tail = "/".join(path.split("/")[-2:])
            if self.level_unit(tail, screen) is not None:
                self.drive.wait(15)
                return True
        self.drive.wait(30)
        return True

    def unlock_floor(self, screen, by_boss_money=None):
        """Goes down the building to the first shut floor, or to the blockade above it, and opens it; or, for
        `by_boss_money`, to that floor, which it opens with the boss money. Tells whether a button to open it was
        tapped."""
        in_sight = None
        tails = ("UnblockButton", "UnlockWithCashButton", "UnlockWithFightButton")
        for _ in range(16):
            self.note_floor_prices(screen)
            for tail in ("UnlockWithSCButton",) if by_boss_money else tails:
                for item in screen.tappable(tail):
                    floor = re.search(r"/Floor (-\d+)/", item["path"])
                    if by_boss_money:
                        if not (floor and int(floor.group(1)) == by_boss_money):
                            continue
                    # A floor without a scene of its own lies in the business in sight.
                    elif floor and self.beyond_a_day(self.state(), {"scene": "", "which": int(floor.group(1))}):
                        return False
                    if self.drive.attempt(f'tap "{tail_of(item["path"], 4)}"'):
                        self.drive.wait(1.5)
                        self.fight_for_floor(self.screen())
                        return True
            shown = {item["path"] for item in screen.objects if item["path"].endswith("/LevelButton")}
            if shown == in_sight:
                return False
            in_sight = shown
            self.drive.do("drag 540 1600 540 600")
            self.drive.wait(1)
            screen = self.screen()
        return False

    def note_floor_prices(self, screen):
        """The price of each shut floor in sight, and the bribe of the blockade in sight; a floor that shows its level
        is open and costs nothing more."""
        business = self.state()["business"]
        for item in screen.objects:
            shut = re.search(r"/Floor (-\d+)/FloorLockedSymbol/.*UnlockWithCashButton/Price$", item["path"])
            if shut:
                self.prices_seen[(business, int(shut.group(1)))] = amount(item.get("text"))
            premium = re.search(r"/Floor (-\d+)/FloorLockedSymbol/.*UnlockWithSCButton/Price$", item["path"])
            if premium:
                self.boss_money_prices[(business, int(premium.group(1)))] = amount(item.get("text"))
            blockade = re.search(r"/Floor (-\d+)/Blockade/Stage\d+/UnblockButton/CashText$", item["path"])
            if blockade:
                self.bribes_seen[business] = amount(item.get("text"))
                self.blockade_floors[business] = int(blockade.group(1))
            # A level button shows its floor's level once the floor is open.
            opened = item.get("text", "").isdigit() and re.search(r"/Floor (-\d+)/LevelButton/Text$", item["path"])
            if opened:
                self.prices_seen.pop((business, int(opened.group(1))), None)
                self.boss_money_prices.pop((business, int(opened.group(1))), None)
            # The bribe is paid once the blockade counts down, only its time left to serve, or once a floor behind
            # it shows its price or its level.
            serving = re.search(r"/Floor -\d+/Blockade/Stage2/CountdownBar$", item["path"])
            shown = shut or opened
            blockade = self.blockade_floors.get(business)
            if serving or shown and blockade is not None and int(shown.group(1)) <= blockade:
                self.blockade_floors.pop(business, None)
                self.bribes_seen.pop(business, None)

    def fight_for_floor(self, screen):
        """A floor that a rival holds is fought for, once a visit while the fights are lost."""
        if "floor lost" in self.done_this_visit:
            self.close_top(screen, BASE_SCREENS)
        elif self.tap_if(screen, "FloorFightConfirmPanel/Content/ButtonsPanel/FightButton", 3):
            if not self.fight("floor"):
                self.done_this_visit.add("floor lost")

    def hire(self, screen, anywhere=False):
        """Staffs every post that stands empty, going down the building from the street. With `anywhere`, for a task
        that counts hires, a manager is hired at each post that is passed as well. Tells whether one was hired."""
        hired = False
        tried = set()
        floors_in_sight = None
        self.to_street(screen)
        for _ in range(40):
            screen = self.screen()
            shown = {item["path"] for item in screen.objects}
            posts = [
                tail_of(path, 2)
                for path in sorted(shown)
                if path.rsplit("/", 1)[-1] in MANAGER_POSTS
                and tail_of(path, 2) not in tried
                and screen.tappable(tail_of(path, 2))
                and (anywhere or path + "/Vacancy" in shown)
            ]
            if posts:
                tried.add(posts[0])
                outcome = self.hire_at(posts[0])
                if outcome == "short":
                    break
                hired = hired or outcome == "hired"
                continue
            floors = {path for path in shown if path.endswith("/LevelButton")}
            if floors == floors_in_sight:
                break
            floors_in_sight = floors
            self.drive.do("drag 540 1500 540 900")
            self.drive.wait(1)
        self.to_street(self.screen())
        return hired

    def hire_at(self, post):
        """"hired", "short" when the cash did not cover the price, or "missed" when the panel did not open."""
        if not self.drive.attempt(f'tap "{post}"'):
            return "missed"
        self.drive.wait(1)
        outcome = "missed"
        if self.drive.until("HireButton", 2) and self.drive.attempt('tap "HireButton"'):
            self.drive.wait(1.5)
            outcome = "short" if self.drive.sees("NotEnoughMoneyPanel") else "hired"
        self.close_all(3)
        return outcome

    def to_street(self, screen):
        """Glides the business up to its street, and tells whether it had to."""
        if not self.tap_if(screen, "LeftButtonPanel/ScrollUp", 2):
            return False
        self.drive.wait(1)
        return True

    def move_goods(self):
        """One round of the goods by hand, as a new business's tutorial asks: the workers, the lift, the car."""
        screen = self.screen()
        for item in screen.tappable("Worker"):
            self.drive.do(f'tap "{tail_of(item["path"], 2)}"')
            self.drive.wait(0.3)
        for tail in ("Lift", "GetAwayCar"):
            if self.tap_if(self.screen(), tail, 4):
                continue

    # Fights

    def ladder(self, screen):
        if not self.to_hub(screen):
            return True
        if not self.tap_if(self.screen(), "FightPanel/FightButton", 1):
            return False
        if not self.drive.until("StartFightPanel/Content/FightButton", 5):
            return False
        self.drive.tap("StartFightPanel/Content/FightButton", 2)
        if self.fight("ladder"):
            self.done_this_visit.discard("upkeep")
        else:
            # A lost fight is tried again in the next visit, once the bullets have made the capos stronger.
            self.done_this_visit.add("ladder lost")
        return True

    def collect_bullets(self, screen):
        """Takes the bullet store once a visit, whatever it holds. Back in the hub after a ladder fight it has filled
        again by a few seconds' production, which no one comes back for."""
        if "store" in self.done_this_visit:
            return False
        if amount(screen.text("BulletGainPanel/CollectImage/ClaimText_1")) < 1:
            return False
        if not self.tap_if(screen, "BulletGainPanel/CollectButton", 1):
            return False
        self.done_this_visit.add("store")
        return True

    def take_dons_gift(self):
        """The Don calls on the business every few minutes with a gift, for a video: bullets, cash, a safe, boss
        money, a chest or a boost."""
        if not self.drive.until("DonBonusPanel/BonusButton", 5):
            return
        what = self.label("DonBonusPanel/BonusPanel/AmountText")
        self.drive.tap("DonBonusPanel/BonusButton", 1)
        self.watch_video()
        # The gift comes with its congratulation; a video that did not play leaves the Don's panel, which the next
        # decision closes.
        if self.drive.until("CongratulationsPanel/ExitButton", 5):
            self.report.gift("don", what, self.state()["chapter"])
            self.drive.tap("CongratulationsPanel/ExitButton", 1)

    def take_free_bullets(self):
        """The crate of bullets in the hub's bullet panel, for a video every four hours."""
        if not self.tap_if(self.screen(), "BulletsButton", 1.5):
            return
        what = self.label("BulletsPanel/Panel/AdPanel/AmountText")
        if self.drive.attempt(f'tap "{CRATE_VIDEO}"'):
            self.watch_video()
            # The crate taken, the panel offers the next one for boss money; a video that did not play offers the
            # same again.
            if not self.drive.sees(CRATE_VIDEO):
                self.report.gift("crate", what, self.state()["chapter"])
        self.drive.do('tap "BulletsPanel/ExitButton"')
        self.drive.wait(1)

    def take_loyalty_gift(self):
        """The fight shop's gift for the day, which grows with the days that it has been taken."""
        if not self.tap_if(self.screen(), "CapoOfferButton", 1.5):
            return
        self.drive.do('tap "BottomBarPanel/ButtonPanel/LoyaltyOfferButton"')
        self.drive.wait(1)
        days = loyalty_days(self.label(LOYALTY_DAYS))
        if days is not None:
            stage = loyalty_stage(days)
            self.drive.do(f'tap "{LOYALTY_STAGE.format(stage)}/BuyButton"')
            self.drive.wait(1)
            # Taken once a day: the count of days moves only when it was.
            if loyalty_days(self.label(LOYALTY_DAYS)) == days + 1:
                self.report.gift("loyalty", f"stage {stage} on day {days}", self.state()["chapter"])
        self.drive.do('tap "FightSystemShopPanel/Top/ExitButton"')
        self.drive.wait(1)

    def daily_heist(self):
        """The day's heist, twenty fights in a row that pay the points of its shop: the player fights on once a visit
        while it wins, and spends the points in the shop."""
        if not self.tap_if(self.screen(), "HeistPanel/FightButton", 1) or not self.drive.until(
            "HeistPanel/BottomBar/FightButton", 3
        ):
            return
        # The car drives to the point first.
        self.drive.wait(1)
        for _ in range(HEIST_POINTS):
            if not self.heist_fight():
                break
        self.buy_heist_goods()
        self.drive.do('tap "HeistPanel/TopBar/ExitButton"')
        self.drive.wait(1)

    def heist_fight(self):
        """Fights the heist's next point, and tells whether it was won; a heist that is over for the day offers none.
        Either way the fight leads back to the heist."""
        self.drive.do('tap "HeistPanel/BottomBar/FightButton"')
        if not self.drive.until("StartFightPanel/Content/FightButton", 3):
            return False
        self.drive.wait(0.5)
        self.drive.tap("StartFightPanel/Content/FightButton", 1)
        won = self.fight("heist")
        if not self.drive.until("HeistPanel/BottomBar/FightButton", 10):
            return False
        self.drive.wait(1)
        return won

    def buy_heist_goods(self):
        if not self.drive.attempt('tap "HeistPanel/BottomBar/HeistShopButton"'):
            return
        self.drive.wait(1)
        shop = self.screen()
        points = amount(shop.text("HeistMoneyPanel/HeistMoneyText"))
        for tile, name, price in heist_purchases(heist_tiles(shop), points):
            if not self.buy_heist_tile(tile):
                break
            points -= price
            what = f"{name} for {price:g}, {points:g} points left"
            self.report.gift("heist", what, self.state()["chapter"])
        self.drive.do('tap "HeistShopPanel/HeaderPanel/ExitButton"')
        self.drive.wait(1)

    def buy_heist_tile(self, tile):
        if not self.drive.attempt(f'tap "{tile}"') or not self.drive.until("ConfirmPanel/OkButton", 2):
            return False
        self.drive.wait(0.5)
        self.drive.tap("ConfirmPanel/OkButton", 1)
        if not self.drive.until("CongratulationPanel/CloseButton", 2):
            return False
        self.drive.tap("CongratulationPanel/CloseButton", 0.5)
        return True

    def watch_video(self):
        """The video that a tap has just asked for: it takes a moment to start, and the game a moment after it."""
        self.drive.wait(1)
        self.video_to_its_end()

    def video_to_its_end(self):
        self.drive.do("until-gone VideoCanvas 60")
        self.drive.wait(1)

    def open_safes(self):
        """Opens the safes that tasks have paid and the day's free one, buys Legendary ones with the boss money, then
        bullet safes while the bullets hold twice the price, so that half is left for the capos' levels."""
        if not self.tap_if(self.screen(), "SafeInventoryButton", 1.5):
            return
        for _ in range(20):
            screen = self.screen()
            owned = [
                item["path"].removesuffix("/Price")
                for item in screen.objects
                if item["path"].endswith("/BuyButton/Price") and owned_count(item.get("text", "")) > 0
            ]
            if not owned or not self.open_safe(tail_of(owned[0], 2)):
                break
        # The free safe, for a video, once a day; tried once a day, as its button looks the same while it waits.
        if self.free_safe_on != self.day:
            self.free_safe_on = self.day
            if not self.open_safe(FREE_SAFE):
                # A safe that waits for its day, or a video that did not play, leaves its panel open.
                self.drive.attempt('tap "ConfirmSafePanel/ExitButton"')
                self.drive.wait(1)
        for _ in range(BOSS_MONEY_SAFES_A_VISIT):
            state = self.state()
            price = amount(self.label(f"{BOSS_MONEY_SAFE}/Price"))
            if not price or state["bossMoney"] < price or self.saving_boss_money(state):
                break
            if not self.open_safe(BOSS_MONEY_SAFE):
                break
        # The bullet safe's price grows by half with each one bought, so the bullets go on being worth something.
        for _ in range(BULLET_SAFES_A_VISIT):
            price = amount(self.label("BulletSafe/BuyButton/Price"))
            if not price or self.state()["bullets"] < 2 * price or not self.open_safe("BulletSafe/BuyButton"):
                break
        # The master keys bring a capo of the squad, which the player knows once it has looked at its collection, so
        # the keys wait for the visit after the first.
        if self.squad:
            self.use_keys()
        self.drive.do('tap "SafeShopPanel 1/Top Nav/ExitButton"')
        self.drive.wait(1)

    def open_safe(self, button):
        if not self.drive.attempt(f'tap "{button}"'):
            return False
        self.drive.wait(1)
        self.drive.do('tap "ConfirmSafePanel/Content/ButtonPanel/BuyButton"')
        if not self.drive.until("CapoReveal/CapoCardsPanel/CollectButton", 10):
            return False
        self.drive.wait(1)
        self.drive.do('tap "CapoReveal/CapoCardsPanel/CollectButton"')
        self.drive.wait(1.5)
        self.report.safe(self.state()["chapter"])
        return True

    def use_keys(self):
        """Turns every sixty keys or shards of a kind into a Legendary capo; the entries move up as one is used up.
        They lie below the safes, where the list is dragged to."""
        for _ in range(KEY_ENTRIES):
            entry = next(iter(full_key_entries(self.to_key_entries())), None)
            if not entry or not self.drive.attempt(f'tap "{entry}/BuyButton"') or not self.drive.until(KEY_USE, 2):
                return
            self.drive.wait(0.5)
            self.drive.tap(KEY_USE, 1)
            if self.drive.sees(f"{KEY_CAPO_LIST}/CapoCard[1]") and not self.choose_capo():
                return
            if not self.drive.until("CapoReveal/CapoCardsPanel/CollectButton", 10):
                return
            self.drive.wait(1)
            self.drive.do('tap "CapoReveal/CapoCardsPanel/CollectButton"')
            self.drive.wait(1.5)
            self.report.gift("keys", "a Legendary capo for sixty keys", self.state()["chapter"])

    def to_key_entries(self):
        """Drags the safe shop down to its keys, and gives the screen."""
        below_the_safes = False
        for _ in range(8):
            screen = self.screen()
            shown = screen.find(SAFE_SHOP_LIST)
            # The hint stands above the entries: one drag more once it shows, which holds none.
            if any(KEY_ENTRIES_GRID in item["path"] for item in screen.objects) or below_the_safes or not shown:
                return screen
            below_the_safes = screen.has("InventoryHint")
            self.drag_list(shown[0], settle=0.8)
        return self.screen()

    def choose_capo(self):
        """The master keys' list of Legendary capos: the first of the squad in it, else the first. The list shows a
        few rows at a time, so the player drags it down until a capo of the squad shows."""
        names = {}
        for _ in range(6):
            listed = self.screen()
            for card in range(1, 40):
                name = listed.text(f"{KEY_CAPO_LIST}/CapoCard[{card}]/Name")
                if name:
                    names[card] = name
            shown = listed.find("SelectCapoPanel/Scroll View")
            if any(name in self.squad for name in names.values()) or not shown:
                break
            self.drag_list(shown[0])
        chosen = min((card for card, name in names.items() if name in self.squad), default=1)
        self.drive.log.write(f"# master keys for {names.get(chosen, 'the first capo')}\n")
        if not self.tap_in_list(f"{KEY_CAPO_LIST}/CapoCard[{chosen}]", "SelectCapoPanel/Scroll View"):
            return False
        self.drive.wait(0.5)
        return self.drive.attempt('tap "SelectCapoPanel/SelectButton"')

    def level_capos(self):
        """Spends the bullets on the capos, the first of the collection first, and raises a star wherever the spare
        cards are there for it: a capo at his last level takes no more bullets until he does."""
        if not self.tap_if(self.screen(), "CapoInventoryButton", 1.5):
            return
        inventory = self.screen()
        squad = [inventory.text(f"OwnedCardGrid/CapoCard[{card}]/Name") for card in range(1, 6)]
        self.squad = squad
        self.exchange_cards(squad)
        for card in range(1, 6):
            if not self.drive.attempt(f'tap "OwnedCardGrid/CapoCard[{card}]"'):
                break
            self.drive.wait(1)
            if self.drive.sees("ProfilePanel/Capo/UpgradeButton/ExclamationMark"):
                self.raise_star(squad, squad[card - 1])
            for _ in range(10):
                if not self.drive.attempt('tap "BottomNav/UpgradeButton"'):
                    break
                self.drive.wait(0.5)
                if self.drive.sees("NotEnoughBulletsPanel"):
                    self.close_top(self.screen())
                    break
            self.drive.do('tap "ProfilePanel/TopNav/ExitButton"')
            self.drive.wait(0.8)
        self.drive.do('tap "CapoInventoryPanel/TopNav/ExitButton"')
        self.drive.wait(1)

    def exchange_cards(self, squad):
        """Trades the spare Rare and Epic cards, which no star of the squad asks for, for Legendary ones, which every
        star past the first does; then the Legendary cards that the squad's stars can hardly use for one of the
        squad's own class."""
        if not self.drive.attempt('tap "TopNav/ExchangeButton"'):
            return
        self.drive.wait(1.5)
        for _ in range(EXCHANGES_A_VISIT):
            if not self.offer_spare_cards() or not self.confirm_exchange():
                break
        for _ in range(EXCHANGES_A_VISIT):
            if not self.trade_for_class(squad):
                break
        self.drive.do('tap "CapoExchangePanel/TopNav/ExitButton"')
        self.drive.wait(1)

    def offer_spare_cards(self):
        """Offers spare cards for a Legendary of any class until they reach its price. The panel lists them by rarity,
        the Legendary ones last: the first card that brings a Legendary's points is taken back, and the trade waits for
        more of the others."""
        self.drive.do(f'tap "{ANY_LEGENDARY}"')
        self.drive.wait(0.5)
        points, needed = self.exchange_points()
        if not needed:
            return False
        for card in range(1, 40):
            tail = SPARE_CARD.format(card)
            while points < needed:
                offered = points
                if not self.drive.attempt(f'tap "{tail}"'):
                    return False
                self.drive.wait(0.2)
                points, needed = self.exchange_points()
                if points - offered >= LEGENDARY_CARD_POINTS:
                    self.drive.do(f'tap "{tail}/RemoveButton"')
                    return False
                if points == offered:
                    # Every spare card of this capo is offered already.
                    break
            if points >= needed:
                return True
        return False

    def trade_for_class(self, squad):
        trade = class_trade(self.state()["capos"], squad)
        if not trade:
            return False
        wanted, places = trade
        self.drive.do(f'tap "{CLASS_TARGETS[wanted]}"')
        self.drive.wait(0.5)
        for place in sorted(places):
            if not self.tap_in_list(SPARE_CARD.format(place), "ExchangePanel/AvailableCaposPanel"):
                return False
            self.drive.wait(0.2)
        points, needed = self.exchange_points()
        return 0 < needed <= points and self.confirm_exchange()

    def tap_in_list(self, tail, window):
        """Taps a card of a scrolling list, dragging the list on to it while it lies out of `window`: down first, then
        back up."""
        for step in ("down",) * 6 + ("up",) * 12:
            if self.drive.attempt(f'tap "{tail}"'):
                return True
            shown = self.screen().find(window)
            if not shown:
                return False
            self.drag_list(shown[0], down=step == "down")
        return False

    def drag_list(self, window, down=True, settle=0.5):
        """Drags a scrolling list, as the screen shows its `window`, by three fifths of its height: on down the list,
        or back up."""
        left, top, width, height = window["rect"]
        middle, low, high = left + width // 2, top + height * 4 // 5, top + height // 5
        start, end = (low, high) if down else (high, low)
        self.drive.do(f"drag {middle} {start} {middle} {end}")
        self.drive.wait(settle)

    def exchange_points(self):
        """The points of the offered cards and the price of the chosen capo, as the exchange's bar shows them
        ("35/100")."""
        return count_of(self.label(EXCHANGE_BAR)) or (0, 0)

    def confirm_exchange(self):
        if not self.drive.attempt('tap "ExchangePanel/ExchangeButton"'):
            return False
        self.drive.wait(1)
        if not self.drive.attempt('tap "ExchangeOverviewPanel/ExchangeButton"'):
            return False
        if not self.drive.until("SuccessPanel/ClaimButton", 5):
            return False
        # The claim waits a moment, so that the capo won is seen.
        self.drive.wait(1)
        self.drive.do('tap "SuccessPanel/ClaimButton"')
        self.drive.wait(1)
        self.drive.log.write("# spare cards exchanged for a Legendary\n")
        return True

    def raise_star(self, squad, upgraded):
        """Fills the star's places with spare cards and raises it. Where it knows the cards that the panel offers, it
        gives those of capos outside the squad first; otherwise the first that still has one."""
        if not self.drive.attempt('tap "ProfilePanel/Capo/UpgradeButton"'):
            return
        self.drive.wait(1)
        capos = self.state()["capos"]
        given = Counter()
        knows_the_cards = any(capo["name"] == upgraded for capo in capos)
        candidate = 1
        screen = self.screen()
        places = star_places(screen)
        for _ in range(40):
            if all(have >= needed for have, needed in places):
                break
            choice = knows_the_cards and star_card(capos, squad, upgraded, star_place_kind(screen, places), given)
            if choice and choice[2] < star_candidates_shown(screen):
                # The panel offers more cards than the player thought (a long list shows only its first ones): it goes
                # by the panel from here on.
                choice = knows_the_cards = False
            card = f"{STAR_CANDIDATES}/CapoCard[{choice[0] if choice else candidate}]"
            if not self.tap_in_list(card, "SelectCapoPanel"):
                break
            self.drive.wait(0.4)
            # The screen read here serves the next card's choice as well.
            screen = self.screen()
            after = star_places(screen)
            if choice:
                given[choice[1]] += after != places
                knows_the_cards = after != places
            elif after == places:
                candidate += 1
            elif sum(have >= needed for have, needed in after) > sum(have >= needed for have, needed in places):
                # A filled place moves the panel on to the next, with a list of its own.
                candidate = 1
            places = after
        self.drive.do('tap "UpgradePanel/UpgradeButton"')
        self.drive.wait(2.5)
        if self.screen().has("UpgradePanel/ExitButton"):
            self.drive.do('tap "UpgradePanel/ExitButton"')
            self.drive.wait(0.5)
        else:
            self.drive.log.write("# a star raised\n")

    def close_all(self, most):
        """Closes the panels on top one after the other, down to the screens below them, at most `most` of them."""
        for _ in range(most):
            if not self.close_top(self.screen(), BASE_SCREENS):
                break

    def close_top(self, screen, keep=()):
        """Closes whatever panel lies on top, by its own exit, unless it is one of the screens to `keep`."""
        exits = [
            item["path"]
            for item in screen.objects
            if item.get("tappable") and is_exit(item["path"]) and not lies_on(item["path"], keep)
        ]
        for path in reversed(exits):
            self.drive.log.write(f"# closing {path}\n")
            if self.drive.attempt(f'tap "{tail_of(path, 3)}"'):
                self.drive.wait(1)
                return True
        return False

    def chapter_fight(self):
        self.drive.tap("FightPanel/FightButton", 1)
        if not self.drive.until_scene("MapScene", 20):
            return False
        if (
            self.drive.until("UnlockLocationPanel/FightButton", 5)
            or (self.drive.attempt('tap "ChapterFightButton"') and self.drive.until("UnlockLocationPanel/FightButton", 5))
            or self.arrows_to("UnlockLocationPanel/FightButton")
        ):
            self.drive.wait(1)
            self.drive.tap("UnlockLocationPanel/FightButton", 2)
            self.drive.until_scene("FightSystemScene", 20)
            self.chapter_fought(self.fight("chapter"))
        else:
            # The world map shows a city that the fight opens, but no way into it: the fight hub has the fight too.
            self.chapter_fight_in_hub = True
        return True

    def chapter_fight_from_hub(self, screen):
        if not self.to_hub(screen):
            return True
        screen = self.screen()
        # The hub may open on the fight's own squad already; its squad bar lies beneath the menu all the time.
        if not screen.tappable("SquadCard[1]/Button") and not self.tap_if(screen, "StartFightPanel/Content/FightButton", 2):
            self.drive.do('tap "StoryFightPanel/FightButton"')
            if not self.drive.until("StartFightPanel/Content/FightButton", 5):
                self.chapter_fight_in_hub = False
                return False
            # The panel slides in: a tap before it stands misses its button.
            self.drive.wait(1)
            self.drive.tap("StartFightPanel/Content/FightButton", 2)
        self.chapter_fought(self.fight("chapter"))
        self.chapter_fight_in_hub = self.behind_the_chapter_fight
        return True

    def chapter_fought(self, won):
        self.behind_the_chapter_fight = not won
        if not won:
            self.done_this_visit.add("chapter lost")

    def arrows_to(self, tail):
        """Follows the tutorial's arrows, as the fight that opens the next city asks, until `tail` shows."""
        for _ in range(6):
            self.drive.wait(2)
            if not self.follow_arrow(self.screen()):
                continue
            if self.drive.until(tail, 3):
                return True
        return False

    def fight(self, kind):
        """Sends the strongest squad, and tells whether it won."""
        if not self.drive.until("SquadCard[1]/Button", 10):
            return False
        # A won chapter fight opens the next chapter; the fight counts for the one it was fought in.
        chapter = self.state()["chapter"]
        self.drive.wait(1)
        screen = self.screen()
        fields = len([item for item in screen.objects if "/FriendlyCapos/CapoField" in item["path"] and item.get("tappable")])
        firepower = [amount(item["text"]) for item in screen.objects if item["path"].endswith("/FirePowerText")]
        strongest = sorted(range(len(firepower)), key=lambda index: -firepower[index])[: max(fields, 1)]
        for index in sorted(strongest):
            self.drive.do(f'tap "SquadCard[{index + 1}]/Button"')
            self.drive.wait(0.4)
        sides = self.screen()
        self.report.sides(
            kind,
            sides.text("TopNavBar/PlayerHealthPointText"),
            sides.text("TopNavBar/PlayerFirePowerText"),
            sides.text("TopNavBar/EnemyHealthPointText"),
            sides.text("TopNavBar/EnemyFirePowerText"),
        )
        self.drive.tap("StartButton", 1)
        ready_again = {}
        for _ in range(180):
            self.drive.wait(1)
            screen = self.screen()
            self.fire_abilities(screen, ready_again)
            for tail in (
                "VictoryLoopPanel/CollectButton",
                "VictoryPanel/CollectButton",
                "TerritoryWonPanel/CollectButton",
                "FloorClaimedVictoryPanel/GoBackButton",
            ):
                if self.tap_if(screen, tail, 3):
                    self.report.fight(chapter, kind, True)
                    return True
            for panel in ("DeathPanel", "TiePanel"):
                if screen.has(panel):
                    self.report.fight(chapter, kind, False)
                    self.tap_if(screen, f"{panel}/ButtonPanel/EndGameButton", 3)
                    return False
        raise Stuck(f"a {kind} fight did not end")

    def fire_abilities(self, screen, ready_again):
        """Taps each capo on the skill bar whose ability the squad's points pay for and that is not cooling down, from
        the left, as long as the points last. `ready_again` keeps the game time at which each entry tapped in this
        fight comes back."""
        pool = amount((screen.text(f"{SKILL_BAR}/BarBackground/PointsText") or "0").split("/")[0])
        for place in range(1, 6):
            entry = f"{SKILL_BAR}/Content/SkillBarEntry[{place}]"
            cost = screen.text(f"{entry}/FightPanel/AvailablePoints/PointsText")
            if cost is None or not is_number(cost) or float(cost) > pool:
                continue
            if ready_again.get(place, 0) > self.drive.seconds:
                continue
            if self.drive.attempt(f'tap "{entry}/Button"'):
                ready_again[place] = self.drive.seconds + shortest_cooldown()
                pool -= float(cost)
                # The game takes no second tap within a quarter of a second.
                self.drive.wait(0.3)


def centre(rect):
    left, top, width, height = rect
    return left + width / 2, top + height / 2


def holds(rect, point):
    left, top, width, height = rect
    return left <= point[0] <= left + width and top <= point[1] <= top + height


def is_exit(path):
    name = path.rsplit("/", 1)[-1]
    return name in ("ExitButton", "Exit", "CloseButton", "Close_Button", "OkButton", "CollectButton", "ContinueButton", "ButtonX1")


def lies_on(path, screens):
    """The object is a part of one of the screens, and not of a panel laid over it."""
    for screen in screens:
        where = path.find(screen)
        if where >= 0:
            rest = path[where + len(screen) :].removeprefix("(Clone)")
            return "(Clone)/" not in rest
    return False


def tail_of(path, parts):
    return "/".join(path.split("/")[-parts:])


SUFFIXES = {"K": 1e3, "M": 1e6, "B": 1e9, "T": 1e12}


def amount(text):
    """A number as the game shows it, such as "279.5", "1.2K", "3.4ab" or "12.5M/s"; 0 for anything else. Past the
    trillions the game counts thousands by two letters: "aa" is 1e15, "ab" 1e18 and so on."""
    text = (text or "").replace(",", "").strip().removesuffix("/s")
    letters = re.fullmatch(r"(.*\d)([a-z])([a-z])", text)
    if letters:
        body, first, second = letters.groups()
        factor = 1e15 * 1000.0 ** ((ord(first) - ord("a")) * 26 + ord(second) - ord("a"))
    else:
        factor = SUFFIXES.get(text[-1:], 1)
        body = text[:-1] if text[-1:] in SUFFIXES else text
    return float(body) * factor if is_number(body) else 0


def amount_in_sentence(text):
    """The first amount in a sentence, where the game writes the two letters of the largest amounts in capitals
    ("172.5AA"); 0 where there is none."""
    for word in (text or "").split():
        capitals = re.fullmatch(r"([\d.,]*\d)([A-Z]{2})", word)
        found = amount(capitals[1] + capitals[2].lower()) if capitals else amount(word)
        if found:
            return found
    return 0


@functools.cache
def shortest_cooldown():
    with ABILITY_TABLE.open(newline="") as table:
        return min(float(row["Cooldown"]) for row in csv.DictReader(table))


def lane_cards(lane):
    """The names of a lane's cards, in the order in which they are learned."""
    with SKILL_CARDS.open(newline="") as table:
        return [row["card"] for row in csv.DictReader(table) if row["card"].startswith(f"0{lane}Card")]


def income_skills(business):
    """The cards that make the business earn more, by lane: the skill for every business, the business's own, and
    those for its city's floors, lifts and bases. The city's lane comes after New York's, whose cash lies idle."""
    city = business[1]
    wanted = {}
    with SKILL_CARDS.open(newline="") as table:
        for row in csv.DictReader(table):
            kind = row["type"]
            if (
                kind.startswith("AllScenesInAllLocations")
                or (kind.startswith("Scene__") and row["business"] == business)
                or f"Increase{CITY_SKILLS[city]}__" in kind
            ):
                wanted.setdefault(row["card"][1], []).append(row["card"])
    lanes = [NEW_YORK_LANE, city]
    return {lane: wanted[lane] for lane in dict.fromkeys(lanes) if lane in wanted}


def class_trade(capos, squad):
    """The class that most of the squad has, with the places in the exchange's list of the spare cards that pay for
    one Legendary of it, the most plentiful first; None while those cards are too few. `capos` is the collection as the
    game's state lists it, `squad` the names of its capos."""
    classes = [capo["class"] for name in squad for capo in capos if capo["name"] == name]
    if not classes:
        return None
    wanted = max(classes, key=classes.count)
    listed = sorted((capo for capo in capos if capo["spare"] > 0), key=lambda capo: RARITIES.index(capo["rarity"]))
    payable = [
        (capo["spare"], place)
        for place, capo in enumerate(listed, 1)
        if capo["rarity"] == "Legendary" and capo["name"] not in squad and capo["class"] not in classes
    ]
    if sum(spare for spare, _ in payable) < KEPT_FOR_ANY_CLASS + LEGENDARY_CARDS_FOR_A_CLASS:
        return None
    places = []
    for spare, place in sorted(payable, reverse=True):
        places += [place] * min(spare, LEGENDARY_CARDS_FOR_A_CLASS - len(places))
    return wanted, places


def within_a_day(price, cash, rate):
    """Whether the cash in hand and a day of this income pay the price."""
    return price <= cash + rate * DAY


def openings(state):
    """The floors and blockades that the chapter's tasks still ask to open."""
    return [task for task in state["tasks"] if task["type"] in OPENING_TASKS and task["done"] < task["needed"]]


def openings_here(state):
    """The floors and blockades still to open in the business in sight."""
    return [task for task in openings(state) if task["scene"] in ("", state["business"])]


def stage_holding_back(rates, saving=False):
    """The stage that holds the business's income back, if one does: the slowest, where it carries less than half of
    the next slowest, or the slower of the lift and the base where the floors carry a fifth more than it does. The
    floors' levels raise nothing then, however near the two stand to each other: a floor task levelled on at such an
    income stood ten days at one rate. While the player is `saving` for a floor, the lift and the base wait for it:
    spending on them held a floor two days that took half of one."""
    slowest, next_slowest = sorted(rates, key=rates.get)[:2]
    if rates[slowest] < rates[next_slowest] / 2:
        return slowest
    if not saving and rates["Floor"] > FLOORS_AHEAD * rates[slowest]:
        return slowest
    return None


def star_place_kind(screen, places):
    """What the place that the star panel stands on, the first still short, asks for: "same" for cards of the capo
    himself (his grey picture), "class" for Legendary cards of his class (its badge) or "any" for any Legendary. A
    star whose only place has neither asks for Epic cards, and gets None."""
    place = next(index for index, (have, needed) in enumerate(places, 1) if have < needed)
    card = f"{STAR_PLACES}/CapoCard[{place}]"
    if screen.has(f"{card}/Shade"):
        return "same"
    if screen.has(f"{card}/ClassImage"):
        return "class"
    return "any" if len(places) > 1 else None


def star_places(screen):
    """What each place of the star holds and needs, as its card says ("1/4")."""
    places = []
    for item in screen.objects:
        if re.search(r"/CaposNeeded/CapoCard[^/]*/Name$", item["path"]):
            place = count_of(item.get("text"))
            if place:
                places.append(place)
    return places


def star_candidates_shown(screen):
    card = re.compile(re.escape(STAR_CANDIDATES) + r"/CapoCard[^/]*$")
    return sum(1 for item in screen.objects if card.search(item["path"]))


def star_card(capos, squad, upgraded, kind, given):
    """The place in the star panel's list of the card to give, with its capo's name and the length of the list; None
    for a place of no known kind. The panel lists the capos that fit with a card not yet given, as the collection keeps
    them. The player gives a card of a capo outside the squad first, one of a class that none in it has first, then the
    capo's own and another of the squad's last, so that the squad's cards stay for their own stars."""
    if kind is None:
        return None
    own_class = next(capo["class"] for capo in capos if capo["name"] == upgraded)
    squad_classes = {capo["class"] for capo in capos if capo["name"] in squad}

    def fits(capo):
        if kind == "same":
            return capo["name"] == upgraded
        return capo["rarity"] in ("Legendary", "Player") and (kind == "any" or capo["class"] == own_class)

    def rank(capo):
        if capo["name"] == upgraded:
            return 2
        if capo["name"] in squad:
            return 3
        return 1 if capo["class"] in squad_classes else 0

    listed = [capo for capo in capos if capo["spare"] > given[capo["name"]] and fits(capo)]
    if not listed:
        return None
    best = min(listed, key=rank)
    return listed.index(best) + 1, best["name"], len(listed)


def stock_slots(screen, grid):
    """The slots of the stock's grid that hold something to use, each with how many are left; the grid's other
    slots lead to the store."""
    slots = []
    for item in screen.objects:
        path = item["path"].replace("(Clone)", "")
        parts = path.rsplit("/", 3)
        if len(parts) == 4 and parts[1] == grid and parts[3] == "Left":
            owned = re.match(r"(\d+) left$", item.get("text", ""))
            if owned and int(owned.group(1)) > 0:
                slots.append((f"{grid}/{parts[2]}", int(owned.group(1))))
    return slots


def power_up_turns(slots, most=0):
    """The power-ups to start, the strengths in turn: one of each, or `most` in all if that is more, as far as the
    stock holds them."""
    turns = []
    for turn in range(max((owned for _, owned in slots), default=0)):
        turns += [slot for slot, owned in slots if owned > turn]
    return turns[: max(most, len(slots))]


def power_ups_asked(screen):
    """The power-ups that the day's third task still asks for, as its box in the business shows it."""
    progress = count_of(screen.text(f"{SPECIAL_TASK}/LoadingbarText"))
    if screen.text(f"{SPECIAL_TASK}/TaskText") != POWER_UP_TASK or not progress:
        return 0
    done, needed = progress
    return needed - done


def heist_tiles(screen):
    """The heist shop's tiles that are for sale today: each tile's path, the name of its goods and its price."""
    tiles = []
    for number in range(1, HEIST_TILES + 1):
        tile = HEIST_TILE.format(number)
        if screen.has(f"{tile}/Lock") or screen.has(f"{tile}/BoughtPanel"):
            continue
        name = screen.text(f"{tile}/NameText")
        price = amount(screen.text(f"{tile}/CostPanel/CostText"))
        if name and price:
            tiles.append((tile, name, price))
    return tiles


def heist_purchases(tiles, points):
    """The tiles to buy, in the order of the player's wants, while the points pay them: the first that they do not
    pay is saved for, and nothing after it is bought."""
    wanted = sorted((tile for tile in tiles if tile[1] in HEIST_GOODS), key=lambda tile: HEIST_GOODS.index(tile[1]))
    chosen = []
    for tile in wanted:
        if tile[2] > points:
            break
        chosen.append(tile)
        points -= tile[2]
    return chosen


def chest_counts(screen):
    """The chests held of each kind, as the chest room's row shows them."""
    counts = {}
    for kind in CHEST_KINDS:
        shown = screen.text(f"Stock/{kind}/AmountText") or ""
        counts[kind] = int(shown) if shown.isdigit() else 0
    return counts


def chests_to_open(counts, most):
    """The kinds to open and how many of each, the best first, `most` chests in all."""
    chosen = []
    for kind in CHEST_KINDS:
        count = min(counts.get(kind, 0), most)
        if count > 0:
            chosen.append((kind, count))
            most -= count
    return chosen


def best_card(screen):
    """The card panel's owned card that multiplies most, as its tile, factor and whether it is on; the first of equal
    ones, the panel listing the rarest first. None while no card of the tab is owned."""
    best = None
    for number in range(1, CARD_TILES + 1):
        tile = CARD_TILE.format(number)
        shown = (screen.text(f"{tile}/Contents/Boost/Text") or "").removeprefix("x")
        if not is_number(shown):
            continue
        factor = float(shown.replace(",", ""))
        if not best or factor > best[1]:
            best = (tile, factor, screen.has(f"{tile}/Contents/ActiveFlag"))
    return best


def full_key_entries(screen):
    """The safe shop's entries of keys or shards that hold sixty or more, by their paths as the driver names them."""
    entries = []
    for item in screen.objects:
        path = item["path"].replace("(Clone)", "")
        place = path.find(KEY_ENTRIES_GRID)
        held = count_of(item.get("text"))
        if place >= 0 and path.endswith("/BuyButton/Text") and held and held[0] >= PIECES_FOR_A_CAPO:
            entries.append(path[place:].removesuffix("/BuyButton/Text"))
    return entries


def loyalty_days(text):
    """The days of the loyalty gift taken, from its label ("Day 12"), or None for any other text."""
    last = (text or "").rsplit(" ", 1)[-1]
    return int(last) if last.isdigit() else None


def loyalty_stage(days):
    """The best stage of the loyalty gift that the days taken have opened."""
    return next(stage for stage, first_day in LOYALTY_STAGES_FROM if days >= first_day)


def count_of(text):
    """The two whole numbers of a count that reads "have/needed", or None for any other text."""
    have, _, needed = (text or "").partition("/")
    if have.isdigit() and needed.isdigit():
        return int(have), int(needed)
    return None


def owned_count(price):
    """A safe's button shows "2/5" for safes owned, and a price for those that are bought."""
    owned = price.split("/")[0]
    return int(owned) if "/" in price and owned.isdigit() else 0


def is_number(text):
    try:
        float(text.replace(",", ""))
        return True
    except ValueError:
        return False


def task_key(task):
    """What tells one task from another, also from the next one that its slot holds."""
    return task["slot"], task["type"], task["which"], task["needed"], task["scene"]


def still_open(state):
    """The chapter's tasks still to do. A slot whose reward is taken waits for the chapter's next task, whatever its
    count shows: a cash task's count goes back to nothing then."""
    return [task for task in state["tasks"] if task["done"] < task["needed"] and not task["collected"]]


def waiting_on(state):
    """What the chapter waits on, for a dead end's report: the first task that is still open, or the chapter's fight.
    The first slot may hold a task whose reward is taken, a cash task's count back at nothing."""
    if state["tasksDone"] >= state["tasksInChapter"]:
        return "the chapter's fight, every task done"
    waiting = still_open(state) or state["tasks"]
    return f"task {state['tasksDone'] + 1}: {describe_task(waiting[0] if waiting else {})}"


def describe_task(task):
    if not task:
        return "no open task"
    where = f" in {task['scene']}" if task.get("scene") else ""
    return f"{task['type']} {task['which']}{where} ({task['done']:g}/{task['needed']:g})"
