"""The resident memory of a new player's first hour and of a few walks after it, each walked in the driver at two sizes
of the window: that of docs/performance.md, at which its bar was set, and the driver's own, taller one.

`CORVADO_MEMORY_SIZE` chooses the sizes walked, as WIDTHxHEIGHT, several separated by commas: one of the two alone, or
another size to measure the walks there. Each walk's bar holds at every size walked.
"""

import os
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

from desktop import BUILD, DesktopTest, say

FIRST_HOUR = Path(__file__).parents[1] / "play" / "firsthour"
STORY = Path(__file__).parents[1] / "play" / "story"
SAVES = Path(__file__).parents[1] / "saves"
# The window's size of docs/performance.md, and its bar for the resident memory.
SIZE = "621x1104"
BAR_MIB = 220
# The driver's own size, which a player on a tall screen has: its frames hold more.
TALL = "1080x2160"
SIZES = [size.strip() for size in os.environ.get("CORVADO_MEMORY_SIZE", f"{SIZE},{TALL}").split(",")]
# A page of pictures outlives the last frame that drew it by 10 s: a stop stands a little longer before it is measured.
SETTLE = "wait 12"
# As the game's own main sets it: each block of a megabyte or more is mapped on its own.
LEAST_BLOCK_MAPPED_ALONE = str(1 << 20)


class Stop(str):
    """Where the walk stands still and the memory is read once the pages of what came before have gone."""


class Highest(str):
    """The highest that the memory reached since the last `From`, however briefly."""


class From(str):
    """Where the memory's highest mark is set back to what it holds now."""


def without_shots(lines):
    """A play script's lines without its shots, which no walk takes."""
    return tuple(line for line in lines if not line.startswith("shot "))


def lines_of(script):
    """A play script's lines, those of the scripts that it includes in their place, without its comments and shots."""
    return tuple(expanded(script.read_text().splitlines(), script.parent))


def expanded(lines, folder=Path()):
    """The lines with those of each script that one includes, from the folder that they stand in, in its place, and
    without comments and shots."""
    for line in without_shots(lines):
        if not line or line.startswith("#"):
            continue
        words = shlex.split(line)
        if words[0] != "include":
            yield line
        elif len(words) > 2:
            raise AssertionError(f"no walk takes a script with values: {line}")
        else:
            yield from lines_of(folder / words[1])


def cut(script, *lasts):
    """A play script's lines in parts, each up to and with the next of these lines after the part before it, and the
    rest."""
    lines, parts, start = lines_of(script), [], 0
    for last in lasts:
        end = lines.index(last, start) + 1
        parts.append(lines[start:end])
        start = end
    return (*parts, lines[start:])


TO_THE_START, THE_FIRST_FIGHT, AFTER_THE_WIN = cut(FIRST_HOUR / "_firstFight.play", "tap StartButton", "wait 0.5")
TO_THE_FIRST_FLOOR, THE_FIRST_FLOOR_TO_ITS_FIRST_TASK = cut(FIRST_HOUR / "_firstBusiness.play",
                                                           "until-gone FirstDialog 5")

FROM_THE_MAP_TO_THE_SQUADS_CHOICE = (
    "tap CityTypeButton", "until FirstFightArrow 5", "wait 1.5", "tap CityView/A1",
    f"include {FIRST_HOUR / '_firstFightDialog.play'}", f"include {FIRST_HOUR / '_name.play'}",
    f"include {FIRST_HOUR / '_trade.play'}", "until SelectCapoArrow 5")

