"""What a person is made of: a build, a face, named parts and colours."""

from dataclasses import dataclass

from .. import palette
from . import paint, shapes


@dataclass(frozen=True)
class Build:
    """Half widths of the body and its limbs. All builds share one skeleton, so that they share their clips."""

    shoulders: float
    waist: float
    hips: float
    arm: float
    leg: float
    belly: float = 0
    head_scale: float = 1
    head_drop: float = 0  # how far the head sinks between the shoulders; below 0 the neck shows
    stature: float = 1  # scales the whole of a standing figure


@dataclass(frozen=True)
class Face:
    jaw: str
    nose: str
    mouth: str
    eyes: str
    brow: float  # thickness
    frown: float  # degrees that the brows dip towards the nose when at rest
    feminine: bool = False


BUILDS = {
    "lanky": Build(27, 21, 23, 7.5, 9, head_scale=0.96, head_drop=-8, stature=1.03),
    "slim": Build(30, 25, 26, 8.5, 10, head_drop=-2, stature=0.97),
    "average": Build(35, 31, 30, 9.5, 11.5),
    "stocky": Build(40, 40, 36, 11, 13, belly=3, head_drop=5, stature=0.97),
    "heavy": Build(40, 52, 42, 12, 14.5, belly=8, head_scale=1.04, head_drop=6, stature=1.02),
    "brute": Build(54, 38, 32, 14, 13.5, head_scale=0.94, head_drop=5, stature=1.08),
    "petite": Build(24, 17, 24, 6.5, 8, head_drop=1, stature=0.92),
    "curvy": Build(28, 19, 31, 7.5, 9.5, head_drop=-3, stature=0.98),
    "matron": Build(33, 36, 40, 9.5, 11, belly=2, head_drop=5, stature=0.94),
}

FACES = {
    "steady": Face("oval", "straight", "smirk", "open", 4.5, 8),
    "dashing": Face("square", "straight", "grin", "open", 5, 4),
    "bruiser": Face("lantern", "broad", "grim", "narrow", 6.5, 14),
    "jolly": Face("round", "bulb", "smile", "open", 4.5, -6),
    "sly": Face("gaunt", "hawk", "smirk", "sleepy", 4, 14),
    "boyish": Face("soft", "button", "grin", "wide", 3.5, -2),
    "weary": Face("long", "hawk", "grim", "sleepy", 4.5, -8),
    "bulldog": Face("jowly", "bulb", "grim", "narrow", 6.5, 12),
    "calm": Face("square", "broad", "smile", "open", 4.5, 2),
    "keen": Face("oval", "button", "smirk", "narrow", 4.5, 12),
    "belle": Face("heart", "dainty", "lips", "wide", 2.6, 0, feminine=True),
    "vamp": Face("heart", "dainty", "lips", "sleepy", 2.6, 10, feminine=True),
    "fierce": Face("oval", "dainty", "lips", "open", 3.4, 14, feminine=True),
    "sunny": Face("soft", "button", "laugh", "wide", 2.8, -4, feminine=True),
    "dowager": Face("round", "button", "lips", "open", 3, 6, feminine=True),
    "prim": Face("long", "dainty", "lips", "narrow", 2.6, -6, feminine=True),
    "shrewd": Face("gaunt", "straight", "lips", "sleepy", 3, 12, feminine=True),
    "sweet": Face("round", "button", "smile", "wide", 2.6, -2, feminine=True),
}

GUNS = [name for name in shapes.PROPS if shapes.PROPS.attribute(name, "data-hold") == "aimed"]


@dataclass(frozen=True)
class Person:
    build: Build
    face: Face
    hair: str
    beard: str
    hat: str
    outfit: str
    extras: tuple
    prop: str
    weapon: str
    load: str
    task: str
    laden: str
    colours: dict


def colours_of(face, skin, hair, hat, band, suit, shirt, accent, trousers, eyes):
    """The colour for each name that the drawings use. Those given as None follow from the others."""
    return {
        "skin": skin,
        "blush": palette.mix(skin, "#E0504A", 0.32),
        "lip": "#C22F3C" if face.feminine else palette.INK,
        "iris": eyes,
        "hair": hair,
        "hat": hat or suit,
        "band": band or accent,
        "suit": suit,
        "shirt": shirt,
        "accent": accent,
        "trousers": trousers or palette.shade(suit, 0.18),
        "shoes": paint.COLOURS["coal"],
        "spats": shirt,
    }
