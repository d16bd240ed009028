"""The enemies of every fight mode, and what the ladder pays.

Everything is measured against a chapter's par: the health of the player's own capo at the level that the chapter's
bullets can buy for a whole squad. Chapters count from 0.
"""

import itertools
import re

from . import capo_levels, story

LAST_CHAPTER = 70
LEVELS_PER_CHAPTER = 5
# Par runs this far behind, so that the first table fight follows on from the built-in ones.
LEVELS_BEHIND = 8

# Shares of par.
CHAPTER_BOSS, CHAPTER_HENCHMAN = 1, 0.85
LINE_UP = 5
# A chapter's own fight against par, as (chapter, factor), growing by a constant factor between the points and staying
# at the last. From the eighth chapter on the tasks pay more bullets than par's levels cost, and from Chicago on the
# bullet safes turn them into spare cards and stars, so that a player who spends them stands far above par. The points
# follow what the campaign player stood at, chapter by chapter, so that about one first try in three is lost and won
# again once the capos have grown. A lost fight sends the player up the ladder, whose safes and bullets raise the squad
# by a fifth or more in a visit or two, so a loss also lifts the squad for the chapters after it. A squad wins from
# about the fight's whole health in New York's eighth chapter, three quarters at the city's end and seven tenths in
# Chicago, a fighters' squad from little more than half. The bosses fire abilities where the henchmen fire none, so a
# line-up of three bosses, every third chapter, is harder than its health tells: the squads lose there at shares at
# which they win the others, and the eighteenth, twenty-first and twenty-fourth chapters stand lower against their
# neighbours, the twenty-second, of one boss, higher. From Chicago's last chapters on a squad grows by its stars, half
# again or more at each, as the Don's and the tasks' safes bring the cards, and the three classes stand up to a star
# apart: the points follow the middle one, and grow with the squads to Chicago's end. From Hollywood on each chapter has
# a point of its own. There a squad grows by a third or more a chapter, by its levels and stars, and wins from about two
# thirds of the fight's health: the points put the middle squad's first try at about three quarters of it, and in the
# city's third, sixth, ninth and thirteenth chapters at three fifths, where most squads lose once and win within a day,
# grown by the chapter's last tasks and the ladder. A squad whose star comes late loses for a day or three until its
# cards come. In Las Vegas the capos stand at their last levels and grow by stars alone, a star every few days, and the
# classes stand far apart: by the city's middle the buffers' and the tanks' squads stand at one and a half to four times
# the fighters'. A fighters' squad whose stars come late stands still below three fifths of a fight for days, and one
# stood at half of the forty-seventh's for three in a leg from a save. A player that also opens its chests and puts
# their worker cards on comes to the city weeks sooner with fewer stars: points a fifth higher held a buffers' squad at
# 0.55 of the forty-seventh for three days, so they stand where that leg put them, but for the forty-seventh and the
# fifty-second, where the squads' health falls by a tenth against the chapters around them: from an empty folder three
# and four runs of six lost their first tries there, and a buffers' squad stood three days at 0.64 of the fifty-second,
# so those two stand a tenth lower. The last points are no higher than Miami's first fights allow, since no fight may
# stand below the one three chapters before it.
CHAPTER_FIGHT_HARDENING = {
    6: 1,
    7: 2.25,
    9: 3.75,
    11: 4.1,
    13: 6,
    14: 8.4,
    15: 21.6,
    17: 44.3,
    18: 52.5,
    20: 54.6,
    21: 64,
    23: 55,
    24: 88.6,
    26: 138,
    27: 195,
    28: 270,
    29: 239,
    30: 233,
    31: 311,
    32: 357,
    33: 524,
    34: 734,
    35: 686,
    36: 714,
    37: 890,
    38: 752,
    39: 746,
    40: 664,
    41: 720,
    42: 688,
    43: 534,
    44: 405,
    45: 352,
    46: 320,
    47: 266,
    48: 254,
    49: 192,
    50: 162,
    51: 145,
    52: 125,
    53: 103,
    54: 86.4,
    55: 69.8,
    56: 54.7,
}
# In Miami the capos grow by their cards alone, a star at a time and each trade at its own time. A player who takes the
# free gifts (the Don's safes above all) raises one every few days, and the trades stand far apart: the buffers' squads
# at twice the fighters' health or more. Miami's first fight stands on its own against par, and each fight after it, its
# line-up as a whole, is the one before it times the player's own pace, as (from the chapter after this one, factor). A
# squad whose star is late may not wait more than a few days at a fight that it loses, so the fights follow the
# fighters' stars and not the buffers': the fighters meet them at a little over half to two thirds of their health,
# where chance decides the fight and a few tries or the next star win it. A player that opens its chests comes to Miami
# sooner with fewer stars: on fights three tenths higher its fighters' squad lost most first tries at 0.52 to 0.61, so
# they stand where the legs put them. The sixty-ninth and seventieth chapters' fights come after the saving for the
# fourth business's floors, in which the gifts' cards still come, and stand level with the sixty-seventh's. The last one
# comes after the saving for the fifth business's floors, a few days for a player that opens its chests and puts their
# worker cards on, and its squads come to it with what the stars of Miami gave them and no more, the ladder far above
# them. From an empty folder a buffers' squad came to it at 1.74T, the seventieth's health, and stood there four days
# without a star, losing every try at 0.49 of a last fight of 3.55T, where a fighters' squad of 2.34T won at 0.66. It
# stands at 2.48T, where that buffers' squad meets it at seven tenths of its health.
MIAMI_FIRST_CHAPTER, MIAMI_FIRST_HARDENING = 57, 47.7
OWN_PACE = {57: 1.1, 58: 1.04, 59: 1.36, 60: 1.06, 62: 1.12, 63: 1.05, 65: 1.1, 66: 1, 69: 1.45}
RAIDS = {"Easy": 0.6, "Medium": 0.7, "Hard": 0.8}
LADDER = 0.8
SIDE_FIGHT = 0.8
SIDE_FIGHT_BOSS = 0.95

