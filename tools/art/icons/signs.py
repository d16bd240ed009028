"""Signs of the interface: plain shapes, mostly cream so that a scene can tint them."""

from ..forms import around, box, by_name, disc, flat, solid
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, FLAME, GREEN, INK, OXBLOOD, SKY, SLATE, STEEL, TEAL, WOOD
from ..palette import shade, tint
from ..svg import circle, group, inked_line, line, path, polar, polygon_data, rect, star_data

FRESH_GREEN = tint(GREEN, 0.22)
RED = tint(OXBLOOD, 0.1)
PLUS = "M-8 -27H8V-8H27V8H8V27H-8V8H-27V-8H-8Z"
ARROW = "M0 -31 28 1H12V29H-12V1H-28Z"
CHEVRON = "M-8 -30 22 0 -8 30 -20 18 -2 0 -20 -18Z"
SPEAKER = "M-32 -11H-19L0 -27V27L-19 11H-32Z"
BOLT = "M-7 -33H17L7 -10H25L-11 35 -4 6H-23Z"


def check():
    return solid("M-32 2 -20 -10 -9 2 21 -28 33 -16 -9 27Z", FRESH_GREEN)


def cross():
    return group(solid(PLUS, RED), rotate=45, scale=1.1)


def plus():
    return solid(PLUS, CREAM)


def minus():
    return solid(box(-27, -8, 54, 16, 1), CREAM)


def add():
    return solid(disc(0, 0, 31), GREEN) + line("M-15 0H15M0 -15V15", CREAM, 9)


def info():
    return solid(disc(0, 0, 31), SKY) + circle(0, -15, 5.5, CREAM) + path("M-9 -5H5V14H9V20H-9V14H-5V1H-9Z", CREAM)


def question_mark(colour):
    return line("M-10 -9Q-10 -19 0 -19Q11 -19 11 -10Q11 -4 5 -1Q0 2 0 7", colour, 7.5) + circle(0, 19, 4.6, colour)


def question():
    return solid(disc(0, 0, 31), TEAL) + question_mark(CREAM)


def warning():
    return solid("M0 -31 34 28H-34Z", BRASS) + line("M0 -9V8", INK, 7) + circle(0, 19, 4, INK)


def padlock(shackle):
    keyhole = circle(0, 8, 5.5, INK) + path("M-2 8H2L4 22H-4Z", INK)
    return inked_line(shackle, STEEL, 7) + solid(box(-25, -7, 50, 39, 6), BRASS, keyhole)


def lock():
    return padlock("M-14 -6V-15A14 14 0 0 1 14 -15V-6")


def unlocked():
    return padlock("M-14 -6V-19A13 13 0 0 1 12 -22")


def clock():
    ticks = around(line("M0 -21V-18", shade(CREAM, 0.5), 3), 12)
    return solid(disc(0, 0, 32), BRASS) + flat(disc(0, 0, 24), CREAM) + ticks + line("M0 -14V0L10 7", INK, 4.5)


def hourglass():
    sand = path("M-14 -14H14L0 2ZM-18 26Q0 4 18 26Z", BRASS)
    glass = solid("M-18 -26H18Q18 -8 5 0Q18 8 18 26H-18Q-18 8 -5 0Q-18 -8 -18 -26Z", tint(SKY, 0.65), sand, depth=3)
    return glass + solid(box(-24, -33, 48, 9), WOOD, depth=3) + solid(box(-24, 24, 48, 9), WOOD, depth=3)


def arrows():
    turns = {"Up": 0, "Right": 90, "Down": 180, "Left": 270}
    straight = {f"arrow{name}": group(solid(ARROW, CREAM), rotate=turn) for name, turn in turns.items()}
    chevrons = {f"chevron{name}": group(solid(CHEVRON, CREAM), rotate=turn - 90) for name, turn in turns.items()}
    return straight | chevrons


def upgrade():
    return solid(ARROW, FRESH_GREEN)


def turning_arrow(colour):
    return solid("M22 -3A26 26 0 0 0 -25 -14L-15 -8A15 15 0 0 1 10 -6L3 -3 21 10 31 -10Z", colour, depth=3)


def refresh():
    return around(group(turning_arrow(CREAM), 0, -5), 2)


def swap():
    arrow = "M-28 -21H8V-31L30 -15 8 1V-9H-28Z"
    return solid(arrow, FRESH_GREEN, depth=4) + group(solid(arrow, BRASS, depth=4), rotate=180)


def play():
    return solid("M-19 -28 29 0 -19 28Z", CREAM)


def pause():
    return solid(box(-22, -26, 16, 52), CREAM) + solid(box(6, -26, 16, 52), CREAM)


def fast_forward():
    return solid("M0 -24 34 0 0 24Z", tint(TEAL, 0.3)) + solid("M-30 -24 4 0 -30 24Z", tint(TEAL, 0.3))


