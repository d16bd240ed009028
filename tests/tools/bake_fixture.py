"""A throw-away project with a cache of its own, for the tests of the bake."""

import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.bake import bake
from bake.cache import Cache
from bake.workshop import Workshop

PNG_PIXELS_START = 41
# The numbers of a line of the index that give where a sprite lies on its page and its shape.
SHAPE_COLUMNS = 15


def svg(body, width=40, height=30, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


class BakeTestCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.open_checkout("first")

    def open_checkout(self, name):
        self.root = self.folder / name
        self.out = self.root / "baked"

    def write(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def bake(self):
        """Returns how many jobs the bake needed."""
        with Workshop(self.root, Cache(self.folder / "cache"), jobs=2) as workshop:
            bake(workshop, self.out)
            return workshop.jobs_started

    def index(self):
        rows = (line.split("\t") for line in (self.out / "art/index.tsv").read_text().splitlines())
        return {address: (page, *map(float, columns[:SHAPE_COLUMNS])) for address, page, *columns in rows}

    def home_places(self):
        """The page and the top left corner on it of each sprite whose line names a place on its folder's page too."""
        rows = (line.split("\t") for line in (self.out / "art/index.tsv").read_text().splitlines())
        return {
            address: (page, float(x), float(y))
            for address, _, *columns in rows
            if columns[SHAPE_COLUMNS:]
            for page, x, y in [columns[SHAPE_COLUMNS:]]
        }

    def pixel(self, address, x, y, place=None):
        """Red, green, blue and alpha on the page, for a point of the untrimmed picture: on the page that its line
        names first, or at the `place` given as a page and a corner."""
        page, page_x, page_y, _, _, left, top, *_ = self.index()[address]
        if place:
            page, page_x, page_y = place
        png = (self.out / "art" / page).read_bytes()
        (width,) = struct.unpack_from(">I", png, 16)
        rows = zlib.decompressobj().decompress(png[PNG_PIXELS_START:])
        start = int((page_y + y - top) * (width * 4 + 1) + 1 + (page_x + x - left) * 4)
        return tuple(rows[start : start + 4])
