"""The grounds on which fights take place."""

from .. import svg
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

# The hub's card of a fight mode shows a strip across the back of its ground, the rest of which it never shows: the
# card draws that strip alone, at the size at which it stands there, so that the hub holds no page of the whole ground.
# Units of the ground; the strip's centre is above the ground's centre.
CARD_STRIP_CENTRE = 543
CARD_STRIP_HEIGHT = 370
# The card stretches the ground's width over 1008 of the screen's units.
CARD_SCALE = 0.7


def sprites():
    for city, paving in zip(CITIES, PAVINGS):
        ground = paving(WIDTH, DEPTH, shade(city.ground, 0.12)) + street_marks(city)
        yield backdrop(city.name, ground, scenery.street_corner(city))
    storeroom = scenery.indoors(walls.bricks, "#6E3F38", 1, scenery.storeroom_fittings())
    vault = scenery.indoors(walls.ashlar, "#3F5E58", 2, scenery.vault_fittings())
    yield backdrop("FunFight", grounds.decking(WIDTH, DEPTH, shade(TIMBER, 0.1)), scenery.docks())
    yield backdrop("FloorFight", grounds.flagstones(WIDTH, DEPTH, "#4E4248"), storeroom)
    yield from with_card("Heist", grounds.chequers(WIDTH, DEPTH, "#566068"), vault)
    yield from with_card("Event", grounds.dirt(WIDTH, DEPTH, COUNTRY.ground), scenery.farmyard())


def street_marks(city):
    return group(grounds.manhole(), 20, 560) + placed(grounds.puddle(city.sky[2]), ((-90, 190, 0.8), (120, 1020, 1.3)))


def foreground():
    """Cargo at the sides, which shows when the camera draws back."""
    barrels = placed(shadow(110) + furniture.barrel(), ((-660, 420, 1.3), (690, 760, 1.5), (650, 1440, 2)))
    return barrels + placed(shadow(200) + furniture.case_stack(), ((-690, 1380, 1.9), (680, 260, 1.2)))


def scene_of(ground, back):
    """The whole ground, its centre at (0, 0)."""
    return group(ground + foreground() + grounds.lighting(WIDTH, DEPTH) + back, 0, HORIZON)


def backdrop(name, ground, back):
    return f"fight/{name}/backdrop", centred(WIDTH, HEIGHT, scene_of(ground, back), BACKDROP_SCALE)


def with_card(name, ground, back):
    """The backdrop, and the strip of it that the mode's card shows, on the cards' own page."""
    yield backdrop(name, ground, back)
    origin = (WIDTH / 2, CARD_STRIP_HEIGHT / 2 + CARD_STRIP_CENTRE)
    strip = svg.document(WIDTH, CARD_STRIP_HEIGHT, scene_of(ground, back), origin, scale=CARD_SCALE)
    yield f"fight/cards/{name}", strip
