"""The grounds on which fights take place."""

from ..palette import shade
from ..svg import group
from . import furniture, grounds, scenery, walls
from .cities import CITIES, COUNTRY
from .common import BACKDROP_SCALE, TIMBER, centred, placed, shadow

WIDTH = 1440
HEIGHT = 2560
HORIZON = -380
DEPTH = HEIGHT // 2 - HORIZON
PAVINGS = (grounds.cobbles, grounds.cobbles, grounds.flagstones, grounds.chequers, grounds.flagstones)


def sprites():
    for city, paving in zip(CITIES, PAVINGS):
        ground = paving(WIDTH, DEPTH, shade(city.ground, 0.12)) + street_marks(city)
        yield backdrop(city.name, ground, scenery.street_corner(city))
    storeroom = scenery.indoors(walls.bricks, "#6E3F38", 1, scenery.storeroom_fittings())
    vault = scenery.indoors(walls.ashlar, "#3F5E58", 2, scenery.vault_fittings())
    yield backdrop("FunFight", grounds.decking(WIDTH, DEPTH, shade(TIMBER, 0.1)), scenery.docks())
    yield backdrop("FloorFight", grounds.flagstones(WIDTH, DEPTH, "#4E4248"), storeroom)
    yield backdrop("Heist", grounds.chequers(WIDTH, DEPTH, "#566068"), vault)
    yield backdrop("Event", grounds.dirt(WIDTH, DEPTH, COUNTRY.ground), scenery.farmyard())


def street_marks(city):
    return group(grounds.manhole(), 20, 560) + placed(grounds.puddle(city.sky[2]), ((-90, 190, 0.8), (120, 1020, 1.3)))


def foreground():
    """Cargo at the sides, which shows when the camera draws back."""
    barrels = placed(shadow(110) + furniture.barrel(), ((-660, 420, 1.3), (690, 760, 1.5), (650, 1440, 2)))
    return barrels + placed(shadow(200) + furniture.case_stack(), ((-690, 1380, 1.9), (680, 260, 1.2)))


def backdrop(name, ground, back):
    scene = ground + foreground() + grounds.lighting(WIDTH, DEPTH) + back
    return f"fight/{name}/backdrop", centred(WIDTH, HEIGHT, group(scene, 0, HORIZON), BACKDROP_SCALE)
