"""The five city maps: a grid of streets between each city's own waters, and the houses on the five plots."""

from dataclasses import dataclass
from random import Random

from ..forms import flat, oval
from ..icons.signs import lock
from ..palette import BRASS, GREEN, INK, LAMPLIGHT, WHITE, mix, shade, tint
from ..svg import group, line, outline, path, polar, polygon_data, rect
from . import facades, outdoors, vehicles, walls
from .businesses import businesses_in
from .cities import CITIES
from .common import BACKDROP_SCALE, DARK_GLASS, LEAF, STONE, THIN, area, centred, darkened, each, halo, placed, slab
from .common import spread, standing
from .terrain import contains, mesa, mountain, rounded, scattered, wavelet
from .works import crossed_planks

WIDTH = 1440
HEIGHT = 2560
PLOTS = ((-250, 700), (250, 420), (-250, 140), (250, -140), (-250, -420))
ROWS = range(-1260, 1541, 280)  # where the houses of each block stand
COLUMNS = (-750, -250, 250, 750)
PARKS = ((250, 140), (-250, 980))
HEXAGON_RADIUS = 62
HEXAGONS = (
    *((-107, 93), (0, 93), (-53.5, 0), (-160.5, 0), (-107, -93), (0, -93), (53.5, 0)),
    *((107, 93), (107, -93), (160.5, 0), (53.5, -186)),
)


@dataclass(frozen=True)
class Plan:
    waters: tuple  # polygons
    shore: str
    landmark_spots: tuple
    boats: tuple
    bridges: tuple = ()  # (x, y) of both ends
    country: str = ""  # the colour of the open land north of the town, if there is any
    town_edge: int = -1400


PLANS = {
    "NewYork": Plan(
        waters=(
            (
                *((-900, -1500), (-520, -1500), (-560, -600), (-500, 300), (-520, 860), (-200, 1130), (260, 1100)),
                *((520, 800), (490, 0), (540, -700), (470, -1500), (1400, -1500), (1400, 2400), (-1400, 2400)),
            ),
        ),
        shore="#77739A",
        landmark_spots=((690, 292, 0.9), (250, -440, 0.9), (-170, -740, 1)),
        boats=((-630, -200), (-620, 560), (610, 700), (400, 1190), (-420, 1180), (630, -620)),
    ),
    "Chicago": Plan(
        waters=(
            ((360, -1500), (560, -800), (480, -100), (540, 600), (500, 1500), (1000, 1500), (1000, -1500)),
            ((-1000, 800), (-400, 830), (100, 790), (900, 820), (900, 950), (100, 930), (-400, 970), (-1000, 930)),
        ),
        shore="#9A8672",
        landmark_spots=((-240, -740, 0.85), (250, -440, 0.9), (250, 690, 0.85)),
        boats=((630, -400), (620, 200), (640, 640), (-300, 900), (600, -1000)),
        bridges=(((0, 770), (0, 990)), ((-500, 770), (-500, 1010))),
    ),
    "Hollywood": Plan(
        waters=(((-1000, 100), (-600, 260), (-540, 800), (-260, 1060), (300, 1120), (700, 1500), (-1000, 1600)),),
        shore="#EBCB92",
        landmark_spots=((-200, -800, 1.1), (330, -790, 0.85), (250, -440, 0.9)),
        boats=((-640, 700), (-440, 1110), (0, 1210)),
        country="#62704C",
        town_edge=-640,
    ),
    "LasVegas": Plan(
        waters=(((420, -1000), (560, -1220), (900, -1200), (900, -720), (600, -760)),),
        shore="#B08A68",
        landmark_spots=((-220, -760, 1), (250, -440, 0.85), (190, -850, 0.9)),
        boats=((620, -940),),
        country="#6E4A52",
        town_edge=-640,
    ),
    "Miami": Plan(
        waters=(
            ((420, -1500), (560, -700), (500, 0), (560, 700), (300, 1120), (-100, 1500), (1000, 1600), (1000, -1500)),
            ((-1000, -1100), (-560, -900), (-510, -200), (-560, 500), (-1000, 760)),
        ),
        shore="#F2DDB0",
        landmark_spots=((-220, -740, 0.9), (250, -440, 0.9), (570, 1130, 0.7)),
        boats=((640, -500), (630, 300), (-640, -500), (-640, 380)),
        bridges=(((-760, -95), (-470, -95)),),
    ),
}


