"""Wall coverings. Each fills a rectangle, and may spill a little: cut it to shape."""

from random import Random

from ..palette import BRASS, mix, shade, tint
from ..svg import ellipse, line, path, rect
from .common import area, each


def courses(x, y, width, height, colour, length, rise):
    """Masonry: faint joints, with some blocks lighter and some darker."""
    chance = Random(colour)
    rows = enumerate(range(int(y), int(y + height), rise))
    blocks = [(a - row % 2 * length // 2, b) for row, b in rows for a in range(int(x), int(x + width) + length, length)]
    drawing = rect(x, y, width, height, shade(colour, 0.1))
    tones = {tone: "" for tone in (colour, tint(colour, 0.06), shade(colour, 0.17))}
    for a, b in blocks:
        tones[chance.choices(list(tones), (6, 1.3, 1))[0]] += area(a + 1, b + 1, length - 2, rise - 2)
    return drawing + each(path, ((data, tone) for tone, data in tones.items()))


def bricks(x, y, width, height, colour):
    return courses(x, y, width, height, colour, 36, 16)


def ashlar(x, y, width, height, colour):
    return courses(x, y, width, height, colour, 72, 36)


def tiles(x, y, width, height, colour):
    return courses(x, y, width, height, colour, 24, 24)


def planks(x, y, width, height, colour):
    return courses(x, y, width, height, colour, 190, 22)


def stucco(x, y, width, height, colour):
    chance = Random(colour)

    def patch(_):
        spot = x + chance.random() * width, y + chance.random() * height
        return ellipse(*spot, chance.randint(10, 26), 3, chance.choice((tint(colour, 0.1), shade(colour, 0.06))))

    return rect(x, y, width, height, colour) + each(patch, range(int(width * height) // 4000))


def boards(x, y, width, height, colour):
    """Upright boards or corrugated iron."""
    edges = range(int(x), int(x + width), 24)
    joints = line("".join(f"M{a} {y}v{height}" for a in edges), shade(colour, 0.25), 2.5)
    lit = path("".join(area(a + 3, y, 5, height) for a in edges), tint(colour, 0.06))
    return rect(x, y, width, height, colour) + lit + joints


def stripes(x, y, width, height, colour):
    bands = "".join(area(a, y, 18, height) for a in range(int(x), int(x + width), 40))
    return rect(x, y, width, height, colour) + path(bands, tint(colour, 0.07))


def fans(x, y, width, height, colour):
    """Wallpaper of gilded scallops."""
    rows = enumerate(range(int(y), int(y + height) + 26, 26))
    spots = [(a - row % 2 * 26, b) for row, b in rows for a in range(int(x), int(x + width) + 52, 52)]
    data = "".join(f"M{a} {b}a26 26 0 0 1 52 0M{a + 26} {b}v-16" for a, b in spots)
    return rect(x, y, width, height, colour) + line(data, mix(colour, BRASS, 0.2), 1.6)
