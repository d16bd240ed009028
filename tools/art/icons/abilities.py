"""The capos' abilities, on a grid of 112 units: a motif on a round ground whose colour tells what it is for."""

from ..forms import around, box, disc, flat, oval, solid, sunburst_data
from ..palette import BRASS, BURLAP, CREAM, FLAME, GREEN, INK, ORANGE, OXBLOOD, SKY, SLATE, STEEL, TEAL, VIOLET, WOOD
from ..palette import shade, tint
from ..svg import OUTLINE, circle, group, inked_line, line, outline, path, polished_brass, rect, star_data
from . import combat, currency, signs
from .signs import RED

OLIVE = "#7C9160"
FIRE = "M0 -20Q16 -6 14 7Q12 19 0 19Q-13 19 -14 7Q-14 -1 -8 -7Q-7 -1 -3 0Q-6 -11 0 -20Z"
DROP = "M0 -30Q22 -2 22 10A22 22 0 0 1 -22 10Q-22 -2 0 -30Z"


def badge(motif, colour):
    rays = path(sunburst_data(60, 10), shade(colour, 0.3))
    ground = solid(disc(0, 0, 47), shade(colour, 0.45), rays, depth=0, ink=3)
    return circle(0, 0, 53.5, polished_brass(), **OUTLINE) + ground + motif


def with_corner(motif, mark):
    return group(motif, -3, -2, 0.92) + group(mark, 21, 19, 0.52)


def pull_ring():
    return circle(-15, -24, 6, "none", **outline(7)) + circle(-15, -24, 6, "none", **outline(2.5, BRASS))


def grenade():
    ribs = line("M-22 -1H22M-22 15H22M-7 -16Q-12 7 -7 32M7 -16Q12 7 7 32", shade(OLIVE, 0.5), 2.5)
    lever = inked_line("M2 -25Q24 -24 26 4", STEEL, 4, ink=3)
    return pull_ring() + lever + flat(box(-8, -29, 16, 15, 2), STEEL, 4) + solid(oval(0, 8, 21, 25), OLIVE, ribs)


def flash_grenade():
    can = solid(box(-13, -15, 26, 44, 4), STEEL, rect(-14, 0, 28, 12, SKY)) + flat(box(-7, -26, 14, 11, 2), SLATE, 4)
    return path(star_data(44, 21, 8), CREAM) + group(pull_ring() + can, rotate=18)


def molotov():
    bottle = solid("M-5 -16H5V-6Q14 -2 14 8V36H-14V8Q-14 -2 -5 -6Z", GREEN, rect(-14, 12, 28, 15, CREAM), depth=4)
    flame = solid(FIRE, ORANGE, group(path(FIRE, FLAME), y=7, scale=0.55), depth=3)
    return group(bottle, -4, 2, rotate=26) + group(flame, 9, -22, 0.9)


def remote_bomb():
    sticks = "".join(solid(box(x, -28, 17, 58, 5), RED, depth=4) for x in (-25, 8, -8.5))
    return group(sticks + flat(box(-27, -6, 54, 13, 2), SLATE) + group(signs.clock(), scale=0.52), rotate=14)


def rocket():
    fins = flat("M-9 6 -20 26H20L9 6Z", RED, 4)
    exhaust = flat("M-8 26H8L0 44Z", FLAME)
    hull = solid("M0 -40Q18 -18 10 26H-10Q-18 -18 0 -40Z", OLIVE, rect(-16, -42, 32, 24, RED), depth=4)
    return group(exhaust + fins + hull, rotate=45)


def shot():
    trail = line("M-17 4V28M17 4V28", CREAM, 3.5)
    return group(trail + group(currency.cartridge(), scale=1.12), rotate=45)


def shotgun_shells():
    shell = solid(box(-10, -27, 20, 42, 3), RED, depth=4) + solid(box(-11, 12, 22, 16, 2), BRASS, depth=4)
    return group(shell, -14, 1, rotate=-14) + group(shell, 14, 1, rotate=14)