# A new player's way, through the taps of tests/play/firsthour/, and the stops on it where the memory is read: the
# intro over the map from its first tap, the map with its first arrow, the switch from there into the fight's scene,
# the squad's choice before the first fight, the first fight from its start to its win, the first business as it opens
# after it, and from the win's last tap until then, that business before its first floor opens, from its opening until
# its first task is done, and that business then.
NEW_PLAYER = [
    ("wait 6",),
    From(),
    ("tap AcceptButton", f"include {FIRST_HOUR / '_intro.play'}", "until CityTypeButton/TutorialArrow 5"),
    Highest("the intro over the map, from its first tap"),
    Stop("the map"),
    From(),
    FROM_THE_MAP_TO_THE_SQUADS_CHOICE,
    Highest("from the map into the fight's scene, up to the squad's choice"),
    Stop("the squad's choice before the first fight"),
    TO_THE_START,
    From(),
    THE_FIRST_FIGHT,
    Highest("the first fight, from its start to its win"),
    From(),
    AFTER_THE_WIN,
    Stop("the first business after the first fight"),
    Highest("from the first win into the business and its first 12 s"),
    TO_THE_FIRST_FLOOR,
    Stop("the first business before its first floor opens"),
    From(),
    THE_FIRST_FLOOR_TO_ITS_FIRST_TASK,
    Highest("the first business, from its first floor's opening to its first task done"),
    Stop("the first business with its first task done"),
]

# A new player who taps through the first business's words and opens its first floor at once, with no stop between:
# from the first win's last tap into the business, through the floor's opening to its first task.
TAPS_THROUGH_AT_ONCE = [
    ("wait 6", "tap AcceptButton", f"include {FIRST_HOUR / '_intro.play'}", "until CityTypeButton/TutorialArrow 5"),
    FROM_THE_MAP_TO_THE_SQUADS_CHOICE,
    TO_THE_START,
    THE_FIRST_FIGHT,
    From(),
    (*AFTER_THE_WIN, *TO_THE_FIRST_FLOOR, *THE_FIRST_FLOOR_TO_ITS_FIRST_TASK),
    Highest("from the first win through the first floor opened at once to its first task"),
]

# The intro, and at once the map's first arrow and the fight's scene, with no stop on the map between them: the glide
# into New York's streets is the last that draws the country.
AT_ONCE_FROM_THE_MAP = Highest("from the map into the fight's scene at once, up to the squad's choice")
MAP_AT_ONCE = [
    ("wait 6", "tap AcceptButton", f"include {FIRST_HOUR / '_intro.play'}", "until CityTypeButton/TutorialArrow 5"),
    From(),
    FROM_THE_MAP_TO_THE_SQUADS_CHOICE,
    AT_ONCE_FROM_THE_MAP,
]

# The first chapter's last task done: its dialogue closed, the business sends the player to the battle map, and the
# memory is read through that switch and once the map stands.
BATTLE_MAP = [
    ("until-scene Scene_A1 20", "until StoryGuiCanvas/FullscreenButton 5", "wait 1", "tap StoryGuiCanvas/ExitButton",
     "until-gone StoryGuiCanvas 5", "wait 0.5"),
    From(),
    ("tap FightPanel/FightButton", "until-scene MapScene 20", "until ChapterFightArrow 10"),
    Highest("from the business to the battle map, up to its first arrow"),
    Stop("the first chapter's battle map"),
]

# The first chapter's tasks as tests/play/story/ does them from `plays/chapter-1`, up to the task "Automate a floor":
# the business before the first go-to, which opens the floor's level panel, and that panel open.
TO_THE_GO_TO, THE_GO_TO, TO_AUTOMATE_A_FLOOR, _ = cut(STORY / "_firstChapterTasks.play",
                                                      "expect Task01/LoadingbarText 1/3", "tap Factor1",
                                                      'expect Task01/TaskText "Automate a floor"')
FIRST_CHAPTER_TASKS = [
    TO_THE_GO_TO,
    Highest("from the start on the first chapter's save to its first go-to"),
    Stop("the first business before its first go-to"),
    From(),
    THE_GO_TO,
    Highest("the go-to opening the floor's level panel"),
    Stop("the floor's level panel"),
    TO_AUTOMATE_A_FLOOR,
    Highest("from the go-to on to the task \"Automate a floor\""),
]
CHAPTER_ONE_CLOCK = ("--seed", "1", "--now", "2026-01-05T12:00:00Z")

