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
        return {address: (page, *map(float, numbers)) for address, page, *numbers in rows}

    def pixel(self, address, x, y):
        """Red, green, blue and alpha on the page, for a point of the untrimmed picture."""
        page, page_x, page_y, _, _, left, top, *_ = self.index()[address]
        png = (self.out / "art" / page).read_bytes()
        (width,) = struct.unpack_from(">I", png, 16)
        rows = zlib.decompressobj().decompress(png[PNG_PIXELS_START:])
        start = int((page_y + y - top) * (width * 4 + 1) + 1 + (page_x + x - left) * 4)
        return tuple(rows[start : start + 4])
