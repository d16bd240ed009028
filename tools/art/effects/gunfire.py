"""What leaves a gun and what it does. Shots travel to the right."""

from .. import svg
from ..palette import BRASS_DARK, FLAME, INK, STEEL, WHITE
from .shapes import HOT, ORANGE, YELLOW, burst_data, ease_out, sparks

FLASH = "M0 0 14-12 12-42 38-17 62-34 62-13 140 0 62 13 62 34 38 17 12 42 14 12Z"


def muzzle_flash(time):
    """The muzzle is at (0, 0)."""
    size = 1 - abs(time - 0.25) * 1.1
    flame = svg.path(FLASH, ORANGE) + svg.group(svg.path(FLASH, YELLOW), 3, scale=0.76)
    flame += svg.group(svg.path(FLASH, HOT), 6, scale=0.48)
    halo = svg.circle(44, 0, 72, svg.glow(FLAME, 0.75))
    return svg.group(halo + flame, x=max(0, time - 0.25) * 60, scale=size)


def hit(time):
    size = 0.6 + time * 2.4 if time < 0.2 else max(0, 1.45 - time * 1.9)
    star = svg.path(burst_data(74, 28, 8, seed=3), YELLOW, **svg.OUTLINE) + svg.path(burst_data(46, 17, 8, seed=3), HOT)
    halo = svg.circle(0, 0, 96, svg.glow(FLAME, 0.7 * (1 - time)))
    drawing = halo + sparks(9, 98, time, YELLOW, 10, seed=5)
    return drawing + (svg.group(star, scale=size, rotate=time * 30) if size else "")


def critical_hit(time):
    wave = svg.circle(0, 0, 50 + 82 * ease_out(time), "none", stroke=HOT, stroke_width=12 * (1 - time) ** 2)
    flare = svg.path(burst_data(134, 50, 11, seed=8), ORANGE, **svg.OUTLINE)
    behind = svg.group(flare, scale=1 - abs(time - 0.17) * 1.5) if time < 0.6 else ""
    return wave + behind + svg.group(hit(time), scale=1.35)


def tracer(colour):
    """The bullet is at (0, 0), with its trail behind it."""

    def trail(length, half, fill):
        fade = svg.linear((0, fill, 0), (0.7, fill, 0.95), end=(1, 0))
        return svg.path(f"M{-length} 0 -4 {-half}a{half} {half} 0 0 1 0 {2 * half}Z", fade)

    return svg.ellipse(-28, 0, 44, 16, svg.glow(colour)) + trail(160, 7, colour) + trail(100, 3.5, WHITE)


def casing():
    body = svg.rect(-13, -6, 26, 12, svg.polished_brass(), 2, **svg.outline(3))
    return body + svg.rect(-16, -8, 6, 16, BRASS_DARK, 1, **svg.outline(3))


def bullet_hole():
    cracks = svg.path(burst_data(30, 12, 9, seed=2), INK, opacity=0.55)
    return cracks + svg.circle(1, 1, 12, STEEL) + svg.circle(0, 0, 10.5, INK)
