"""Money, glitter and light."""

import math

from .. import svg
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, GREEN, OXBLOOD, PINK, TEAL, VIOLET, WHITE, shade, tint
from .shapes import glint, swell

COIN_RADIUS = 28
COIN_THICKNESS = 9
CONFETTI = (
    ("M-12-7H12V7H-12Z", BRASS),
    ("M-11 9 0-12 11 9Z", tint(OXBLOOD, 0.15)),
    ("M-15-9Q-7-15 0-6T15-5V6Q7 13 0 4T-15 2Z", tint(TEAL, 0.15)),
    ("M0-14 9 0 0 14-9 0Z", CREAM),
    ("M-14 8Q-12-14 14-10L12-1Q-3-3-5 10Z", PINK),
    (svg.star_data(14, 6.5), tint(VIOLET, 0.15)),
)


def coin(time):
    """Half a turn, which loops since both faces are alike."""
    facing = math.cos(time * math.pi)
    width = max(abs(facing), 0.06) * COIN_RADIUS
    depth = math.copysign(math.sin(time * math.pi) * COIN_THICKNESS / 2, facing)
    edge, height = abs(depth), 2 * COIN_RADIUS
    arc = f"a{width} {COIN_RADIUS} 0 0 1 0"
    body = f"M{-edge} {-COIN_RADIUS}H{edge}{arc} {height}H{-edge}{arc} {-height}Z"
    face = svg.circle(0, 0, COIN_RADIUS, svg.polished_brass())
    face += svg.circle(0, 0, 20, BRASS, stroke=BRASS_DARK, stroke_width=2.5)
    face += svg.group(svg.path(svg.star_data(14, 6), BRASS_DARK), 1, 2) + svg.path(svg.star_data(14, 6), BRASS_LIGHT)
    turned_face = svg.element("g", face, transform=f"translate({-depth} 0) scale({width / COIN_RADIUS} 1)")
    return svg.path(body, BRASS_DARK) + turned_face + svg.path(body, **svg.OUTLINE)


def banknote(time):
    """Flutters, and loops."""
    bend = math.sin(time * math.tau) * 15

    def sheet(x, y):
        return f"M{-x} {-y}q{x / 2} {-bend} {x} 0t{x} 0v{2 * y}q{-x / 2} {bend} {-x} 0t{-x} 0Z"

    note = svg.path(sheet(40, 20), GREEN, **svg.OUTLINE) + svg.line(sheet(32, 12), tint(GREEN, 0.55), 2)
    seal = svg.ellipse(0, 0, 9, 10, tint(GREEN, 0.7), stroke=shade(GREEN), stroke_width=2)
    return svg.group(note + seal, rotate=math.cos(time * math.tau) * 12)


def sparkle(time):
    size = swell(0.1 + time * 0.88)
    light = svg.circle(0, 0, 34, svg.glow(BRASS_LIGHT, 0.8)) + svg.group(glint(32, BRASS_LIGHT), rotate=45)
    return svg.group(light + glint(46, WHITE), scale=size, rotate=(time - 0.5) * 40)


def confetti(outline, colour):
    return svg.path(outline, svg.linear((0.5, colour), (0.5, shade(colour, 0.18)), end=(1, 1)))


def rays(colour, radius, count=14):
    """A wheel of light to turn behind a prize."""
    fade = svg.radial((0.1, colour, 0.9), (0.55, colour, 0.4), (1, colour, 0))
    wedges = ""
    for index in range(count):
        middle, half = index * 360 / count, 100 / count if index % 2 else 62 / count
        wedges += svg.polygon_data([(0, 0), svg.polar(radius, middle - half), svg.polar(radius, middle + half)])
    return svg.clipped(svg.circle(0, 0, radius, fade), wedges) + halo(colour, radius * 0.6)


def halo(colour, radius):
    return svg.circle(0, 0, radius, svg.radial((0, colour), (0.3, colour, 0.6), (0.65, colour, 0.16), (1, colour, 0)))