# The shop as the third chapter's save opens it from its business's bar, on its offers, with the capo whom a first
# purchase gives among them.
THE_SHOP = [
    ("until-scene Scene_A1 30", "until ShopButton 5", "wait 2"),
    Stop("the business on the third chapter's save"),
    From(),
    ("tap ShopButton", "until-scene ShopScene 20", "wait 3"),
    Highest("the shop from its tap until it shows its offers"),
    Stop("the shop on its offers"),
]

# The walk of tests/play/progression/maps.play from `plays/chapter-2`, its shots left out, from the business to its
# city's streets on the map, a business not yet taken and the battle map; and once the streets stand, the glide out to
# the country, which uploads the land's page, the largest of the game.
MAPS = Path(__file__).parents[1] / "play" / "progression" / "maps.play"
TO_THE_CITY_MAP, _ = cut(MAPS, 'expect CityTypeButton/BattleText "Battle map"')
# The same walk up to the city's battle map, and there the panel of the next territory, whose picture of the territory
# a camera draws: the streets fill it, and hide the country below them there as they do on the screen.
TO_THE_BATTLE_MAP, TO_THE_TERRITORY_PANEL, _ = cut(MAPS, 'expect CityTypeButton/BattleText "City map"',
                                                   'expect UnlockLocationPanel/ChapterPanel/ChapterText "Chapter 2"')
TERRITORY_PANEL = [
    TO_THE_BATTLE_MAP,
    Stop("the city's battle map"),
    From(),
    TO_THE_TERRITORY_PANEL,
    Highest("the battle map's panel of the next territory, from its tap"),
]
# The streets stand, and are drawn, until the country is in hand, and the glide shows both, after the battle map's panel
# whose camera drew the streets: the pages that its picture drew have gone as the store let them go.
THE_STREETS_AND_THE_GLIDE = [
    Stop("the city's streets on the map"),
    From(),
    ("tap GUICanvas/ExitButton", "wait 3"),
    Highest("the glide from the city's streets out to the country"),
]
# The game started on the chapter's save: its business from the first frame until 12 s after the loading screen has
# left it, as its side bar offers capos, then on through the same walk to the city's streets, the switch from the
# business to the map among it, and the glide from there.
START_ON_A_SAVE = [
    ("until-scene Scene_A1 20", "until-gone LoadingScreen 10"),
    Stop("the business as the game starts on a save"),
    Highest("from the start on a save through its business's first 12 s"),
    From(),
    TO_THE_CITY_MAP,
    Highest("from the business to its city's streets on the map"),
    *THE_STREETS_AND_THE_GLIDE,
]
# The time at which `plays/chapter-2` was saved: a game started later finds its player back from a time away.
CHAPTER_TWO_SAVED = "2026-01-05T13:07:00Z"

# The save that the first hour leaves at the quarter, opened again: it reopens in the fight hub, as
# tests/play/firsthour/fromTutorialDone.play plays it from there to the business.
FROM_TUTORIAL_DONE = FIRST_HOUR / "fromTutorialDone.play"
THE_REOPENING, THE_HUB_TO_THE_BUSINESS, _ = cut(FROM_TUTORIAL_DONE, "wait 1", "wait 1")
THE_HUB = [
    THE_REOPENING,
    Stop("the fight hub as the save that the first hour leaves reopens in it"),
    Highest("from the start on that save through the hub's first 12 s"),
]
# Each walk from the hub leaves it once the loading screen's pages have gone, so that its highest is its own.
THE_HUB_SETTLED = (*THE_REOPENING, SETTLE)

# From the hub to the business, as the first hour's last save leaves them; and on from there to the quarter as the
# first hour goes at its end, and the daily reward's calendar opened there as the quarter's own walk of
# tests/play/progression/ opens it.
THE_BUSINESS = [
    THE_HUB_SETTLED,
    From(),
    THE_HUB_TO_THE_BUSINESS,
    Stop("the business from the fight hub"),
    Highest("from the fight hub into the business and its first 12 s"),
]
_, TO_THE_QUARTER = cut(FIRST_HOUR / "_quarter.play", "tap RemoveAds/Content/Exit")
_, TO_THE_CALENDAR, _ = cut(Path(__file__).parents[1] / "play" / "progression" / "quarter.play",
                            "expect ChestInventory_Outfits/GUI/NameSign/IdlePanel/Text Chests", "wait 1")
