"""The pictures of the idle economy that belong to no one place: the managers' effects and the elevator's machine room."""

from .. import svg
from ..forms import around, box, disc, solid
from ..icons import navigation, signs
from ..palette import BRASS, CREAM, GREEN, INK, OXBLOOD, SLATE, STEEL, TEAL, shade, tint
from ..places import vehicles
from ..places.businesses import BUSINESSES, BY_BOAT

WOOD = "#9A6238"
ROOM_WIDTH, ROOM_HEIGHT, ROOM_FLOOR = 860, 220, 200


def hammer():
    head = solid("M-24 -30H16L28 -22V-8H-24Z", STEEL)
    return svg.group(solid(box(-6, -14, 12, 50), WOOD, depth=3) + head, rotate=35)


def loading_crate():
    arrow = solid("M-8 -35H8V-18H20L0 4L-20 -18H-8Z", GREEN, depth=3)
    return solid(box(-30, 2, 60, 32), WOOD, svg.line("M-30 18H30", shade(WOOD, 0.5), 3)) + arrow


def price_tag():
    per_cent = svg.circle(0, -8, 5, CREAM) + svg.circle(18, 8, 5, CREAM) + svg.line("M18 -11L0 11", CREAM, 4)
    return svg.group(solid("M-36 0L-16 -21H32V21H-16Z" + disc(-19, 0, 4), TEAL, per_cent), rotate=-25)


def trestle():
    stripes = "".join(svg.path(f"M{x} -24h12l-14 26h-12Z", OXBLOOD) for x in (-24, 0, 24))
    legs = svg.inked_line("M-20 -10L-27 30M20 -10L27 30", WOOD, 6)
    return legs + solid(box(-35, -22, 70, 22), CREAM, stripes, depth=3)


def effects():
    icons = navigation.drawings() | signs.drawings()
    single = {"move": icons["speed"], "carry": icons["capacity"], "earn": hammer(), "load": loading_crate()}

    def pair(back, front):
        return svg.group(single[back], -12, -12, 0.68) + svg.group(single[front], 12, 12, 0.68)

    return single | {
        "discount": price_tag(),
        "blockade": trestle(),
        "earnAndMove": pair("earn", "move"),
        "carryAndEarn": pair("carry", "earn"),
        "carryAndMove": pair("carry", "move"),
    }


def gauge(x, y, needle):
    tip_x, tip_y = svg.polar(12, needle)
    return solid(disc(x, y, 21), BRASS, depth=3) + svg.circle(x, y, 15, CREAM) + svg.line(f"M{x} {y}l{tip_x} {tip_y}", OXBLOOD, 3)


def machine_room():
    wall = shade(SLATE, 0.25)
    room = svg.rect(0, 0, ROOM_WIDTH, ROOM_HEIGHT, wall)
    for x in range(0, ROOM_WIDTH, 108):
        room += svg.rect(x, 0, 3, ROOM_FLOOR, shade(wall, 0.35))
        room += "".join(svg.circle(x + 14, y, 3, tint(wall, 0.15)) for y in range(44, ROOM_FLOOR, 44))
    room += svg.ellipse(300, 110, 300, 150, svg.glow(BRASS, 0.28))
    room += svg.inked_line(f"M0 18H{ROOM_WIDTH}", shade(STEEL, 0.35), 12)
    room += svg.inked_line("M560 18V96M660 18V96", shade(BRASS, 0.25), 9)
    room += svg.inked_line("M0 52L380 52", STEEL, 4)
    room += solid("M318 200L362 112H398L442 200Z", shade(STEEL, 0.45))
    room += solid(box(500, 92, 190, 108, 8), shade(TEAL, 0.35), svg.rect(500, 168, 190, 6, shade(TEAL, 0.7)))
    room += gauge(540, 130, -50) + gauge(595, 130, 20) + gauge(650, 130, 70)
    room += svg.inked_line("M380 116L500 170", shade(WOOD, 0.4), 6)
    room += svg.rect(0, ROOM_FLOOR, ROOM_WIDTH, ROOM_HEIGHT - ROOM_FLOOR, shade(STEEL, 0.45))
    room += svg.rect(0, ROOM_FLOOR, ROOM_WIDTH, 4, shade(STEEL, 0.15))
    return room + svg.rect(2, 2, ROOM_WIDTH - 4, ROOM_HEIGHT - 4, "none", stroke=INK, stroke_width=4)


