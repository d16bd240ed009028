"""Draws a head in a mood, seen three-quarters and looking right, around the origin of head space."""

from dataclasses import dataclass

from .. import svg
from . import shapes
from .shapes import BEARDS, EXTRAS, FEATURES, HAIR, HATS, JAWS


@dataclass(frozen=True)
class Mood:
    """How a mood departs from the face at rest."""

    mouth: str = None
    eyes: str = None
    frown: float = None
    brow_lift: float = 0


@dataclass(frozen=True)
class Lids:
    """Heights around an eye's centre: its two corners, the upper lid's arch over each, and the lower lid."""

    outer: float
    inner: float
    outer_arch: float
    inner_arch: float
    lower: float


MOODS = {
    "neutral": Mood(),
    "happy": Mood("laugh", "smiling", frown=-8, brow_lift=2),
    "angry": Mood("snarl", "glaring", frown=26, brow_lift=-2.5),
    "sad": Mood("frown", "drooping", frown=-22),
    "hurt": Mood("gasp", "squeezed", frown=-16),
    "out": Mood("frown", "crossed", frown=-10, brow_lift=1),
}

_LIDS = {
    "open": Lids(0, 1, -8.5, -7.5, 8.5),
    "wide": Lids(0.5, 1.5, -10, -10, 9.5),
    "narrow": Lids(-1.5, 1, -6.5, -3.5, 7.5),
    "sleepy": Lids(-1.5, -0.5, -4, -3.5, 8.5),
    "smiling": Lids(3, 3, -10.5, -10.5, 4.5),
    "glaring": Lids(-4, 2, -6.5, -1, 8.5),
    "drooping": Lids(2, -3, -2, -7.5, 9.5),
}

_EYE_HALF_WIDTH = 8
_BELOW_BRIM = "M-90 -12L-40 -24L40 -31L90 -20V120H-90Z"
_BRIM_SHADOW = "M-50 -40H50V-15Q0 -17 -50 -6Z"


def draw_head(person, mood="neutral"):
    feeling = MOODS[mood]
    ear = "" if HAIR.attribute(person.hair, "data-ears") == "hidden" else FEATURES.draw("ear")
    return (
        _under_hat(person, HAIR.layer(person.hair, "back"))
        + _skull(person)
        + BEARDS.layer(person.beard, "back")
        + FEATURES.draw(f"mouth-{feeling.mouth or person.face.mouth}")
        + BEARDS.draw(person.beard)
        + _eyes(person.face, feeling)
        + FEATURES.draw(f"nose-{person.face.nose}")
        + _under_hat(person, HAIR.draw(person.hair))
        + ear
        + "".join(EXTRAS.draw(extra) for extra in person.extras)
        + HATS.draw(person.hat)
    )


def _hat_covers(person):
    return not HATS.attribute(person.hat, "data-open")


def _under_hat(person, drawing):
    return svg.clipped(drawing, _BELOW_BRIM) if drawing and _hat_covers(person) else drawing


def _skull(person):
    outline = JAWS.attribute(person.face.jaw, "d")
    marks = FEATURES.draw("cheeks") + BEARDS.layer(person.beard, "skin")
    if _hat_covers(person):
        marks += shapes.flat(_BRIM_SHADOW, "{skin.dark}")
    return shapes.shaded(outline, "{skin}", depth=4) + svg.clipped(marks, outline) + svg.path(outline)


def _eyes(face, feeling):
    """The far eye is the near one mirrored and foreshortened; both look the way the head does."""
    brow = _brow(face, feeling)
    near = svg.group(_eye(face, feeling, gaze=2) + brow, x=-2, y=1)
    far = svg.element("g", _eye(face, feeling, gaze=-2) + brow, transform="translate(26.5 1) scale(-.86 1)")
    return near + far


def _eye(face, feeling, gaze):
    style = feeling.eyes or face.eyes
    if style not in _LIDS:
        return FEATURES.draw(f"eye-{style}")

    lids, half = _LIDS[style], _EYE_HALF_WIDTH
    upper = f"M{-half} {lids.outer}C{1 - half} {lids.outer_arch} {half - 1} {lids.inner_arch} {half} {lids.inner}"
    outline = f"{upper}C{half - 1} {lids.lower} {1 - half} {lids.lower} {-half} {lids.outer}Z"
    iris = (
        svg.circle(gaze, 0.5, 5.2, "{iris}")
        + svg.circle(gaze, 0.5, 3, "{ink}")
        + svg.circle(gaze * 0.1, -0.8, 1.5, "{white}")
    )
    lashes = f"M{-half} {lids.outer}l-4 -3.5" if face.feminine else ""
    return (
        svg.path(outline, "{white}", stroke="{skin.deep}", stroke_width=1.2)
        + svg.clipped(svg.group(iris, stroke="none"), outline)
        + svg.path(upper + lashes, stroke_width=3 if face.feminine else 2.4)
    )


def _brow(face, feeling):
    frown = face.frown if feeling.frown is None else feeling.frown
    arch = f"M-10 2Q-3 {-1 - face.brow} 9 {-face.brow / 2}L9 {face.brow / 2 - 1}Q-2 -2 -10 2Z"
    brow = svg.path(arch, "{hair.deep}", stroke="{hair.deep}", stroke_width=1.2)
    return svg.group(brow, y=-11 - feeling.brow_lift, rotate=frown)