def skip():
    return solid("M-26 -25 12 0 -26 25Z", CREAM) + solid(box(13, -25, 13, 50, 2), CREAM, depth=4)


def sound():
    return solid(SPEAKER, CREAM) + inked_line("M11 -9Q17 0 11 9M22 -20Q36 0 22 20", BRASS, 4, ink=3)


def sound_off():
    return solid(SPEAKER, STEEL) + inked_line("M13 -9 31 9M31 -9 13 9", RED, 5, ink=3)


def notes(colour):
    edge = "M-15 -23 27 -32V14A12 10 0 1 1 19 5V-15L-7 -9V22A12 10 0 1 1 -15 13Z"
    return solid(edge, colour, depth=4)


def music():
    return notes(CREAM)


def music_off():
    return notes(STEEL) + inked_line("M-27 -27 27 27", RED, 5, ink=3)


def bell():
    body = "M-29 20Q-19 10 -19 -6Q-19 -27 0 -27Q19 -27 19 -6Q19 10 29 20Z"
    return flat(disc(0, 24, 8), BRASS_DARK, 4) + flat(disc(0, -29, 5), BRASS, 4) + solid(body, BRASS)


def settings():
    tooth = ((24, -17), (33, -10), (33, 10), (24, 17))
    rim = polygon_data(polar(radius, turn + angle) for turn in range(0, 360, 45) for radius, angle in tooth)
    return solid(rim + disc(0, 0, 11), STEEL)


def menu():
    return "".join(solid(box(-27, y, 54, 12, 4), CREAM, depth=3) for y in (-25, -6, 13))


def search():
    glint = line("M-19 -9Q-17 -18 -8 -19", CREAM, 4)
    lens = solid(disc(-7, -7, 25), BRASS) + flat(disc(-7, -7, 17), tint(SKY, 0.45)) + glint
    return inked_line("M10 10 27 27", WOOD, 9) + lens


def edit():
    body = solid("M-9 -26H9V20L0 38 -9 20Z", BRASS, path("M-9 20H9L0 38Z", CREAM) + path("M-4 30H4L0 38Z", INK), 4)
    return group(body + solid(box(-9, -37, 18, 12), RED, depth=3), rotate=45)


def trash():
    can = solid("M-21 -16H21L17 32H-17Z", STEEL, line("M-9 -6 -8 22M0 -6V22M9 -6 8 22", shade(STEEL, 0.5), 3))
    return can + flat(box(-8, -32, 16, 10), STEEL, 4) + solid(box(-26, -25, 52, 10), STEEL, depth=3)


def share():
    knots = "".join(solid(disc(x, y, 11), CREAM, depth=4) for x, y in ((-19, 0), (18, -21), (18, 21)))
    return inked_line("M18 -21 -19 0 18 21", STEEL, 4) + knots


def copy():
    writing = line("M-2 -2H16M-2 8H16M-2 18H9", shade(CREAM, 0.5), 3)
    return solid(box(-26, -31, 38, 48), STEEL) + solid(box(-12, -17, 38, 48), CREAM, writing)


def globe():
    grid = line("M-32 0H32M-27 -16H27M-27 16H27M0 -32Q-28 0 0 32Q28 0 0 -32", tint(SKY, 0.65), 3)
    return solid(disc(0, 0, 31), SKY, grid)


def cloud():
    edge = "M-19 22A15 15 0 0 1 -21 -8A19 19 0 0 1 16 -11A16.5 16.5 0 0 1 19 22Z"
    return solid(edge, CREAM, path("M-1 -10 11 4H4V15H-6V4H-13Z", TEAL))


def offline():
    return globe() + inked_line("M-25 -25 25 25", RED, 6, ink=3)


def leave():
    door = solid(box(-28, -31, 36, 62, 2), WOOD, rect(-20, -22, 20, 17, shade(WOOD)) + circle(-19, 5, 3, BRASS))
    return door + group(solid(ARROW, CREAM, ink=6), 14, 6, scale=0.68, rotate=90)


def chat():
    dots = "".join(circle(x, -5, 4.5, SLATE) for x in (-14, 0, 14))
    return solid("M-20 -28H20Q32 -28 32 -16V6Q32 18 20 18H-2L-20 32V18Q-32 18 -32 6V-16Q-32 -28 -20 -28Z", CREAM, dots)


def boost():
    return solid(BOLT, FLAME)


def star():
    return group(solid(star_data(35, 17), BRASS), y=3)


def twinkle(x, y, size):
    return group(path(star_data(size, size * 0.26, 4), tint(BRASS_LIGHT, 0.6)), x, y)


def drawings():
    marks = by_name(check, cross, plus, minus, add, info, question, warning, lock, unlocked, upgrade, boost, star)
    time = by_name(clock, hourglass, play, pause, fast_forward, skip, refresh, swap)
    options = by_name(sound, sound_off, music, music_off, bell, settings, menu, globe, cloud, offline)
    return marks | time | options | arrows() | by_name(search, edit, trash, share, copy, leave, chat)
