"""The gear, on a grid of 128 units: fifteen items, each in the materials of the four rarities."""

from typing import NamedTuple

from ..forms import box, disc, flat, oval, solid
from ..palette import BRASS, BRASS_LIGHT, BURLAP, COPPER, CREAM, GREY, INK, OXBLOOD, PINK, SKY, SLATE, STEEL
from ..palette import TURQUOISE, VIOLET, WHITE, WOOD, shade, tint
from ..svg import circle, group, inked_line, line, path, rect
from . import currency, signs


class Finish(NamedTuple):
    metal: str
    grip: str
    cloth: str
    trim: str
    stone: str
    twinkles: int


FINISHES = {
    "common": Finish(tint(GREY, 0.2), WOOD, "#8C7B62", BURLAP, COPPER, 0),
    "rare": Finish(tint(STEEL, 0.45), SLATE, "#3F6FA8", CREAM, SKY, 1),
    "epic": Finish(tint(VIOLET, 0.55), shade(VIOLET, 0.4), shade(VIOLET, 0.15), PINK, TURQUOISE, 2),
    "legendary": Finish(tint(BRASS, 0.15), OXBLOOD, CREAM, BRASS, "#E0413A", 3),
}
TWINKLES = ((-44, -44, 11), (48, -30, 8), (-48, 32, 8))


def stud(x, y, finish):
    return flat(disc(x, y, 4), finish.stone, 2)


def slingshot(finish):
    band = inked_line("M-28 -38Q-20 -12 0 -14Q20 -12 28 -38", finish.trim, 3, ink=2.5)
    fork = solid("M-35 -46H-22Q-22 2 0 2Q22 2 22 -46H35Q36 10 8 15V54H-8V15Q-36 10 -35 -46Z", finish.metal, depth=4)
    wrap = solid(box(-10, 22, 20, 32, 4), finish.grip, line("M-10 33 10 29M-10 44 10 40", INK, 2), depth=3)
    return group(band + fork + wrap + flat(disc(0, -15, 9), finish.stone), rotate=18)


def knife(finish):
    blade = solid("M-11 6V-30Q-10 -52 11 -66V6Z", finish.metal, path("M2 6V-60H12V6Z", WHITE, opacity=0.35), depth=3)
    handle = solid(box(-9, 12, 18, 46, 7), finish.grip, depth=4) + stud(0, 27, finish) + stud(0, 45, finish)
    return group(blade + handle + solid(box(-21, 4, 42, 10, 5), finish.trim, depth=3), rotate=40)


def revolver(finish):
    grip = solid("M-36 -6Q-50 16 -51 42H-24Q-22 20 -9 6Z", finish.grip) + stud(-35, 24, finish)
    guard = line("M-13 8Q-9 30 10 19Q15 13 12 5", INK, 5)
    barrel = flat("M42 -28 46 -37H52V-28Z", finish.trim) + solid(box(10, -28, 45, 16), finish.metal, depth=4)
    frame = solid("M-39 -5 -32 -24 -42 -34 -33 -39 -21 -31H18V8H-18Z", finish.metal)
    drum = solid(box(-16, -27, 30, 28, 6), shade(finish.metal, 0.2), line("M-10 -18H8M-10 -8H8", INK, 3), depth=3)
    return group(grip + guard + barrel + frame + drum, rotate=-10)


def brass_knuckle(finish):
    rings = ((-39, -8), (-14, -19), (14, -19), (39, -8))
    palm = solid("M-46 0H46L34 34Q0 44 -34 34Z" + box(-24, 12, 48, 14, 7), finish.metal, depth=4)
    spikes = "".join(flat(f"M{x - 7} {y - 14}l7 -15 7 15Z", finish.stone) for x, y in rings)
    loops = "".join(solid(disc(x, y, 17) + disc(x, y, 9), finish.metal, depth=3) for x, y in rings)
    return group(palm + spikes + loops, y=4, rotate=-10)


