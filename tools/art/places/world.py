"""The map of the country, with its cities and the roads between them."""

from itertools import pairwise
from random import Random

from .. import svg
from ..forms import around, disc, flat, oval, solid
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, INK, OXBLOOD, SLATE, shade, tint
from ..svg import OUTLINE, circle, clipped, ellipse, glow, group, line, outline, path, rect
from . import landmarks, outdoors, skyline
from .cities import CITIES
from .common import BACKDROP_SCALE, centred, each, halo, placed
from .terrain import contains, mesa, mountain, rounded, scattered, wavelet

WIDTH = 2600
HEIGHT = 2400
SEA = "#12304A"
PLAINS = "#8E9460"
MARKERS = ((800, -300), (290, -290), (-900, 130), (-560, -90), (700, 600))
FEATURE_SPOTS = ((1060, 120), (230, 620), (-160, -470), (-620, -520), (-860, 620))

# Longitude west and latitude north, in turn.
COUNTRY = """123 49 123 49 110 49 95 49 89 48 84 46.5 82 43 79 43.3 75 45 71 45 69 47.6 67 45 70.5 43.2 69.8 41.6
    73.6 40.6 75.5 37.8 75.4 35.3 79 33 81.4 31 79.6 27 79.8 24.6 81.6 25.4 83 29 84.4 30.2 88.6 30.4 89.2 28.8
    93.6 29.8 97.2 28 97.2 25.4 99.4 27 101.4 30 103.4 28.8 106.4 31.8 111 31.3 114.8 32.6 117.4 32.4 118.6 34
    120.8 34.4 122.8 38 124.6 40.4 124 45.6 124.9 48.4"""
NEIGHBOURS = (
    "123 48 128 51 134 58 134 66 60 66 62 56 58 52 66 50 70 47.6 64 48.6 61 45.6 66 43.6 68 45 80 42 100 46",
    "117.4 33.4 115.6 29.6 112 25 109.4 22.4 111 26 114.6 31.6 111 27.6 105.6 22 105.6 19 96 15 88 12 88 16 86.6 21.8"
    " 90.4 21.2 91 18.4 96 18.6 98 22.4 97.2 27 104 34",
    "85 22 82 23.4 78 22.2 74 20.2 77.6 19.8 79 21.4 82 22.4",
)
LAKES = (
    "92.4 46.6 88 49.2 84.4 47.4 84.8 46.2 88 47",
    "87.8 41.6 88 44.6 85 46.2 86.4 44 86.4 41.8",
    "84.6 46 80.4 46 80 44.4 82.4 42.8 83.6 44",
    "83.6 41.8 81 41.2 78.6 43 81 42.6",
    "113.2 41.8 112 41.6 112 40.4 113 40.6",
)
RIVERS = (
    "94 47 91 43.6 91.4 40 89.2 37 91.2 33 91.4 30.6 89.6 29.2",
    "111 47 104 48 100.4 46 99 43 96 42 94.6 39 90.4 38.8",
    "80 40.4 83 38.6 86 38.2 89.2 37",
    "106 40 110 37.6 114.4 36 114.8 32.6",
)


def project(degrees):
    values = [float(word) for word in degrees.split()]
    return [((96 - west) * 39, (37.5 - north) * 52) for west, north in zip(values[::2], values[1::2])]


def sprites():
    yield "world/land", centred(WIDTH, HEIGHT, land(), BACKDROP_SCALE)
    yield "world/plinth", centred(200, 120, plinth())
    for city in CITIES:
        yield f"world/{city.name}", centred(340, 320, marker(city))
    for city, ((x, y), (end_x, end_y)) in zip(CITIES[1:], pairwise(MARKERS)):
        across, down = end_x - x, end_y - y
        yield f"world/{city.name}Path", centred(abs(across) + 60, abs(down) + 400, route(across, down), BACKDROP_SCALE)


def route(across, down):
    data = f"M{-across / 2} {-down / 2}Q0 {330 if abs(across) > 1000 else -60} {across / 2} {down / 2}"
    return line(data, INK, 20) + line(data, OXBLOOD, 13) + line(data, BRASS_LIGHT, 5, stroke_dasharray="14 18")


def plinth():
    return solid(oval(0, 14, 92, 40), BRASS_DARK) + solid(oval(0, -4, 92, 40), BRASS) + flat(oval(0, -4, 76, 30), SLATE)


def marker(city):
    """A medallion of the city's sky, with its landmarks rising out of it."""
    sky = (
        rect(-130, -180, 260, 290, skyline.sky_fill(city))
        + halo(54, -50, 70, city.moon)
        + circle(54, -50, 22, city.moon)
    )
    roofs = group(skyline.house_row(600, city.near, 190, 0.7, 3), 0, 110, 0.45) + rect(-140, 106, 280, 28, city.near)
    ring = svg.inked_line("M-88 106A130 130 0 1 1 88 106", BRASS, 10)
    spots = zip(city.landmarks, city.walls, (-66, 0, 68), (0.36, 0.52, 0.38))
    towers = [group(draw(tint(wall, 0.15), city.accent), x, 104, scale, **outline(6)) for draw, wall, x, scale in spots]
    base = solid("M-150 100H150L134 118 150 136H-150L-134 118Z", BRASS, line("M-122 118H122", BRASS_DARK, 3))
    return clipped(sky + roofs, disc(0, 10, 128)) + ring + towers[0] + towers[2] + towers[1] + base


