"""Smoke, dust, fire and wreckage."""

import math

from .. import svg
from ..palette import BURLAP, CREAM, FLAME, GREY, OXBLOOD, SLATE, STEEL, WHITE, WOOD, mix, shade, tint
from .shapes import EMBER, HOT, ORANGE, YELLOW, burst_data, cloud, ease_out, fade_from, scatter, sparks, swell

# Outline, colour and the lit face of each piece.
DEBRIS = (
    ("M-28-8 18-16 28-9 19-4 27 3-16 14-27 10-19 3Z", WOOD, "M-28-8 18-16 28-9-19 0Z"),
    ("M-22-13 14-19 24-2 15 6 19 14-17 18Z", OXBLOOD, "M-22-13 14-19 20-8-20-2Z"),
    ("M-19-10 0-21 20-10 22 10 2 21-21 11Z", GREY, "M-19-10 0-21 20-10-3 2Z"),
    ("M-23 17-4-25 8-4 24 9Z", STEEL, "M-23 17-4-25 0 4Z"),
)


def _billow(time, reach, seed):
    """Puffs that swell from one ball into a ring and break up."""
    spread = reach * (0.2 + 0.48 * ease_out(time))
    size = reach * 0.37 * (0.5 + 2 * time if time < 0.25 else 1 - ((time - 0.25) / 0.75) ** 2.2)
    ring = [(*svg.polar(spread * (0.6 + 0.4 * share), degrees), size * share) for degrees, share in scatter(11, seed)]
    return [*ring, (0, 0, size * 1.45 * fade_from(0.35, min(1, time * 1.5)))]


def poof(time):
    puffs = cloud(_billow(time, 130, seed=4), mix(CREAM, STEEL, 0.7), CREAM, WHITE)
    return sparks(8, 138, time, CREAM, 8, seed=9) + svg.group(puffs, opacity=fade_from(0.65, time))


def blast(time):
    halo = svg.circle(0, 0, 198, svg.glow(FLAME, 0.9 * (1 - time) ** 2))
    if time == 0:
        return halo + svg.path(burst_data(130, 50, 10, 1), YELLOW) + svg.path(burst_data(86, 34, 10, 1), HOT)
    cooling = min(1, max(0, time - 0.42) * 5)
    tones = (mix(hot, cold, cooling) for hot, cold in ((EMBER, SLATE), (ORANGE, GREY), (YELLOW, STEEL)))
    ball = svg.group(cloud(_billow(time, 180, seed=7), *tones), y=-time * 22, opacity=fade_from(0.55, time))
    heart = cloud(_billow(time, 96, seed=2), YELLOW, HOT, WHITE, ink=YELLOW) if time < 0.45 else ""
    flare = svg.path(burst_data(196, 84, 12, seed=6), YELLOW, **svg.OUTLINE) if time < 0.25 else ""
    return halo + flare + sparks(14, 196, time, YELLOW, 13, seed=11) + ball + heart


def smoke(time):
    """A column that rises from (0, 0), and loops."""
    count, puffs = 7, []
    for index in range(count):
        age = (index + time) / count
        radius = (12 + 40 * age) * min(1, age * 12, (1 - age) * 4)
        puffs.append((math.sin(age * 8) * 26 * age, -age * 220, radius))
    return svg.group(cloud(puffs[::-1], shade(GREY), GREY, STEEL, ink=SLATE), opacity=0.9)


def dust(time):
    """Kicked up to both sides of (0, 0) on the ground."""
    puffs = []
    for side in (-1, 1):
        for distance, size in ((30, 13), (60, 19), (88, 25)):
            radius = size * swell(0.2 + time * 0.8)
            puffs.append((side * distance * (0.35 + 0.65 * ease_out(time)), -radius - time * size * 0.5, radius))
    return svg.group(cloud(puffs, shade(BURLAP), BURLAP, CREAM, ink=shade(BURLAP, 0.6)), opacity=fade_from(0.5, time))


def fire(time):
    """Stands on (0, 0), and loops."""
    tongues = ((-36, 27, 104, 0.3), (36, 27, 116, 0.65), (0, 44, 176, 0))

    def layer(size, fill, **attributes):
        shapes = (_tongue_data(x * size, w * size, h * size, time + lag) for x, w, h, lag in tongues)
        return "".join(svg.path(data, fill, **attributes) for data in shapes)

    flames = layer(1, EMBER, **svg.outline(8)) + layer(1, EMBER)
    for size, colour in ((0.82, ORANGE), (0.56, YELLOW), (0.3, HOT)):
        flames += svg.group(layer(size, colour), y=-9 * (1 - size))
    embers = ""
    for x, lag in ((-40, 0), (30, 0.4), (-8, 0.7)):
        age = (time + lag) % 1
        embers += svg.circle(x + math.sin(age * 6) * 8, -125 - age * 85, 6 * (1 - age), YELLOW)
    return svg.circle(0, -64, 88, svg.glow(FLAME, 0.55)) + embers + flames


def _tongue_data(x, width, height, time):
    turn = time * math.tau
    sway, top = math.sin(turn) * width * 0.45, -height * (1 + 0.1 * math.cos(2 * turn))
    left, right, belly = x - width, x + width, -width * 0.9
    return (
        f"M{x} 0Q{left} 0 {left} {belly}C{left} {top * 0.55} {x - sway - width * 0.2} {top * 0.65} {x + sway} {top}"
        f"C{x - sway + width * 0.5} {top * 0.65} {right} {top * 0.55} {right} {belly}Q{right} 0 {x} 0Z"
    )


def debris(outline, colour, lit_face):
    return svg.path(outline, colour) + svg.path(lit_face, tint(colour)) + svg.path(outline, **svg.OUTLINE)