THE_BUSINESS_AND_THE_QUARTER = [
    *THE_BUSINESS,
    From(),
    TO_THE_QUARTER,
    Stop("the quarter"),
    Highest("from the business into the quarter and its first 12 s"),
    From(),
    TO_THE_CALENDAR,
    Highest("the daily reward's calendar opening"),
    Stop("the daily reward's calendar"),
]

# The safes opened from the hub as the save that the first hour leaves has them, and closed as the first hour closes
# them.
_, TO_THE_SAFES, _ = cut(Path(__file__).parents[1] / "play" / "capos" / "safePricesGrey.play", "wait 2", "wait 1.5")
THE_SAFES = [
    THE_HUB_SETTLED,
    From(),
    TO_THE_SAFES,
    Highest("from the fight hub into the safes"),
    Stop("the safes"),
    From(),
    lines_of(FIRST_HOUR / "_closeSafes.play"),
    Highest("the safes closing"),
    Stop("the fight hub after the safes"),
]

# The capos from the hub as the fight hub's own walk of tests/play/late/ opens them: the list, a capo's profile over it,
# back through the list to the hub, and the list once more. The list is a window that fills the screen, fading in over
# the hub and out from it; opened again, it finds its pages read ahead.
HUB_AND_QUARTER = Path(__file__).parents[1] / "play" / "late" / "_hubAndQuarter.play"
(_, TO_THE_CAPOS, TO_A_CAPO, _, BACK_TO_THE_CAPOS, _, _, BACK_TO_THE_HUB, _) = cut(
    HUB_AND_QUARTER, "check", "check", "check", "end", "wait 1", "tap CapoExchangePanel/TopNav/ExitButton", "wait 1",
    "wait 1")
THE_CAPOS = [
    THE_HUB_SETTLED,
    From(),
    TO_THE_CAPOS,
    Highest("from the fight hub into the capos' list"),
    Stop("the capos' list"),
    From(),
    TO_A_CAPO,
    Highest("a capo's profile opening over the list"),
    Stop("a capo's profile"),
    From(),
    (*BACK_TO_THE_CAPOS, *BACK_TO_THE_HUB),
    Highest("from the profile back through the list to the fight hub"),
    Stop("the fight hub after the capos"),
    From(),
    TO_THE_CAPOS,
    Highest("from the fight hub into the capos' list again"),
    Stop("the capos' list again"),
]

# The ladder's first fight, lost as the story means it, from the business on the second chapter's save, back there
# from its first capo's safe, through the ladder's start panel, the squad and the fight, to the arrow on the capos in
# the hub.
LADDER = Path(__file__).parents[1] / "play" / "tour" / "ladder.play"
TO_THE_BUSINESS_BEFORE_THE_LADDER, _ = cut(LADDER, "wait 2")
THE_LADDERS_LOSS = [
    TO_THE_BUSINESS_BEFORE_THE_LADDER,
    Stop("the business before the ladder"),
    From(),
    lines_of(FIRST_HOUR / "_ladderLoss.play"),
    Highest("the ladder's first fight lost, from the business to the arrow on the capos"),
    Stop("the fight hub after the ladder's first fight lost"),
]


def measure(way, pid, play, arrive=lambda: None):
    """The figures of a walk in the program of that pid, which `play` tells each part's lines. Where the program may
    still be on its way when `play` is done, `arrive` waits until it stands where the walk does, so that a stretch's
    highest is read at its end."""
    figures = {}
    for part in way:
        if isinstance(part, Stop):
            play((SETTLE,))
            figures[part] = mebibytes(pid, "VmRSS")
        elif isinstance(part, From):
            Path(f"/proc/{pid}/clear_refs").write_text("5")
        elif isinstance(part, Highest):
            arrive()
            figures[part] = mebibytes(pid, "VmHWM")
        else:
            play(part)
    return figures


