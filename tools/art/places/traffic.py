"""What moves across the maps and through the quarter. All of it faces right."""

from .. import svg
from ..palette import BRASS, CREAM, INK, OXBLOOD, TEAL, shade
from ..svg import group, path, rect
from . import outdoors, vehicles
from .common import centred, standing

CAR_COLOURS = (OXBLOOD, BRASS, TEAL)


def sprites():
    for number, colour in enumerate(CAR_COLOURS):
        yield f"traffic/car_{number}", standing(280, 160, group(vehicles.parked(vehicles.saloon(colour)), 0, -3))
    yield "traffic/steamer", centred(360, 320, outdoors.steamer())
    yield "traffic/yacht", centred(280, 320, outdoors.sailing_boat())
    yield "traffic/airship", centred(280, 130, airship())


def airship():
    hull = "M-120 0C-80 -44 60 -56 112 -20Q132 0 112 20C60 56 -80 44 -120 0Z"
    belly = path("M-130 8Q0 34 130 6V60H-130Z", shade(CREAM, 0.25))
    ribs = svg.line("M-60 -50Q-70 0 -60 50M0 -50Q-8 0 0 50M60 -50Q56 0 60 50", shade(CREAM, 0.4), 2)
    fins = path("M-84 -20 -118 -46 -130 -44 -116 0 -130 44 -118 46 -84 20Z", OXBLOOD, **svg.OUTLINE)
    cabin = rect(-8, 34, 62, 22, BRASS, 8, **svg.OUTLINE) + svg.line("M4 47h6M20 47h6M36 47h6", INK, 5)
    return fins + cabin + path(hull, CREAM) + svg.clipped(belly + ribs, hull) + path(hull, "none", **svg.OUTLINE)
