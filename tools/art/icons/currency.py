"""Everything that is counted and spent."""

from ..forms import around, box, by_name, disc, flat, solid, variants
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, COPPER, CREAM, GREEN, INK, ORANGE, OXBLOOD, PINK, RARITY_COLOURS
from ..palette import SKY, STEEL, TEAL, TURQUOISE, VIOLET, shade, tint
from ..svg import circle, group, line, outline, path, polar, polygon_data, rect, star_data
from .signs import RED

CASH_COLOURS = {
    "NewYork": GREEN,
    "Chicago": SKY,
    "Hollywood": ORANGE,
    "LasVegas": VIOLET,
    "Miami": PINK,
    "Event": shade(BRASS, 0.08),
}
SKILL_COLOURS = {"Red": RED, "Blue": SKY, "Orange": ORANGE, "Purple": VIOLET, "Turquoise": TURQUOISE}
CROWN = "M-13 9 -16 -9 -7 -2 0 -14 7 -2 16 -9 13 9Z"
ICE = "#7FD6EE"


def dollar(colour, width=4):
    return line("M7 -7Q5 -11 0 -11Q-7 -11 -7 -5.5Q-7 -1 0 0Q7 1 7 5.5Q7 11 0 11Q-5 11 -7 7M0 -15V15", colour, width)


def bundle(colour):
    """A banded stack of notes, lying level."""
    edges = flat(box(-32, -8, 64, 30, 4), shade(colour), 4) + line("M-29 17H29", tint(colour, 0.2), 1.5)
    engraving = rect(-25, -14, 50, 20, "none", 3, **outline(2, shade(colour)))
    seals = circle(-17, -4, 3.5, shade(colour)) + circle(17, -4, 3.5, shade(colour))
    top = solid(box(-32, -21, 64, 33, 4), tint(colour, 0.15), engraving + seals, depth=4)
    return edges + top + flat(box(-8, -21, 16, 43, 1), CREAM) + rect(-6.5, 12, 13, 8.5, shade(CREAM, 0.2))


def cash(colour=GREEN):
    return group(bundle(colour), rotate=-12)


def coin(colour, emblem):
    field = circle(0, 0, 23, shade(colour, 0.1), **outline(3, shade(colour, 0.35)))
    return solid(disc(0, 0, 32), colour, field) + emblem


def boss_money():
    return coin(BRASS, group(path(CROWN, BRASS_DARK), 1, 2) + path(CROWN, tint(BRASS_LIGHT, 0.3)))


def clan_coin():
    crest = flat("M0 -16Q7 -12 13 -12Q15 8 0 17Q-15 8 -13 -12Q-7 -12 0 -16Z", OXBLOOD, 2.5)
    return coin(tint(STEEL, 0.3), crest + path(star_data(8, 3.6), CREAM))


def diamond(colour=ICE):
    facets = (
        path("M-9 -25H9L14 -8H-14Z", tint(colour, 0.6))
        + path("M-14 -8H14L0 31Z", tint(colour, 0.25))
        + path("M14 -8H34L0 31Z", shade(colour, 0.2))
        + line("M-34 -8H34", shade(colour, 0.35), 1.5)
    )
    return solid("M-19 -25H19L34 -8 0 31 -34 -8Z", colour, facets, depth=3)


def cartridge():
    tip = solid("M-8 -6Q-9 -23 0 -32Q9 -23 8 -6Z", COPPER, depth=4)
    return tip + solid(box(-9.5, -7, 19, 34, 2), BRASS) + flat(box(-11, 25, 22, 6, 2), BRASS_DARK, 3.5)


def bullets():
    return group(cartridge(), -13, -1, rotate=12) + group(cartridge(), 13, 2, rotate=12)


def key(colour):
    shaft = solid("M-5 -8H5V14H16V22H11V27H16V36H-5Z", colour, depth=3)
    return group(shaft + solid(disc(0, -21, 17) + disc(0, -22, 6.5), colour, depth=4), rotate=-45)


def master_key():
    return key(RED) + group(flat(CROWN, BRASS_LIGHT, 4), 17, -20, scale=0.9, rotate=14)


def shard(colour):
    facets = path("M6 -34 -3 -4 -22 -10Z", tint(colour, 0.5)) + path("M-3 -4 24 4 -6 34Z", shade(colour, 0.22))
    return solid("M6 -34 24 4 -6 34 -22 -10Z", colour, facets, depth=3) + flat("M24 -26 31 -16 23 -12Z", colour)


def stub(colour, emblem):
    edge = "M-33 -19H33V-7A7 7 0 0 0 33 7V19H-33V7A7 7 0 0 0 -33 -7Z"
    border = rect(-21, -12, 42, 24, "none", 2, **outline(2, tint(colour, 0.6)))
    return group(solid(edge, colour, border, depth=4) + emblem, rotate=-18)


def ticket():
    return stub(RED, path(star_data(10, 4.5), CREAM))


def gallery_ticket():
    return stub(TEAL, circle(0, 0, 8, "none", **outline(2.5, CREAM)) + circle(0, 0, 3, CREAM))


def heist_points():
    mask = "M-22 -7Q-12 -15 0 -8Q12 -15 22 -7Q23 11 11 11Q4 10 0 5Q-4 10 -11 11Q-23 11 -22 -7Z"
    eyes = path("M-16 -3Q-9 -6 -5 1Q-13 5 -16 -3ZM16 -3Q9 -6 5 1Q13 5 16 -3Z", CREAM)
    return coin(ORANGE, path(mask, INK) + eyes)


def skill_point(colour):
    hexagon = polygon_data(polar(34, angle) for angle in range(0, 360, 60))
    inlay = path(polygon_data(polar(23, angle) for angle in range(0, 360, 60)), shade(colour))
    return solid(hexagon, colour, inlay) + path(star_data(19, 6, 4), CREAM)


def event_points():
    chips = around(rect(-5, -33, 10, 10, CREAM), 6)
    face = circle(0, 0, 18, CREAM) + path("M0 -13 10 0 0 13 -10 0Z", OXBLOOD)
    return solid(disc(0, 0, 32), OXBLOOD, chips + face)


def season_points():
    tails = flat("M-18 4 -25 32 -13 27 -6 36 0 10ZM18 4 25 32 13 27 6 36 0 10Z", VIOLET, 3.5)
    rosette = solid(star_data(28, 23, 12), BRASS, depth=4) + flat(disc(0, 0, 15), VIOLET, 2.5)
    return tails + group(rosette + path(star_data(11, 5), CREAM), y=-7)


def drawings():
    return (
        by_name(cash, boss_money, diamond, bullets, master_key, ticket, gallery_ticket)
        | by_name(clan_coin, heist_points, event_points, season_points)
        | variants("cash", cash, CASH_COLOURS)
        | variants("skill", skill_point, SKILL_COLOURS)
        | variants("key", key, RARITY_COLOURS)
        | variants("shard", shard, RARITY_COLOURS)
    )
