"""Rewards that are opened or redeemed: safes, chests, card packs, power-ups and vouchers."""

from ..forms import around, box, disc, flat, oval, solid, sunburst_data, variants
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, COPPER, CREAM, GREEN, INK, RARITY_COLOURS, STEEL
from ..palette import TEAL, VIOLET, WOOD, shade, tint
from ..svg import circle, ellipse, glow, group, inked_line, line, linear, outline, path, rect, star_data
from . import combat, currency, signs

SAFE_COLOURS = {"Steel": STEEL, "Violet": VIOLET, "Brass": BRASS, "Bullets": "#6F8456", "Class": signs.RED}
CHEST_COLOURS = {"Wooden": tint(WOOD, 0.3), "Common": COPPER, "Rare": STEEL, "Epic": VIOLET, "Legendary": BRASS}
PACK_COLOURS = {"Paper": shade(CREAM, 0.15)} | RARITY_COLOURS | currency.CASH_COLOURS
POWER_UP_COLOURS = {"Green": GREEN, "Teal": TEAL, "Violet": VIOLET, "Brass": BRASS, "Oxblood": signs.RED}
MYSTERY_COLOURS = {"Gold": BRASS, "Purple": VIOLET}


def ground_shadow(width=66, y=66):
    return ellipse(0, y, width, 8, INK, opacity=0.35)


def safe_body(colour):
    feet = flat(box(-46, 54, 22, 13), shade(colour, 0.6), 4) + flat(box(24, 54, 22, 13), shade(colour, 0.6), 4)
    return ground_shadow() + feet + solid(box(-57, -62, 114, 120, 11), shade(colour, 0.28), depth=7, ink=5)


def dial():
    spokes = around(inked_line("M0 0V-25", BRASS_LIGHT, 4, ink=3) + flat(disc(0, -26, 5), BRASS_LIGHT), 3)
    marks = around(line("M0 -12V-9", BRASS_DARK, 2), 8)
    return spokes + solid(disc(0, 0, 16), BRASS, marks, depth=4) + circle(0, 0, 4, INK)


def class_emblem():
    classes = ((combat.class_fighter, 0, -15), (combat.class_tank, -17, 13), (combat.class_buffer, 17, 13))
    return "".join(group(draw(), x, y, 0.5) for draw, x, y in classes)


def safe_door(colour):
    pinstripe = path("M-28 -40H28v6h6V30h-6v6H-28v-6h-6V-34h6Z", **outline(2, tint(colour, 0.55)))
    door = solid(box(-44, -49, 88, 94, 6), colour, pinstripe, depth=6)
    hinges = "".join(solid(box(-52, y, 12, 20, 4), BRASS, depth=3, ink=3) for y in (-36, 12))
    return door + hinges


def swung_door(colour):
    return solid("M-44 -49 -80 -64V62L-44 45Z", colour, depth=6) + flat(oval(-66, -1, 6, 15), BRASS)


def safe(colour, emblem=None):
    return safe_body(colour) + safe_door(colour) + group(emblem or dial(), y=-1)


def open_safe(colour):
    inside = flat(box(-44, -49, 88, 94, 6), INK, 4) + circle(0, 4, 54, glow(BRASS_LIGHT, 0.95))
    loot = group(currency.bundle(GREEN), 8, 30, 0.62) + group(card(colour), 6, -8, 0.5, rotate=10)
    return group(safe_body(colour) + inside + loot + swung_door(colour) + signs.twinkle(34, -32, 14), 8, 0, 0.98)


def chest_box(colour):
    planks = line("M-60 22H60M-60 42H60", shade(WOOD, 0.45), 2.5)
    body = solid("M-60 0H60L56 62H-56Z", chest_wood(colour), planks, depth=7, ink=5)
    straps = "".join(strap(x, 0, 62, colour) for x in (-50, 34))
    return ground_shadow(70) + body + straps + solid(box(-64, -4, 128, 13), colour, depth=4)


def chest_wood(colour):
    return WOOD if colour in (CHEST_COLOURS["Wooden"], CHEST_COLOURS["Common"]) else shade(colour, 0.55)


def strap(x, y, length, colour):
    rivets = "".join(circle(x + 8, y + length * part, 2.4, shade(colour, 0.5)) for part in (0.35, 0.75))
    return solid(box(x, y, 16, length, 2), colour, rivets, depth=4, ink=3.5)


def hasp(colour):
    keyhole = circle(0, 4, 5, INK) + path("M-2 4H2L4 17H-4Z", INK)
    return solid("M-16 -12H16V14L0 29 -16 14Z", tint(colour, 0.2), keyhole, depth=4)


def chest(colour):
    planks = line("M-62 -18H62M-58 -35H58", shade(WOOD, 0.45), 2.5)
    lid = solid("M-61 0Q-64 -50 -36 -50H36Q64 -50 61 0Z", chest_wood(colour), planks, depth=7, ink=5)
    straps = "".join(strap(x, -52, 52, colour) for x in (-50, 34))
    return group(lid + straps + chest_box(colour) + hasp(colour), y=-4)


