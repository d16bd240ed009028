"""The fight's props, and the badges of the gear abilities. They reuse the motifs of the icons."""

from .. import svg
from ..forms import box, disc, flat, oval, solid
from ..icons import abilities, combat, signs
from ..palette import BURLAP, GREEN, INK, OXBLOOD, STEEL, TEAL, VIOLET, WHITE, shade, tint
from ..svg import group
from .icons import icon

THROWN = {
    "grenade": abilities.grenade,
    "flashGrenade": abilities.flash_grenade,
    "molotov": abilities.molotov,
    "remoteBomb": abilities.remote_bomb,
    "rocket": abilities.rocket,
}

# The abilities whose badges stand beside the fighters that they hold.
AURA_BADGES = (
    "Cleanse",
    "DamageReduction",
    "DamageReflection",
    "FirepowerBuff",
    "HealOverTime",
    "IncreaseDamageTaken",
    "Lifesteal",
    "Revive",
    "Taunt",
)

# Ability: motif, the mark in its corner, colour.
GEAR = {
    "InstantBonusDamage": (combat.critical, combat.crosshair, OXBLOOD),
    "DamageOnDeath": (combat.bomb, combat.skull, OXBLOOD),
    "InstantBonusFirepower": (combat.firepower, combat.critical, OXBLOOD),
    "BonusFirepowerPerRound": (combat.firepower, signs.clock, OXBLOOD),
    "BonusFirepowerAtHp": (combat.firepower, combat.health, OXBLOOD),
    "ShieldAllCapos": (combat.shield, combat.shield, TEAL),
    "ShieldAtHp": (combat.shield, combat.health, TEAL),
    "ShieldOnDeath": (combat.shield, combat.skull, TEAL),
    "HealCapos": (combat.health, combat.heal, GREEN),
    "LastStand": (combat.skull, combat.health, GREEN),
    "DoubleAbilityDamage": (combat.power, combat.critical, VIOLET),
    "IncreasedAbilityPoints": (combat.energy, combat.heal, VIOLET),
    "NoAbilityCost": (combat.energy, signs.check, VIOLET),
    "AbilityPointsAtDeath": (combat.energy, combat.skull, VIOLET),
    "IncreasedAbilityDamage": (combat.power, signs.clock, VIOLET),
}


def marker():
    """White, to be tinted."""
    ring = svg.ellipse(0, 0, 92, 28, "none", stroke=WHITE, stroke_width=6)
    return svg.ellipse(0, 0, 92, 28, WHITE, opacity=0.25) + ring


def gravestone():
    mound = solid(oval(0, -4, 58, 13), shade(BURLAP, 0.55))
    cross = svg.line("M0 -84V-40M-15 -68H15", shade(STEEL, 0.45), 7)
    stone = solid("M-36 -6V-72A36 36 0 0 1 36 -72V-6Z", STEEL, cross)
    rose = svg.inked_line("M-8 -4L30 -12", GREEN, 3, ink=2) + flat(oval(34, -14, 8, 7), OXBLOOD)
    return mound + stone + rose


def sandbags():
    def bag(x, y):
        seam = svg.line(f"M{x - 16} {y - 3}Q{x} {y + 3} {x + 16} {y - 3}", shade(BURLAP, 0.35), 2.5)
        return solid(box(x - 27, y - 16, 54, 32, 14), BURLAP, seam)

    places = ((-26, -18), (26, -18), (-22, -46), (24, -46), (-25, -74), (23, -74), (0, -101))
    return "".join(bag(x, y) for x, y in places)


def worn_sandbags():
    """Laid over the sandbags as they are shot to pieces: rips, holes and the sand running out of them."""
    sand = tint(BURLAP, 0.25)
    hole = shade(BURLAP, 0.75)
    rips = ("M12 -51L17 -44L22 -51L27 -44L33 -50", "M-36 -78L-31 -71L-26 -78L-21 -71", "M-4 -106L1 -99L6 -106")
    torn = "".join(svg.line(rip, INK, 4) for rip in rips)
    holes = "".join(flat(disc(x, y, 4), hole, ink=2) for x, y in ((-14, -50), (32, -80), (-34, -22), (14, -16)))
    stream = flat("M20 -44Q23 -24 28 -6L36 -6Q29 -26 26 -44Z", sand, ink=2)
    heap = solid(oval(36, -4, 24, 7), sand, depth=3)
    return stream + heap + torn + holes


def sprites():
    yield "fight/marker", svg.document(200, 72, marker(), origin=(100, 36))
    for name, draw in (("gravestone", gravestone), ("sandbags", sandbags), ("sandbagsWorn", worn_sandbags)):
        yield f"fight/{name}", svg.document(128, 136, draw(), origin=(64, 122), pivot=(0.5, 0.1), scale=1.5)
    # The icons' crosshair and the abilities' badges again, for the page of what the fighters wear.
    yield "fight/crosshair", icon("icons", combat.crosshair())
    for name in AURA_BADGES:
        yield f"fight/badges/{name}", icon("abilities", abilities.drawings()[name])
    for name, draw in THROWN.items():
        yield f"fight/{name}", svg.document(96, 96, draw(), origin=(48, 48), scale=1.5)
    for name, (motif, mark, colour) in GEAR.items():
        picture = abilities.badge(group(motif(), -4, -4, 0.72) + group(mark(), 22, 20, 0.46), colour)
        yield f"abilities/gear/{name}", svg.document(112, 112, picture, origin=(56, 56), scale=2)