def tommy_gun(finish):
    wood = ("M-30 -12 -62 -6V20L-30 2Z", "M-26 0H-14L-19 26H-31Z", "M30 -4H42L39 22H28Z")
    fins = line("M26 -16V-4M32 -16V-4M38 -16V-4", INK, 2)
    barrel = solid(box(16, -15, 42, 10), finish.metal, fins, depth=2) + flat(box(54, -19, 9, 16, 2), finish.trim)
    body = solid(box(-33, -20, 54, 22), finish.metal, depth=4)
    drum = solid(disc(5, 15, 19), shade(finish.metal, 0.25), depth=4) + stud(5, 15, finish)
    return group("".join(solid(part, finish.grip, depth=3) for part in wood) + barrel + body + drum, rotate=-28)


def jacket(finish, hem=42):
    body = f"M-14 -48H14L40 -38 54 26 39 29 32 -6V{hem}H-32V-6L-39 29 -54 26 -40 -38Z"
    shirt = flat("M-14 -48H14L0 -2Z", WHITE) + flat("M0 -42 5 -36 0 -10 -5 -36Z", finish.stone, 2)
    lapel = flat("M-14 -48 -25 -32 -17 -28 -20 -21 0 2Z", finish.trim)
    buttons = line(f"M0 2V{hem}", INK, 2.5) + stud(-7, 13, finish) + stud(-7, 27, finish)
    return solid(body, finish.cloth) + shirt + lapel + group(lapel, flip=True) + buttons


def with_trinket(garment, trinket):
    return group(garment, -4, -2, 0.98) + group(trinket, 34, 34)


def dice_jacket(finish):
    pips = "".join(circle(x, y, 3.5, INK) for x, y in ((-9, -9), (9, -9), (0, 0), (-9, 9), (9, 9)))
    return with_trinket(jacket(finish), group(solid(box(-18, -18, 36, 36, 7), WHITE, pips, depth=3), rotate=14))


def pendant_gown(finish):
    pleats = line("M-8 -6 -20 54M8 -6 20 54M0 -6V54", shade(finish.cloth, 0.3), 2.5)
    cut = "M-22 -52H-14Q0 -26 14 -52H22Q26 -28 15 -10L42 48Q0 60 -42 48L-15 -10Q-26 -28 -22 -52Z"
    gown = solid(cut, finish.cloth, pleats)
    chain = inked_line("M-14 -26 0 -6 14 -26", finish.metal, 2.5, ink=2)
    drop = solid("M0 -12Q16 4 13 13A14 14 0 0 1 -13 13Q-16 4 0 -12Z", finish.stone, depth=3)
    return with_trinket(gown + flat(box(-18, -15, 36, 10), finish.trim), chain + drop)


def gem_tuxedo(finish):
    tails = solid("M-30 30H30L24 56 0 36 -24 56Z", shade(finish.cloth, 0.45), depth=3)
    coat = jacket(finish._replace(cloth=shade(finish.cloth, 0.45), stone=WHITE), hem=32)
    bow = flat("M-12 -48 12 -36V-48L-12 -36Z", finish.stone, 2.5)
    return with_trinket(tails + coat + bow, group(currency.diamond(finish.stone), scale=0.68))


def watch_waistcoat(finish):
    pockets = line("M0 -8V36M-27 12H-13M13 12H27", INK, 2.5)
    cut = "M-28 -50H-15L0 -10 15 -50H28Q26 -18 38 -12V36L14 50 0 36 -14 50 -38 36V-12Q-26 -18 -28 -50Z"
    vest = solid(cut, finish.cloth, pockets)
    buttons = "".join(stud(0, y, finish) for y in (0, 13, 26))
    face = flat(disc(0, 2, 14), WHITE, 2) + line("M0 -7V2L7 6", INK, 2.5)
    watch = flat(box(-5, -26, 10, 10), finish.metal) + solid(disc(0, 2, 21), finish.metal, depth=3) + face
    return with_trinket(flat("M-16 -50H16L0 -6Z", finish.trim) + vest + buttons, watch)


