"""The two tables that only the balancing simulator reads: what each chapter expects of the best capos, and at which
level of theirs each gear pack opens."""

FIRST_CHAPTER, LAST_CHAPTER = 3, 70
# The level that the legendary capos among the best five should have by these chapters. Between two of them it grows
# evenly.
TARGET_LEVELS = {3: 5, 19: 40, 70: 300}
# The least level of any capo of the best five, and that of the player's own, as shares of the target.
LEAST_SHARE, PLAYER_SHARE = 0.5, 1.2

PACKS = 30
FIRST_PACK_LEVEL, LAST_PACK_LEVEL = 10, 300
# From which pack on each rarity is sold.
PACK_RARITIES = ((0, "Common"), (8, "Rare"), (16, "Epic"), (24, "Legendary"))


def target_level(chapter):
    before = max(known for known in TARGET_LEVELS if known <= chapter)
    after = min(known for known in TARGET_LEVELS if known >= chapter)
    if before == after:
        return TARGET_LEVELS[before]
    share = (chapter - before) / (after - before)
    return round(TARGET_LEVELS[before] + share * (TARGET_LEVELS[after] - TARGET_LEVELS[before]))


def chapters():
    for chapter in range(FIRST_CHAPTER, LAST_CHAPTER + 1):
        target = target_level(chapter)
        yield f"{chapter},{round(LEAST_SHARE * target)},{round(PLAYER_SHARE * target)},{target}"


def packs():
    step = (LAST_PACK_LEVEL - FIRST_PACK_LEVEL) / (PACKS - 1)
    for pack in range(PACKS):
        rarity = max(entry for entry in PACK_RARITIES if entry[0] <= pack)[1]
        yield f"{FIRST_PACK_LEVEL + pack * step:.1f},{rarity}"


def tables():
    yield "devtools/ChapterExport.csv", "\n".join(("Chapter,LeastLevel,PlayerLevel,TargetLevel", *chapters()))
    yield "devtools/CardPackAtLevelExport.csv", "\n".join(("Level,Rarity", *packs()))
