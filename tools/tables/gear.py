"""What gear levels cost and give, what card packs cost, and what the gear quests ask for."""

# For each rarity: the copies that it takes to leave each level, and the factor at a level.
LEVELS = {
    "Common": (range(1, 51), lambda level: 1.03271242 * 6 ** (level / 50)),
    "Rare": ((*range(1, 11), *range(12, 41, 2)), lambda level: 7 ** ((level + 1) / 25)),
    "Epic": ((1, 2, 4, 6, 8, 10, 20, 25, 30, 15), lambda level: 9 ** ((level + 1) / 10)),
    "Legendary": ((1, 2, 4, 6, 8), lambda level: 12 ** ((level + 1) / 5)),
}

# For each pack level: the first price's power of ten, and how many prices there are. Each is ten times the last.
PACK_PRICES = ((21, 25), (46, 20), (66, 15), (81, 25))

QUEST_ROWS = 52
LAST_BEST_OF_ALL_ROW = 14
# For each rarity: the level that the best-of-all quest asks for at first, and what each row adds.
BEST_OF_ALL = ((1, 3), (1, 1.5), (0, 0.6), (0, 0.25))


def level_cells(level):
    for needed, factor in LEVELS.values():
        yield from (f"{factor(level):.10g}", needed[level]) if level < len(needed) else (0, 0)


def price_cells(purchase):
    return (f"1e{first + purchase}" if purchase < count else 0 for first, count in PACK_PRICES)


def quest_cells(row):
    beyond_last = int(row > LAST_BEST_OF_ALL_ROW)
    best = (int(first + step * min(row, LAST_BEST_OF_ALL_ROW)) + beyond_last for first, step in BEST_OF_ALL)
    return (*[row] * len(LEVELS), *best)


def _table(header, row_count, cells):
    rows = ((row, *cells(row)) for row in range(row_count))
    return "\n".join(",".join(map(str, row)) for row in (header, *rows))


def tables():
    level_columns = (rarity + column for rarity in LEVELS for column in ("Factor", "Cards"))
    yield "gear/AccessoiresExport.csv", _table(("Level", *level_columns), len(LEVELS["Common"][0]), level_cells)

    purchases = max(count for _, count in PACK_PRICES)
    yield "gear/CardPackExport.csv", _table(("Purchase", *LEVELS), purchases, price_cells)

    quest_columns = (*LEVELS, *("Best" + rarity for rarity in LEVELS))
    yield "gear/GearQuestsExport.csv", _table(("Stage", *quest_columns), QUEST_ROWS, quest_cells)
