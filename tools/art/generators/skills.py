"""The skill tree's cards: a disc to tint, and for each level a ring with so many of its ten segments lit."""

from math import cos, radians, sin

from .. import svg
from ..palette import BRASS, INK, SLATE

SIZE = 184
LEVELS = 10
RING_RADIUS = 79
GAP_DEGREES = 3


def sprites():
    yield "skills/disc", card(svg.circle(0, 0, 68, "#B4B4B4") + svg.circle(-5, -5, 60, "#FFFFFF"))
    for level in range(LEVELS + 1):
        segments = "".join(segment(index, BRASS if index < level else SLATE) for index in range(LEVELS))
        yield f"skills/level_{level}", card(svg.circle(0, 0, 90, INK) + segments)


def card(content):
    return svg.document(SIZE, SIZE, content, origin=(SIZE / 2, SIZE / 2), scale=1.7)


def segment(index, colour):
    span = 360 / LEVELS
    ends = (radians(index * span + GAP_DEGREES), radians((index + 1) * span - GAP_DEGREES))
    start, end = (f"{RING_RADIUS * sin(angle):.1f} {-RING_RADIUS * cos(angle):.1f}" for angle in ends)
    return svg.path(f"M{start}A{RING_RADIUS} {RING_RADIUS} 0 0 1 {end}", "none", stroke=colour, stroke_width=13)
