"""The family's quarter: five streets, one behind another, with two houses on each."""

from random import Random

from .. import svg
from ..icons import combat, containers, navigation
from ..palette import BLUE, BRASS, COPPER, CREAM, GREEN, ORANGE, OXBLOOD, PINK, TEAL, VIOLET, WOOD, mix, shade
from ..svg import group, rect
from . import emblems, furniture, outdoors, props, skyline, vehicles
from .cities import NEW_YORK
from .common import BACKDROP_SCALE, STONE, block, darkened, each, fade, garland, mirrored, placed, standing
from .facades import Facade, arched, canopy, dome, fin, gambrel, loading_bay, mansard, marquee, mission, pediment
from .facades import porthole, portico, ribbon, sash, sawtooth, shuttered, stepped, wide_front, window_grid
from .premises import road
from .scenery import PARTY_COLOURS
from .terrain import scattered, wavelet
from .walls import ashlar, boards, bricks, planks, stucco, tiles
from .works import crossed_planks

WIDTH = 1080
HALF_HEIGHT = 1700
STREETS = (860, 1420, 1980, 2540, 3100)  # from the top
ROAD_DEPTH = 120


def enlarged(draw, *arguments, scale=1.35):
    return lambda: group(draw(*arguments), scale=scale)


HOUSES = {
    "DailyReward": Facade("#C98A5E", OXBLOOD, stucco, mission, shuttered, canopy, enlarged(navigation.gift)),
    "ChestInventory": Facade(
        "#4F7068", COPPER, boards, gambrel, porthole, loading_bay, enlarged(containers.chest, WOOD, scale=0.75)
    ),
    "Milestones": Facade("#B9AE94", BLUE, ashlar, pediment, arched, portico, enlarged(navigation.milestone)),
    "SkillTree": Facade("#8A4A40", GREEN, bricks, dome, arched, portico, enlarged(navigation.skill_tree)),
    "PlayerProfile": Facade("#4F7A96", CREAM, tiles, stepped, sash, canopy, enlarged(navigation.hat)),
    "VezazClan": Facade("#7A3038", BRASS, bricks, mansard, arched, canopy, enlarged(navigation.clan)),
    "LuckySpin": Facade("#5B3F90", PINK, stucco, fin, porthole, marquee, enlarged(navigation.wheel)),
    "Shootout": Facade("#8A6444", ORANGE, planks, stepped, ribbon, marquee, enlarged(combat.target)),
    "Racketeering": Facade("#56586A", TEAL, bricks, sawtooth, sash, loading_bay, enlarged(navigation.briefcase)),
    "SuperManager": Facade(STONE, VIOLET, ashlar, mansard, shuttered, portico, enlarged(navigation.super_manager)),
}


def on_pedestal(piece):
    return (
        block(-30, -56, 60, 52, STONE)
        + block(-38, -12, 76, 12, STONE)
        + block(-36, -62, 72, 10, STONE)
        + group(piece, 0, -98)
    )


def on_easel(piece):
    return svg.inked_line("M-30 -3 0 -110 30 -3", WOOD, 6, 3) + group(piece, 0, -84, 1.3)


def small(drawing, scale=0.75):
    return group(drawing, scale=scale)


# Each house's width and storeys, and what stands to the left and right of its door.
GROUNDS = {
    "DailyReward": (400, 1, on_easel(navigation.calendar()), furniture.dining_table()),
    "ChestInventory": (400, 1, small(furniture.case_stack()), small(furniture.cask_stack())),
    "Milestones": (330, 2, on_pedestal(navigation.medal(BRASS)), on_pedestal(navigation.ranking())),
    "SkillTree": (270, 2, small(outdoors.plane_tree(GREEN), 0.95), small(outdoors.plane_tree(GREEN), 0.95)),
    "PlayerProfile": (270, 2, on_easel(navigation.news()), outdoors.bench()),
    "VezazClan": (400, 2, furniture.potted_palm(), furniture.potted_palm()),
    "LuckySpin": (330, 2, small(props.machine("B", 0)), on_pedestal(emblems.die())),
    "Shootout": (400, 1, on_easel(combat.target()), outdoors.hay_bale() + group(furniture.bottle_shelf(), 0, -60, 0.7)),
    "Racketeering": (400, 1, placed(furniture.sack(), ((-24, 0), (24, 0))), furniture.ingots()),
    "SuperManager": (330, 2, on_pedestal(emblems.star()), on_pedestal(emblems.star())),
}


