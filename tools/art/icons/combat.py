"""A fighter's values and classes, and the marks of a fight."""

from ..forms import around, box, by_name, disc, flat, oval, solid
from ..palette import BRASS, CREAM, FLAME, GREEN, INK, OXBLOOD, SKY, SLATE, STEEL, TEAL, WOOD, shade, tint
from ..svg import circle, group, inked_line, line, outline, path, star_data
from .signs import BOLT, PLUS, RED

SHIELD = "M0 -32Q14 -23 28 -23Q31 16 0 33Q-31 16 -28 -23Q-14 -23 0 -32Z"
FIST = (
    "M-24 -12Q-24 -24 -13 -21Q-8 -30 0 -24Q8 -30 13 -21Q25 -24 25 -10V8Q25 18 15 22V31H-14V22Q-30 12 -30 0"
    "Q-30 -6 -24 -6Z"
)


def health():
    return solid("M0 30C-52 -4 -26 -44 0 -16C26 -44 52 -4 0 30Z", RED) + line("M-21 -9Q-19 -17 -12 -16", CREAM, 3.5)


def firepower():
    grip = solid("M-24 -6Q-32 10 -33 27H-15Q-14 12 -6 3Z", WOOD, depth=4)
    guard = line("M-9 5Q-6 19 7 12Q10 8 8 3", INK, 4)
    barrel = flat("M27 -19 30 -25H34V-19Z", STEEL) + solid(box(6, -19, 29, 11, 2), STEEL, depth=3)
    flutes = line("M-9 -13H5M-9 -5H5", shade(STEEL, 0.5), 3)
    frame = solid("M-26 -4 -21 -16 -28 -23 -22 -26 -14 -21H12V5H-12Z", tint(STEEL, 0.2), flutes, depth=4)
    return group(grip + guard + barrel + frame, 0, 1, rotate=-6)


def shield():
    return solid(SHIELD, TEAL, path("M0 -34V34H-32V-34Z", tint(TEAL, 0.3)))


def armor():
    vest = "M-22 -30H-11Q0 -14 11 -30H22Q21 -10 29 -6V26Q0 36 -29 26V-6Q-21 -10 -22 -30Z"
    rivets = "".join(circle(x, y, 2.5, BRASS) for x in (-9, 9) for y in (-6, 7, 20))
    return solid(vest, STEEL, line("M0 -20V32M-29 1H29M-29 14H29", shade(STEEL, 0.45), 2.5) + rivets)


def critical():
    return solid(star_data(35, 19, 8), FLAME) + path(star_data(19, 9, 8), OXBLOOD)


def dodge():
    gusts = "M-30 -10H8A9 9 0 1 0 0 -23M-22 4H22A8 8 0 1 0 17 -10M-30 17H6A7 7 0 1 1 1 28"
    return inked_line(gusts, tint(SKY, 0.5), 5, ink=3.5)


def power():
    fingers = line("M-13 -20V-6M0 -23V-6M13 -20V-6M-24 -5H-8Q-1 0 -8 5H-15", shade(BRASS, 0.6), 3)
    return solid(FIST, BRASS, fingers)


def energy():
    return solid(BOLT, tint(TEAL, 0.35))


def heal():
    return solid(PLUS, tint(GREEN, 0.2))


def bomb():
    fuse = inked_line("M10 -16Q14 -31 25 -26", CREAM, 3, ink=2.5)
    spark = group(flat(star_data(10, 4.5, 6), FLAME, 2), 27, -27)
    neck = group(flat(box(-7, -32, 14, 12, 2), STEEL, 4), -4, 8, rotate=30)
    ball = solid(disc(-4, 8, 25), tint(SLATE, 0.12), line("M-19 4Q-16 -7 -7 -9", CREAM, 3.5))
    return fuse + spark + neck + ball


def skull():
    edge = "M0 -31Q28 -31 28 -4Q28 11 16 15V30H-16V15Q-28 11 -28 -4Q-28 -31 0 -31Z"
    hollows = path(oval(-11, -3, 7.5, 8) + oval(11, -3, 7.5, 8) + "M0 6 5 15H-5Z", INK)
    return solid(edge, CREAM, hollows + line("M-6 22V30M6 22V30", INK, 3))


def target():
    return solid(disc(0, 0, 32), RED, circle(0, 0, 18, "none", **outline(8, CREAM)) + circle(0, 0, 6, CREAM))


def crosshair():
    ring = circle(0, 0, 23, "none", **outline(12)) + around(line("M0 -31V-14", INK, 12), 4)
    return ring + circle(0, 0, 23, "none", **outline(5, CREAM)) + around(line("M0 -31V-14", CREAM, 5), 4)


def revolver():
    chambers = around(flat(disc(0, -18, 7.5), BRASS, 3) + circle(0, -18, 2.5, shade(BRASS)), 6)
    flutes = around(circle(0, -36, 7, shade(STEEL, 0.5)), 6, 30)
    return solid(disc(0, 0, 33), STEEL, flutes) + chambers + circle(0, 0, 4, INK)


def class_fighter():
    return solid("M0 -36 36 0 0 36 -36 0Z", OXBLOOD) + group(crosshair(), scale=0.62)


def class_tank():
    return solid(SHIELD, SKY) + flat("M-14 -16H-8V-10H-3V-16H3V-10H8V-16H14V-3L10 0V16H-10V0L-14 -3Z", CREAM, 2.5)


def class_buffer():
    chevrons = flat("M0 -20 16 -6V3L0 -10 -16 3V-6ZM0 -3 16 11V20L0 7 -16 20V11Z", CREAM, 2.5)
    return solid(disc(0, 0, 32), GREEN) + chevrons


def drawings():
    values = by_name(health, firepower, shield, armor, critical, dodge, power, energy, heal)
    return values | by_name(bomb, skull, target, crosshair, revolver, class_fighter, class_tank, class_buffer)