def ring_overcoat(finish):
    fur = solid("M0 -8Q-36 -18 -34 -42Q-24 -58 -11 -50L0 -26 11 -50Q24 -58 34 -42Q36 -18 0 -8Z", finish.trim, depth=4)
    stone = group(currency.diamond(finish.stone), y=-14, scale=0.42)
    ring = solid(disc(0, 7, 18) + disc(0, 7, 10), finish.metal, depth=2) + stone
    return with_trinket(jacket(finish, hem=56) + fur, ring)


def hat(finish, crown, brim, band_top):
    band = rect(-50, band_top, 100, 15, finish.trim if finish.twinkles < 3 else finish.stone)
    top = solid(crown, finish.cloth, band) + stud(18, band_top + 7, finish)
    return group(top + solid(brim, shade(finish.cloth, 0.12), depth=4), rotate=-8)


def top_hat(finish):
    return hat(finish, "M-28 32 -35 -44Q0 -54 35 -44L28 32Z", "M-54 22Q0 40 54 22Q50 48 0 47Q-50 48 -54 22Z", 12)


def fedora(finish):
    crown = "M-35 16Q-40 -40 -15 -37Q0 -26 15 -37Q40 -40 35 16Z"
    return hat(finish, crown, "M-58 6Q0 22 58 6Q52 38 0 35Q-52 38 -58 6Z", -4)


def bowler(finish):
    return hat(finish, "M-37 24V2A37 40 0 0 1 37 2V24Z", "M-53 12Q0 34 53 12Q52 38 0 38Q-52 38 -53 12Z", 4)


def flat_cap(finish):
    seams = line("M-4 -30Q-32 -14 -34 16M-4 -30Q-4 -4 0 16M-4 -30Q26 -18 34 12", shade(finish.cloth, 0.4), 2.5)
    peak = solid("M-10 14 42 4Q60 14 58 26Q20 36 -10 14Z", finish.trim, depth=3)
    return peak + solid("M-46 22Q-66 -24 -4 -31Q52 -30 48 6Q0 22 -46 22Z", finish.cloth, seams) + stud(-4, -32, finish)


def boater(finish):
    straw = tint(BRASS_LIGHT if finish.twinkles == 3 else BURLAP, 0.1 * finish.twinkles)
    band = path("M-36 -6Q0 6 36 -6V12Q0 24 -36 12Z", finish.grip) + line("M-36 3Q0 15 36 3", finish.stone, 5)
    lid = solid(oval(0, -22, 35, 10), tint(straw, 0.3), depth=2)
    crown = solid("M-35 -22H35V12Q0 26 -35 12Z", straw, band, depth=3) + lid
    return group(solid(oval(0, 14, 58, 20), straw, depth=4) + crown, rotate=-10)


# The picture's name, the name of its legendary picture, and the drawing.
ITEMS = (
    ("slingshot", "InstantBonusDamage", slingshot),
    ("knife", "DamageOnDeath", knife),
    ("revolver", "InstantBonusFirepower", revolver),
    ("brassknuckle", "BonusFirepowerPerRound", brass_knuckle),
    ("tommygun", "BonusFirepowerAtHp", tommy_gun),
    ("dice", "DoubleAbilityDamage", dice_jacket),
    ("pendant", "IncreasedAbilityPoints", pendant_gown),
    ("gem", "NoAbilityCost", gem_tuxedo),
    ("pocketwatch", "AbilityPointsAtDeath", watch_waistcoat),
    ("ring", "IncreasedAbilityDamage", ring_overcoat),
    ("don", "ShieldAllCapos", top_hat),
    ("gangleader", "ShieldAtHp", fedora),
    ("capo", "ShieldOnDeath", bowler),
    ("thug", "HealCapos", flat_cap),
    ("mobster", "LastStand", boater),
)


def drawings():
    pictures = {}
    for rarity, finish in FINISHES.items():
        glitter = "".join(signs.twinkle(*twinkle) for twinkle in TWINKLES[: finish.twinkles])
        for name, legendary_name, draw in ITEMS:
            pictures[legendary_name if rarity == "legendary" else f"{name}_{rarity}"] = draw(finish) + glitter
    return pictures
