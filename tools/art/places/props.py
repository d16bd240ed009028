"""Three machines for each kind of business. Each function gives the body and the part that moves.

The first machine's part spins about AXLE, the second's pumps up and down, and the third's swings from HOOK;
`templates/places/Prop.xml` has the same two points.
"""

from .. import svg
from ..forms import around, box, disc, flat, solid
from ..icons.currency import bundle
from ..palette import BRASS, BRASS_DARK, BURLAP, COPPER, CREAM, FLAME, GREEN, INK, ORANGE, OXBLOOD, PINK, SKY, STEEL
from ..palette import TEAL, WOOD, shade, tint
from ..svg import circle, group, inked_line, line, path, rect
from . import emblems
from .common import IRON, RUBBER, THIN, TIMBER, arch, block, centred, each, halo, mirrored, placed, slab, spread
from .common import standing
from .furniture import barrel, basket, bottle, bottle_shelf, cask, counter, gauge, ingots, packing_case, sack

AXLE = (0, -100)
HOOK = (0, -196)
ENAMEL = "#D8E0DC"
MACHINE_GREEN = "#3C6A5E"


def hand_wheel(radius, colour, spokes=6):
    rim = inked_line(disc(0, 0, radius), colour, 5, 3)
    return around(inked_line(f"M0 0V{-radius}", colour, 3, 2.5), spokes) + rim + flat(disc(0, 0, 6), colour)


def gantry(colour):
    return mirrored(block(88, -204, 13, 204, colour) + flat("M88 -170V-196H62Z", colour)) + block(
        -108, -210, 216, 15, colour
    )


def still():
    coil = inked_line("M0 -176V-196Q0 -210 20 -206L80 -184V-160l-18 8 32 12 -32 12 32 12 -14 8V-70", COPPER, 7, 3)
    pot = solid("M-54 -40Q-80 -116 -20 -142L-13 -180H13L20 -142Q80 -116 54 -40Z", COPPER, depth=9)
    shine = line("M-44 -62Q-52 -102 -24 -124", "#F3B984", 6) + line(
        "M-56 -54H56", shade(COPPER), 3, stroke_dasharray="1 9"
    )
    furnace = block(-54, -42, 108, 42, "#4A3A3A") + flat(arch(0, -3, 38, 30), FLAME) + halo(0, -16, 44, FLAME)
    return coil + pot + shine + furnace + group(barrel(), 82, 0, 0.9), hand_wheel(20, OXBLOOD, 5)


def bottling_press():
    frame = (
        mirrored(block(44, -186, 13, 130, IRON))
        + block(-64, -200, 128, 34, COPPER, radius=12)
        + group(gauge(), 0, -183)
    )
    belt = mirrored(slab(76, -46, 10, 46, IRON)) + block(-110, -60, 220, 20, RUBBER, radius=9)
    rollers = placed(circle(0, -50, 4, STEEL), ((x, 0) for x in spread(9, 210)))
    bottles = each(lambda x: group(bottle(BRASS if x > -30 else tint(TEAL, 0.4)), x, -60), spread(8, 208))
    nozzles = placed(flat("M-5 -136H5L2 -122H-2Z", STEEL, 2), ((-13, 0), (13, 0)))
    return frame + belt + rollers + bottles, slab(-5, -182, 10, 36, STEEL) + nozzles + block(-34, -152, 68, 18, BRASS)


def barrel_hoist():
    body = gantry(TIMBER) + placed(cask(), ((-58, 0, 0.85), (0, 0, 0.85), (58, 0, 0.85)))
    return body, line("M0 0V28L-24 52M0 28 24 52", BURLAP, 4) + group(barrel(), 0, 118, 0.85)


def fortune_wheel():
    stand = (
        flat("M-46 0 -12 -100H12L46 0Z", TIMBER, 4)
        + flat("M-10 -196H10L0 -174Z", CREAM)
        + slab(-60, -10, 120, 10, WOOD)
    )
    colours = (OXBLOOD, CREAM, RUBBER, BRASS)
    wedges = each(lambda i: group(path("M0 0 -18 -67H18Z", colours[i % 4]), rotate=30 * i), range(12))
    studs = around(circle(0, -69, 3, CREAM), 12)
    return stand, wedges + inked_line(disc(0, 0, 69), BRASS_DARK, 8, 3) + studs + flat(disc(0, 0, 13), BRASS)


