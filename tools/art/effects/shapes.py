"""Forms and curves of time that several effects share."""

import math
import random

from .. import svg
from ..palette import INK

HOT = "#FFF6D8"
YELLOW = "#FFD75E"
ORANGE = "#F5802F"
EMBER = "#D2452C"


def ease_out(time):
    return 1 - (1 - time) ** 3


def swell(time):
    """From nothing to 1 and back."""
    return math.sin(math.pi * min(max(time, 0), 1))


def fade_from(start, time):
    """1 until `start`, then down to nothing at the end."""
    return min(1.0, (1 - time) / (1 - start))


def scatter(count, seed):
    """(degrees, share) for things spread loosely around a circle; a share is a chance value from 0.6 to 1."""
    chance = random.Random(seed)
    return [((index + chance.uniform(-0.3, 0.3)) * 360 / count, chance.uniform(0.6, 1)) for index in range(count)]


def burst_data(outer, inner, points, seed):
    """Path data of a star with uneven points."""
    corners = []
    for degrees, share in scatter(points, seed):
        corners += [svg.polar(outer * share, degrees), svg.polar(inner, degrees + 180 / points)]
    return svg.polygon_data(corners)


def glint(radius, fill, x=0, y=0):
    """A four-pointed glint with hollow sides."""
    waist = radius * 0.12
    data = (
        f"M0 {-radius}Q{waist} {-waist} {radius} 0Q{waist} {waist} 0 {radius}"
        f"Q{-waist} {waist} {-radius} 0Q{-waist} {-waist} 0 {-radius}Z"
    )
    return svg.group(svg.path(data, fill), x, y)


def sparks(count, reach, time, colour, width, seed):
    """Streaks that fly outwards and thin away."""
    streaks = ""
    for degrees, share in scatter(count, seed):
        head = reach * share * (0.45 + 0.55 * ease_out(time))
        tail = head - reach * 0.3 * (1 - time)
        half, shoulder = width * (1 - time * 0.7) / 2, head - (head - tail) * 0.25
        kite = svg.polygon_data([(0, -head), (half, -shoulder), (0, -tail), (-half, -shoulder)])
        streaks += svg.group(svg.path(kite, colour), rotate=degrees)
    return streaks


def cloud(puffs, dark, middle, light, ink=INK):
    """Round puffs (x, y, radius) inside one outline, each lit from the upper left."""
    puffs = [puff for puff in puffs if puff[2] > 1.5]
    outline = "".join(svg.circle(x, y, radius + svg.OUTLINE_WIDTH, ink) for x, y, radius in puffs)
    shadows = "".join(svg.circle(x, y, radius, dark) for x, y, radius in puffs)
    bodies = "".join(svg.circle(x - radius * 0.1, y - radius * 0.13, radius * 0.82, middle) for x, y, radius in puffs)
    lights = "".join(svg.circle(x - radius * 0.24, y - radius * 0.32, radius * 0.46, light) for x, y, radius in puffs)
    return outline + shadows + bodies + lights
