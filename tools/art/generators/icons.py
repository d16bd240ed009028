"""The icons, under `icons/`, and the large pictures of rewards, under `items/`."""

from .. import svg
from ..icons import combat, containers, currency, heaps, navigation, signs

ICON_GRID = 80
ITEM_GRID = 160
ENLARGEMENT = 2


def sprites():
    for module in (currency, combat, navigation, signs):
        for name, drawing in module.drawings().items():
            yield f"icons/{name}", centred(ICON_GRID, drawing)
    for module in (containers, heaps):
        for name, drawing in module.drawings().items():
            yield f"items/{name}", centred(ITEM_GRID, drawing)


def centred(grid, drawing):
    return svg.document(grid, grid, drawing, origin=(grid / 2, grid / 2), scale=ENLARGEMENT)
