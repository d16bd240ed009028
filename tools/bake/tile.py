"""Turns one SVG into a tile: its trimmed and padded pixels, ready to be copied onto a page."""

import math
import zlib
from typing import NamedTuple

from bake.canvas import Blend, Canvas
from bake.svg_source import read_frame

PAGE_LIMIT = 2048
PADDING = 2
BLEED = 2
SCALE_STEPS = 20

_INVERTED = bytes(range(255, -1, -1))
_OPAQUE_IF_DRAWN = bytes([0] + [255] * 255)


class Tile(NamedTuple):
    """Lengths are pixels, without the padding. From `width` on, the fields are the columns of the index."""

    pixels_key: str
    width: int
    height: int
    left: int
    top: int
    full_width: int
    full_height: int
    scale: float
    pivot_x: float
    pivot_y: float
    slice_left: int
    slice_top: int
    slice_right: int
    slice_bottom: int

    @property
    def padded_size(self):
        return self.width + 2 * PADDING, self.height + 2 * PADDING


def make_tile(cache, text):
    frame = read_frame(text)
    scale = _scale_that_fits(frame)
    full = Canvas(max(1, round(frame.width * scale)), max(1, round(frame.height * scale)))
    full.draw_svg(text, (frame.width, frame.height), (full.width / frame.width, full.height / frame.height))

    # Slice borders are measured from the picture's edges, so a sliced sprite keeps them.
    left, top, width, height = (0, 0, full.width, full.height) if any(frame.slice) else _drawn_box(full)
    padded = full.cut(left - PADDING, top - PADDING, width + 2 * PADDING, height + 2 * PADDING)
    pixels_key = cache.add(zlib.compress(_straightened(padded).rgba(), 1))
    borders = (round(border * scale) for border in frame.slice)
    return Tile(pixels_key, width, height, left, top, full.width, full.height, scale, *frame.pivot, *borders)


def _scale_that_fits(frame):
    largest = (PAGE_LIMIT - 2 * PADDING) / max(frame.width, frame.height)
    return frame.scale if frame.scale <= largest else math.floor(largest * SCALE_STEPS) / SCALE_STEPS


def _drawn_box(canvas):
    """Left, top, width and height of what is drawn, with one clear pixel around it for the edge to fade into."""
    alpha, width = canvas.alpha, canvas.width
    rows = [alpha[start : start + width] for start in range(0, len(alpha), width)]
    drawn = [y for y, row in enumerate(rows) if row.count(0) < width]
    if not drawn:
        return 0, 0, 1, 1
    left = max(0, min(width - len(rows[y].lstrip(b"\0")) for y in drawn) - 1)
    right = min(width, max(len(rows[y].rstrip(b"\0")) for y in drawn) + 1)
    top, bottom = max(0, drawn[0] - 1), min(canvas.height, drawn[-1] + 2)
    return left, top, right - left, bottom - top


def _straightened(canvas):
    """The picture with straight alpha, its colours spread under the clear pixels so that filtering adds no fringe."""
    alpha = canvas.alpha
    if alpha.count(255) == len(alpha):
        return canvas
    colours = _divided_by_alpha(canvas)
    colours.alpha = alpha.translate(_OPAQUE_IF_DRAWN)
    for _ in range(BLEED):
        for x, y in ((1, 0), (0, 1)):
            neighbours = colours.copy()
            colours.paint(neighbours, x, y, Blend.UNDER)
            colours.paint(neighbours, -x, -y, Blend.UNDER)
    colours.alpha = alpha
    return colours


def _divided_by_alpha(canvas):
    # Colour dodge is ground / (1 - source): with a grey of 1 - alpha as the source, cairo does the division.
    opaque = b"\xff" * (canvas.width * canvas.height)
    clearness = canvas.alpha.translate(_INVERTED)
    grey = Canvas(canvas.width, canvas.height)
    for channel in range(3):
        grey.pixels[channel::4] = clearness
    colours = canvas.copy()
    grey.alpha = colours.alpha = opaque
    colours.paint(grey, blend=Blend.COLOR_DODGE)
    return colours
