"""Back walls and horizons for fights and story sets. They stand on y = 0, at the scale of a fighter."""

from ..forms import disc, flat
from ..palette import BRASS, CREAM, INK, ORANGE, OXBLOOD, PINK, TEAL, shade, tint
from ..svg import clipped, group, inked_line, line, linear, path, rect
from . import emblems, facades, furniture, outdoors, props, rooms, skyline, vehicles
from .businesses import businesses_in
from .cities import COUNTRY, NEW_YORK
from .common import IRON, PINE, THIN, TIMBER, arch, block, each, garland, halo, mirrored, placed, slab, spread
from .premises import pavement

WIDTH = 1440
HEIGHT = 1500
PARTY_COLOURS = (BRASS, PINK, TEAL, ORANGE)


def street_corner(city):
    houses = businesses_in(city)
    left, right = (facades.wide_front(houses[number].facade, 400, 3) for number in (1, 3))
    fronts = group(left, -490, -22, 1.05) + group(right, 490, -22, 1.05)
    furnishings = mirrored(group(outdoors.lamp_post(), 250, -12)) + group(outdoors.hydrant(), -340, -8)
    car = group(vehicles.parked(vehicles.saloon(shade(OXBLOOD, 0.15))), 0, 34, 1.1)
    return (
        group(skyline.panorama(city, WIDTH, HEIGHT), 0, -20)
        + group(pavement(city, WIDTH), 0, -24)
        + fronts
        + furnishings
        + car
    )


def dock_crane():
    lattice = line("".join(f"M-24 {-y}l48 -30 -48 -30" for y in range(0, 360, 60)), shade(ORANGE, 0.4), 5)
    frame = inked_line("M-26 0V-380M26 0V-380M-70 -380H250L0 -450Z", shade(ORANGE, 0.25), 9, 3)
    load = line("M220 -380V-290l-30 30M220 -290l30 30", INK, 4) + group(furniture.packing_case(), 220, -192)
    return lattice + frame + block(-44, -372, 88, 66, IRON, slab(-4, -360, 38, 30, tint(BRASS))) + load


def freighter():
    ports = each(lambda x: path(disc(x, -96, 7), tint(BRASS), **THIN), spread(8, 300))
    funnel = flat("M-40 -160 -52 -270H4L16 -160Z", OXBLOOD, 4) + flat("M-50 -250 -52 -270H4L6 -250Z", INK)
    cabins = block(
        -110, -176, 190, 56, shade(CREAM, 0.2), each(lambda x: slab(x - 24, -162, 18, 20, BRASS), spread(5, 170))
    )
    rigging = line("M150 -120V-290L250 -140M150 -290 10 -250", INK, 4)
    return rigging + funnel + cabins + flat("M-230 -124H170L260 -146 206 0H-200Z", "#2B2F44", 4) + ports


def docks():
    ripples = each(
        lambda x: line(f"M{x} {-16 - x * 13 % 84}h{30 + x % 40}", tint(BRASS), 3, opacity=0.3), range(-700, 700, 37)
    )
    water = rect(-WIDTH / 2, -120, WIDTH, 120, NEW_YORK.water) + ripples
    quay = block(-WIDTH / 2 - 8, -16, WIDTH + 16, 20, TIMBER) + placed(
        outdoors.bollard(), ((x, -8) for x in (-230, 40, 300))
    )
    cargo = placed(furniture.case_stack(), ((-500, 20, 1.3), (620, 16, 1.3))) + placed(
        furniture.barrel(), ((470, 24, 1.1),)
    )
    harbour = (
        group(freighter(), 190, -50) + quay + group(dock_crane(), -400, -10) + group(outdoors.lamp_post(), 400, -6)
    )
    return group(skyline.panorama(NEW_YORK, WIDTH, HEIGHT), 0, -118) + water + harbour + cargo


def farmyard():
    pickets = each(lambda x: flat(f"M{x} 0V-66l9 -12 9 12V0Z", shade(PINE, 0.25)), range(-720, 720, 44))
    fence = slab(-724, -56, 1448, 10, TIMBER) + slab(-724, -26, 1448, 10, TIMBER) + pickets
    barn = group(facades.wide_front(businesses_in(COUNTRY)[0].facade, 400, 2), -440, 4, 1.1)
    lorry = group(vehicles.parked(vehicles.car_of(businesses_in(COUNTRY)[0])), 400, 30, 1.15, flip=True)
    bales = placed(outdoors.hay_bale(), ((-150, 20), (-50, 24), (-104, -28), (640, 40)))
    lamps = inked_line("M560 0V-330", TIMBER, 8, 3) + garland(-220, 560, -326, 60, PARTY_COLOURS, 15)
    return skyline.panorama(COUNTRY, WIDTH, HEIGHT) + fence + lamps + barn + bales + lorry


