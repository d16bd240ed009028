"""The icons, the large pictures of rewards, and the badges of abilities."""

from .. import svg
from ..icons import abilities, combat, containers, currency, heaps, navigation, signs

PIXELS_PER_UNIT = 2

# A folder, the side of its square grid, and the modules that draw for it.
FOLDERS = (
    ("icons", 80, (currency, combat, navigation, signs)),
    ("items", 160, (containers, heaps)),
    ("abilities", 112, (abilities,)),
)


def sprites():
    for folder, grid, modules in FOLDERS:
        for module in modules:
            for name, drawing in module.drawings().items():
                centre = (grid / 2, grid / 2)
                yield f"{folder}/{name}", svg.document(grid, grid, drawing, origin=centre, scale=PIXELS_PER_UNIT)
