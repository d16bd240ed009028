"""The revolver's gun, cylinder, rounds and targets, and the shooting gallery's cover, crates and marks."""

from .. import svg
from ..forms import box, disc, flat, solid
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, COPPER, CREAM, GREY, INK, NIGHT, OXBLOOD, SLATE, STEEL, WOOD
from ..palette import mix, shade, tint
from ..places.common import centred

GUNMETAL = mix(SLATE, STEEL, 0.45)
CHAMBER_RADIUS = 182
CYLINDER_RADIUS = 292
HUD_CHAMBER_RADIUS = 56
DRUM_ROUND_RADIUS = 86


def revolver_frame():
    """The gun seen from behind the shooter: the window that the cylinder swings into, hammer above, grip below."""
    grip = solid("M-120 300 C-140 420 -124 520 -84 566 H84 C124 520 140 420 120 300Z", WOOD)
    checkering = "".join(svg.line(f"M{x} 340 L{x + 56} 530", shade(WOOD, 0.4), 4) for x in (-84, -52, -20, 12))
    window = "M0 -306 A306 306 0 1 0 0.1 -306Z"
    frame = solid(
        "M-250 -250 A350 350 0 0 0 -140 300 H140 A350 350 0 0 0 250 -250 L150 -340 H-150Z" + window, GUNMETAL
    )
    depth = svg.circle(0, 0, 300, shade(INK, 0.1)) + svg.circle(0, 0, 40, shade(GUNMETAL, 0.6))
    strap = solid("M-110 -330 H110 L92 -396 H-92Z", shade(GUNMETAL, 0.2))
    hammer = solid("M-40 -390 L-28 -470 C-10 -496 26 -496 40 -470 L36 -390Z", STEEL)
    sight = flat("M-26 -392 V-424 H-10 V-406 H10 V-424 H26 V-392Z", shade(STEEL, 0.4), 3)
    guard = svg.path("M-60 300 C-60 380 60 380 60 300", "none", stroke=INK, stroke_width=14)
    screws = svg.circle(-300, 120, 12, shade(GUNMETAL, 0.5)) + svg.circle(300, 120, 12, shade(GUNMETAL, 0.5))
    return depth + guard + grip + checkering + frame + strap + hammer + sight + screws


def cylinder():
    flutes = "".join(
        svg.circle(*svg.polar(CYLINDER_RADIUS - 20, 30 + step * 60), 44, shade(GUNMETAL, 0.45)) for step in range(6)
    )
    holes = "".join(
        svg.circle(*svg.polar(CHAMBER_RADIUS, -90 + step * 60), 86, INK, **svg.outline(6, shade(GUNMETAL, 0.6)))
        for step in range(6)
    )
    pin = svg.circle(0, 0, 46, STEEL, **svg.OUTLINE) + svg.circle(0, 0, 18, shade(STEEL, 0.5))
    return solid(disc(0, 0, CYLINDER_RADIUS), GUNMETAL, flutes, depth=10) + holes + pin


def cartridge(casing, primer, mark=""):
    rim = svg.circle(0, 0, 76, shade(casing, 0.35), **svg.OUTLINE)
    face = solid(disc(0, 0, 64), casing, depth=6)
    cap = svg.circle(0, 0, 24, primer, **svg.outline(3)) + svg.circle(-6, -6, 8, tint(primer, 0.4))
    return rim + face + cap + mark


def death_mark():
    skull = "M-40 -10 C-40 -52 40 -52 40 -10 C40 10 28 18 22 22 V40 H-22 V22 C-28 18 -40 10 -40 -10Z"
    eyes = svg.circle(-16, -10, 10, OXBLOOD) + svg.circle(16, -10, 10, OXBLOOD)
    teeth = "".join(svg.line(f"M{x} 28 V40", INK, 3) for x in (-10, 0, 10))
    return flat(skull, CREAM, 4) + eyes + teeth


def shell():
    body = solid("M-30 -70 H30 V56 H-30Z", BRASS, depth=5)
    mouth = svg.ellipse(0, -70, 30, 9, shade(BRASS, 0.6), **svg.outline(3))
    base = flat(box(-36, 52, 72, 18, 4), shade(BRASS, 0.25), 3)
    return body + base + mouth


def target():
    rings = ((84, CREAM), (66, OXBLOOD), (48, CREAM), (30, OXBLOOD), (12, CREAM))
    board = "".join(svg.circle(0, 0, radius, colour, **svg.outline(4)) for radius, colour in rings)
    stand = flat("M-10 80 H10 L24 118 H-24Z", WOOD, 3)
    return stand + board


