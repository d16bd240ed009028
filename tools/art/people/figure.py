"""Puts a body together in a pose. Figure space has the feet on the origin, y down, and the person facing right."""

import math

from .. import svg
from . import body
from .head import draw_head
from .shapes import PROPS

HIP_HEIGHT = 77
ANKLE_HEIGHT = 12
SHOULDER_HEIGHT = 61  # above the hip
NECK = (5, -80)  # from the hip; the head turns about it
_HEAD_ABOVE_NECK = 35


def draw_figure(person, pose, with_head=True):
    legs = _leg(person, pose, pose.far_foot, side=1) + _leg(person, pose, pose.near_foot, side=-1)
    head = svg.group(draw_head_on_neck(person, pose.mood), *NECK, rotate=pose.nod) if with_head else ""
    upper_body = (
        _arm(person, pose.far_hand, side=1)
        + body.draw_torso(person)
        + head
        + _held(person, pose)
        + _arm(person, pose.near_hand, side=-1)
    )
    return legs + svg.group(upper_body, y=pose.crouch - HIP_HEIGHT, rotate=pose.lean)


def draw_head_on_neck(person, mood):
    """The head around the neck joint."""
    build = person.build
    return svg.group(draw_head(person, mood), x=-2, y=build.head_drop - _HEAD_ABOVE_NECK, scale=build.head_scale)


def draw_ground_shadow(person):
    return svg.ellipse(5, -1, person.build.hips + 24, 8, "{ink}", stroke="none", opacity=0.35)


def joint_angles(x, y, upper, lower, bend):
    """Clockwise degrees from hanging straight down, of a limb's root and then of its middle joint, to reach (x, y)."""
    reach = min(math.hypot(x, y), upper + lower - 0.01)
    at_root = math.acos((upper**2 + reach**2 - lower**2) / (2 * upper * reach))
    at_middle = math.pi - math.acos((upper**2 + lower**2 - reach**2) / (2 * upper * lower))
    return math.degrees(math.atan2(-x, y) + bend * at_root), math.degrees(-bend * at_middle)


def _shoulder(person, side):
    return 3 + side * (person.build.shoulders - person.build.arm * 0.7), -SHOULDER_HEIGHT


def _arm(person, hand, side):
    at_shoulder, at_elbow = joint_angles(hand.x, hand.y, body.UPPER_ARM, body.FOREARM, bend=1)
    forearm = svg.group(body.draw_forearm(person, hand.shape), y=body.UPPER_ARM, rotate=at_elbow)
    return svg.group(body.draw_upper_arm(person) + forearm, *_shoulder(person, side), rotate=at_shoulder)


def _leg(person, pose, foot, side):
    forwards, up = foot
    hip_height = HIP_HEIGHT - pose.crouch
    at_hip, at_knee = joint_angles(forwards, hip_height - ANKLE_HEIGHT - up, body.THIGH, body.SHIN, bend=-1)
    # A lifted foot lets its toe drop.
    shoe = svg.group(body.draw_foot(person), y=body.SHIN, rotate=1.5 * up - at_hip - at_knee)
    shin = svg.group(shoe + body.draw_shin(person), y=body.THIGH, rotate=at_knee)
    return svg.group(body.draw_thigh(person) + shin, 2 + side * person.build.hips * 0.44, -hip_height, rotate=at_hip)


def _held(person, pose):
    """What the far hand holds lies in front of the body, so the hand is drawn once more, over it."""
    shoulder_x, shoulder_y = _shoulder(person, side=1)
    x, y = shoulder_x + pose.far_hand.x, shoulder_y + pose.far_hand.y
    if pose.load:
        return svg.group(PROPS.draw(pose.load), x - 12, y + 14)
    if pose.prop == "none":
        return ""
    return svg.group(draw_in_hand(person, pose.prop), x, y, rotate=pose.prop_turn)


def draw_in_hand(person, prop):
    """A prop with the fist around its grip."""
    return PROPS.draw(prop) + svg.group(body.draw_hand(person), rotate=-90)
