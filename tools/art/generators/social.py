"""The emblems of the nine leagues of the weekend league: a shield in the league's colour, with more stars the higher
it stands."""

from .. import svg
from ..forms import solid
from ..palette import BLUE, BRASS, BRASS_LIGHT, COPPER, CREAM, GREY, OXBLOOD, STEEL, TEAL, VIOLET, shade, tint
from ..places.common import centred

GRID = 160
PIXELS_PER_UNIT = 2

# From Iron to Challenger.
LEAGUES = (
    ("Iron", GREY),
    ("Bronze", COPPER),
    ("Silver", tint(STEEL, 0.4)),
    ("Gold", BRASS),
    ("Platinum", TEAL),
    ("Diamond", BLUE),
    ("Master", VIOLET),
    ("GrandMaster", OXBLOOD),
    ("Challenger", BRASS_LIGHT),
)
SHIELD = "M0 -62L52 -44V-6Q52 38 0 64Q-52 38 -52 -6V-44Z"
INNER = "M0 -46L38 -33V-6Q38 26 0 46Q-38 26 -38 -6V-33Z"


def stars(count):
    """A row of up to five above the middle, the rest in a second row below it."""
    rows = (count, 0) if count <= 4 else (4, count - 4)
    drawing = ""
    for row, in_row in enumerate(rows):
        for star in range(in_row):
            x = (star - (in_row - 1) / 2) * 18
            drawing += svg.group(svg.path(svg.star_data(9, 4), CREAM, **svg.outline(1.5)), x, -10 + row * 24)
    return drawing


def emblem(rank, colour):
    inner = svg.path(INNER, shade(colour, 0.3))
    return solid(SHIELD, colour, inner + stars(rank + 1), depth=6)


def sprites():
    for rank, (name, colour) in enumerate(LEAGUES):
        yield f"social/leagues/{name}", centred(GRID, GRID, emblem(rank, colour), PIXELS_PER_UNIT)
