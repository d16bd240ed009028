"""Draws the parts of a body, each hanging from its joint at the origin."""

from .. import svg
from . import paint, shapes
from .shapes import LIMBS, OUTFITS

UPPER_ARM = 34
FOREARM = 33  # to the middle of the hand
THIGH = 34
SHIN = 32

_DRAWN_HALF_WIDTH = 33  # of the body that the outfits are drawn for
_JACKET_HEM = 8


def draw_torso(person):
    """From the hip up, with the neck and whatever the garment lets hang below."""
    build = person.build
    outline = _torso_outline(person)
    # Collars and buttons widen less than the body does.
    stretch = f"scale({((build.shoulders + build.waist) / 2 / _DRAWN_HALF_WIDTH) ** 0.55:.2f} 1)"
    neck_half = 4 + build.arm * 0.6
    neck = svg.rect(5 - neck_half, -98, 2 * neck_half, 26, "{skin.dark}", radius=4)
    return (
        neck
        + shapes.shaded(outline, _colour(person, "body", "suit"), depth=build.waist / 4)
        + svg.clipped(svg.element("g", OUTFITS.draw(person.outfit), transform=stretch), outline)
        + svg.path(outline)
        + svg.element("g", OUTFITS.layer(person.outfit, "over"), transform=stretch)
    )


def draw_upper_arm(person):
    half = _limb_half_width(person, "sleeve", "suit", person.build.arm)
    return _upper_limb(UPPER_ARM, half + 1, half, _colour(person, "sleeve", "suit"))


def draw_forearm(person, hand="fist"):
    colour = _colour(person, "forearm", "suit")
    half = _limb_half_width(person, "forearm", "suit", person.build.arm)
    wrist, length = half * 0.85, FOREARM - 8
    cuff = svg.rect(-wrist, length - 5, 2 * wrist, 6, "{shirt}", radius=2, stroke_width=shapes.FINE_LINE_WIDTH)
    return (
        _lower_limb(length, half, wrist, colour)
        + svg.group(draw_hand(person, hand), y=FOREARM)
        + (cuff if colour in ("{suit}", "{shirt}") else "")
    )


def draw_hand(person, hand="fist"):
    gloved = _colour(person, "forearm", "suit") == "{accent}"
    drawing = paint.renamed(LIMBS.draw(hand), "hand", "accent" if gloved else "skin")
    return svg.group(drawing, scale=0.5 + person.build.arm / 19)


def draw_thigh(person):
    half = _limb_half_width(person, "legs", "trousers", person.build.leg)
    return _upper_limb(THIGH, half + 2, half, _colour(person, "legs", "trousers"))


def draw_shin(person):
    half = _limb_half_width(person, "legs", "trousers", person.build.leg)
    ankle = half * (0.6 if _wears_skirt(person) else 0.92)
    return _lower_limb(SHIN - 2, half, ankle, _colour(person, "legs", "trousers"))


def draw_foot(person):
    return LIMBS.draw("heel" if _wears_skirt(person) else "shoe")


def _colour(person, garment_part, default):
    return "{" + OUTFITS.attribute(person.outfit, f"data-{garment_part}", default) + "}"


def _wears_skirt(person):
    return _colour(person, "legs", "trousers") in ("{skin}", "{shirt}")


def _limb_half_width(person, garment_part, default, clothed):
    return clothed * 0.85 if _colour(person, garment_part, default) in ("{skin}", "{accent}") else clothed


def _torso_outline(person):
    build = person.build
    hem = float(OUTFITS.attribute(person.outfit, "data-hem", _JACKET_HEM))
    flare = float(OUTFITS.attribute(person.outfit, "data-flare", 0))

    def side(sign, waist):
        """From the neck down to the hem: a start and three curves of three points each."""
        shoulder, hip = build.shoulders, build.hips
        points = [(12, -78), (shoulder * 0.7, -76), (shoulder, -76), (shoulder, -60)]
        points += [(shoulder, -48), (waist, -44), (waist, -26)]
        points += [(waist, -12), (hip + flare * 0.3, min(hem - 12, -4)), (hip + flare, hem)]
        return [f"{3 + sign * x:.1f} {y:g}" for x, y in points]

    front = side(1, build.waist + build.belly)
    back = side(-1, build.waist)[::-1]
    return f"M{front[0]}C{' '.join(front[1:])}Q3 {hem + 10:g} {back[0]}C{' '.join(back[1:])}Q4 -72 {front[0]}Z"


def _limb_outline(length, top, bottom):
    return f"M{-top:g} 0{_half_circle(top, 0)}L{bottom:g} {length}{_half_circle(-bottom, length)}Z"


def _half_circle(end_x, y):
    """Clockwise from the mirror image of its end."""
    return f"A{abs(end_x):g} {abs(end_x):g} 0 0 1 {end_x:g} {y}"


def _upper_limb(length, top, bottom, colour):
    outline = _limb_outline(length, top, bottom)
    return shapes.shaded(outline, colour) + svg.path(outline)


def _lower_limb(length, top, bottom, colour):
    """Has no outline at its joint: the round end of the upper limb is the elbow or the knee, at any angle."""
    inner = top - shapes.LINE_WIDTH / 2
    sides = f"M{top:g} 2L{bottom:g} {length}H{-bottom:g}L{-top:g} 2"
    joint = f"M{-inner:g} 0{_half_circle(inner, 0)}L{bottom:g} {length}H{-bottom:g}Z"
    shadow = f"M{inner - 3:g} 2H{top:g}L{bottom:g} {length}h-4Z"
    return shapes.flat(joint, colour) + shapes.flat(shadow, colour.replace("}", ".dark}")) + svg.path(sides)
