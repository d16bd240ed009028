"""The five cities' exchanges of cash for bullets, and the line-ups of the daily heist."""

from . import capo_levels, story

# The first price of each exchange, and the chapter (from 0) in which a player first meets it.
EXCHANGES = {"NY": (17400, 2), "Chicago": (1e5, 15), "Hollywood": (1e5, 29), "LasVegas": (1e5, 43), "Miami": (1e5, 57)}
RUNGS = 60
COST_GROWTH = 25
END_MARK = (1e300, 0)
# While the story stays in a city, a rung pays half of what a task pays one chapter after the other. Then it flattens.
CHAPTERS_IN_CITY = 13
SHARE_OF_TASK_REWARD = 0.5
LATER_GROWTH = 1.12
FIRST_AMOUNT = 10

# For each heist: the capo levels that match its first and its last point, and the heist points of a win.
HEISTS = ((15, 55, 50), (50, 100, 100), (95, 170, 200), (165, 250, 400), (245, 350, 800))
POINTS = 20
# (Up to this point, enemies on the board.)
SQUAD_SIZES = ((2, 3), (6, 4), (POINTS, 5))
BOSSES = {5: 1, 10: 1, 13: 1, 15: 2, 18: 1, 20: 2}
BOSS_FACTOR = 1.5


def rounded(value):
    return float(f"{value:.3g}")


def exchange(first_cost, first_chapter):
    for rung in range(RUNGS):
        chapter = first_chapter + min(rung, CHAPTERS_IN_CITY)
        amount = story.reward(chapter) * SHARE_OF_TASK_REWARD if chapter >= min(story.REWARDS) else FIRST_AMOUNT
        amount *= LATER_GROWTH ** max(0, rung - CHAPTERS_IN_CITY)
        yield rounded(first_cost * COST_GROWTH**rung), round(rounded(amount))
    yield END_MARK


def heist(first_level, last_level, reward):
    for point in range(1, POINTS + 1):
        level = round(first_level + (last_level - first_level) * (point - 1) / (POINTS - 1))
        size = next(size for last_point, size in SQUAD_SIZES if point <= last_point)
        bosses = BOSSES.get(point, 0)
        health = capo_levels.health("Player", level)
        enemy = health, health / capo_levels.HEALTH_PER_FIREPOWER
        boss = (value * BOSS_FACTOR for value in enemy)
        yield size - bosses, bosses, *map(rounded, (*enemy, *boss)), reward


def table(header, rows):
    return "\n".join((header, *(",".join(f"{cell:g}" for cell in row) for row in rows)))


def tables():
    for city, values in EXCHANGES.items():
        yield f"fightmodes/{city}CashToBulletExport.csv", table("Cost,Bullets", exchange(*values))

    header = "Enemies,Bosses,EnemyHealth,EnemyFirepower,BossHealth,BossFirepower,HeistPoints"
    yield "fightmodes/HeistExport.csv", table(header, (row for values in HEISTS for row in heist(*values)))
