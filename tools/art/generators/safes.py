"""The safes of the capo reveal, large and in parts that move, and the vault door behind the safe shop."""

from .. import svg
from ..forms import around, box, disc, flat, solid
from ..icons import containers
from ..palette import BRASS, BRASS_LIGHT, INK, SLATE, STEEL, mix, shade

GRID = 160
WHEEL_GRID = 80
PIXELS_PER_UNIT = 4.8

# The reveal's clip hinges the door and places the wheel for this offset, which makes room for the open door.
BODY_SHIFT = 5


def picture(drawing, grid=GRID):
    return svg.document(grid, grid, drawing, origin=(grid / 2, grid / 2), scale=PIXELS_PER_UNIT)


def vault_door():
    steel = mix(SLATE, STEEL, 0.35)
    rivets = around(svg.circle(0, -73, 1.6, steel), 32)
    frame = solid(disc(0, 0, 78), SLATE, rivets, depth=2, ink=1.5)
    bolts = around(solid(box(-3.5, -70, 7, 30, 1.5), BRASS, depth=1.5, ink=1), 12, start=15)
    door = solid(disc(0, 0, 63), steel, svg.circle(0, 0, 55, "none", **svg.outline(1, shade(steel, 0.4))), 3, 1.5)
    boss = solid(disc(0, 0, 43), SLATE, around(svg.line("M0 -39V-35", steel, 1), 40), depth=2, ink=1.5)
    rim = svg.inked_line(disc(0, 0, 22), BRASS, 3, ink=1)
    spokes = around(svg.inked_line("M0 0V-29", BRASS, 2.6, ink=1) + flat(disc(0, -29, 3), BRASS_LIGHT, 1), 6)
    hub = solid(disc(0, 0, 8), BRASS, depth=2, ink=1)
    return frame + door + bolts + boss + rim + spokes + hub


def sprites():
    yield "capos/vaultDoor", picture(vault_door())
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
