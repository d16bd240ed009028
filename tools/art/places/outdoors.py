"""Trees and street furniture. The trees take one colour, so that they serve as silhouettes too."""

from ..forms import disc, flat
from ..palette import BRASS_LIGHT, CREAM, INK, LAMPLIGHT, OXBLOOD, SLATE, WOOD, mix, shade, tint
from ..svg import circle, ellipse, glow, group, inked_line, line, path, rect
from .common import IRON, LEAF, THIN, block, each, halo, mirrored, slab


def plane_tree(colour=LEAF):
    crown = disc(-30, -92, 32) + disc(30, -90, 33) + disc(0, -122, 40) + disc(0, -84, 30)
    light = path(disc(-12, -132, 21) + disc(-37, -98, 16), tint(colour, 0.1))
    rim = line(crown, shade(colour, 0.6), 6)
    return line("M0 0V-70", shade(mix(colour, WOOD, 0.3)), 13) + rim + path(crown, colour) + light


def palm(colour=LEAF):
    frond = "M0 0Q36 -36 80 4Q40 -12 0 6Z"
    fan = each(lambda turn: group(path(frond, colour), rotate=turn), (-58, -20, 16, 50))
    trunk = path("M-8 0Q-6 -100 10 -172h8Q6 -100 8 0Z", shade(mix(colour, WOOD, 0.3), 0.1))
    return trunk + group(mirrored(fan), 14, -174, stroke=shade(colour, 0.5), stroke_width=2.5)


def cactus(colour=LEAF):
    limbs = "M0 -8V-130M0 -50H-20Q-36 -50 -36 -68V-96M0 -70H18Q34 -70 34 -86V-112"
    return line(limbs, shade(colour, 0.6), 25) + line(limbs, colour, 19) + line("M-4 -14V-128", tint(colour, 0.12), 4)


def fir(colour=LEAF):
    half = "M0 -180 30 -124H16L46 -74H28L60 -22H0Z"
    sides = path(half, shade(colour, 0.2)) + group(path(half, colour), flip=True)
    return line("M0 0V-30", shade(colour, 0.5), 12) + sides


def lamp_post(light=LAMPLIGHT):
    pool = ellipse(0, 6, 150, 34, glow(light, 0.35)) + halo(0, -246, 100, light)
    post = inked_line("M0 -6V-222", SLATE, 7, 3) + flat("M-14 0 -8 -40H8L14 0Z", SLATE) + slab(-20, -204, 40, 6, SLATE)
    lantern = flat("M-14 -224 -22 -266H22L14 -224Z", tint(light, 0.6)) + flat("M-28 -266 0 -288 28 -266Z", SLATE)
    return pool + post + lantern


def hydrant():
    body = flat("M-13 0V-40Q0 -62 13 -40V0Z", OXBLOOD) + slab(-17, -42, 34, 6, tint(OXBLOOD, 0.2))
    return slab(-21, -30, 42, 11, shade(OXBLOOD)) + body + circle(0, -24, 5, BRASS_LIGHT, **THIN)


def dustbin():
    ribs = line("M-14 -56V-8M0 -56V-8M14 -56V-8", shade(IRON), 3)
    return block(-26, -64, 52, 64, tint(IRON, 0.2), ribs) + flat("M-31 -62Q0 -84 31 -62Z", tint(IRON, 0.35))


def bollard():
    return flat("M-15 0 -11 -32Q-26 -50 0 -50Q26 -50 11 -32L15 0Z", IRON) + line("M-14 -20H14M-14 -12H14", "#CDB27E", 6)


def bench():
    slats = each(lambda y: slab(-56, y, 112, 9, WOOD), (-62, -49, -30))
    return line("M-44 0V-58M44 0V-58", INK, 6) + slats


def hay_bale():
    straws = line("M-38 -34h20M-6 -16h18M20 -36h16M-34 -12h12", "#A5822F", 2.5)
    return block(-48, -50, 96, 50, "#D9B45A", straws + line("M-22 -50V0M22 -50V0", WOOD, 4), radius=9)


def sailing_boat():
    sails = flat("M2 -20V-96L48 -20Z", CREAM) + flat("M-5 -20V-80L-36 -20Z", shade(CREAM, 0.15))
    return wake(60) + sails + flat("M-44 -15H52L36 2H-32Z", OXBLOOD)


def steamer():
    smoke = path(disc(-18, -84, 9) + disc(-36, -96, 12) + disc(-60, -102, 14), CREAM, opacity=0.35)
    cabin = slab(-14, -72, 16, 30, OXBLOOD) + slab(-36, -46, 66, 26, CREAM)
    ports = each(lambda x: rect(x, -39, 8, 9, SLATE), (-27, -13, 1, 15))
    return wake(84) + smoke + cabin + ports + flat("M-66 -22H72L54 2H-56Z", "#2B2730")


def wake(half):
    return line(f"M{-half} 6H{half}M{-half * 0.7} 15H{half * 0.3}", CREAM, 3, opacity=0.35)
