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
    for folder, _, modules in FOLDERS:
        for module in modules:
            for name, drawing in module.drawings().items():
                yield f"{folder}/{name}", icon(folder, drawing)


def icon(folder, drawing):
    """A drawing centred on the grid of that folder's icons."""
    grid = next(grid for name, grid, _ in FOLDERS if name == folder)
    return svg.document(grid, grid, drawing, origin=(grid / 2, grid / 2), scale=PIXELS_PER_UNIT)