def target_hole():
    return svg.circle(0, 0, 14, INK) + svg.circle(0, 0, 20, "none", stroke=shade(CREAM, 0.5), stroke_width=4)


def crate(colour, label_colour):
    planks = "".join(svg.line(f"M-150 {y} H150", shade(colour, 0.35), 5) for y in (-60, 0, 60))
    braces = svg.line("M-140 -110 L140 110", shade(colour, 0.3), 10) + svg.line("M-140 110 L140 -110", shade(colour, 0.3), 10)
    stencil = flat(box(-60, -26, 120, 52, 6), label_colour, 3)
    return solid(box(-160, -120, 320, 240, 8), colour, planks + braces, depth=8) + stencil


def barrels():
    def barrel(x, colour):
        hoops = "".join(svg.line(f"M{x - 78} {y} H{x + 78}", shade(colour, 0.45), 8) for y in (-80, 0, 80))
        return solid(f"M{x - 70} -130 C{x - 90} -40 {x - 90} 40 {x - 70} 130 H{x + 70} C{x + 90} 40 {x + 90} -40 "
                     f"{x + 70} -130Z", colour, hoops, depth=8)

    return barrel(-95, mix(OXBLOOD, WOOD, 0.5)) + barrel(95, mix(STEEL, SLATE, 0.4))


def sandbags():
    bags = ""
    for row, y in enumerate((60, 0, -60)):
        for column in range(4 - row):
            x = -165 + column * 110 + row * 55
            bags += solid(f"M{x - 52} {y - 28} Q{x} {y - 46} {x + 52} {y - 28} Q{x + 66} {y} {x + 52} {y + 28}"
                          f" Q{x} {y + 40} {x - 52} {y + 28} Q{x - 66} {y} {x - 52} {y - 28}Z", mix(CREAM, WOOD, 0.45))
    return bags


def car_door():
    body = solid("M-200 -90 H200 L220 110 H-220Z", mix(NIGHT, OXBLOOD, 0.55), depth=8)
    window = flat("M-160 -150 H120 L180 -90 H-180Z", mix(INK, STEEL, 0.35), 4)
    handle = flat(box(90, -40, 60, 18, 8), STEEL, 3)
    tyre = svg.circle(-120, 120, 56, INK) + svg.circle(-120, 120, 24, GREY)
    return window + body + handle + tyre


def parachute():
    canopy = solid("M-120 0 C-120 -110 120 -110 120 0 Q90 -20 60 0 Q30 -20 0 0 Q-30 -20 -60 0 Q-90 -20 -120 0Z",
                   mix(CREAM, OXBLOOD, 0.2))
    stripes = svg.path("M-40 -2 C-40 -70 -10 -92 0 -92 C10 -92 40 -70 40 -2", OXBLOOD, opacity=0.55)
    cords = "".join(svg.line(f"M{x} 0 L{x * 0.25} 130", INK, 2.5) for x in (-120, -60, 0, 60, 120))
    return cords + canopy + stripes


def supply_box(colour, sign):
    return solid(box(-52, -46, 104, 92, 8), colour, depth=6) + sign


def heart_sign():
    return flat("M0 26 C-40 0 -34 -28 -14 -28 C-6 -28 0 -22 0 -16 C0 -22 6 -28 14 -28 C34 -28 40 0 0 26Z", OXBLOOD, 3)


def clock_sign():
    face = svg.circle(0, 0, 28, CREAM, **svg.outline(4))
    return face + svg.line("M0 0 V-18 M0 0 H14", INK, 5)


def hud_cylinder():
    """The revolver's cylinder in the gallery's corner, seen from behind: six chambers round a pin."""
    flutes = "".join(svg.circle(*svg.polar(84, 30 + step * 60), 16, shade(GUNMETAL, 0.45)) for step in range(6))
    holes = "".join(
        svg.circle(*svg.polar(HUD_CHAMBER_RADIUS, -90 + step * 60), 27, INK, **svg.outline(4, shade(GUNMETAL, 0.6)))
        for step in range(6)
    )
    pin = svg.circle(0, 0, 16, STEEL, **svg.outline(3)) + svg.circle(0, 0, 6, shade(STEEL, 0.5))
    return solid(disc(0, 0, 98), GUNMETAL, flutes, depth=6) + holes + pin


