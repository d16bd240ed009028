"""The enemies of the weekend league: one line-up for each fight won."""

from . import capo_levels

STAGES = 20
# The first line-up suits a squad of the sixth chapter, when the league opens.
FIRST_LEVEL, FIRST_SHARE = 17, 0.6
GROWTH = 1.35
BOSS_FACTOR = 1.5
# (From this stage on, normal enemies, bosses.)
SQUADS = ((0, 3, 0), (2, 4, 0), (4, 4, 1), (10, 3, 2), (16, 2, 3))


def line_up(stage):
    _, normals, bosses = max(squad for squad in SQUADS if squad[0] <= stage)
    health = FIRST_SHARE * capo_levels.health("Player", FIRST_LEVEL) * GROWTH**stage
    healths = health, health * BOSS_FACTOR
    values = *healths, *(value / capo_levels.HEALTH_PER_FIREPOWER for value in healths)
    return normals, bosses, *(round(float(f"{value:.3g}")) for value in values)


def tables():
    rows = (",".join(map(str, line_up(stage))) for stage in range(STAGES))
    yield "social/RankingExport.csv", "\n".join(("Enemies,Bosses,Health,BossHealth,Firepower,BossFirepower", *rows))
