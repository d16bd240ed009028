"""Floors and streets in perspective. Each begins at y = 0 and runs towards us for `depth`."""

from random import Random

from ..palette import INK, LAMPLIGHT, STEEL, shade, tint
from ..svg import ellipse, glow, line, linear, path, polygon_data, rect
from .common import each, fade

VANISHING_HEIGHT = 620
ROW_GROWTH = 1.052


def towards_us(x, y):
    """Where the line that starts at x on the far edge has got to at y."""
    return x * (1 + y / VANISHING_HEIGHT), y


def row_edges(depth, growth):
    edges = [0]
    while edges[-1] < depth:
        edges.append((edges[-1] + VANISHING_HEIGHT) * growth - VANISHING_HEIGHT)
    return edges


def paving(width, depth, across, growth, tone_of, stagger=0):
    """Slabs `across` wide at the far edge, coloured by `tone_of(column, row)`."""
    edges = row_edges(depth, growth)
    columns = range(-width // across // 2 - 1, width // across // 2 + 1)

    def stone(column, row):
        left = (column + row % 2 * stagger) * across
        corners = ((left, row), (left + across, row), (left + across, row + 1), (left, row + 1))
        data = polygon_data(towards_us(x, edges[edge]) for x, edge in corners)
        return path(data, tone_of(column, row), stroke=INK, stroke_opacity=0.22, stroke_width=2)

    return each(stone, ((column, row) for row in range(len(edges) - 1) for column in columns))


def mottled(colour):
    chance = Random(colour)
    return lambda column, row: chance.choice((colour, colour, colour, tint(colour, 0.035), shade(colour, 0.08)))


def cobbles(width, depth, colour):
    return paving(width, depth, 64, 1.036, mottled(colour), 0.5)


def flagstones(width, depth, colour):
    return paving(width, depth, 110, 1.075, mottled(colour))


def decking(width, depth, colour):
    return paving(width, depth, 420, 1.034, mottled(colour), 0.37)


def floorboards(width, depth, colour):
    return paving(width, depth, 44, 1.5, mottled(colour))


def chequers(width, depth, colour):
    return paving(width, depth, 100, 1.075, lambda column, row: shade(colour, 0.2 * ((column + row) % 2)))


def dirt(width, depth, colour):
    chance = Random(colour)

    def tuft(_):
        x, y = chance.randint(-width // 2, width // 2), chance.randint(20, depth)
        patch = ellipse(x, y, chance.randint(30, 110), chance.randint(6, 16), shade(colour, 0.12))
        return patch + line(f"M{x} {y}l-9 -14M{x} {y}v-20M{x} {y}l10 -15", tint(colour, 0.14), 3)

    return rect(-width / 2, 0, width, depth, colour) + each(tuft, range(90))


def lighting(width, depth, light=LAMPLIGHT):
    """Shadow under the far wall, a pool of light in the middle, and the dark closing in."""
    pool = ellipse(0, depth * 0.3, width * 0.45, depth * 0.34, glow(light, 0.16))
    sides = linear((0, INK, 0.45), (0.25, INK, 0), (0.75, INK, 0), (1, INK, 0.45), end=(1, 0))
    dusk = fade(-width / 2, 0, width, depth, 0, 0.7) + rect(-width / 2, 0, width, depth, sides)
    return fade(-width / 2, 0, width, 50, 0.4, 0) + pool + dusk


def manhole():
    grooves = line("M-40 -10H40M-50 0H50M-40 10H40", INK, 3, opacity=0.6)
    return ellipse(0, 0, 72, 25, INK, opacity=0.55) + ellipse(0, 0, 63, 20, shade(STEEL, 0.6)) + grooves


def puddle(colour):
    water = path("M-120 0Q-110 -24 -40 -20Q20 -34 90 -16Q150 0 80 16Q20 14 -20 24Q-110 26 -120 0Z", colour, opacity=0.2)
    return water + line("M-60 -4H10M-20 7H50", tint(colour, 0.4), 3, opacity=0.3)