def spent_case():
    """A fired case seen from behind: dull brass, the primer struck."""
    rim = svg.circle(0, 0, 76, shade(BRASS, 0.6), **svg.OUTLINE)
    face = svg.circle(0, 0, 64, shade(BRASS, 0.45))
    cap = svg.circle(0, 0, 24, shade(COPPER, 0.5), **svg.outline(3)) + svg.circle(0, 0, 9, INK)
    return rim + face + cap


def side_round():
    """A round lying on its side, nose to the left, as it sits in a magazine."""
    case = solid(box(-6, -13, 42, 26, 3), BRASS, depth=3, ink=3)
    head = solid("M-6 -12 C-22 -12 -32 -6 -34 0 C-32 6 -22 12 -6 12Z", COPPER, depth=3, ink=3)
    return case + head + flat(box(36, -14, 6, 28, 1), shade(BRASS, 0.3), 2)


def pistol_clip():
    """The pistol's magazine: a steel box with a long window down its side and a wooden base plate."""
    body = solid(box(-54, -150, 108, 290, 10), shade(STEEL, 0.35), depth=6)
    window = svg.rect(-38, -136, 76, 252, INK, radius=8, **svg.outline(3, shade(STEEL, 0.6)))
    lips = flat("M-54 -150 L-40 -170 H40 L54 -150Z", shade(STEEL, 0.2), 3)
    base = solid(box(-64, 132, 128, 30, 8), WOOD, depth=4)
    return lips + body + window + base


def stick_magazine():
    """The rifle's long stick magazine, bent a little forward."""
    outline = "M-50 -190 L50 -190 L62 180 L-38 180Z"
    ribs = "".join(svg.line(f"M-48 {y} H58", shade(GUNMETAL, 0.5), 3) for y in (-120, -40, 40, 120))
    body = solid(outline, shade(GUNMETAL, 0.1), ribs, depth=6)
    window = svg.path("M-32 -176 L32 -176 L42 164 L-22 164Z", INK, **svg.outline(3, shade(GUNMETAL, 0.6)))
    base = solid(box(-48, 176, 118, 24, 6), shade(GUNMETAL, 0.45), depth=4)
    return body + window + base


def drum_magazine():
    """The Tommy gun's drum: a round tin with a winding key, and a ring of rounds under its lid."""
    tin = solid(disc(0, 0, 118), shade(GUNMETAL, 0.2), depth=8)
    groove = svg.circle(0, 0, DRUM_ROUND_RADIUS, INK, **svg.outline(3, shade(GUNMETAL, 0.6)))
    hub = svg.circle(0, 0, DRUM_ROUND_RADIUS - 22, shade(GUNMETAL, 0.2), **svg.outline(3))
    key = flat("M-10 -34 H10 V-6 A12 12 0 1 1 -10 -6Z", STEEL, 3) + svg.circle(0, 0, 14, shade(STEEL, 0.4), **svg.outline(3))
    return tin + groove + hub + key


def drum_round():
    """The back of one round in the drum."""
    return svg.circle(0, 0, 9, BRASS, **svg.outline(2.5)) + svg.circle(0, 0, 3.5, COPPER)


def endless_glow():
    """The golden halo of the no-reload power-up behind a magazine."""
    return svg.circle(0, 0, 130, svg.radial((0, BRASS_LIGHT, 1), (0.55, BRASS_LIGHT, 0.85), (0.8, BRASS, 0.5), (1, BRASS, 0)))


def muzzle_flash():
    return svg.path(svg.polygon_data([svg.polar(60 if i % 2 else 22, i * 30) for i in range(12)]), BRASS_LIGHT,
                    **svg.outline(3, BRASS)) + svg.circle(0, 0, 16, CREAM)


RANKS = (
    ("Iron", GREY), ("Bronze", COPPER), ("Silver", STEEL), ("Gold", BRASS), ("Platinum", mix(STEEL, CREAM, 0.5)),
    ("Diamond", "#4FC3D9"), ("Master", "#8A5BC7"), ("Grandmaster", OXBLOOD), ("Challenger", BRASS_LIGHT),
)


def rank_badge(colour, points):
    shield = "M0 -70 L62 -46 V10 C62 44 30 64 0 74 C-30 64 -62 44 -62 10 V-46Z"
    star = svg.path(svg.star_data(26, 11, points), tint(colour, 0.6), **svg.outline(3))
    return solid(shield, colour, depth=6) + svg.group(star, 0, -4)


