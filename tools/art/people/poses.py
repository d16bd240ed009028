"""The pose table. A pose says where hands and feet are; the elbows and knees follow."""

import math
from dataclasses import dataclass, replace

from .shapes import PROPS

FRAMES = 8


@dataclass(frozen=True)
class Hand:
    """A hand, measured from its shoulder: x forwards, y down."""

    x: float
    y: float
    shape: str = "fist"


@dataclass(frozen=True)
class Pose:
    near_hand: Hand = Hand(-3, 63)
    far_hand: Hand = Hand(13, 62)
    near_foot: tuple = (-5, 0)  # forwards from its hip, and up from the ground
    far_foot: tuple = (5, 0)
    crouch: float = 0
    lean: float = 0  # degrees forwards
    nod: float = 0
    mood: str = "neutral"
    prop: str = "none"  # in the far hand
    prop_turn: float = 0
    load: str = None  # in both arms


HAND_ON_HIP = Hand(-3, 46)


def standing(person):
    """At ease, showing the person's prop."""
    hold = PROPS.attribute(person.prop, "data-hold", "high")
    reach = 53 - person.build.shoulders / 2  # broad people hold things closer, to stay within a portrait
    far_hand, turn = {"low": (Hand(22, 56), 0), "high": (Hand(reach, 25), 6), "aimed": (Hand(reach + 4, 8), -72)}[hold]
    return Pose(near_hand=HAND_ON_HIP, far_hand=far_hand, prop=person.prop, prop_turn=turn)


def in_mood(person, mood):
    """The whole body speaks, as on a stage."""
    return {
        "neutral": standing(person),
        "happy": Pose(HAND_ON_HIP, Hand(48, -14, "palm"), lean=-3, nod=-6, mood=mood),
        "angry": Pose(Hand(16, 38), Hand(44, -6), (-12, 0), (14, 0), crouch=4, lean=6, nod=3, mood=mood),
        "sad": Pose(Hand(12, 64, "palm"), Hand(5, 65, "palm"), (-1, 0), (1, 0), crouch=2, lean=4, nod=11, mood=mood),
    }[mood]


def walking(frame, load=None):
    angle = _turn(frame)
    stride, lift = math.cos(angle), math.sin(angle)
    pose = Pose(
        near_hand=Hand(4 - 28 * stride, 56 - 6 * abs(stride)),
        far_hand=Hand(4 + 28 * stride, 56 - 6 * abs(stride)),
        near_foot=(6 + 27 * stride, max(0, -15 * lift)),
        far_foot=(-6 - 27 * stride, max(0, 15 * lift)),
        crouch=1 + 7 * stride**2,
        lean=4,
        nod=-2 + 2 * stride**2,
    )
    return carrying(pose, load) if load else pose


def carrying(pose, load):
    return replace(pose, near_hand=Hand(48, 42), far_hand=Hand(40, 36), lean=-3, load=load)


def working(task, frame):
    angle = _turn(frame)
    pose = TASKS[task](math.cos(angle), math.sin(angle))
    return replace(pose, near_foot=(-10, 0), far_foot=(12, 0))


def _turn(frame):
    return 2 * math.pi * frame / FRAMES


def _stir(reach, dip):
    hands = Hand(62 + 4 * reach, 6 + 4 * dip), Hand(44 + 10 * reach, 24 + 5 * dip)
    return Pose(*hands, crouch=4 + 2 * dip, lean=7 + 5 * reach, prop="paddle", prop_turn=-50 - 2 * reach)


def _shake(swing, bounce):
    far_hand = Hand(40 + 7 * swing, 4 - 20 * swing)
    return Pose(HAND_ON_HIP, far_hand, crouch=3 + 2 * bounce, nod=-4 * swing, mood="happy", prop="shaker", prop_turn=20)


def _stamp(height, sway):
    hands = Hand(44, 44, "palm"), Hand(52 + 4 * sway, 3 - 22 * height)
    return Pose(*hands, crouch=3 - 2 * height, lean=5 - 4 * height, nod=6, prop="stamp", prop_turn=-12 * height)


def _iron(reach, dip):
    hands = Hand(42, 46, "palm"), Hand(46 + 15 * reach, 25 - 5 * reach)
    return Pose(*hands, crouch=3 + dip, lean=7 + 4 * reach, nod=5, prop="iron", prop_turn=-7 - 4 * reach)


def _hammer(height, sway):
    hands = Hand(42, 46), Hand(46 - 2 * height + 4 * sway, -2 - 22 * height)
    return Pose(*hands, crouch=5 - 3 * height, lean=6 - 7 * height, nod=4, prop="hammer", prop_turn=42 - 42 * height)


TASKS = {"stir": _stir, "shake": _shake, "stamp": _stamp, "iron": _iron, "hammer": _hammer}
