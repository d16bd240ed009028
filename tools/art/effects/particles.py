"""White shapes, 64 units across, that a particle system or an image tints."""

from .. import svg
from ..palette import WHITE, shade
from .rewards import halo
from .shapes import cloud, glint, scatter
from .status import ARROW, CROSS

SIZE = 64


def particles():
    puffs = [(*svg.polar(14, degrees), 14 * share) for degrees, share in scatter(6, seed=1)] + [(0, 0, 15)]
    shadow = shade(WHITE, 0.2)
    return {
        "dot": svg.circle(0, 0, 30, WHITE),
        "soft": halo(WHITE, 32),
        "ring": svg.circle(0, 0, 28, "none", stroke=WHITE, stroke_width=4),
        "square": svg.rect(-24, -24, 48, 48, WHITE, 3),
        "strip": svg.rect(-28, -12, 56, 24, WHITE, 2),
        "star": svg.path(svg.star_data(29, 13), WHITE, **svg.outline(3, WHITE)),
        "glint": glint(31, WHITE),
        "spark": svg.path("M-31 0 18-5 31 0 18 5Z", WHITE),
        "shard": svg.path("M-20 26-4-30 22 12Z", WHITE),
        "drop": svg.path("M0-30C6-14 19-4 19 10A19 19 0 0 1-19 10C-19-4-6-14 0-30Z", WHITE),
        "puff": cloud(puffs, shadow, shade(WHITE, 0.07), WHITE, ink=shadow),
        "plus": svg.group(svg.path(CROSS, WHITE), scale=1.4),
        "arrow": svg.path(ARROW, WHITE),
    }
