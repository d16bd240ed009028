"""The pictures on the gear cards."""

from .. import svg
from ..icons import gear

GRID = 128
PIXELS_PER_UNIT = 2.75


def sprites():
    centre = (GRID / 2, GRID / 2)
    for name, drawing in gear.drawings().items():
        yield f"GearImages/{name}", svg.document(GRID, GRID, drawing, origin=centre, scale=PIXELS_PER_UNIT)
