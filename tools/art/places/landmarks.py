"""The buildings that name a city. Each takes a wall colour and a light, and has no outline: a group may add one."""

from ..forms import around
from ..palette import LAMPLIGHT, mix, shade, tint
from ..svg import circle, group, line, path, polar, rect, star_data
from .common import LEAF, arch, area, bulbs, each, halo, mirrored, neon, placed, spread


def windows(width, top, bottom, columns, step=26):
    """Rows of small panes, some of them dark."""
    spots = [(x, y) for y in range(top, bottom, step) for x in spread(columns, width)]
    panes = "".join(area(x - 3.5, y, 7, 13) for number, (x, y) in enumerate(spots) if number * number % 7 < 3)
    return path(panes, LAMPLIGHT, stroke="none", opacity=0.8)


def setbacks(colour, *tiers):
    """A tower of (half width, height) tiers, widest first, with its right side in shade."""

    def tier(half, height):
        side = rect(half * 0.5, 2 - height, half * 0.5 - 1, height - 3, shade(colour, 0.2), stroke="none")
        return rect(-half, -height, 2 * half, height, colour) + side

    return each(tier, reversed(tiers))


def needle_tower(colour, light):
    body = setbacks(colour, (76, 130), (58, 190), (44, 350), (32, 385), (18, 410))
    needle = path("M-8 -408 -4 -450 0 -505 4 -450 8 -408Z", colour)
    return needle + body + windows(76, -335, -20, 4) + neon("M-24 -368H24M-11 -396H11", light, 3)


def spire_tower(colour, light):
    def scallop(width, height):
        rim = line(f"M{-width / 3} {width / 2 - height}Q0 {-height} {width / 3} {width / 2 - height}", light, 3)
        return path(arch(0, -280, width, height - 280), colour) + rim

    crown = path("M-7 -395 0 -470 7 -395Z", colour) + each(scallop, ((26, 410), (44, 385), (62, 358), (78, 330)))
    return crown + setbacks(colour, (64, 110), (42, 290)) + windows(72, -270, -20, 4)


def bridge(colour, light):
    openings = "M-20 -110v-70l8 -16 8 16v70ZM4 -110v-70l8 -16 8 16v70Z"
    pier = path("M-30 0V-220h-5v-14h70v14h-5V0Z" + openings, colour, fill_rule="evenodd")
    hangers = "".join(f"M{x} -100V{-125 - x * x / 100:g}" for x in range(-80, 81, 20))
    cables = line("M-210 -100Q-140 -130 -100 -228Q0 -22 100 -228Q140 -130 210 -100", colour, 5)
    lamps = bulbs([(x, -125 - x * x / 100) for x in range(-60, 61, 30)], light, 2.5)
    deck = rect(-215, -104, 430, 14, colour)
    return cables + line(hangers, colour, 2) + deck + mirrored(group(pier, 100)) + group(lamps, stroke="none")


def factory(colour, light):
    def stack(x, height):
        puffs = each(lambda i: circle(x + i * i * 5, -height - i * 22, 10 + i * 6, tint(colour, 0.3)), range(1, 5))
        band = rect(x - 11, 20 - height, 22, 8, light, stroke="none", opacity=0.6)
        pipe = path(f"M{x - 17} 0 {x - 10} {-height}h20L{x + 17} 0Z", colour)
        return group(puffs, opacity=0.4, stroke="none") + pipe + band

    hall = path("M-130 0V-130l65 -45v45l65 -45v45l65 -45v45l65 -45V0Z", colour)
    return each(stack, ((-80, 340), (-20, 380), (40, 310))) + hall + windows(230, -110, -20, 10)


def clock_tower(colour, light):
    cap = path("M-24 -370Q-22 -410 -4 -420L0 -460 4 -420Q22 -410 24 -370Z", colour)
    face = circle(0, -322, 24, tint(light, 0.6)) + line("M0 -339V-322l11 7", shade(colour, 0.6), 4)
    return cap + setbacks(colour, (92, 220), (56, 270), (36, 372)) + face + windows(160, -200, -20, 8)


def elevated_train(colour, light):
    trestle = line(
        "".join(f"M{x} 0V-170M{x} -130l30 -40 30 40" for x in range(-150, 91, 60)) + "M150 0V-170", colour, 7
    )
    panes = path("".join(area(x, -226, 13, 16) for x in range(-44, 40, 19)), tint(light, 0.5), stroke="none")
    carriage = rect(-54, -238, 108, 50, colour, 9) + panes
    return trestle + rect(-180, -184, 360, 16, colour) + placed(carriage, ((-112, 0), (0, 0), (112, 0)))


def observatory(colour, light):
    hill = path("M-200 0Q-150 -190 -100 -200H100Q150 -190 200 0Z", mix(colour, LEAF, 0.45))
    domes = path(arch(0, -230, 84, 84) + arch(-76, -230, 40, 42) + arch(76, -230, 40, 42), tint(colour, 0.12))
    doors = path("".join(area(x - 4, -232, 8, 22) for x in spread(8, 170)), light, stroke="none")
    return hill + domes + rect(-98, -244, 196, 46, colour) + doors + line("M6 -308Q20 -290 18 -250", light, 4)


