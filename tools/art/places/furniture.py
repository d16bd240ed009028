"""What stands in rooms, and what hangs on their walls (those are centred)."""

from random import Random

from ..forms import around, box, disc, flat, solid
from ..icons.currency import bundle
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, BURLAP, COPPER, CREAM, GREEN, INK, LAMPLIGHT, OXBLOOD, PINK, SKY
from ..palette import STEEL, TEAL, WOOD, shade, tint
from ..svg import circle, clipped, group, inked_line, line, linear, outline, path, rect
from . import skyline
from .common import IRON, LEAF, PINE, THIN, TIMBER, area, block, bulbs, each, halo, mirrored, placed, slab, spread

BOTTLE_COLOURS = (GREEN, BRASS, "#8E2A2C", TEAL, CREAM)


def barrel():
    staves = line("M-12 -80Q-18 -40 -12 0M12 -80Q18 -40 12 0", "#6A3E22", 2) + line("M-40 -18H40M-40 -62H40", IRON, 7)
    return solid("M-29 0Q-42 -40 -29 -80H29Q42 -40 29 0Z", "#9A6238", staves, depth=7, ink=3.5)


def cask():
    """A barrel that lies with its tap towards us."""
    head = circle(0, -36, 27, PINE, **THIN) + line("M-10 -60V-12M10 -60V-12", WOOD, 2)
    return solid(disc(0, -36, 35), WOOD, head, ink=3.5) + slab(-4, -30, 8, 14, BRASS)


def cask_stack():
    return placed(cask(), ((-35, 0), (35, 0), (0, -60)))


def packing_case(colour=PINE):
    braces = line("M-30 -6 30 -64", shade(colour, 0.45), 12) + line("M-30 -6 30 -64", colour, 7)
    inside = rect(-27, -61, 54, 52, shade(colour, 0.2), **outline(2, shade(colour, 0.5)))
    return block(-36, -70, 72, 70, colour, inside + braces)


def case_stack():
    return group(packing_case(), -36) + group(packing_case(WOOD), 38) + group(packing_case("#6F8060"), 4, -70, 0.85)


def sack():
    body = solid("M-10 -52Q-38 -28 -30 0H30Q38 -28 10 -52L16 -66H-16Z", BURLAP, ink=3.5)
    return body + line("M-11 -52H11", OXBLOOD, 5)


def bottle(colour):
    return path("M-8 0V-24l5 -7v-11h6v11l5 7V0Z", colour, **outline(2.5)) + rect(-6, -18, 12, 9, CREAM, opacity=0.8)


def shelf(items, width=130):
    return items + slab(-width / 2, 0, width, 8, WOOD) + mirrored(flat(f"M{width / 2 - 22} 8h10v14Z", TIMBER, 2))


def bottle_shelf(seed=1):
    chance = Random(seed)
    return shelf(each(lambda x: group(bottle(chance.choice(BOTTLE_COLOURS)), x), spread(6, 120)))


def linen_shelf():
    def pile(x, colour):
        return each(lambda y: rect(x - 17, y, 34, 11, tint(colour, -y / 60), 5, **outline(2.5)), (-11, -22, -33))

    return shelf(each(pile, ((-40, SKY), (0, CREAM), (40, PINK))))


def deposit_boxes():
    def door(x, y):
        return rect(x - 14, y - 10, 28, 20, BRASS_DARK, 2, **outline(2)) + circle(x, y, 2.5, BRASS_LIGHT)

    return block(-68, -42, 136, 84, IRON, each(door, ((x, y) for x in spread(4, 128) for y in (-25, 0, 25))))


def ingots(rows=3):
    ingot = solid("M-19 0 -14 -15H14L19 0Z", BRASS, depth=3, ink=2.5)
    return placed(ingot, ((x, -15 * row) for row in range(rows) for x in spread(rows - row, 38 * (rows - row))))


def gauge(radius=13):
    return circle(0, 0, radius, CREAM, **THIN) + line(f"M0 0l{radius * 0.5} {-radius * 0.5}", OXBLOOD, 3)


def wall_clock():
    marks = around(line("M0 -20v4", INK, 2), 12)
    return flat(disc(0, 0, 30), BRASS) + flat(disc(0, 0, 24), CREAM, 2) + marks + line("M0 -14V0l10 6", INK, 3)


def pipework(colour=COPPER):
    pipes = inked_line("M-60 -110V10H-10V-110M-10 -20H56V-110", colour, 8, 3)
    collars = placed(slab(-9, -4, 18, 8, shade(colour)), ((-60, -40), (-10, -50), (56, -60)))
    return pipes + collars + group(gauge(15), 24, -20)


