"""Each city's sky and horizon, in layers."""

from random import Random

from .. import svg
from ..forms import disc
from ..palette import CREAM, LAMPLIGHT, WHITE, mix, shade, tint
from ..svg import circle, group, line, linear, path, polygon_data, rect
from .cities import EVERYWHERE
from .common import area, bulbs, centred, each, fade, halo, neon, placed, standing

WIDTH = 1080
LANDMARK_SPOTS = ((-190, 0.95), (50, 1.15), (290, 1.05))


def sprites():
    for city in EVERYWHERE:
        folder = f"sky/{city.name}"
        yield f"{folder}/sky", svg.document(32, 1500, rect(0, 0, 32, 1500, sky_fill(city)), scale=0.5)
        yield f"{folder}/moon", centred(400, 400, moon(city), scale=0.75)
        yield f"{folder}/far", standing(WIDTH, 620, far(city, WIDTH))
        yield f"{folder}/lights", standing(WIDTH, 400, lights(city, WIDTH), scale=0.5)
        yield f"{folder}/near", standing(WIDTH, 360, near(city, WIDTH))
    yield "sky/stars", standing(WIDTH, 900, stars(WIDTH, 900), scale=0.5)
    yield "sky/cloud", centred(440, 120, cloud(WHITE), scale=0.5)
    yield "sky/beam", standing(200, 1000, beam(), scale=0.25)


def sky_fill(city):
    zenith, middle, horizon = city.sky
    return linear((0.25, zenith), (0.66, middle), (0.96, horizon))


def moon(city):
    craters = path(disc(-22, -18, 13) + disc(24, 22, 18) + disc(18, -34, 7), shade(city.moon, 0.07))
    return halo(0, 0, 200, city.moon, 0.4) + circle(0, 0, 68, city.moon) + craters


def stars(width, height):
    chance = Random(2)

    def star(_):
        rise = chance.uniform(0.02, 0.98)
        x = chance.uniform(-width / 2, width / 2)
        return circle(x, -rise * height, chance.choice((1.5, 2, 3)), CREAM, opacity=0.2 + rise * 0.6)

    return each(star, range(width * height // 11000))


def cloud(colour):
    bars = rect(-210, 14, 340, 34, colour, 17) + rect(-90, -10, 300, 36, colour, 18)
    return bars + path(disc(-70, 0, 40) + disc(0, -12, 46) + disc(60, -8, 30), colour)


def beam():
    return path("M-6 0 -100 -1000H100L6 0Z", linear((0, CREAM, 0), (1, CREAM, 0.3)))


def hills(width, colour, height, seed):
    chance = Random(seed)
    crest = [(x, -height * chance.uniform(0.6, 1)) for x in range(-width // 2, width // 2 + 120, 120)]
    facets = "".join(polygon_data([(x, y), (x + 70, y * 0.55), (x - 10, y * 0.2)]) for x, y in crest)
    ridge = polygon_data([(-width / 2, 0), *crest, (width / 2 + 120, 0)])
    return path(ridge, colour) + svg.clipped(path(facets, shade(colour, 0.1)), ridge)


def roof_top(chance, x, y, width, colour):
    """What stands on a roof: a spire, a water tank, a mast or nothing."""
    tank = path("M-13 -12V-36L0 -46 13 -36V-12Z", colour) + line("M-10 0V-14M10 0V-14", colour, 3)
    choices = (path("M-9 1 0 -56 9 1Z", colour), tank, line("M0 0V-40M-8 -28H8", colour, 2.5), "", "")
    return group(chance.choice(choices), x + width / 2, y)


def house_row(width, colour, tallest, brightness, seed):
    chance = Random(seed)
    drawing, x = "", -width // 2 - 30
    while x < width / 2:
        across, y = chance.randrange(72, 132, 4), -round(tallest * chance.uniform(0.5, 1))
        step = chance.choice((0, 0.12, 0.16)) * across
        tiers = area(x, y + 40, across, -y) + area(x + step, y + 18, across - 2 * step, 30)
        spots = [(a, b) for a in range(x + 12, x + across - 14, 17) for b in range(y + 52, -22, 26)]
        panes = "".join(area(a, b, 7, 12) for a, b in spots if chance.random() < 0.3)
        drawing += path(tiers + area(x + 2 * step, y, across - 4 * step, 30), colour)
        drawing += rect(x + across - 12, y + 40, 12, -y, shade(colour, 0.14)) + roof_top(chance, x, y, across, colour)
        drawing += path(panes, LAMPLIGHT, opacity=brightness)
        x += across + chance.randint(-6, 16)
    return drawing


def far(city, width):
    haze = mix(city.far, city.sky[1], 0.45)
    drawing = hills(width, haze, 380, city.name) if city.hills else house_row(width, haze, city.height + 110, 0.12, 1)
    if city.height:
        drawing += house_row(width, city.far, city.height, 0.3, city.name)
    colour = mix(city.far, city.near, 0.66)
    for landmark, (x, scale) in zip(city.landmarks, LANDMARK_SPOTS):
        drawing += group(landmark(colour, city.accent), x, 0, scale)
    return drawing + fade(-width / 2, -240, width, 240, 0, 0.4, city.sky[2])


def near(city, width):
    """The roofs across the street. Low towns have trees among them."""
    chance = Random(city.name)
    houses = house_row(width, city.near, 70 + city.height * 0.34, 0.7, 9) if city.height else ""
    if not city.hills and city.height > 200:
        return houses
    spots = [(x + chance.randint(-40, 40), 0, chance.uniform(0.8, 1.35)) for x in range(-width // 2, width // 2, 130)]
    return houses + placed(city.tree(shade(city.near, 0.15)), spots) + rect(-width / 2, -16, width, 16, city.near)


def lights(city, width):
    """Roof signs and beacons, which blink behind the nearest houses."""
    chance = Random(city.name)
    signs = ("M-24 0h48v-22h-48ZM-14 -11h28", "M-16 -34H16L0 -16ZM0 -16V0M-9 0H9", "M0 0V-44M10 -6V-38M-10 -6V-38")

    def sign(x):
        y = -90 - city.height * chance.uniform(0.2, 0.45)
        if not city.height:
            return bulbs([(x, y), (x + 40, y - 70)], city.accent, 2.5)
        colour = chance.choice((city.accent, tint(city.sky[2], 0.3)))
        return group(line("M-10 0V150M10 0V150", city.near, 3) + neon(chance.choice(signs), colour, 3), x, y)

    return each(sign, range(-width // 2 + 90, width // 2, 170))


def panorama(city, width, height):
    """All layers in one still picture that stands on the horizon."""
    sky = rect(-width / 2, -height - 200, width, height + 200, sky_fill(city))
    beams = group(beam(), -120, 0, rotate=-16, opacity=0.7) + group(beam(), 160, 0, rotate=20, opacity=0.7)
    clouds = group(placed(cloud(city.sky[2]), ((-260, -560, 0.9), (330, -700, 0.7), (-80, -900, 0.6))), opacity=0.16)
    heavens = group(stars(width, height), 0, -280) + group(moon(city), 210, -560) + clouds
    return sky + heavens + beams + far(city, width) + lights(city, width) + near(city, width)
