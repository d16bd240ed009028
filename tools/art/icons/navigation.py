"""The places a player can go, and the values of a business."""

from ..forms import around, box, by_name, disc, flat, oval, solid, variants
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, BURLAP, COPPER, CREAM, GREEN, INK, LAMPLIGHT, OXBLOOD, SKY, SLATE
from ..palette import STEEL, TEAL, VIOLET, WOOD, shade, tint
from ..svg import circle, group, inked_line, line, path, rect, star_data
from . import combat, containers, currency, signs
from .signs import RED

MEDAL_COLOURS = {"Gold": BRASS, "Silver": tint(STEEL, 0.4), "Bronze": COPPER}
FAINT_INK = shade(CREAM, 0.5)


def shop():
    openings = flat(box(-20, 6, 21, 15, 1), LAMPLIGHT) + flat("M8 6H20V31H8Z", LAMPLIGHT)
    front = solid(box(-27, -8, 54, 39, 1), tint(WOOD, 0.15), openings)
    awning = "M-26 -29H26L34 -7Q34 2 25.5 2T17 -5Q17 2 8.5 2T0 -5Q0 2 -8.5 2T-17 -5Q-17 2 -25.5 2T-34 -7Z"
    return front + solid(awning, RED, path("M-13 -29H0V3H-18ZM13 -29H26L36 3H18Z", CREAM), depth=3)


def fight():
    return solid(star_data(37, 26, 10), RED) + group(combat.firepower(), 1, 0, scale=0.92, rotate=-10)


def business():
    sack = "M-9 -16Q-36 6 -28 25Q0 38 28 25Q36 6 9 -16L17 -32Q8 -26 0 -32Q-8 -26 -17 -32Z"
    sign = group(currency.dollar(shade(GREEN, 0.4)), y=9, scale=0.9)
    return solid(sack, BURLAP, sign, depth=6) + inked_line("M-10 -16H10", OXBLOOD, 4, ink=2.5)


def hat(colour=CREAM):
    crown = solid("M-21 8Q-24 -26 -9 -24Q0 -18 9 -24Q24 -26 21 8Z", colour, rect(-24, -4, 48, 12, OXBLOOD))
    return crown + solid("M-36 5Q0 13 36 5Q32 24 0 22Q-32 24 -36 5Z", colour, depth=4)


def quarter():
    def house(data, colour, windows):
        return solid(data, colour, "".join(rect(x, y, 5, 8, LAMPLIGHT) for x, y in windows), depth=4)

    left = house("M-34 31V-6H-10V31Z", COPPER, [(-27, 2), (-27, 16)])
    right = house("M10 31V-12H34V31Z", TEAL, [(22, -4), (22, 10)])
    windows = [(x, y) for x in (-8, 3) for y in (-10, 3, 16)]
    return left + right + house("M-15 31V-17H-9V-26H-3L0 -35 3 -26H9V-17H15V31Z", shade(STEEL, 0.2), windows)


def pin(colour=RED):
    return solid("M0 33Q-23 4 -23 -10A23 23 0 0 1 23 -10Q23 4 0 33Z", colour) + flat(disc(0, -10, 8), CREAM)


def city_map():
    folds = path("M-11 -28 11 -20V32L-11 24Z", shade(CREAM, 0.2))
    route = line("M-25 14Q-16 -6 -6 8T12 10", OXBLOOD, 3, stroke_dasharray="1 6")
    sheet = solid("M-33 -18 -11 -25 11 -18 33 -25V23L11 30 -11 23 -33 30Z", CREAM, folds + route, depth=4)
    return sheet + group(pin(), 12, -13, scale=0.66)