def compass():
    point = path("M0 -130 18 -18 0 0Z", BRASS_DARK) + path("M0 -130 -18 -18 0 0Z", BRASS_LIGHT)
    rings = circle(0, 0, 92, "none", **outline(4, BRASS)) + around(line("M0 -92v10", BRASS, 2), 32)
    return rings + group(around(point, 4, 45), scale=0.6) + around(point, 4) + flat(disc(0, 0, 9), OXBLOOD)


def sea():
    meridians = "".join(f"M{x} -1200V1200M-1300 {x}H1300" for x in range(-1200, 1300, 300))
    waves = placed(wavelet(SEA), scattered(Random(1), -1280, -1180, 1280, 1180, 260))
    shallows = ellipse(0, 0, 1500, 1300, glow("#2A6E8A", 0.8))
    return (
        rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, SEA) + shallows + line(meridians, CREAM, 2, opacity=0.06) + waves
    )


def climates():
    patches = (
        (-680, 100, 520, "#D9A860"),
        (-950, -480, 400, "#3F7A58"),
        (620, -40, 620, "#4E8A5A"),
        (-80, 0, 380, "#C2AE62"),
    )
    return each(lambda x, y, reach, colour: halo(x, y, reach * 1.2, colour, 1), patches)


def field(colour):
    return path("M-44 0 -30 -30H44L30 0Z", colour, **outline(2, shade(colour))) + line(
        "M-35 -10H30M-31 -20H35", shade(colour, 0.2), 2
    )


def countryside(country):
    """Mountains, woods and fields, kept off the lakes and from under the markers."""
    regions = (
        (mountain("#8A8496"), (-620, -540, -330, 130), 30, 0.95),
        (mountain("#7E8A8E"), (-1020, -480, -860, -40), 12, 0.75),
        (mountain("#5E8064", snow=False), (420, -130, 680, 150), 16, 0.6),
        (mesa("#C0703E"), (-720, 60, -300, 300), 8, 0.7),
        (outdoors.cactus(), (-700, 120, -100, 420), 14, 0.36),
        (outdoors.fir(), (-1080, -570, -640, -250), 34, 0.32),
        (outdoors.fir(), (-60, -570, 1080, -340), 46, 0.3),
        (outdoors.plane_tree("#3F8050"), (60, -120, 760, 360), 60, 0.32),
        (outdoors.palm(), (380, 330, 620, 520), 14, 0.34),
        (field("#DDC070"), (-260, -340, 120, 200), 16, 0.9),
        (landmarks.windpump("#5E4230", CREAM), (-240, -100, 40, 340), 4, 0.2),
    )
    chance, lakes = Random(5), [project(lake) for lake in LAKES]

    def is_free(x, y):
        inland = all(contains(country, x + step, y + step / 2) for step in (-36, 36))
        apart = all(abs(x - a) > 110 or abs(y - b) > 90 for a, b in MARKERS + FEATURE_SPOTS)
        return inland and apart and not any(contains(lake, x, y - rise) for lake in lakes for rise in (0, 30))

    things = [
        (y, x, drawing, scale) for drawing, box, count, scale in regions for x, y in scattered(chance, *box, count)
    ]
    return "".join(group(drawing, x, y, scale) for y, x, drawing, scale in sorted(things) if is_free(x, y))


def river(degrees):
    source, *course = project(degrees)
    bends = "".join(
        f"Q{x:g} {y:g} {(x + a) / 2:g} {(y + b) / 2:g}" for (x, y), (a, b) in pairwise([*course, course[-1]])
    )
    return line(f"M{source[0]:g} {source[1]:g}{bends}", "#3E86A0", 8)


def far_north():
    chance = Random(6)
    peaks = placed(mountain("#3C5664", snow=False), scattered(chance, -1050, -1090, -480, -690, 16))
    woods = ((x, y, 0.36) for x, y in scattered(chance, -420, -1090, 1100, -660, 90))
    return peaks + placed(outdoors.fir("#2A5A54"), woods)


def land():
    country = project(COUNTRY)
    coast = rounded(country)
    abroad = each(lambda outline_: path(rounded(project(outline_)), "#2F4A54", **outline(4, "#1C3442")), NEIGHBOURS)
    surf = line(coast, "#5CC0C8", 70, opacity=0.1) + line(coast, "#5CC0C8", 34, opacity=0.16)
    ground = group(path(coast, "#4A3A2E", **OUTLINE), 0, 16) + path(coast, PLAINS)
    ground += clipped(climates() + each(river, RIVERS) + line(coast, CREAM, 16, opacity=0.45), coast) + path(
        coast, **OUTLINE
    )
    lakes = each(lambda lake: path(rounded(project(lake)), "#2F7692", **outline(3)), LAKES)
    ships = placed(outdoors.steamer(), ((1130, -130), (60, 790), (-1130, 330))) + placed(
        outdoors.sailing_boat(), ((900, 380), (-1180, -60))
    )
    return (
        sea()
        + abroad
        + far_north()
        + surf
        + ground
        + lakes
        + countryside(country)
        + ships
        + group(compass(), 1030, 800)
        + edges()
    )


def edges():
    """The map fades into the open sea, so that its border never shows."""
    stops = ((0, SEA, 1), (0.05, SEA, 0), (0.95, SEA, 0), (1, SEA, 1))
    fills = (svg.linear(*stops), svg.linear(*stops, end=(1, 0)))
    return each(lambda fill: rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, fill), fills)
