"""Lays rectangles out on pages, tallest first, in shelves."""

import math
from dataclasses import dataclass, field

WIDTH_STEP = 64


@dataclass
class Shelf:
    top: int
    filled: int = 0


@dataclass
class Page:
    """`width` and `height` reach just as far as what has been placed."""

    width: int = 0
    height: int = 0
    shelves: list = field(default_factory=list)
    places: dict = field(default_factory=dict)

    def place(self, name, width, height, width_limit, height_limit):
        """Returns whether there was room. No rectangle may be taller than one placed before it."""
        shelf = next((shelf for shelf in self.shelves if shelf.filled + width <= width_limit), None)
        if shelf is None:
            if self.height + height > height_limit:
                return False
            shelf = Shelf(self.height)
            self.shelves.append(shelf)
            self.height += height
        self.places[name] = (shelf.filled, shelf.top)
        shelf.filled += width
        self.width = max(self.width, shelf.filled)
        return True


def pack(sizes, limit):
    """The fewest and then smallest pages, at most `limit` square, for name -> (width, height)."""
    area = sum(width * height for width, height in sizes.values())
    narrowest = max(math.isqrt(area), *(width for width, _ in sizes.values()))
    layouts = (_pack(sizes, width, limit) for width in [*range(narrowest, limit, WIDTH_STEP), limit])
    return min(layouts, key=lambda pages: (len(pages), sum(page.width * page.height for page in pages)))


def _pack(sizes, width_limit, height_limit):
    pages = []
    for name in sorted(sizes, key=lambda name: -sizes[name][1]):
        if not any(page.place(name, *sizes[name], width_limit, height_limit) for page in pages):
            pages.append(Page())
            pages[-1].place(name, *sizes[name], width_limit, height_limit)
    return pages