def bust(suit, hat_colour):
    shirt = path("M-9 10H9L0 32Z", CREAM) + path("M-3 15H3L4 28 0 34 -4 28Z", OXBLOOD)
    shoulders = solid("M-29 33Q-29 13 -8 10H8Q29 13 29 33Z", suit, shirt)
    face = solid(oval(0, -3, 15, 17), "#E3B088", rect(-16, -20, 32, 17, INK, opacity=0.3), depth=4)
    return shoulders + face + group(hat(hat_colour), y=-19, scale=0.7)


def profile():
    return bust(shade(STEEL, 0.3), STEEL)


def manager():
    return bust(tint(SLATE, 0.15), CREAM)


def super_manager():
    return bust(VIOLET, BRASS) + group(signs.star(), 24, 20, scale=0.42)


def capos():
    sides = group(bust(OXBLOOD, COPPER), -18, -5, 0.68) + group(bust(TEAL, STEEL), 18, -5, 0.68)
    return sides + group(manager(), 0, 6, 0.84)


def friends():
    return group(bust(TEAL, STEEL), 14, -4, 0.78) + group(bust(GREEN, CREAM), -11, 5, 0.84)


def add_friend():
    return group(profile(), -5, 0, 0.95) + group(signs.add(), 21, 19, 0.48)


def gear():
    rings = "".join(disc(x, y, 5.5) for x, y in ((-23, -7), (-8, -13), (8, -13), (23, -7)))
    knuckles = "M-34 -7Q-33 -20 -19 -18Q-11 -29 0 -21Q11 -29 19 -18Q33 -20 34 -7"
    edge = knuckles + "Q33 3 22 7L25 22Q0 30 -25 22L-22 7Q-33 3 -34 -7Z"
    return group(solid(edge + rings + box(-13, 6, 26, 9, 4), BRASS, depth=3, ink=3.5), rotate=-12)


def mail():
    flap = line("M-33 23 -8 0M33 23 8 0", FAINT_INK, 2.5) + line("M-33 -23 0 6 33 -23", INK, 3)
    return solid(box(-33, -23, 66, 46, 4), CREAM, flap) + solid(disc(0, 5, 9), OXBLOOD, depth=3, ink=3)


def ranking():
    handles = inked_line("M-18 -22H-29Q-31 -3 -14 0M18 -22H29Q31 -3 14 0", BRASS, 3.5, ink=3.5)
    cup = solid("M-20 -31H20Q22 4 5 9V19H-5V9Q-22 4 -20 -31Z", BRASS, group(path(star_data(10, 4.5), CREAM), y=-14))
    return handles + cup + solid(box(-18, 19, 36, 13, 2), WOOD, depth=3)


def medal(colour):
    band = flat("M-24 -34H-8L8 -6H-8Z", SKY, 3.5) + flat("M24 -34H8L-8 -6H8Z", RED, 3.5)
    return band + solid(disc(0, 11, 23), colour, group(path(star_data(14, 6.5), shade(colour, 0.35)), y=12))


def clan():
    emblem = path("M-34 -34H34V-12H-34Z", shade(OXBLOOD)) + group(path(currency.CROWN, BRASS_LIGHT), y=2)
    banner = solid("M-23 -28H23V34L0 21 -23 34Z", OXBLOOD, emblem)
    return banner + inked_line("M-29 -29H29", BRASS, 5, ink=3.5)


def quests():
    ticks = line("M-15 -9l3 4 6 -8M-15 5l3 4 6 -8", GREEN, 3.5) + line("M0 -8H14M0 6H14M-14 19H14", FAINT_INK, 3)
    board = solid(box(-27, -29, 54, 63, 5), WOOD) + flat(box(-20, -21, 40, 48, 1), CREAM, 2.5)
    return board + ticks + solid(box(-12, -35, 24, 14, 4), BRASS, depth=3)


def overview():
    bars = ((-31, 24, SKY), (-9, 40, TEAL), (13, 60, GREEN))
    return "".join(solid(box(x, 30 - height, 18, height, 2), colour, depth=4) for x, height, colour in bars)