def radio_mast(colour, light):
    braces = "".join(f"M{-50 + i * 6} {-i * 50}L{44 - i * 6} {-i * 50 - 50}H{-44 + i * 6}" for i in range(8))
    mast = line("M-50 0 0 -420 50 0", colour, 7) + line(braces, colour, 4)
    return mast + group(bulbs([(0, -424), (-25, -210), (25, -210)], light, 6), stroke="none")


def studio(colour, light):
    legs = line("M56 0 72 -250M134 0 118 -250M62 -120 122 -190H68L128 -120", colour, 6)
    tank = path("M56 -250V-310L95 -338 134 -310V-250Q95 -228 56 -250Z", colour)
    star = group(path(star_data(21, 9), light, stroke="none"), 95, -280)
    stage = path("M-140 0V-150Q-50 -215 40 -150V0Z", colour) + rect(-80, -100, 60, 100, light, opacity=0.55)
    return legs + tank + star + stage


def big_wheel(colour, light):
    gondolas = each(lambda turn: group(rect(-11, 0, 22, 18, colour, 5), *polar(130, turn)), range(0, 360, 30))
    rim = circle(0, 0, 130, "none", stroke=colour, stroke_width=8) + around(line("M0 0V-130", colour, 4), 12)
    lamps = bulbs([polar(130, turn) for turn in range(0, 360, 15)], light) + halo(0, 0, 40, light)
    tubes = around(neon("M0 -24V-100", "#5CD6F2", 2), 6)
    legs = line("M-70 0 0 -230 70 0", colour, 12)
    return legs + group(rim + gondolas + tubes + group(lamps, stroke="none"), 0, -230)


def star_sign(colour, light):
    board = path("M0 -380 92 -300 0 -220 -92 -300Z", colour) + neon("M0 -366 76 -300 0 -234 -76 -300Z", light)
    spade = neon("M0 -332Q38 -298 20 -286Q8 -280 0 -294Q-8 -280 -20 -286Q-38 -298 0 -332M0 -294V-270", "#5CD6F2", 3)
    star = group(neon(star_data(38, 15), "#FFD36B", 3), 0, -424)
    return line("M-22 0V-260M22 0V-260M0 -380v-20", colour, 10) + board + spade + star


def casino_dome(colour, light):
    dome = path("M-56 -230Q-84 -290 0 -345Q84 -290 56 -230Z", colour) + line("M0 -345v-30", colour, 5)
    ribs = mirrored(neon("M42 -236Q62 -286 0 -334Q24 -286 15 -236", "#FFD36B", 2.5))
    tubes = neon("M-112 -160H112M-64 -218H64", light)
    return dome + ribs + setbacks(colour, (120, 170), (72, 232)) + tubes + windows(210, -140, -20, 9)


def lighthouse(colour, light):
    beam = path("M0 -318 190 -358V-278Z", light, stroke="none", opacity=0.22)
    bands = path("M-33 -110 -30 -160H30L33 -110ZM-27 -210 -24 -255H24L27 -210Z", tint(colour, 0.45))
    lantern = rect(-16, -336, 32, 36, tint(light, 0.7)) + path("M-24 -336 0 -366 24 -336Z", colour)
    return beam + path("M-40 0 -22 -296H22L40 0Z", colour) + bands + lantern + rect(-32, -302, 64, 11, colour)


def beach_hotel(colour, light):
    wings = rect(-120, -230, 240, 230, colour, 30) + setbacks(colour, (40, 300), (24, 340), (7, 400))
    brows = neon("".join(f"M-112 {y}H-48M48 {y}H112" for y in range(-196, -30, 44)), light, 3)
    return wings + brows + neon("M-14 -280V-60M0 -325V-60M14 -280V-60", "#FFC0D6", 3)


def liner(colour, light):
    funnels = placed(path("M-16 -190 -24 -262H8L16 -190Z", shade(colour, 0.15)), ((-56, 0), (0, 0), (56, 0)))
    decks = rect(-100, -200, 200, 40, tint(colour, 0.3)) + rect(-135, -166, 262, 50, tint(colour, 0.3))
    ports = each(lambda x: circle(x, -144, 4, tint(light, 0.6), stroke="none"), spread(11, 240))
    return funnels + decks + ports + path("M-170 -124H120L190 -144 140 0H-150Z", colour)


def windpump(colour, light):
    tower = line("M-44 0 0 -290 44 0M-34 -60 24 -130H-24L14 -200H-14M-34 -60H34", colour, 6)
    vanes = around(path("M0 0 -10 -62H10Z", colour), 12) + path("M0 -3H70l30 -20v46l-30 -20H0Z", colour)
    return tower + group(vanes + circle(0, 0, 7, light), 0, -296)


def silo(colour, light):
    barn = path("M-120 0V-150l30 -56 54 -28 54 28 30 56V0Z", colour) + rect(-50, -186, 28, 32, light)
    hoops = line("M50 -240h76M50 -190h76M50 -140h76", tint(colour, 0.15), 3)
    return path(arch(88, 0, 80, 300), shade(colour, 0.12)) + hoops + barn