# The ladder has no last stage, and past its table the game fights the last row again and again. Its rows run far past
# any squad: from about stage 850 each grows by the least growth alone, and the last is some 1e9 times the health of
# the last chapter's squads.
FIRST_TABLE_STAGE, LADDER_ROWS = 11, 2000
FIRST_LADDER_HEALTH, LEAST_LADDER_GROWTH = 2750, 1.02
EARLY_CHAPTERS, EARLY_STAGES_PER_CHAPTER, STAGES_PER_CHAPTER = 8, 5, 10
LEAST_STAGE_BULLETS = 10
# Shares of what one of the chapter's tasks pays. The bullet store is taken at every visit, and it fills for up to a
# quarter of an hour a capo: in forty hours it makes one task's bullets, a tenth of one over an absence between
# visits. Three or four bullet tasks and the ladder's stages make a chapter's bullets, so the store adds about one
# task's worth to a chapter, and the chapter fights stand as strong as a squad that lives on those.
STAGE_BULLETS, BULLETS_A_MINUTE = 0.3, 1 / 2400

FLOORS, PRESTIGE_STEPS = 30, 6
# Where the story asks for no further floor or prestige, the next one is this many chapters harder.
CHAPTERS_PER_FLOOR, CHAPTERS_PER_PRESTIGE = 2, 8
FIRST_CHAPTERS = {"A": 2, "B": 5, "D": 8, "E": 11, "F": 14}
CHAPTERS_PER_CITY = 14
PREMISES_NAMES = ("NY", "Chicago", "Hollywood", "LV", "Miami")

PASSIVE_LEVELS = 1100
PASSIVE_GROWTH = ((20, 1.1), (40, 1.05), (100, 1.005), (150, 1.001), (300, 1.0005), (500, 1.00025), (1000, 1.0001))


def par(chapter):
    return capo_levels.health("Player", max(1, LEVELS_PER_CHAPTER * chapter - LEVELS_BEHIND))


def rounded(value):
    """To three digits, and whole."""
    return round(float(f"{value:.3g}"))


def firepower(health):
    return health // capo_levels.HEALTH_PER_FIREPOWER


def bosses(chapter):
    return 1 + chapter % 3


def line_up_share(chapter):
    """The health of a chapter's line-up as a whole, in shares of its strength."""
    return CHAPTER_BOSS * bosses(chapter) + CHAPTER_HENCHMAN * (LINE_UP - bosses(chapter))


def miami_line_up(chapter):
    """The health of a Miami fight's line-up as a whole."""
    if chapter == MIAMI_FIRST_CHAPTER:
        return MIAMI_FIRST_HARDENING * par(chapter) * line_up_share(chapter)
    pace = OWN_PACE[max(start for start in OWN_PACE if start < chapter)]
    return miami_line_up(chapter - 1) * pace


def chapter_strength(chapter):
    if chapter < MIAMI_FIRST_CHAPTER:
        return story.along(CHAPTER_FIGHT_HARDENING, chapter) * par(chapter)
    paced = miami_line_up(chapter) / line_up_share(chapter)
    if chapter + 3 > LAST_CHAPTER:
        return paced
    return min(paced, chapter_strength(chapter + 3))