def mebibytes(pid, field):
    """The resident memory, `VmRSS`, or the highest that it reached, `VmHWM`."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(f"{field}:"):
            return int(line.split()[1]) / 1024
    raise AssertionError(f"no {field}")


class WalkTest(DesktopTest):
    """Walks of the game whose every stop and stretch is held to the bar at each size walked."""

    def assert_under_the_bar_at_every_size(self, way, *start):
        """The walk at each size, from a new game or as `start` says for this test's `walk`."""
        for size in SIZES:
            with self.subTest(size=size):
                figures = self.walk(way, size, *start)
                over = {stop: round(mib, 1) for stop, mib in figures.items() if mib > BAR_MIB}
                self.assertEqual(over, {}, f"over {BAR_MIB} MiB of {figures}")


class MemoryTest(WalkTest):
    """The driver draws every frame at the window's size with the software OpenGL of the window, and so holds the
    pictures that a window holds."""

    def walk(self, way, size, save=None, options=()):
        """The figures of a walk at that size, from a new game or from a copy of a save of tests/saves/."""
        self.data.mkdir(exist_ok=True)
        data = self.data / size
        if save:
            shutil.copytree(SAVES / save, data)
        environment = {**self.environment, "LIBGL_ALWAYS_SOFTWARE": "1",
                       "MALLOC_MMAP_THRESHOLD_": LEAST_BLOCK_MAPPED_ALONE}
        driver = self.start(BUILD / "corvado-drive", "--draw", "--size", size, "--data", data, *options, "-",
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                            env=environment, cwd=self.folder)

        def play(lines):
            for line in expanded(lines):
                say(driver, line)

        figures = measure(way, driver.pid, play)
        say(driver, "quit")
        driver.stdin.close()
        self.assertEqual(driver.wait(timeout=60), 0)
        for stop, mib in figures.items():
            print(f"{size} {stop}: {mib:.1f} MiB", file=sys.stderr)
        self.assertEqual(sorted(path.name for path in self.folder.glob("*.png")), [], "the walk took shots")
        return figures

    def test_a_new_player_stays_under_the_bar_on_the_map_before_and_in_the_first_fight_and_in_the_first_business(self):
        self.assert_under_the_bar_at_every_size(NEW_PLAYER)

    def test_a_new_player_who_opens_the_first_floor_as_soon_as_the_words_are_read_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(TAPS_THROUGH_AT_ONCE)

    def test_a_new_player_who_leaves_the_map_at_once_after_the_intro_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(MAP_AT_ONCE)

    def test_the_first_chapters_battle_map_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(BATTLE_MAP, "plays/chapter-1-end")

    def test_the_first_chapters_tasks_and_the_floors_level_panel_stay_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(FIRST_CHAPTER_TASKS, "plays/chapter-1", CHAPTER_ONE_CLOCK)

    def test_the_shop_opened_from_a_business_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_SHOP, "chapter-3")

    def test_the_panel_of_a_territory_on_a_citys_battle_map_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(TERRITORY_PANEL, "plays/chapter-2", ("--now", CHAPTER_TWO_SAVED))

    def test_the_start_on_a_save_through_its_business_its_citys_streets_and_the_glide_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(START_ON_A_SAVE, "plays/chapter-2", ("--now", CHAPTER_TWO_SAVED))

    def test_the_fight_hub_as_the_first_hours_save_reopens_in_it_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_HUB, "tutorial-done")

    def test_the_business_the_quarter_and_the_daily_rewards_calendar_from_the_fight_hub_stay_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_BUSINESS_AND_THE_QUARTER, "tutorial-done")

    def test_the_safes_opened_from_the_fight_hub_and_closed_stay_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_SAFES, "tutorial-done")

    def test_the_capos_list_and_a_capos_profile_opened_from_the_fight_hub_and_closed_stay_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_CAPOS, "tutorial-done")

    def test_the_ladders_first_fight_lost_stays_under_the_bar(self):
        self.assert_under_the_bar_at_every_size(THE_LADDERS_LOSS, "plays/chapter-2-back", ("--seed", "1"))