def piano():
    case = block(
        -84, -140, 168, 132, "#5A2E2A", slab(-70, -128, 140, 42, "#43211F") + slab(-70, -48, 140, 30, "#43211F")
    )
    keys = slab(-88, -76, 176, 15, CREAM) + each(lambda x: rect(x - 2.5, -75, 5, 8, INK), spread(15, 168))
    legs = mirrored(block(72, -60, 13, 60, "#6E3A32")) + slab(-92, -147, 184, 9, "#6E3A32")
    music = slab(-22, -118, 44, 32, CREAM) + line("M-15 -109H15M-15 -101H15M-15 -93H6", STEEL, 2)
    note = inked_line("M6 0V-24L18 -19", BRASS, 3, 2) + flat(disc(0, 0, 7), BRASS, 2)
    notes = placed(note, ((-14, -176), (26, -190), (60, -170)))
    return case + keys + legs + music + group(emblems.cocktail(), -60, -166, 0.55), notes


def back_bar():
    mirror = block(-100, -200, 200, 130, TIMBER, rect(-90, -190, 180, 112, "#4C6078"))
    shelves = placed(bottle_shelf(2), ((-52, -144, 0.62), (52, -144, 0.62))) + group(bottle_shelf(5), 0, -96, 0.9)
    lamp = halo(0, 42, 50) + line("M0 0V22", INK, 3) + solid("M-24 44Q-22 20 0 18Q22 20 24 44Z", PINK, ink=3)
    return mirror + shelves + counter(212, "#6E3A32"), lamp


def vault_door():
    bolts = around(circle(0, -70, 4.5, tint(STEEL), **svg.outline(2)), 14)
    door = solid(disc(0, 0, 82), STEEL, bolts, depth=7) + solid(disc(0, 0, 56), shade(STEEL, 0.25))
    hinges = placed(block(66, -12, 34, 24, BRASS_DARK), ((0, -136), (0, -64)))
    handles = around(inked_line("M0 0V-42", BRASS, 5, 2.5) + flat(disc(0, -44, 6), BRASS), 4, 45)
    return block(-102, -200, 204, 200, IRON, radius=8) + group(door, *AXLE) + hinges, handles + hand_wheel(26, BRASS, 4)


def money_press():
    frame = solid("M-52 -76V-190H52V-76H34V-168H-34V-76Z", shade(MACHINE_GREEN, 0.2))
    bed = block(-72, -80, 144, 80, MACHINE_GREEN, group(emblems.coin(), -8, -40, 0.7), radius=5)
    sheet = flat("M-30 -88H-86Q-104 -80 -102 -30H-76Q-76 -74 -30 -78Z", tint(GREEN, 0.35))
    piles = placed(bundle(GREEN), ((-88, -12, 0.6), (92, -12, 0.6), (90, -32, 0.6)))
    screw = inked_line("M0 -130V-212M-30 -212H30", BRASS, 6, 3)
    return frame + bed + sheet + piles + group(hand_wheel(20, BRASS), 52, -56), screw + block(-29, -132, 58, 20, STEEL)


def gold_scales():
    column = inked_line("M0 -60V-196", BRASS_DARK, 9, 3) + flat("M-28 -56 -10 -74H10L28 -56Z", BRASS_DARK)
    pan = line("M68 0 42 88M68 0 94 88", INK, 2.5) + flat("M38 88H98Q68 112 38 88Z", BRASS)
    loads = group(ingots(2), -68, 88, 0.7) + group(sack(), 68, 88, 0.68)
    beam = inked_line("M-70 0H70", BRASS, 6, 3) + flat(disc(0, 0, 10), BRASS)
    return column + group(counter(216, TIMBER), scale=0.72), loads + mirrored(pan) + beam


def washer():
    dials = placed(gauge(10), ((-46, -178), (-18, -178))) + slab(16, -184, 42, 12, OXBLOOD)
    case = block(-76, -196, 152, 188, ENAMEL, dials + slab(-56, -34, 112, 14, STEEL), radius=14)
    suds = placed(circle(0, 0, 9, tint(SKY, 0.7), opacity=0.8), ((88, -150), (100, -178, 0.7), (90, -204, 0.5)))
    door = group(solid(disc(0, 0, 58), STEEL), *AXLE)
    washing = around(group(bundle(GREEN), 0, -24, 0.42), 3) + around(circle(0, -30, 8, CREAM), 3, 60)
    return mirrored(slab(46, -10, 18, 10, IRON)) + case + door + suds, circle(0, 0, 45, SKY, **THIN) + washing