def chapter_fights():
    for chapter in range(3, LAST_CHAPTER + 1):
        strength = chapter_strength(chapter)
        boss, henchman = rounded(CHAPTER_BOSS * strength), rounded(CHAPTER_HENCHMAN * strength)
        yield chapter, boss, firepower(boss), henchman, firepower(henchman), bosses(chapter)


def raids():
    for chapter in range(LAST_CHAPTER + 2):
        yield chapter, *(rounded(share * par(chapter)) for share in RAIDS.values())


def chapter_of(stage):
    early = min(stage, EARLY_CHAPTERS * EARLY_STAGES_PER_CHAPTER)
    return early / EARLY_STAGES_PER_CHAPTER + (stage - early) / STAGES_PER_CHAPTER


def ladder():
    for row in range(LADDER_ROWS):
        stage = FIRST_TABLE_STAGE + row
        chapter = chapter_of(stage)
        task = story.reward(min(max(chapter, min(story.REWARDS)), LAST_CHAPTER))
        health = max(FIRST_LADDER_HEALTH * LEAST_LADDER_GROWTH**row, LADDER * par(chapter))
        bosses = 1 + stage // 5 % 3 if stage % 5 == 0 else 0
        bullets = max(LEAST_STAGE_BULLETS, rounded(STAGE_BULLETS * task))
        production = max(1.1 + 0.1 * row, BULLETS_A_MINUTE * task)
        yield rounded(health), bosses, stage, bullets, f"{production:.3g}"


def first_chapters_asking_for(task_type):
    """By business and floor or prestige step."""
    first = {}
    for chapter, rows in enumerate(re.split(r"// Chapter \d+", story.CHAPTER_TABLE.read_text())[1:]):
        for business, number in re.findall(task_type + r',\s+"(\w\d)",\s+-?(\d+)', rows):
            first.setdefault((business, int(number)), chapter)
    return first


def schedule(count, asked, start, step):
    """The chapter that each of the numbers 1 to count is meant for, given those that the story asks for."""
    chapter = start
    for number in range(1, count + 1):
        later = [when for wanted, when in asked if wanted >= number]
        chapter = min(later) if later else chapter + step
        yield chapter


def side_fight(chapter):
    return rounded(SIDE_FIGHT * par(chapter)), rounded(SIDE_FIGHT_BOSS * par(chapter))


def floors(city):
    tasks = first_chapters_asking_for("UNLOCK_FLOOR").items()
    asked = [(floor, chapter) for (business, floor), chapter in tasks if business[1] == str(city)]
    for floor, chapter in enumerate(schedule(FLOORS, asked, 0, CHAPTERS_PER_FLOOR), 1):
        normal, boss = side_fight(chapter)
        yield min(3, floor // 6), floor, chapter, boss, normal


def premises(city):
    tasks = first_chapters_asking_for("UPGRADE_LOCATION").items()
    for letter, opens in FIRST_CHAPTERS.items():
        asked = [(step, chapter) for (business, step), chapter in tasks if business == f"{letter}{city}"]
        start = opens + CHAPTERS_PER_CITY * (city - 1)
        for prestige, chapter in enumerate(schedule(PRESTIGE_STEPS, asked, start, CHAPTERS_PER_PRESTIGE)):
            normal, boss = side_fight(chapter)
            yield letter, prestige, chapter, 1 + prestige // 2, normal, boss, firepower(normal), firepower(boss)


def passives():
    for level in range(1, PASSIVE_LEVELS + 1):
        yield level, f"{capo_levels.grown(level, PASSIVE_GROWTH):.4f}"


def table(name, header, rows):
    return f"fight/{name}.csv", "\n".join(",".join(map(str, row)) for row in itertools.chain([header.split()], rows))


def tables():
    yield table("ChapterFightsExport", "Chapter BossHealth BossFirepower Health Firepower Bosses", chapter_fights())
    yield table("AttackAndDefendFights", "Chapter " + " ".join(RAIDS), raids())
    yield table("FunFightsExport", "Health Bosses Stage Bullets BulletsAMinute", ladder())
    yield table("PassiveScalingExport", "Level Percent", passives())
    for city, (name, short_name) in enumerate(zip(story.CITIES, PREMISES_NAMES), 1):
        yield table(f"{name}UnlockAndBoostFightExport", "Bosses Floor Chapter BossHealth Health", floors(city))
        header = "Business Prestige Chapter Bosses Health BossHealth Firepower BossFirepower"
        yield table(f"{short_name}PremisesExport", header, premises(city))