def video():
    stripes = path("M-24 -8h10l-6 16h-10ZM-2 -8h10l-6 16h-10ZM20 -8h10l-6 16h-10Z", INK)
    clapper = group(solid(box(-31, -6, 62, 12, 2), CREAM, stripes, depth=2), -1, -21, rotate=-12)
    return solid(box(-31, -10, 62, 41, 4), TEAL) + path("M-8 -2 14 10 -8 22Z", CREAM) + clapper


def no_videos():
    return video() + inked_line("M-28 -26 28 28", RED, 6, ink=3)


def prestige():
    jewels = circle(0, 6, 5, OXBLOOD) + circle(-15, 8, 3.5, TEAL) + circle(15, 8, 3.5, TEAL)
    pearls = "".join(flat(disc(x, y, 5), CREAM) for x, y in ((-30, -16), (0, -27), (30, -16)))
    crown = solid("M-25 19 -30 -15 -14 -2 0 -26 14 -2 30 -15 25 19Z", BRASS, jewels)
    return crown + solid(box(-27, 18, 54, 11, 3), BRASS_DARK, depth=3) + pearls


def skill_tree():
    branches = inked_line("M0 22V-22M-23 -8Q-23 10 0 10Q23 10 23 -8", CREAM, 4, ink=3)
    buds = ((0, 24, BRASS), (-23, -10, RED), (0, -23, GREEN), (23, -10, SKY))
    return branches + "".join(solid(disc(x, y, 10.5), colour, depth=4) for x, y, colour in buds)


def calendar():
    days = "".join(rect(x, y, 9, 8, FAINT_INK, 1) for x in (-19, -4.5, 10) for y in (-3, 11))
    sheet = solid(box(-29, -26, 58, 57, 5), CREAM, rect(-30, -27, 60, 17, OXBLOOD) + days + rect(10, 11, 9, 8, GREEN))
    return sheet + inked_line("M-14 -31V-21M14 -31V-21", STEEL, 4, ink=3)


def gift():
    bow = flat("M0 -17Q-26 -42 -22 -22Q-18 -14 0 -17Q26 -42 22 -22Q18 -14 0 -17Z", BRASS, 3.5)
    band = rect(-6, -20, 12, 54, BRASS)
    return bow + solid(box(-25, -4, 50, 36, 2), RED, band) + solid(box(-30, -17, 60, 15, 2), RED, band, depth=4)


def news():
    headline = rect(-20, -20, 40, 9, INK) + rect(-20, -5, 18, 17, STEEL)
    columns = line("M4 -3H19M4 4H19M4 11H19M-19 19H19", FAINT_INK, 3)
    return group(solid(box(-28, -28, 56, 56, 3), CREAM, headline + columns), rotate=-8)


def milestone():
    flag = solid("M-18 -29Q-4 -35 6 -28T30 -27V3Q16 9 6 2T-18 1Z", RED, group(path(star_data(9, 4), CREAM), 4, -13), 4)
    return solid("M-34 33Q-20 16 -4 33Z", GREEN, depth=3) + flag + inked_line("M-20 -31V24", BRASS, 4, ink=3.5)


def offer():
    percent = line("M-8 16 8 -4", CREAM, 4) + circle(-7, -2, 4, CREAM) + circle(7, 14, 4, CREAM)
    return group(solid("M0 -36 21 -16V30H-21V-16Z" + disc(0, -18, 4.5), RED, percent), rotate=32)


def story():
    writing = line("M-24 -11 -8 -8M-24 -1 -8 2M-24 9 -8 12M24 -11 8 -8M24 -1 8 2M24 9 8 12", FAINT_INK, 2.5)
    pages = solid("M0 -18Q-14 -28 -31 -24V20Q-14 16 0 25Q14 16 31 20V-24Q14 -28 0 -18Z", CREAM, writing, depth=3)
    return flat(box(-36, -18, 72, 46, 3), OXBLOOD, 4) + pages + line("M0 -18V25", INK, 3)