def sprites():
    for key, facade in HOUSES.items():
        width, storeys, left, right = GROUNDS[key]
        house = wide_front(facade, width, storeys) + group(left, -152) + group(right, 152)
        boarded = darkened(house, 0.42) + group(crossed_planks(), 0, -60, 0.66)
        yield f"quarter/{key}", standing(440, 460, group(house, 0, -2))
        yield f"quarter/{key}Locked", standing(440, 460, group(boarded, 0, -2))
    whole = group(skyline.panorama(NEW_YORK, WIDTH, 900), 0, 700) + each(street, enumerate(STREETS)) + waterfront()
    for name, top in (("upper", 0), ("lower", HALF_HEIGHT)):
        yield f"quarter/{name}", svg.document(WIDTH, HALF_HEIGHT, whole, origin=(WIDTH / 2, -top), scale=BACKDROP_SCALE)


def waterfront():
    water = rect(-WIDTH / 2, 0, WIDTH, 200, NEW_YORK.water) + fade(-WIDTH / 2, 0, WIDTH, 70, 0.5, 0)
    waves = placed(wavelet(NEW_YORK.water), scattered(Random(1), -540, 50, 540, 190, 22))
    quay = block(-WIDTH / 2 - 8, -6, WIDTH + 16, 26, NEW_YORK.ground)
    boats = group(outdoors.steamer(), -240, 140) + group(outdoors.sailing_boat(), 300, 150)
    return group(water + waves + quay + boats, 0, STREETS[-1] + ROAD_DEPTH + 14)


def tenements(number):
    """The dim houses behind a street's own two."""
    chance = Random(number)

    def house(x):
        colour, height = mix(chance.choice(NEW_YORK.walls), NEW_YORK.near, 0.6), chance.randint(290, 380)
        panes = window_grid(
            Facade(colour, colour, None, None, sash, None, None), (-44, 44), range(70 - height, -50, 92)
        )
        front = rect(-90, -height, 180, height, colour, **svg.OUTLINE) + rect(
            -94, -height, 188, 14, shade(colour), **svg.OUTLINE
        )
        return group(skyline.roof_top(chance, -40, -height, 80, shade(colour)) + front + panes, x)

    return darkened(each(house, range(-540, 541, 180)), 0.25)


def street(number, y):
    yards = rect(-WIDTH / 2, -420 if number else -170, WIDTH, 720, shade(NEW_YORK.near, 0.25))
    gardens = placed(outdoors.plane_tree(shade(outdoors.LEAF, 0.35)), ((x, -310, 0.75) for x in range(-450, 451, 180)))
    back = yards + (gardens + tenements(number) if number else "") + fade(-WIDTH / 2, -200, WIDTH, 200, 0, 0.4)
    middle = outdoors.hydrant() if number % 2 else outdoors.dustbin()
    lamps = garland(-260, 260, -226, 22, PARTY_COLOURS, 15) + mirrored(group(outdoors.lamp_post(), 502, 4, 0.9))
    car = vehicles.parked(vehicles.saloon(NEW_YORK.walls[number % 4]))
    traffic = group(car, 0, 120, 0.72, flip=number % 2 == 1)
    return group(back + group(road(NEW_YORK, WIDTH, ROAD_DEPTH), 0, -10) + middle + lamps + traffic, 0, y)
