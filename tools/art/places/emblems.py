"""Trade signs, about 70 units across and centred, for roofs and walls."""

from ..forms import around, box, disc, flat, solid
from ..icons.currency import dollar
from ..palette import BRASS, BRASS_DARK, CREAM, GREEN, INK, OXBLOOD, PINK, SKY, STEEL, TURQUOISE, VIOLET, WOOD, tint
from ..svg import circle, group, inked_line, line, outline, path, star_data
from .common import THIN, each


def jug():
    body = solid("M-7 -32H7V-20Q24 -14 24 4V30H-24V4Q-24 -14 -7 -20Z", CREAM, path("M-30 -40H30V-4H-30Z", WOOD))
    crosses = each(lambda x: line(f"M{x - 4} 8l8 10m0 -10l-8 10", INK, 2.5), (-12, 0, 12))
    return inked_line("M8 -24Q30 -28 22 -6", WOOD, 4, 3) + body + crosses


def tankard():
    froth = flat("M-24 -14Q-32 -30 -14 -30Q-4 -40 6 -30Q24 -32 18 -14Z", CREAM)
    glass = solid(box(-23, -18, 40, 50), BRASS, line("M-11 -4V22M4 -4V22", BRASS_DARK, 3))
    return inked_line("M16 -6H30V18H16", CREAM, 5, 3) + glass + froth


def grapes():
    berries = ((0, 24), (-9, 10), (9, 10), (-18, -5), (0, -5), (18, -5))
    leaf = flat("M0 -12Q0 -38 28 -32Q24 -12 0 -12Z", GREEN)
    return leaf + each(lambda x, y: solid(disc(x, y, 11), VIOLET, depth=3, ink=3), berries)


def cocktail():
    stem = inked_line("M0 0V28M-15 30H15", CREAM, 4, 3)
    olive = line("M2 -12 20 -38", INK, 3) + circle(8, -20, 6, GREEN, **THIN)
    return stem + solid("M-30 -28H30L0 6Z", PINK) + olive


def trumpet():
    tubes = inked_line("M-34 -2H10M-18 -2Q-26 16 -8 16H4Q16 16 10 -2M-12 -14V10M-2 -14V10", BRASS, 4, 3)
    return group(tubes + solid("M8 -6Q26 -8 36 -24V20Q26 4 8 2Z", BRASS), rotate=-22)


def reel():
    return solid(disc(0, 0, 32), tint(STEEL), around(circle(0, -18, 8, INK), 5) + circle(0, 0, 4, INK))


def parasol():
    canopy = solid("M-36 0Q-30 -32 0 -32Q30 -32 36 0Z", PINK, path("M-13 0Q-12 -26 0 -32Q12 -26 13 0Z", CREAM))
    return group(inked_line("M0 0V32", CREAM, 3, 3) + canopy, rotate=14)


def coin():
    return solid(disc(0, 0, 30), BRASS, circle(0, 0, 22, "none", **outline(2.5, BRASS_DARK)) + dollar(BRASS_DARK))


def chart():
    return solid(box(-32, -26, 64, 52), CREAM, line("M-22 16 -8 -2 4 8 22 -16M10 -16H22V-4", GREEN, 6))


def die():
    pips = each(lambda x, y: circle(x, y, 5, OXBLOOD), ((-13, -13), (13, -13), (0, 0), (-13, 13), (13, 13)))
    return group(solid(box(-26, -26, 52, 52, 9), CREAM, pips), rotate=16)


def star():
    return solid(star_data(36, 16), BRASS, depth=4)


def shirt():
    collar = line("M-11 -27 0 -14 11 -27M0 -14V28", SKY, 3)
    return solid("M-12 -28H12L36 -12 27 2 19 -3V30H-19V-3L-27 2 -36 -12Z", CREAM, collar)


def hanger():
    return inked_line("M-8 -22Q0 -36 8 -24Q8 -16 0 -12V-6L34 20H-34L0 -6", TURQUOISE, 5, 3)


def anchor():
    data = disc(0, -26, 7) + "M0 -18V30M-14 -8H14M-27 8Q-22 30 0 30Q22 30 27 8M-33 14l6 -7 7 5M33 14l-6 -7 -7 5"
    return inked_line(data, tint(STEEL, 0.4), 6, 3)


def cog(colour=BRASS):
    return around(flat("M-7 -22 -5 -35H5L7 -22Z", colour), 8) + solid(disc(0, 0, 26) + disc(0, 0, 9), colour, ink=3)


def helm():
    return around(inked_line("M0 0V-34", WOOD, 4, 2.5), 8) + inked_line(disc(0, 0, 22), BRASS, 5, 2.5)


def lifebuoy():
    bands = around(path("M0 0 -14 -36H14Z", OXBLOOD), 4, 45)
    return solid(disc(0, 0, 31) + disc(0, 0, 15), CREAM, bands, depth=3, ink=3)