def sprites():
    for city in CITIES:
        yield f"city/{city.name}/map", centred(WIDTH, HEIGHT, city_map(city, PLANS[city.name]), BACKDROP_SCALE)
        for business in businesses_in(city):
            yield f"city/{city.name}/{business.id}", standing(380, 380, plot_house(business.facade))
    yield "city/locked", standing(380, 380, locked_house())
    yield "territory/hexagon", centred(108, 124, hexagon_tile())
    for count in (7, 9, 10, 11):
        yield f"territory/outline{count}", centred(480, 540, territory_outline(count))


def plot_house(facade):
    return group(facades.side_wall(facade, 310, 238, 40) + facades.wide_front(facade, 310), -20, -3)


def locked_house():
    facade = facades.Facade(
        "#7A7480", "#8A8490", walls.bricks, facades.stepped, facades.sash, facades.loading_bay, lock
    )
    return darkened(plot_house(facade), 0.4) + group(crossed_planks(), -20, -62, 0.62) + group(lock(), -20, -289, 1.1)


def hexagon_corners(x, y, radius):
    return [(x + across, y + down) for across, down in (polar(radius, turn) for turn in range(0, 360, 60))]


def hexagon_tile():
    face = path(polygon_data(hexagon_corners(0, 0, 57)), WHITE, fill_opacity=0.62, **outline(3))
    return face + path(polygon_data(hexagon_corners(0, 0, 51)), **outline(6, WHITE))


def territory_outline(count):
    """Every side of a hexagon that has no neighbour behind it."""
    centres = HEXAGONS[:count]

    def outer_sides(x, y):
        corners = hexagon_corners(x, y, HEXAGON_RADIUS)
        for (a, b), (c, d) in zip(corners, corners[1:] + corners[:1]):
            if all(abs(a + c - x - other_x) + abs(b + d - y - other_y) > 8 for other_x, other_y in centres):
                yield f"M{a:.1f} {b:.1f}L{c:.1f} {d:.1f}"

    data = "".join(side for centre in centres for side in outer_sides(*centre))
    return line(data, WHITE, 26, opacity=0.25) + line(data, INK, 14) + line(data, WHITE, 8)