def indoors(wall, colour, grade, fittings, lamp_spots=(-300, 300)):
    """A high room: its wall, the beams above, lamps on long cords, and whatever stands in it."""
    left = -WIDTH // 2
    covering = wall(left, -HEIGHT, WIDTH, HEIGHT, colour) + rooms.wainscot(left, -96, WIDTH, 96, colour, grade)
    pillars = mirrored(
        block(440, -HEIGHT, 44, HEIGHT, shade(colour, 0.3)) + slab(432, -26, 60, 26, shade(colour, 0.45))
    )
    beam = block(left - 8, -560, WIDTH + 16, 36, shade(colour, 0.45))
    gloom = rect(left, -HEIGHT, WIDTH, HEIGHT, linear((0.25, INK, 0.85), (0.8, INK, 0)))
    lamp = line("M0 -70V0", INK, 3) + furniture.light_cone(330) + rooms.LAMPS[grade]()
    skylights = placed(skylight(), ((x, -620) for x in (-600, -230, 0, 230, 600)))
    return covering + pillars + skylights + beam + gloom + fittings + placed(lamp, ((x, -440, 1.3) for x in lamp_spots))


def skylight():
    data = arch(0, 0, 140, 170)
    bars = line("M0 0V-170M-70 -100H70M0 -100l-48 -50M0 -100l48 -50", INK, 4)
    return path(data, skyline.sky_fill(NEW_YORK)) + bars + inked_line(data, TIMBER, 8, 3)


def night_window(width=170, height=250):
    """An arched window on New York, with its sill at the origin."""
    data = arch(0, 0, width, height)
    view = clipped(group(skyline.panorama(NEW_YORK, 900, 700), -20, 0, height / 680), data)
    bars = line(f"M0 0V{-height}M{-width / 2} {width / 2 - height}h{width}", INK, 5)
    return view + bars + inked_line(data, TIMBER, 8, 3) + block(-width / 2 - 14, -2, width + 28, 14, TIMBER)


def cellar_fittings():
    alcove = flat(arch(0, 0, 330, 380), "#2A1E24", 4) + halo(0, -120, 170, ORANGE, 0.35)
    casks = mirrored(group(furniture.cask_stack(), 320, 8, 1.3) + group(furniture.case_stack(), 600, 14, 1.3))
    on_walls = group(furniture.pipework(), -310, -414) + placed(
        furniture.bottle_shelf(), ((300, -250, 1.2), (-300, -230, 1.2))
    )
    return alcove + on_walls + group(props.machine("A", 0), -10, 6, 1.4) + casks


def storeroom_fittings():
    """A back room that any business could have: a door, its stock in cases, and the pipes along the wall."""
    door = flat(arch(0, 0, 250, 340), "#2A1E24", 4) + halo(0, -110, 140, ORANGE, 0.25)
    cases = mirrored(group(furniture.case_stack(), 300, 8, 1.3) + group(furniture.case_stack(), 590, 14, 1.45))
    loose = mirrored(group(furniture.packing_case(), 190, 10, 1.1))
    on_walls = group(furniture.pipework(), -310, -414) + group(furniture.wall_clock(), 0, -450, 1.3)
    return door + on_walls + cases + loose


def vault_fittings():
    boxes = mirrored(placed(furniture.deposit_boxes(), ((x, y, 1.2) for x in (320, 600) for y in (-170, -274))))
    gold = mirrored(
        group(furniture.ingots(4), 320, 16, 1.2) + placed(furniture.sack(), ((540, 20, 1.3), (610, 30, 1.2)))
    )
    return boxes + group(props.machine("D", 0), 0, 4, 1.9) + group(furniture.wall_clock(), 0, -450, 1.3) + gold


def bar_fittings():
    sign = group(halo(0, 0, 90, PINK) + emblems.cocktail(), 0, -420, 1.4)
    posters = group(furniture.poster(emblems.trumpet(), OXBLOOD), -270, -290, 1.2)
    posters += group(furniture.poster(emblems.star(), TEAL), 270, -290, 1.2)
    sides = group(props.machine("B", 1), -290, 8, 1.05) + group(furniture.dining_table(), 280, 10, 1.3)
    return sign + posters + group(props.machine("B", 2), 0, 4, 1.6) + sides


def laundry_fittings():
    washers = placed(props.machine("E", 0), ((x, 6, 1.05) for x in (-270, -90, 90, 270)))
    shelves = mirrored(group(furniture.linen_shelf(), 270, -262, 1.1))
    return (
        group(night_window(200, 230), 0, -270)
        + shelves
        + mirrored(group(furniture.washing_line(), 240, -370, 1.4))
        + washers
    )


def restaurant_fittings():
    curtains = mirrored(group(furniture.drape(OXBLOOD, 330), -172, -500, 1.2))
    tables = mirrored(
        group(furniture.dining_table(), 270, 14, 1.4) + group(furniture.poster(emblems.grapes(), CREAM), 285, -260)
    )
    return group(night_window(280, 360), 0, -130) + curtains + tables + group(furniture.potted_palm(), 0, 8)


def office_fittings():
    pictures = group(furniture.city_view(NEW_YORK), -270, -260, 1.05) + group(furniture.wall_clock(), 270, -290, 1.3)
    floor_pieces = group(props.machine("D", 0), 280, 6, 0.8) + group(furniture.potted_palm(), -280, 8, 1.3)
    return group(night_window(300, 360), 0, -130) + pictures + floor_pieces