def hand_gun(barrel, body, grip, colour, drum=False):
    """A gun held out in front of the player, barrel up, as the shooter sees it."""
    parts = solid(f"M{-barrel} -250 H{barrel} V-60 H{-barrel}Z", shade(colour, 0.15))
    parts += solid(f"M{-body} -80 H{body} V60 H{-body}Z", colour)
    if drum:
        parts += solid(disc(0, -10, body + 22), shade(colour, 0.3)) + svg.circle(0, -10, 16, INK)
    parts += solid(f"M{-grip} 50 H{grip} L{grip + 10} 250 H{-grip - 10}Z", WOOD)
    hand = solid("M-90 120 C-110 60 -60 40 0 40 C60 40 110 60 90 120 L80 260 H-80Z", mix(CREAM, COPPER, 0.35))
    return parts + hand + flat(box(-8, -262, 16, 18, 3), shade(colour, 0.5), 3)


def sprites():
    for name, colour in RANKS:
        yield f"minigames/gallery/rank{name}", centred(160, 160, rank_badge(colour, 5 if name != "Challenger" else 8))
    for place, colour in (("1", BRASS), ("2", STEEL), ("3", COPPER)):
        yield f"minigames/gallery/line{place}", svg.document(
            160, 96, svg.rect(2, 2, 156, 92, mix(NIGHT, colour, 0.35), radius=18, **svg.outline(4, colour)),
            slices=(24, 24, 24, 24))
    yield "minigames/gallery/gunRevolver", centred(300, 540, hand_gun(26, 60, 46, GUNMETAL, drum=True))
    yield "minigames/gallery/gunPistol", centred(300, 540, hand_gun(30, 54, 44, shade(STEEL, 0.2)))
    yield "minigames/gallery/gunSemi", centred(300, 540, hand_gun(22, 70, 40, mix(SLATE, WOOD, 0.3)))
    yield "minigames/gallery/gunTommy", centred(300, 540, hand_gun(20, 80, 38, shade(GUNMETAL, 0.3), drum=True))
    yield "minigames/revolver/frame", centred(720, 1140, revolver_frame())
    yield "minigames/revolver/cylinder", centred(600, 600, cylinder())
    yield "minigames/revolver/bullet", centred(160, 160, cartridge(BRASS, COPPER))
    yield "minigames/revolver/deathBullet", centred(160, 160, cartridge(shade(OXBLOOD, 0.5), INK, death_mark()))
    yield "minigames/revolver/shell", centred(80, 160, shell())
    yield "minigames/revolver/target", centred(180, 240, target())
    yield "minigames/revolver/hole", centred(48, 48, target_hole())
    yield "minigames/gallery/crate", centred(340, 260, crate(WOOD, BRASS_DARK))
    yield "minigames/gallery/barrels", centred(360, 280, barrels())
    yield "minigames/gallery/sandbags", centred(460, 200, sandbags())
    yield "minigames/gallery/carDoor", centred(460, 360, car_door())
    yield "minigames/gallery/parachute", centred(260, 140, parachute())
    yield "minigames/gallery/healthBox", centred(120, 110, supply_box(CREAM, heart_sign()))
    yield "minigames/gallery/timeBox", centred(120, 110, supply_box(BRASS, clock_sign()))
    yield "minigames/gallery/muzzleFlash", centred(140, 140, muzzle_flash())
    yield "minigames/gallery/ammoCylinder", centred(200, 200, hud_cylinder())
    yield "minigames/gallery/ammoRound", centred(56, 56, svg.group(cartridge(BRASS, COPPER), scale=0.34))
    yield "minigames/gallery/ammoSpent", centred(56, 56, svg.group(spent_case(), scale=0.34))
    yield "minigames/gallery/ammoCase", centred(32, 64, svg.group(shell(), scale=0.4))
    yield "minigames/gallery/ammoSideRound", centred(88, 32, side_round())
    yield "minigames/gallery/ammoClip", centred(140, 350, pistol_clip())
    yield "minigames/gallery/ammoStick", centred(140, 410, stick_magazine())
    yield "minigames/gallery/ammoDrum", centred(250, 250, drum_magazine())
    yield "minigames/gallery/ammoDrumRound", centred(24, 24, drum_round())
    yield "minigames/gallery/ammoGlow", centred(270, 270, endless_glow())