def small_house(city, chance):
    """An ordinary house, kept dim so that the businesses stand out."""
    colour = mix(chance.choice(city.walls), city.near, 0.38)
    height = chance.randint(48, 70 + city.height // 5)
    side = flat(f"M42 0l20 -24v{-height}l-20 24Z", shade(colour, 0.4), 2.5)
    flat_roof = flat(f"M-42 {-height}l20 -24h84l-20 24Z", tint(colour, 0.16), 2.5) + slab(
        8, -height - 22, 18, 12, colour
    )
    tiled_roof = flat(f"M-46 {-height}l22 -32H52L66 {-height - 22} 46 {-height}Z", mix("#A8503A", city.near, 0.35), 2.5)
    spots = [(x, y) for x in spread(4, 74) for y in range(10 - height, -20, 22)]
    panes = each(lambda x, y: path(area(x - 4, y, 8, 12), chance.choice((LAMPLIGHT, DARK_GLASS)), opacity=0.8), spots)
    roof = tiled_roof if chance.random() < (0.6 if city.hills else 0.15) else flat_roof
    return side + flat(area(-42, -height, 84, height), colour, 2.5) + roof + panes + rect(-7, -16, 14, 16, INK)


def park(city):
    lawn = rect(-204, -196, 408, 196, mix(LEAF, city.ground, 0.2), 18, **THIN)
    walks = line("M-200 -96H200M0 -194V-2", mix(STONE, city.ground, 0.4), 16)
    jets = line("M0 -100V-146M0 -132q-16 -20 -26 22M0 -132q16 -20 26 22", tint(city.water, 0.75), 4)
    fountain = flat(oval(0, -94, 66, 34), STONE) + flat(oval(0, -97, 54, 25), tint(city.water, 0.25), 2) + jets
    spots = ((-160, -130), (-96, -140), (104, -136), (166, -128), (-150, -24), (150, -22))
    trees = placed(city.tree(tint(GREEN, 0.05)), ((x, y, 0.5) for x, y in spots))
    return lawn + walks + fountain + trees + placed(outdoors.bench(), ((-66, -24, 0.45), (66, -24, 0.45)))


def is_dry(plan, x, y, margin=70):
    probes = ((x - margin, y), (x + margin, y), (x, y + 24), (x, y - 60))
    return not any(contains(water, *probe) for water in plan.waters for probe in probes)


def is_open_water(plan, x, y):
    return any(contains(water, x - 50, y - 25) and contains(water, x + 50, y + 25) for water in plan.waters)


def is_vacant(plan, x, y):
    taken = [(*plot, 180) for plot in PLOTS] + [(a, b, 130) for a, b, _ in plan.landmark_spots]
    return all(abs(x - a) > reach or abs(y - b + 40) > 110 for a, b, reach in taken)


def streets(city, plan):
    top = plan.town_edge
    blocks = [(x, y) for x in COLUMNS for y in ROWS if y > top]
    pavements = each(
        lambda x, y: rect(x - 218, y - 206, 436, 222, city.ground, 16, **outline(4, tint(city.ground, 0.16))), blocks
    )
    lanes = "".join(f"M-720 {y + 45}H720" for y in ROWS if y > top) + "".join(
        f"M{x} {top}V1280" for x in (-500, 0, 500)
    )
    markings = line(lanes, BRASS, 2.5, stroke_dasharray="20 20", opacity=0.45)
    lamps = each(lambda x, y: halo(x + 250, y + 45, 90, LAMPLIGHT, 0.22), blocks)
    return rect(-WIDTH / 2, top - 40, WIDTH, HEIGHT + 200, shade(city.ground, 0.55)) + pavements + markings + lamps


def waters(city, plan, chance):
    shapes = [rounded(water) for water in plan.waters]
    banks = each(lambda data: line(data, INK, 50) + line(data, plan.shore, 43), shapes)
    surfaces = each(lambda data: line(data, tint(city.water, 0.35), 10), shapes) + each(
        lambda data: path(data, city.water), shapes
    )
    spots = scattered(chance, -720, -1280, 720, 1280, 520)
    afloat = [spot for spot in spots if is_open_water(plan, *spot)]
    bridges = each(lambda start, end: bridge(city, start, end), plan.bridges)
    return banks + surfaces + placed(wavelet(city.water), afloat) + bridges


def bridge(city, start, end):
    data = f"M{start[0]} {start[1]}L{end[0]} {end[1]}"
    deck = each(
        lambda colour, width: path(data, stroke=colour, stroke_width=width),
        ((INK, 80), (STONE, 73), (shade(city.ground, 0.55), 56)),
    )
    return deck + line(data, BRASS, 2.5, stroke_dasharray="20 20")


def buildings(city, plan, chance):
    """(x, y, drawing) of all that stands in the blocks."""
    for x, y in ((x, y) for y in ROWS for x in COLUMNS if y > plan.town_edge):
        if (x, y) in PARKS and is_dry(plan, x, y, 200):
            yield x, y - 200, group(park(city), 0, 200)
            continue
        for a, b in ((x + across - 8, y + down) for down in (-104, -4) for across in spread(4, 416)):
            if is_dry(plan, a, b) and is_vacant(plan, a, b):
                yield a, b, small_house(city, chance) if chance.random() < 0.82 else group(city.tree(), scale=0.55)


def wilderness(city, plan, chance):
    if not plan.country:
        return
    rock = mountain(plan.country, snow=False) if city.tree is outdoors.palm else mesa("#9A5444")
    for x, y in scattered(chance, -720, -1240, 720, -900, 22):
        if is_dry(plan, x, y, 130):
            yield x, y, group(rock, scale=chance.uniform(1.3, 2.2))
    for x, y in scattered(chance, -720, -1000, 720, plan.town_edge - 60, 34):
        if is_dry(plan, x, y) and is_vacant(plan, x, y):
            yield x, y, group(city.tree(), scale=0.5)


def sights(city, plan, chance):
    """The landmarks, the boats and the traffic."""
    for draw, wall, (x, y, scale) in zip(city.landmarks, city.walls, plan.landmark_spots):
        yield x, y, group(draw(tint(wall, 0.1), city.accent), scale=scale, **THIN)
    for number, (x, y) in enumerate(plan.boats):
        yield x, y, group((outdoors.steamer, outdoors.sailing_boat)[number % 2](), scale=0.9)
    for y in ROWS:
        x = chance.randint(100, 400) * (1 if (-250, y) in PLOTS else -1)
        if y > plan.town_edge and is_dry(plan, x, y + 60):
            yield x, y + 62, group(vehicles.parked(vehicles.saloon(chance.choice(city.walls))), scale=0.3, flip=x > 0)


def city_map(city, plan):
    chance = Random(city.name)
    ground = rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, plan.country or city.ground) + streets(city, plan)
    forecourts = each(lambda x, y: halo(x, y - 100, 300, LAMPLIGHT, 0.35), PLOTS)
    things = [*buildings(city, plan, chance), *wilderness(city, plan, chance), *sights(city, plan, chance)]
    standing_things = "".join(group(drawing, x, y) for x, y, drawing in sorted(things, key=lambda thing: thing[1]))
    return ground + waters(city, plan, chance) + forecourts + standing_things