def steam_press():
    boiler = block(56, -170, 50, 170, COPPER, radius=16) + group(gauge(), 81, -136)
    arm = inked_line("M80 -170V-196H-24V-170", STEEL, 8, 3)
    board = flat("M-62 0 -42 -70H-8L12 0Z", IRON) + block(-104, -86, 152, 20, ENAMEL, radius=9)
    cloth = flat("M-80 -92H24V-86H-56V-44H-80Z", PINK)
    steam = path(disc(-98, -128, 12) + disc(-104, -150, 9) + disc(44, -130, 10), CREAM, opacity=0.55)
    plate = slab(-30, -190, 12, 56, STEEL) + solid("M-92 -114Q-88 -142 -60 -142H12Q36 -142 38 -114Z", TEAL)
    return arm + boiler + board + cloth, steam + plate


def drying_rack():
    shirts = placed(emblems.shirt(), ((-50, 62, 0.75), (50, 62, 0.75))) + group(bundle(GREEN), 0, 62, 0.62, rotate=90)
    rail = line("M-62 38 0 0 62 38", CREAM, 2.5) + inked_line("M-76 38H76", WOOD, 4, 2.5)
    return gantry(STEEL) + placed(basket(), ((-42, 0), (42, 0, 0.9))), shirts + rail


def winch():
    frame = solid("M-76 0 -22 -110H22L76 0Z", MACHINE_GREEN) + slab(-92, -12, 184, 12, IRON)
    chain = line("M52 -110 84 -226", INK, 9) + line("M52 -110 84 -226", STEEL, 5, stroke_dasharray="7 8")
    return chain + frame + group(emblems.anchor(), -82, -40, 0.95, -12), group(emblems.cog(ORANGE), scale=1.85)


def crate_stamper():
    post = block(56, -204, 20, 204, IRON) + block(-50, -208, 134, 24, ORANGE) + flat("M56 -150V-184H22Z", ORANGE)
    cases = group(packing_case(), -22, 0, 1.2) + group(packing_case(WOOD), 86, 0, 0.7) + group(sack(), -88, 0, 0.8)
    return post + cases, slab(-28, -200, 12, 66, STEEL) + solid(box(-54, -142, 64, 34), IRON)


def cargo_crane():
    jib = inked_line("M84 -4V-176L0 -198M84 -120 26 -190M108 -4 84 -120", ORANGE, 9, 3) + flat(disc(*HOOK, 11), IRON)
    load = line("M0 0V34L-32 66M0 34 32 66", BURLAP, 4) + group(packing_case(), 0, 130, 0.92)
    stores = group(barrel(), -76, 0, 0.75) + group(emblems.lifebuoy(), 84, -54, 0.8) + slab(60, -10, 56, 10, IRON)
    return jib + stores, load


MACHINES = {
    "A": (still, bottling_press, barrel_hoist),
    "B": (fortune_wheel, piano, back_bar),
    "D": (vault_door, money_press, gold_scales),
    "E": (washer, steam_press, drying_rack),
    "F": (winch, crate_stamper, cargo_crane),
}


def machine(kind, number):
    """A machine at rest, in one piece."""
    body, part = MACHINES[kind][number]()
    return body + group(part, *(AXLE, (0, 0), HOOK)[number])


def sprites():
    for kind, machines in MACHINES.items():
        bodies, (spinning, pumping, swinging) = zip(*(draw() for draw in machines))
        for number, body in enumerate(bodies):
            yield f"props/{kind}/prop_{number}", standing(240, 230, body)
            # The level panel's picture of a floor: the machine with its moving part in place.
            yield f"props/{kind}/whole_{number}", standing(240, 230, machine(kind, number))
        yield f"props/{kind}/part_0", centred(160, 160, spinning)
        yield f"props/{kind}/part_1", standing(240, 230, pumping)
        yield f"props/{kind}/part_2", centred(240, 280, swinging)