def briefcase():
    straps = rect(-34, 0, 68, 3, shade(WOOD, 0.5))
    handle = inked_line("M-11 -16V-25H11V-16", shade(WOOD), 4, ink=3)
    return handle + solid(box(-33, -17, 66, 46, 5), tint(WOOD, 0.1), straps) + flat(box(-6, -4, 12, 13, 2), BRASS)


def car():
    edge = "M-34 14V-8Q-33 -22 -22 -22H2Q8 -21 11 -6H29Q35 -5 35 3V14Z"
    windows = flat("M-26 -15H-15V-5H-26ZM-9 -15H1L4 -5H-9Z", LAMPLIGHT, 2.5)
    wheels = "".join(flat(disc(x, 15, 10), SLATE, 4) + circle(x, 15, 5, CREAM) for x in (-19, 20))
    return solid(edge, RED, line("M-34 1H35", BRASS, 2), depth=4) + windows + wheels


def elevator():
    gate = line("M-18 4 -6 28 6 4 18 28M-18 28 -6 4 6 28 18 4", BRASS_DARK, 2.5)
    roof = solid("M-28 -16Q0 -42 28 -16Z", BRASS, depth=4)
    cabin = solid(box(-22, -16, 44, 46, 1), LAMPLIGHT, gate) + flat(box(-27, 27, 54, 7), BRASS)
    return line("M0 -36V-26", STEEL, 4) + cabin + roof


def floor():
    hoops = line("M-30 -15H30M-30 15H30", shade(STEEL, 0.35), 6)
    staves = line("M-8 -31Q-12 0 -8 31M8 -31Q12 0 8 31", shade(WOOD), 2)
    return solid("M-21 -31H21Q34 0 21 31H-21Q-34 0 -21 -31Z", tint(WOOD, 0.15), staves + hoops, depth=6)


def capacity():
    planks = line("M-30 8H30M-30 20H30", shade(WOOD), 2.5) + rect(-30, -4, 9, 36, WOOD) + rect(21, -4, 9, 36, WOOD)
    return group(currency.cash(), 0, -14, 0.72) + solid(box(-30, -4, 60, 36, 2), tint(WOOD, 0.25), planks)


def speed():
    shoe = solid("M-16 -20H4Q6 -4 20 0Q35 4 34 20H-18Z", WOOD, path("M-18 -22H6L14 -1 -18 6Z", CREAM), depth=4)
    return inked_line("M-34 -10H-26M-34 3H-27", tint(SKY, 0.5), 3, ink=2.5) + shoe + flat("M-19 18H35V24H-19Z", SLATE)


def idle_cash():
    return group(currency.cash(), -3, -7, 0.92) + group(signs.clock(), 18, 17, 0.56)


def wheel():
    wedges = around(path("M0 0 -13 -32H13Z", OXBLOOD), 4)
    pointer = flat("M-8 -36H8L0 -21Z", BRASS)
    return solid(disc(0, 2, 31), CREAM, group(wedges, y=2)) + flat(disc(0, 2, 7), BRASS) + pointer


def drawings():
    shrunk = {
        "safe": containers.safe(STEEL),
        "chest": containers.chest(BRASS),
        "cards": containers.card_fan(),
        "powerUp": containers.power_up(TEAL),
        "voucher": containers.voucher(GREEN),
    }
    return (
        by_name(shop, fight, business, quarter, capos, gear, hat, pin, profile, friends, add_friend, clan)
        | by_name(mail, ranking, quests, overview, video, no_videos, prestige, skill_tree, calendar, gift, news)
        | by_name(milestone, offer, story, briefcase, wheel)
        | by_name(manager, super_manager, car, elevator, floor, capacity, speed, idle_cash)
        | {"map": city_map()}
        | variants("medal", medal, MEDAL_COLOURS)
        | {name: group(drawing, scale=0.54) for name, drawing in shrunk.items()}
    )