def reflection():
    rebound = inked_line("M30 -26 4 0 20 16", FLAME, 6, ink=3) + flat("M33 29 11 25 29 7Z", FLAME)
    return group(combat.shield(), -10, 0, 0.9) + rebound


def three_shields():
    behind = group(combat.shield(), -19, -7, 0.62) + group(combat.shield(), 19, -7, 0.62)
    return behind + group(combat.shield(), 0, 9, 0.8)


def megaphone():
    horn = solid("M-28 -8 14 -26V26L-28 8Z", BRASS) + flat(oval(14, 0, 7, 26), shade(BRASS), 4)
    grip = flat("M-20 8H-10L-6 28H-16Z", WOOD, 4)
    return group(grip + horn + line("M28 -14 35 -19M30 0H38M28 14 35 19", CREAM, 4), rotate=-12)


def sandbags():
    bag = solid("M-18 -9Q0 -14 18 -9Q22 0 18 9Q0 13 -18 9Q-22 0 -18 -9Z", BURLAP, depth=4)
    return "".join(group(bag, x, y) for x, y in ((0, -20), (-18, -2), (18, -2), (-18, 17), (18, 17)))


def cracked_shield():
    return solid(combat.SHIELD, STEEL, path("M4 -32 -9 -10 4 0 -5 32 14 -3 2 -12Z", INK))


def cleanse():
    return solid(DROP, tint(SKY, 0.35)) + signs.twinkle(-25, -18, 12) + signs.twinkle(25, -12, 9)


def revive():
    wing = solid("M10 -4Q24 -24 42 -22Q42 -10 35 -6Q37 4 26 6Q24 15 10 14Z", CREAM, depth=3, ink=3.5)
    halo = path(oval(0, -25, 14, 5), **outline(9)) + path(oval(0, -25, 14, 5), **outline(3.5, BRASS))
    return wing + group(wing, flip=True) + halo + group(combat.health(), y=9, scale=0.72)


def passive_badge(motif):
    """Its studs tell it from an ability that is played."""
    return badge(group(motif, scale=0.92), tint(SLATE, 0.25)) + around(flat(disc(0, -50, 4.5), CREAM, 2.5), 4, 45)


def drawings():
    attacks = {
        "SingleTargetShot": shot(),
        "SuperSingleTargetShot": flat(star_data(42, 25, 8), FLAME) + shot(),
        "ShotgunShot": shotgun_shells(),
        "DamageLowestHealth": group(combat.crosshair(), scale=1.15) + group(combat.skull(), scale=0.56),
        "DamageGrenade": grenade(),
        "RemoteBomb": remote_bomb(),
        "Molotov": molotov(),
        "Bazooka": rocket(),
    }
    defences = {
        "SelfShield": combat.shield(),
        "ShieldTriple": three_shields(),
        "DamageReflection": reflection(),
        "DamageReduction": combat.armor(),
        "Taunt": megaphone(),
        "Cover": sandbags(),
    }
    aids = {
        "Heal": solid(signs.PLUS, CREAM),
        "HealOverTime": with_corner(solid(signs.PLUS, CREAM), signs.clock()),
        "FirepowerBuff": with_corner(combat.firepower(), signs.upgrade()),
        "Cleanse": cleanse(),
        "Revive": revive(),
        "Lifesteal": with_corner(solid(DROP, RED), combat.heal()),
    }
    hindrances = {"FlashGrenade": flash_grenade(), "IncreaseDamageTaken": cracked_shield()}
    passives = {
        "CritChance": combat.critical(),
        "Firepower": combat.firepower(),
        "DamageReduction": combat.armor(),
        "Health": combat.health(),
        "DodgeChance": combat.dodge(),
        "AbilityPoints": combat.energy(),
    }
    roles = ((attacks, OXBLOOD), (defences, TEAL), (aids, GREEN), (hindrances, VIOLET))
    active = {name: badge(motif, colour) for motifs, colour in roles for name, motif in motifs.items()}
    return active | {f"passive/{name}": passive_badge(motif) for name, motif in passives.items()}