def open_chest(colour):
    lid = solid("M-58 0 -66 -50Q-64 -66 -44 -66H44Q64 -66 66 -50L58 0Z", colour, depth=6, ink=5)
    lining = flat("M-49 0 -55 -47Q-54 -56 -42 -56H42Q54 -56 55 -47L49 0Z", shade(colour, 0.72))
    light = circle(0, -10, 66, glow(BRASS_LIGHT, 0.95))
    cards = group(card_fan(), 0, -16, 0.62) + signs.twinkle(-44, -34, 12) + signs.twinkle(46, -42, 15)
    return group(lid + lining + light + cards + chest_box(colour) + group(hasp(colour), y=12, scale=0.8), y=-2)


def card(colour):
    face = rect(-27, -41, 54, 82, shade(colour, 0.45), 4) + path(star_data(21, 10), tint(colour, 0.5))
    return solid(box(-34, -48, 68, 96, 8), colour, face, ink=5)


def card_fan():
    fanned = ((STEEL, -30, 6, -18), (VIOLET, 30, 6, 18), (BRASS, 0, -2, 0))
    return "".join(group(card(colour), x, y, rotate=turn) for colour, x, y, turn in fanned)


def card_pack(colour):
    crimp_across = "l5.5 -6 5.5 6" * 8
    edge = f"M-44 -60{crimp_across}V60{'l-5.5 6 -5.5 -6' * 8}Z"
    seals = rect(-44, -68, 88, 20, shade(colour, 0.4)) + rect(-44, 48, 88, 20, shade(colour, 0.4))
    foil = path(sunburst_data(90, 10), tint(colour, 0.2)) + seals + line("M-44 -48H44M-44 48H44", BRASS_LIGHT, 2.5)
    emblem = flat("M0 -38 32 0 0 38 -32 0Z", INK) + path("M0 -33 28 0 0 33 -28 0Z", **outline(2, BRASS))
    wrapper = solid(edge, colour, foil, depth=6, ink=5) + emblem + path(star_data(19, 8.5), BRASS_LIGHT)
    return group(wrapper, rotate=8)


def flask(colour, emblem):
    edge = "M-13 -50H13V-30Q48 -20 48 18Q48 64 0 64Q-48 64 -48 18Q-48 -20 -13 -30Z"
    drink = path("M-50 -6Q-25 -16 0 -8T50 -10V70H-50Z", linear((0, tint(colour, 0.15)), (1, shade(colour, 0.2))))
    fizz = "".join(circle(x, y, size, tint(colour, 0.6)) for x, y, size in ((28, 6, 4), (-29, 34, 3), (26, 40, 2.5)))
    glass = solid(edge, tint(colour, 0.72), drink + fizz, depth=7, ink=5) + line("M-36 10Q-34 -10 -18 -18", CREAM, 5)
    stopper = solid(box(-11, -69, 22, 18), tint(WOOD, 0.2), depth=4) + solid(box(-19, -55, 38, 12, 5), BRASS, depth=4)
    return ground_shadow(44) + glass + stopper + group(emblem, y=24)


def power_up(colour):
    return flask(colour, group(solid(signs.BOLT, CREAM, depth=3), scale=0.9))


def mystery(colour):
    lid = solid(box(-58, -44, 116, 26, 4), tint(colour, 0.12), rect(-10, -46, 20, 30, CREAM), depth=6, ink=5)
    bow = flat("M0 -44Q-46 -86 -38 -54Q-32 -40 0 -44Q46 -86 38 -54Q32 -40 0 -44Z", CREAM, 4.5)
    case = solid(box(-50, -22, 100, 86, 4), colour, group(path(sunburst_data(80, 10), shade(colour, 0.15)), y=22), 7, 5)
    mark = flat(disc(0, 23, 29), INK) + group(signs.question_mark(CREAM), y=22)
    return ground_shadow(58) + bow + case + lid + mark


def slip(colour, emblem):
    edge = "M-66 -38H66V-12A12 12 0 0 0 66 12V38H-66V12A12 12 0 0 0 -66 -12Z"
    ends = rect(-68, -40, 26, 80, colour) + rect(42, -40, 26, 80, colour)
    border = rect(-36, -30, 72, 60, "none", 3, **outline(2, colour))
    paper = solid(edge, CREAM, ends + border, depth=5, ink=5)
    return group(paper + emblem, 0, -6, rotate=-12) + group(signs.clock(), 42, 38, 0.74)


def voucher(colour):
    return slip(colour, group(currency.bundle(colour), scale=0.86))


def drawings():
    emblems = {"Bullets": group(currency.bullets(), scale=0.85), "Class": class_emblem()}
    opened = {f"safe{name}Open": open_safe(colour) for name, colour in SAFE_COLOURS.items()}
    opened |= {f"chest{name}Open": open_chest(colour) for name, colour in CHEST_COLOURS.items()}
    return (
        {f"safe{name}": safe(colour, emblems.get(name)) for name, colour in SAFE_COLOURS.items()}
        | variants("chest", chest, CHEST_COLOURS)
        | opened
        | variants("pack", card_pack, PACK_COLOURS)
        | variants("powerUp", power_up, POWER_UP_COLOURS)
        | variants("mystery", mystery, MYSTERY_COLOURS)
        | variants("voucher", voucher, currency.CASH_COLOURS)
        | {"voucherBullets": slip(COPPER, group(currency.bullets(), scale=0.8)), "cards": card_fan()}
    )