def fishing_net():
    data = "M-70 -50Q0 -30 70 -50Q56 40 0 46Q-56 40 -70 -50Z"
    mesh = line("".join(f"M{x} -60l110 110M{x + 110} -60l-110 110" for x in range(-170, 80, 18)), BURLAP, 1.6)
    floats = placed(flat(disc(0, 0, 7), OXBLOOD, 2.5), ((-52, 12), (0, 46), (52, 12)))
    return clipped(mesh, data) + line(data, BURLAP, 3) + floats


def washing_line():
    note = group(bundle(GREEN), 0, 14, 0.42, rotate=84)
    towel = flat("M-15 0H15V44H-15Z", CREAM, 2.5) + line("M-13 34H13", SKY, 4)
    washing = placed(note, ((-56, -34), (14, -27), (52, -33))) + group(towel, -22, -29)
    return line("M-80 -42Q0 -12 80 -42", CREAM, 2) + washing


def poster(emblem, colour):
    """A framed picture of a trade sign."""
    return (
        block(-36, -46, 72, 92, BRASS_DARK) + rect(-29, -39, 58, 78, colour, **outline(2)) + group(emblem, scale=0.66)
    )


def city_view(city):
    """A framed picture of a city's landmarks."""
    sky = rect(-58, -36, 116, 72, skyline.sky_fill(city))
    towers = each(lambda draw, x: group(draw(city.near, city.accent), x, 36, 0.14), zip(city.landmarks, (-36, 0, 36)))
    return (
        block(-66, -44, 132, 88, BRASS)
        + clipped(sky + towers, area(-58, -36, 116, 72))
        + slab(-58, -36, 116, 72, "none")
    )


def potted_palm():
    fronds = each(
        lambda turn: group(flat("M0 0Q-16 -50 0 -92Q16 -50 0 0Z", LEAF, 2.5), rotate=turn), (-44, 44, -20, 20, 0)
    )
    return group(fronds, 0, -34) + solid("M-15 0 -22 -40H22L15 0Z", BRASS, ink=3)


def drape(colour, height):
    """A curtain that hangs from y = 0, gathered to the left."""
    data = f"M0 0H70Q62 {height * 0.45} 18 {height * 0.62}Q34 {height * 0.8} 32 {height}H0Z"
    folds = line(
        f"M22 0Q22 {height * 0.4} 8 {height * 0.62}M46 0Q42 {height * 0.4} 13 {height * 0.62}", shade(colour), 3
    )
    return solid(data, colour, folds, ink=3) + line(f"M0 {height * 0.62}h19", BRASS, 6)


def dining_table():
    cloth = solid("M-52 -62H52L58 -14Q40 -6 28 -14Q0 -4 -28 -14Q-40 -6 -58 -14Z", CREAM, ink=3)
    candle = halo(16, -92, 34) + slab(13, -84, 7, 22, CREAM) + circle(16.5, -91, 4, LAMPLIGHT)
    return inked_line("M0 -20V-3M-20 -3H20", TIMBER, 5, 3) + cloth + group(bottle(GREEN), -18, -62) + candle


def basket():
    heap = flat("M-32 -40Q-30 -66 -10 -58Q4 -76 18 -58Q34 -62 32 -40Z", CREAM)
    weave = line("M-40 -30H40M-40 -15H40M-16 -44V0M0 -44V0M16 -44V0", "#A5822F", 2)
    return heap + solid("M-38 -44H38L30 0H-30Z", "#D9B45A", weave, ink=3)


def counter(width, colour):
    panels = each(
        lambda x: rect(x - 20, -58, 40, 42, shade(colour, 0.25), **outline(2, BRASS_DARK)), spread(width // 54, width)
    )
    return block(-width / 2, -70, width, 70, colour, panels) + flat(box(-width / 2 - 8, -80, width + 16, 12), STEEL)


# Lamps hang from the origin.


def light_cone(reach):
    return path(
        f"M-20 44H20L{reach * 0.6} {reach}H{-reach * 0.6}Z", linear((0, BRASS_LIGHT, 0.36), (1, BRASS_LIGHT, 0))
    )


def bare_bulb():
    return (
        halo(0, 44, 90)
        + line("M0 0V30", INK, 3)
        + slab(-5, 26, 10, 10, IRON)
        + flat(disc(0, 44, 9), tint(LAMPLIGHT, 0.6), 2)
    )


def shaded_lamp():
    return (
        line("M0 0V24", INK, 4) + circle(0, 46, 10, tint(BRASS_LIGHT, 0.6)) + solid("M-30 45Q0 2 30 45Z", LEAF, ink=3)
    )


def chandelier():
    arms = inked_line("M0 0V46M-40 30Q-36 52 0 46Q36 52 40 30M-19 28Q-16 46 0 46Q16 46 19 28", BRASS, 3, 2)
    drops = placed(flat("M0 0 4 7 0 15 -4 7Z", tint(SKY, 0.7), 1.5), ((-28, 49), (0, 51), (28, 49)))
    return halo(0, 34, 100) + arms + drops + bulbs(((-40, 24), (-19, 21), (19, 21), (40, 24)), radius=5)