def winding_wheel():
    spokes = around(svg.inked_line("M0 0V-54", shade(BRASS, 0.2), 7), 6)
    return spokes + solid(disc(0, 0, 66) + disc(0, 0, 51), BRASS) + solid(disc(0, 0, 14), STEEL, depth=3)


def headlights():
    return svg.path("M0 34L190 0V90L0 50Z", svg.linear((0, "#FFE9A8", 0.55), (1, "#FFE9A8", 0), end=(1, 0)))


def finds():
    """What lies in the ground below the deepest floor: a water main, and things that were buried in a hurry."""
    pipe, bone = shade(STEEL, 0.6), shade(CREAM, 0.5)
    main = svg.inked_line("M-20 90H300Q340 90 340 130V190Q340 230 380 230H1100", pipe, 40)
    joints = "".join(solid(box(x, y - 29, 20, 58), tint(pipe, 0.1), depth=3) for x, y in ((150, 90), (560, 230), (900, 230)))
    valve = svg.inked_line("M730 212V166", pipe, 10) + solid(box(698, 152, 64, 16, 6), shade(OXBLOOD, 0.4), depth=3)
    dial = solid(disc(0, 0, 22), shade(BRASS, 0.4), svg.line("M0 0L10 -12", INK, 4), depth=3)
    safe = solid(box(-62, -70, 124, 140, 10), shade(SLATE, 0.15), svg.rect(-46, -54, 92, 108, shade(SLATE, 0.4), 6)) + dial
    hoops = svg.line("M-60 -30H60M-60 30H60", pipe, 9)
    barrel = solid("M-38 -60Q-58 0 -38 60H38Q58 0 38 -60Z", shade(WOOD, 0.45), hoops)
    knuckles = "".join(solid(disc(x, y, 10), bone, depth=2) for x in (-40, 40) for y in (-8, 8))
    thigh = knuckles + svg.line("M-38 0H38", bone, 13)
    coin = solid(disc(0, 0, 13), shade(BRASS, 0.3), depth=3)
    buried = [(safe, 800, 450, 14), (barrel, 150, 330, -62), (thigh, 450, 470, 25), (thigh, 930, 90, -15)]
    buried += [(coin, x, y, 0) for x, y in ((700, 520), (672, 546), (716, 556), (250, 540))]
    return main + joints + valve + "".join(svg.group(thing, x, y, rotate=turn) for thing, x, y, turn in buried)


def parked_cars():
    yield "coupe", vehicles.parked(vehicles.saloon(OXBLOOD))
    for business in BUSINESSES:
        if business.id in BY_BOAT:
            yield business.id, vehicles.launch(business.facade.trim)
        else:
            yield business.id, vehicles.parked(vehicles.car_of(business))


def sprites():
    for name, drawing in effects().items():
        yield f"idle/effects/{name}", svg.document(80, 80, drawing, origin=(40, 40), scale=2)
    yield "idle/effects/machineRoom", svg.document(ROOM_WIDTH, ROOM_HEIGHT, machine_room())
    yield "idle/effects/windingWheel", svg.document(140, 140, winding_wheel(), origin=(70, 70))
    yield "idle/effects/headlights", svg.document(190, 90, headlights())
    yield "idle/finds", svg.document(1080, 640, finds())
    for name, car in parked_cars():
        yield f"idle/cars/{name}", svg.document(260, 156, car, origin=(130, 152))
