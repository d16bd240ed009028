"""The heist's map, a town at night seen from above, and the getaway car that crosses it."""

import random

from .. import svg
from ..palette import BRASS, BRASS_LIGHT, CREAM, GREEN, INK, LAMPLIGHT, NIGHT, OXBLOOD, SLATE, STEEL, TEAL
from ..palette import mix, shade, tint

WIDTH, HEIGHT = 1440, 3360
# Streets cross at these distances; templates/fightmodes/HeistPathPrefab.xml puts its points on the crossings.
STREET_X = range(-600, 601, 240)
STREET_Y = range(-1400, 1401, 280)
STREET = 76
ASPHALT = mix(INK, NIGHT, 0.6)
ROOFS = (SLATE, mix(SLATE, OXBLOOD, 0.35), mix(SLATE, TEAL, 0.25), mix(SLATE, STEEL, 0.2), mix(NIGHT, BRASS, 0.2))
PARK_SHARE = 0.14
BANK_BLOCK = (-120, -1400)


def roof(x, y, width, height, chance):
    colour = chance.choice(ROOFS)
    parts = [
        svg.rect(x + 6, y + 8, width, height, INK, opacity=0.5),
        svg.rect(x, y, width, height, tint(colour, 0.12), **svg.outline(3)),
        svg.rect(x + 8, y + 8, width - 16, height - 16, colour),
    ]
    at_x, at_y = x + chance.uniform(24, width - 24), y + chance.uniform(24, height - 24)
    if chance.random() < 0.55:
        parts.append(svg.rect(at_x - 13, at_y - 9, 26, 18, LAMPLIGHT, **svg.outline(2)))
        parts.append(svg.line(f"M{at_x:.0f} {at_y - 9:.0f}v18", INK, 2))
    else:
        parts.append(svg.circle(at_x, at_y, 12, shade(colour, 0.35), **svg.outline(2)))
        parts.append(svg.circle(at_x - 3, at_y - 3, 4, tint(colour, 0.2)))
    return "".join(parts)


def houses(x, y, width, height, chance):
    split = chance.uniform(0.4, 0.6) * height
    half = width / 2
    rows = ((y, split - 3), (y + split + 3, height - split - 3))
    parts = []
    for top, depth in rows:
        plots = ((x, width),) if chance.random() < 0.4 else ((x, half - 3), (x + half + 3, half - 3))
        parts += [roof(left, top, span, depth, chance) for left, span in plots]
    return "".join(parts)


def park(x, y, width, height, chance):
    parts = [svg.rect(x, y, width, height, mix(NIGHT, GREEN, 0.25), radius=10)]
    for _ in range(7):
        at_x, at_y = x + chance.uniform(24, width - 24), y + chance.uniform(24, height - 24)
        parts.append(svg.circle(at_x, at_y, 22, mix(NIGHT, GREEN, 0.5), **svg.outline(3)))
        parts.append(svg.circle(at_x - 6, at_y - 6, 10, mix(NIGHT, GREEN, 0.7)))
    return "".join(parts)


def bank(x, y, width, height, _chance):
    middle_x, middle_y = x + width / 2, y + height / 2 - 14
    steps = (
        svg.rect(x + 8 * step, y + height - 12 * step - 14, width - 16 * step, 14, CREAM, **svg.outline(2))
        for step in range(3)
    )
    ribs = (svg.group(svg.line("M0 0V-52", INK, 2), middle_x, middle_y, rotate=angle) for angle in range(0, 360, 45))
    return "".join(
        (
            svg.circle(middle_x, middle_y, 220, svg.glow(BRASS_LIGHT, 0.55)),
            svg.rect(x, y, width, height - 30, shade(CREAM, 0.2), **svg.OUTLINE),
            *steps,
            svg.circle(middle_x, middle_y, 54, svg.polished_brass(), **svg.OUTLINE),
            *ribs,
            svg.circle(middle_x, middle_y, 12, BRASS_LIGHT, **svg.outline(3)),
        )
    )


def block(left, top, draw, chance):
    x, y = left + STREET / 2, top + STREET / 2
    width, height = STREET_X.step - STREET, STREET_Y.step - STREET
    pavement = svg.rect(x, y, width, height, mix(NIGHT, STEEL, 0.25), radius=12)
    return pavement + draw(x + 9, y + 9, width - 18, height - 18, chance)


def town():
    chance = random.Random(20)
    parts = [svg.rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, ASPHALT)]
    marking = {"stroke_dasharray": "18 22", "opacity": 0.25}
    parts += [svg.line(f"M{x} {-HEIGHT // 2}v{HEIGHT}", CREAM, 3, **marking) for x in STREET_X]
    parts += [svg.line(f"M{-WIDTH // 2} {y}h{WIDTH}", CREAM, 3, **marking) for y in STREET_Y]
    for top in (STREET_Y.start - STREET_Y.step, *STREET_Y):
        for left in (STREET_X.start - STREET_X.step, *STREET_X):
            parts.append(block(left, top, park if chance.random() < PARK_SHARE else houses, chance))
    parts += [svg.circle(x, y, 90, svg.glow(LAMPLIGHT, 0.22)) for x in STREET_X for y in STREET_Y]
    parts.append(block(*BANK_BLOCK, bank, chance))
    return svg.document(WIDTH, HEIGHT, svg.group("".join(parts), WIDTH / 2, HEIGHT / 2), scale=0.6)


def car():
    """It faces right, and its pivot is between the axles."""
    light = svg.linear((0, LAMPLIGHT, 0.7), (1, LAMPLIGHT, 0), end=(1, 0))
    beams = (svg.path(f"M124 {y}L236 {y - 30}V{y + 30}Z", light) for y in (42, 68))
    wings = (svg.rect(x, y, 38, 18, NIGHT, radius=9, **svg.outline(3)) for x in (14, 86) for y in (20, 72))
    body = (
        svg.rect(8, 29, 84, 52, OXBLOOD, radius=16, **svg.OUTLINE),
        svg.rect(78, 37, 50, 36, tint(OXBLOOD, 0.12), radius=10, **svg.OUTLINE),
        svg.line("M88 55H124", BRASS, 3),
        svg.rect(64, 34, 14, 42, LAMPLIGHT, radius=4, **svg.outline(3)),
        svg.rect(20, 35, 46, 40, NIGHT, radius=9, **svg.outline(3)),
    )
    return svg.document(240, 110, "".join((*beams, *wings, *body)), pivot=(0.28, 0.5))


def sprites():
    yield "heist/town", town()
    yield "heist/car", car()
