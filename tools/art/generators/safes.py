"""The safes of the capo reveal: large, and in parts that move."""

from .. import svg
from ..forms import box, flat
from ..icons import containers
from ..palette import BRASS_LIGHT, INK

GRID = 160
WHEEL_GRID = 80
PIXELS_PER_UNIT = 4.8

# The reveal's clip hinges the door and places the wheel for this offset, which makes room for the open door.
BODY_SHIFT = 5


def picture(drawing, grid=GRID):
    return svg.document(grid, grid, drawing, origin=(grid / 2, grid / 2), scale=PIXELS_PER_UNIT)


def sprites():
    inside = flat(box(-44, -49, 88, 94, 6), INK, 4) + svg.circle(0, 0, 54, svg.glow(BRASS_LIGHT, 0.95))
    for name, colour in containers.SAFE_COLOURS.items():
        parts = {
            "Body": containers.safe_body(colour) + inside,
            "Door": containers.safe_door(colour),
            "Open": containers.swung_door(colour),
        }
        for part, drawing in parts.items():
            yield f"capos/safes/{name}{part}", picture(svg.group(drawing, BODY_SHIFT, 0))
    yield "capos/safes/wheel", picture(containers.dial(), WHEEL_GRID)
