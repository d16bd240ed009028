"""What a capo's levels cost and what they give."""

LAST_STAR = 25
FIRST_MAX_LEVEL = 100
LEVELS_PER_STAR = 40
STAR_FACTOR = 1.15

# The step of ten levels is priced even where it would pass the last level.
LEVELS = FIRST_MAX_LEVEL + LEVELS_PER_STAR * LAST_STAR + 10

# Growth from one level to the next, as (up to this level, factor). It flattens where stars become the hurdle.
FIRST_COST = 10
COST_GROWTH = ((300, 1.1), (LEVELS, 1.016))
HEALTH_GROWTH = ((10, 1.1), (300, 1.05), (LEVELS, 1.01))

FIRST_HEALTH = {"Legendary": 3200, "Rare": 2100, "Epic": 2600, "Player": 2100}
LAST_LEVEL = {"Rare": 40, "Epic": 100}
PLAYER_IS_LEGENDARY_AT = 40
# Every enemy of the tables hits for a tenth of its health.
HEALTH_PER_FIREPOWER = 10


def grown(level, growth):
    factor, reached = 1, 1
    for last_level, step in growth:
        factor *= step ** max(0, min(level, last_level) - reached)
        reached = last_level
    return factor


def cost(level):
    """Bullets for the step from this level to the next."""
    return round(FIRST_COST * grown(level, COST_GROWTH))


def health(rarity, level):
    """Without stars. Firepower is a tenth of it."""
    if level > LAST_LEVEL.get(rarity, LEVELS):
        return 0
    first = FIRST_HEALTH[rarity]
    if rarity == "Player":
        caught_up = min(1, (level - 1) / (PLAYER_IS_LEGENDARY_AT - 1))
        first += (FIRST_HEALTH["Legendary"] - first) * caught_up
    return round(first * grown(level, HEALTH_GROWTH))


def _table(header, rows):
    return "\n".join(",".join(map(str, row)) for row in (header, *rows))


def tables():
    levels = ((cost(level), *(health(rarity, level) for rarity in FIRST_HEALTH)) for level in range(1, LEVELS + 1))
    yield "capos/CapoScalingExport.csv", _table(("Cost", *FIRST_HEALTH), levels)

    stars = (
        (star, FIRST_MAX_LEVEL + LEVELS_PER_STAR * star, round(STAR_FACTOR**star, 4)) for star in range(LAST_STAR + 1)
    )
    yield "capos/StarLevelExport.csv", _table(("Star", "MaxLevel", "Factor"), stars)
