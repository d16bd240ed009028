"""Land and water as the maps show them."""

import math

from ..forms import flat
from ..palette import CREAM, shade, tint
from ..svg import line, number, path


def rounded(points):
    """Path data of a closed shape that curves past the corners of a polygon."""
    following = [*points[1:], points[0]]
    middles = [f"{number((x + a) / 2)} {number((y + b) / 2)}" for (x, y), (a, b) in zip(points, following)]
    curves = "".join(f"Q{number(x)} {number(y)} {middle}" for (x, y), middle in zip(points, middles))
    return f"M{middles[-1]}{curves}Z"


def contains(polygon, x, y):
    edges = zip(polygon, [*polygon[1:], polygon[0]])
    crossings = sum((b > y) != (d > y) and x < a + (c - a) * (y - b) / (d - b) for (a, b), (c, d) in edges)
    return crossings % 2 == 1


def scattered(chance, left, top, right, bottom, count):
    """About `count` spots strewn evenly over a rectangle, the farthest first, so that nearer things overlap them."""
    step = round(math.sqrt((right - left) * (bottom - top) / count))
    cells = [(x, y) for x in range(left, right - step // 2, step) for y in range(top, bottom - step // 2, step)]
    spots = [(x + chance.randint(0, step * 3 // 4), y + chance.randint(0, step * 3 // 4)) for x, y in cells]
    return sorted(spots, key=lambda spot: spot[1])


def mountain(colour, snow=True):
    cap = path("M0 -100 22 -68 8 -74 0 -62 -9 -73 -21 -68Z", CREAM) if snow else ""
    faces = path("M-70 0 0 -100 70 0Z", tint(colour, 0.12)) + path("M0 -100 70 0H14L-4 -40 8 -62Z", shade(colour))
    return faces + cap + line("M-70 0 0 -100 70 0", shade(colour, 0.65), 3)


def mesa(colour):
    rock = flat("M-64 0 -42 -22 -36 -66H28L36 -24 64 0Z", colour) + path(
        "M12 -64H27L35 -23 59 -2H22Z", shade(colour, 0.25)
    )
    return rock + line("M-36 -46H10M-40 -28H14", shade(colour, 0.2), 2.5)


def wavelet(colour):
    return line("M-24 0q8 -9 16 0q8 -9 16 0q8 -9 16 0", tint(colour, 0.22), 3)
