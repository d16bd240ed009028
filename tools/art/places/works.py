"""What every business has: the earth, the shaft and its lift, the doors, the crates of money, the unopened rooms."""

from random import Random

from .. import svg
from ..forms import disc, flat, oval, solid
from ..icons.currency import bundle
from ..palette import BRASS, BRASS_DARK, CREAM, FLAME, GREEN, INK, LAMPLIGHT, OXBLOOD, SLATE, STEEL, WOOD, shade
from ..svg import circle, group, line, outline, path, rect
from . import facades, furniture, rooms, vehicles, walls
from .common import IRON, PINE, TIMBER, block, centred, each, fade, halo, lit_glass, mirrored, placed, slab, spread
from .common import standing

DOOR_FRAMES = 10
BUNDLES_BY_FILL = (0, 2, 4, 7, 10)
# x, y and tilt of each bundle, in the order in which a heap grows.
HEAP = (
    (-14, -9, -8),
    (16, -10, 12),
    (-34, -11, -18),
    (0, -25, 5),
    (35, -12, 20),
    (-22, -29, -16),
    (23, -30, 18),
    (-10, -44, -8),
    (13, -46, 14),
    (0, -59, -4),
)


def sprites():
    for fill in range(len(BUNDLES_BY_FILL)):
        yield f"works/fill_{fill}", standing(150, 100, group(heap(fill), 0, -6) + pallet())
        yield f"works/crate_{fill}", standing(110, 120, money_crate(fill))
        yield f"works/station_{fill}", standing(130, 130, station(fill))
    for frame in range(DOOR_FRAMES):
        opening = max(0, frame - 1) / (DOOR_FRAMES - 2)
        yield f"doors/FloorDoor_Idle_{frame}", standing(36, 240, shutter(opening))
        yield f"doors/BaseDoor_Idle_{frame}", standing(150, 170, facades.double_door(TIMBER, 68 * opening))
    yield "works/tyre", centred(56, 56, vehicles.tyre())
    yield "works/cabin", standing(180, 220, cabin())
    yield "works/cabinGate", standing(180, 220, cabin_gate())
    yield "works/shaft", svg.document(180, 140, shaft())
    yield "works/shaftEnd", svg.document(180, 40, shaft_end())
    yield "works/cable", svg.document(8, 32, rect(0, 0, 8, 32, INK) + rect(2, 0, 4, 32, STEEL))
    yield "works/earth", svg.document(360, 280, earth(), scale=0.5)
    yield "works/lockedRoom", svg.document(rooms.WIDTH, rooms.HEIGHT, locked_room())
    yield "works/blockade", svg.document(rooms.WIDTH, rooms.HEIGHT, blockade())
    yield "works/numberPlate", centred(56, 56, circle(0, 0, 27, INK) + circle(0, 0, 23, INK, **outline(3, BRASS)))


def heap(fill):
    bundles = reversed(HEAP[: BUNDLES_BY_FILL[fill]])
    return each(lambda x, y, tilt: group(bundle(GREEN), x, y, 0.56, tilt), bundles)


def pallet():
    return slab(-58, -8, 116, 6, WOOD)


def money_crate(fill):
    slats = line("M-44 -34H44M-44 -17H44", "#7A4A2A", 3)
    crate = block(-45, -52, 90, 50, PINE, slats) + mirrored(block(33, -54, 14, 52, WOOD))
    return group(heap(fill), 0, -50, 0.88) + crate


def station(fill):
    """An ironbound hand cart."""
    tub = solid("M-58 -62H58L50 -16H-50Z", SLATE, line("M-30 -62V-16M30 -62V-16", BRASS_DARK, 6))
    wheels = mirrored(flat(disc(34, -14, 12), IRON) + circle(34, -14, 4, BRASS))
    return group(heap(fill), 0, -60, 0.92) + tub + slab(-62, -66, 124, 9, BRASS) + wheels


def shutter(opening):
    drop = 206 - 190 * opening
    slats = line("".join(f"M-12 {-212 + drop - y:g}h24" for y in range(14, int(drop), 14)), shade(IRON), 2)
    lamp = circle(0, -225, 6, GREEN if opening else OXBLOOD, **outline(2))
    return block(-12, -214, 24, drop + 6, STEEL, slats) + block(-16, -238, 32, 27, IRON) + lamp


