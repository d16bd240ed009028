"""The pictures that belong to one business, and the street on which it stands."""

from .. import svg
from ..icons.currency import boss_money
from ..palette import BRASS, CREAM, INK, mix, shade, tint
from ..svg import group, line, rect
from . import facades, outdoors, rooms, skyline, vehicles, walls
from .businesses import BUSINESSES, BY_BOAT
from .cities import CITIES, EVERYWHERE, MIAMI
from .common import STONE, TIMBER, each, fade, mirrored, placed, standing

BASE_ROOFS = {
    "NewYork": facades.pediment,
    "Chicago": facades.stepped,
    "Hollywood": facades.mission,
    "LasVegas": facades.dome,
    "Miami": facades.fin,
    "Event": facades.gambrel,
}


def sprites():
    for business in BUSINESSES:
        folder = f"business/{business.id}"
        car = vehicles.launch(business.facade.trim) if business.id in BY_BOAT else vehicles.car_of(business)
        yield f"{folder}/house", standing(260, 540, facades.narrow_front(business.facade))
        yield f"{folder}/car", standing(260, 150, car)
        yield f"pictures/{business.id}", postcard(business.city, business_front(business))
        for grade in range(3):
            yield f"{folder}/room_{grade}", svg.document(rooms.WIDTH, rooms.HEIGHT, rooms.room(business, grade))
    for city in EVERYWHERE:
        yield f"street/{city.name}/base", standing(220, 300, base(city))
        yield f"street/{city.name}/street", strip(street(city, 1080))
    for city in CITIES:
        yield f"pictures/{city.name}", postcard(city, "")
    yield "street/Miami/canal", strip(canal(MIAMI))


def strip(content):
    return svg.document(1080, 100, content, origin=(540, 0), pivot=(0.5, 1))


def base(city):
    """The boss's own house, where the money ends up."""
    colour = mix(STONE, city.walls[0], 0.2)
    facade = facades.Facade(colour, BRASS, walls.ashlar, BASE_ROOFS[city.name], None, None, boss_money)
    entrance = facades.doorway() + facades.double_door(TIMBER) + facades.portico(BRASS)
    return group(facades.shell(facade, 240, 236) + entrance, scale=0.84)


def pavement(city, width):
    left, colour = -width / 2, tint(city.ground, 0.25)
    joints = line("".join(f"M{x} 2l-6 14" for x in range(int(left), width // 2 + 60, 60)), shade(colour, 0.25), 2)
    kerb = rect(left, 17, width, 8, shade(colour, 0.35))
    return rect(left, 0, width, 18, colour) + joints + kerb + rect(left, 0, width, 2, INK)


def footing():
    return svg.clipped(walls.bricks(-540, 76, 1080, 24, "#3A3040"), "M-540 76H540V100H-540Z") + rect(
        -540, 74, 1080, 4, INK
    )


def road(city, width, depth):
    markings = line(f"M{-width / 2} {24 + depth / 2}h{width}", BRASS, 3, stroke_dasharray="40 36", opacity=0.55)
    return rect(-width / 2, 24, width, depth, shade(city.ground, 0.55)) + markings + pavement(city, width)


def street(city, width):
    return road(city, width, 52) + footing()


def canal(city):
    ripples = each(
        lambda x: line(f"M{x} {38 + x * 7 % 27}q9 -6 18 0t18 0", CREAM, 2.5, opacity=0.45), range(-530, 540, 71)
    )
    water = rect(-540, 24, 1080, 52, city.water) + fade(-540, 24, 1080, 24, 0.4, 0)
    return water + ripples + pavement(city, 1080) + footing()


def business_front(business):
    scenery = mirrored(group(business.city.tree(), 400, 0, 1.5) + group(outdoors.lamp_post(), 300, 4))
    car = placed(vehicles.parked(vehicles.car_of(business)), [(-270, 66)])
    return scenery + group(facades.wide_front(business.facade, 400, 2), 0, 6, 1.25) + car


def postcard(city, subject):
    scene = group(skyline.panorama(city, 1200, 800), scale=0.8) + road(city, 960, 60) + subject
    return svg.document(480, 320, group(scene, 240, 282, 0.5))
