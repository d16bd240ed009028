"""Cars and boats, facing right."""

from ..forms import around, disc, flat, solid
from ..icons.navigation import hat
from ..palette import BRASS, BRASS_LIGHT, CREAM, INK, OXBLOOD, STEEL, WOOD, mix, shade, tint
from ..svg import circle, group, line, path, rect
from .common import PINE, RUBBER, THIN, block, halo, lit_glass, placed, slab
from .furniture import barrel, packing_case

AXLES = ((-70, -26), (74, -26))


def tyre():
    spokes = around(line("M0 -5V-13", shade(OXBLOOD, 0.5), 2), 6)
    hub = circle(0, 0, 13, OXBLOOD, **THIN) + spokes + circle(0, 0, 4.5, BRASS) + circle(0, -16, 1.6, INK)
    return circle(0, 0, 25, RUBBER, **THIN) + circle(0, 0, 18.5, CREAM) + hub


def driver():
    return path("M-24 -84Q-8 -108 8 -84Z", INK) + circle(-8, -99, 8, INK) + group(hat(), -8, -106, 0.42)


def chassis(colour):
    """The bonnet, wings and lamp that all cars share."""
    bonnet = solid(
        "M20 -30V-86H100Q112 -84 112 -70V-30Z", colour, line("M56 -72v18M67 -72v18M78 -72v18", shade(colour, 0.5), 3)
    )
    wings = solid("M-116 -22Q-110 -62 -70 -62Q-40 -60 -28 -32H22Q40 -62 76 -62Q114 -60 120 -22Z", RUBBER, depth=3)
    lamp = halo(114, -70, 16, BRASS_LIGHT) + flat(disc(114, -70, 8), tint(BRASS_LIGHT))
    return bonnet + slab(104, -88, 11, 52, BRASS) + wings + lamp + slab(112, -32, 15, 7, STEEL)


def cab(colour):
    body = solid("M-44 -30V-128H8Q22 -126 30 -86V-30Z", colour)
    return body + flat("M-34 -118H8L17 -84H-34Z", lit_glass()) + driver() + line("M-30 -72h12", BRASS, 3)


def saloon(colour):
    body = solid("M-108 -30V-94Q-106 -128 -78 -130H6Q22 -128 30 -86V-30Z", colour, rect(-120, -134, 160, 13, RUBBER))
    glass = rect(-92, -116, 44, 32, lit_glass(), 6, **THIN) + flat("M-38 -116H8L17 -84H-38Z", lit_glass())
    return (
        flat(disc(-106, -62, 21), RUBBER) + body + glass + driver() + line("M-104 -76H24", BRASS, 3) + chassis(colour)
    )


def van(colour, emblem):
    return (
        block(-118, -140, 82, 108, tint(colour, 0.12), group(emblem, -77, -98, 0.72), 10)
        + cab(colour)
        + chassis(colour)
    )


def lorry(colour, load):
    rails = slab(-122, -84, 82, 9, PINE) + slab(-122, -68, 82, 12, PINE) + slab(-120, -92, 8, 40, WOOD)
    return load + rails + cab(colour) + chassis(colour)


def launch(colour):
    cabin = solid("M-62 -52V-126H12L40 -52Z", CREAM) + flat("M-48 -116H6L17 -84H-48Z", lit_glass()) + driver()
    flag = line("M-108 -54 -114 -104", INK, 3) + flat("M-113 -104l26 8 -24 10Z", OXBLOOD, 2)
    hull = solid(
        "M-118 -56H60L126 -68Q112 -16 76 -4H-106Z",
        WOOD,
        rect(-130, -30, 260, 30, colour) + line("M-120 -44H120", CREAM, 4),
    )
    foam = line("M-124 -6q14 -10 28 0t28 0t28 0t28 0t28 0t28 0t28 0t28 0", tint(STEEL, 0.7), 5)
    return flag + cabin + slab(-70, -132, 90, 9, colour) + hull + foam


def car_of(business):
    colour = mix(business.facade.colour, OXBLOOD, 0.6) if business.kind == "A" else business.facade.colour
    if business.kind == "A":
        return lorry(colour, placed(barrel(), ((-98, -62, 0.62), (-62, -62, 0.75))))
    if business.kind == "F":
        return lorry(colour, group(packing_case(), -80, -64, 0.95))
    if business.kind == "B":
        return saloon(colour)
    return van(colour, business.facade.emblem())


def parked(body):
    return body + placed(tyre(), AXLES)