def cabin():
    panels = each(lambda x: rect(x - 19, -168, 38, 104, "none", **outline(2, shade(LAMPLIGHT, 0.18))), spread(3, 144))
    inside = rect(-78, -184, 156, 176, lit_glass()) + panels + rect(-78, -54, 156, 46, shade(LAMPLIGHT, 0.25))
    rays = line("M0 -184V-208M-8 -184 -32 -204M8 -184 32 -204M-18 -184 -56 -194M18 -184 56 -194", BRASS_DARK, 2.5)
    roof = slab(-8, -218, 16, 12, IRON) + solid("M-86 -182Q0 -238 86 -182Z", BRASS, rays)
    return inside + mirrored(block(73, -184, 11, 178, BRASS)) + roof + block(-87, -14, 174, 12, BRASS_DARK)


def cabin_gate():
    lattice = "".join(f"M{x} -14l24 -34M{x + 24} -14l-24 -34" for x in range(-72, 72, 24))
    return line(lattice, BRASS_DARK, 2.5) + slab(-74, -52, 148, 5, BRASS)


def shaft():
    braces = line("M14 0 166 140M166 0 14 140", SLATE, 4) + rect(0, 66, 180, 8, shade(SLATE))
    rivets = placed(circle(0, 0, 2, STEEL), ((7, y) for y in range(14, 140, 28)))
    rail = rect(-2, -2, 18, 144, INK) + rect(2, -2, 11, 144, IRON) + rivets
    return rect(0, 0, 180, 140, "#12151F") + braces + rail + group(rail, 180, flip=True)


def shaft_end():
    spring = line("M-12 22l24 -4 -24 -4 24 -4 -24 -4H12", STEEL, 3)
    return rect(0, 0, 180, 40, "#12151F") + placed(spring, ((50, 0), (130, 0))) + block(2, 22, 176, 16, IRON)


def earth():
    chance = Random(3)

    def stone(_):
        data = oval(chance.randint(20, 340), chance.randint(12, 268), chance.randint(5, 17), chance.randint(4, 9))
        return path(data, chance.choice(("#2C2530", "#171320", "#352C38")))

    strata = each(lambda y: line(f"M0 {y}q90 -22 180 0t180 0", "#28202B", 22), (60, 200))
    return rect(0, 0, 360, 280, "#201A25") + strata + each(stone, range(30))


def crossed_planks():
    plank = block(
        -104, -16, 208, 32, TIMBER, mirrored(circle(88, 0, 3, STEEL)) + line("M-60 -4H30M-20 6H64", shade(TIMBER), 2)
    )
    return group(plank, rotate=-32) + group(plank, rotate=28)


def locked_room():
    wall = walls.bricks(0, 0, rooms.WIDTH, rooms.HEIGHT, "#2E2938") + fade(0, 120, rooms.WIDTH, 140, 0, 0.5)
    webs = group(rooms.cobweb(), 12, 12) + group(rooms.cobweb(), rooms.WIDTH, 12, flip=True)
    return wall + webs + placed(crossed_planks(), ((122, 134), (752, 134, 0.9))) + rooms.frame() + rooms.floor_boards(0)


def trestle():
    stripes = line("".join(f"M{x} -66l26 -40" for x in range(-110, 100, 44)), OXBLOOD, 17)
    legs = mirrored(svg.inked_line("M48 -3 62 -96 78 -3", PINE, 7, 3))
    lantern = halo(0, -116, 52, FLAME) + flat(disc(0, -116, 12), FLAME) + slab(-8, -106, 16, 8, IRON)
    return legs + block(-92, -100, 184, 30, CREAM, stripes) + lantern


def blockade():
    chance = Random(8)

    def boulder(x, y):
        rock = solid(
            "M-44 10 -36 -24 -6 -40 32 -28 46 6 20 26 -24 26Z", chance.choice(("#5A5462", "#6B6270", "#4A4452"))
        )
        return group(rock, x + chance.randint(-10, 10), y, chance.uniform(0.8, 1.15), chance.randint(-40, 40))

    spots = [
        (x, y)
        for y, gap in ((70, 370), (124, 300), (176, 230), (222, 0))
        for x in range(50, 840, 69)
        if abs(x - 430) >= gap
    ]
    return each(boulder, spots) + placed(trestle(), ((130, 252), (730, 252))) + group(furniture.sack(), 250, 254, 0.8)
