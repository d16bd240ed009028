"""The bake's pictures, texts and tables, and what it does again after an edit."""

import itertools
import random
import unittest
from unittest import mock

from bake_fixture import BakeTestCase, svg

from bake import sprites
from bake.errors import BakeError
from bake.packing import pack

RED_BOX = '<rect x="10" y="5" width="8" height="6" fill="#F00"/>'
GENERATOR = f"""
from art.paint import COLOUR
def sprites():
    yield "made/box", '{svg('<rect width="40" height="30" fill="%s"/>')}' % COLOUR
"""


class PictureTest(BakeTestCase):
    def test_sprite_is_trimmed_and_its_colour_bleeds_under_clear_pixels(self):
        half_clear = RED_BOX.replace("/>", ' opacity="0.5"/>')
        self.write({"assets/art/ui/box.svg": svg(half_clear, attributes='data-scale="2" data-pivot="0.5 0"')})
        self.bake()
        self.assertEqual(self.index()["ui/box"][3:], (18, 14, 19, 9, 80, 60, 2, 0.5, 0, 0, 0, 0, 0))
        self.assertEqual(self.pixel("ui/box", 20, 10), (255, 0, 0, 128))
        self.assertEqual(self.pixel("ui/box", 19, 9), (255, 0, 0, 0))

    def test_sliced_sprite_keeps_its_edges_and_repeats_them_into_the_padding(self):
        bar = '<rect width="40" height="10" fill="#08F"/>'
        self.write({"assets/art/ui/bar.svg": svg(bar, attributes='data-scale="2" data-slice="1 2 3 4"')})
        self.bake()
        self.assertEqual(self.index()["ui/bar"][3:], (80, 60, 0, 0, 80, 60, 2, 0.5, 0.5, 2, 4, 6, 8))
        self.assertEqual(self.pixel("ui/bar", -2, -2), (0, 136, 255, 255))

    def test_picture_larger_than_a_page_keeps_its_size_in_units(self):
        self.write({"assets/art/sky/tall.svg": svg(RED_BOX, 1080, 2340)})
        self.bake()
        self.assertEqual(self.index()["sky/tall"][7:10], (918, 1989, 0.85))

    def test_shared_drawing_brings_its_gradient_and_an_edit_to_it_shows(self):
        shared = svg(
            '<linearGradient id="paint"><stop stop-color="%s"/></linearGradient>'
            '<rect id="box" width="9" height="9" fill="url(#paint)"/>'
        )
        self.write({"assets/art/ui/user.svg": svg('<g id="paint"/><use href="../_parts.svg#box"/>')})
        for colour, expected in (("#F00", (255, 0, 0, 255)), ("#00F", (0, 0, 255, 255))):
            self.write({"assets/art/_parts.svg": shared % colour})
            self.bake()
            self.assertEqual(list(self.index()), ["ui/user"])
            self.assertEqual(self.pixel("ui/user", 4, 4), expected)

    def test_picture_given_a_page_of_its_own_is_drawn_from_it_and_keeps_its_place_among_its_folder(self):
        blue_box = RED_BOX.replace("#F00", "#00F")
        self.write({"assets/art/items/cigar.svg": svg(RED_BOX), "assets/art/items/safeSteel.svg": svg(blue_box)})
        with mock.patch.dict(sprites.OWN_PAGE, clear=True):
            self.bake()
        items_page = (self.out / "art/items/0.png").read_bytes()

        self.bake()
        addresses = [line.split("\t")[0] for line in (self.out / "art/index.tsv").read_text().splitlines()]
        self.assertCountEqual(addresses, ["items/cigar", "items/safeSteel"], "the folder's line is gone")
        self.assertEqual(self.index()["items/safeSteel"][0], "items/safes/0.png")
        self.assertEqual(self.pixel("items/safeSteel", 12, 8), (0, 0, 255, 255))
        self.assertEqual(self.index()["items/cigar"][0], "items/0.png")
        self.assertEqual((self.out / "art/items/0.png").read_bytes(), items_page)

    def test_picture_drawn_from_its_folder_page_while_that_is_held_names_its_place_there_after_its_own(self):
        blue_box = RED_BOX.replace("#F00", "#00F")
        # A frame of a sequence is listed by the sequence's name, as for its page of its own.
        self.write({"assets/art/items/cigar.svg": svg(RED_BOX), "assets/art/items/safeSteel.svg": svg(blue_box),
                    "assets/art/items/safeBrass_0.svg": svg(blue_box)})
        with mock.patch.object(sprites, "DRAWN_FROM_HOME_WHEN_HELD", {"items/safeSteel", "items/safeBrass"}):
            self.bake()
            homes = self.home_places()
            for address in ("items/safeSteel", "items/safeBrass_0"):
                with self.subTest(address=address):
                    self.assertEqual(self.index()[address][0], "items/safes/0.png")
                    self.assertIn(address, homes)
                    self.assertEqual(homes[address][0], "items/0.png")
                    self.assertEqual(self.pixel(address, 12, 8, homes[address]), (0, 0, 255, 255))
            self.assertEqual(self.pixel("items/cigar", 12, 8), (255, 0, 0, 255))
        self.bake()
        self.assertEqual(self.home_places(), {}, "the home place outlives the rule")

    def test_packed_rectangles_stay_on_their_pages_and_apart(self):
        chance = random.Random(1)
        sizes = {name: (chance.randint(1, 200), chance.randint(1, 200)) for name in range(150)}
        pages = pack(sizes, 512)
        self.assertCountEqual([name for page in pages for name in page.places], sizes)
        for page in pages:
            boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in page.places.items()]
            self.assertEqual((page.width, page.height), (max(b[2] for b in boxes), max(b[3] for b in boxes)))
            self.assertLessEqual(max(page.width, page.height), 512)
            for a, b in itertools.combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])


class IncrementalTest(BakeTestCase):
    SOURCES = {
        "tools/art/__init__.py": "",
        "tools/art/paint.py": "COLOUR = '#F00'",
        "tools/art/generators/boxes.py": GENERATOR,
        "assets/art/ui/box.svg": svg(RED_BOX),
    }

    def test_generator_runs_again_only_when_something_that_it_read_changes(self):
        self.write(self.SOURCES)
        self.bake()
        self.write({"tools/art/unrelated.py": ""})
        self.assertEqual(self.bake(), 0)
        self.write({"tools/art/paint.py": "COLOUR = '#0F0'"})
        self.assertEqual(self.bake(), 3, "the generator, its sprite and its page")
        self.assertEqual(self.pixel("made/box", 0, 0), (0, 255, 0, 255))

    def test_generator_runs_again_when_a_file_that_it_looks_for_appears(self):
        lister = """
from pathlib import Path
def tables():
    folder = Path(__file__).parents[2] / "assets/casts"
    yield "cast.txt", " ".join(path.read_text() for path in sorted(folder.glob("*.txt")))
"""
        self.write({"tools/tables/cast.py": lister})
        for files, expected in (({}, ""), ({"a": "Al"}, "Al"), ({"b": "Bo"}, "Al Bo"), ({"a": "Ada"}, "Ada Bo")):
            self.write({f"assets/casts/{name}.txt": text for name, text in files.items()})
            self.bake()
            self.assertEqual((self.out / "generated/cast.txt").read_text(), expected)

    def test_second_checkout_is_filled_from_the_cache(self):
        self.write(self.SOURCES)
        self.bake()
        self.open_checkout("second")
        self.write(self.SOURCES)
        self.assertEqual(self.bake(), 0)
        self.assertEqual(self.pixel("made/box", 0, 0), (255, 0, 0, 255))

    def test_removed_source_leaves_nothing_behind(self):
        self.write(self.SOURCES)
        self.bake()
        (self.root / "assets/art/ui/box.svg").unlink()
        self.bake()
        self.assertEqual(list(self.index()), ["made/box"])
        self.assertEqual(list(self.out.glob("art/ui/*")), [])


class DataTest(BakeTestCase):
    def test_texts_are_joined_tables_generated_and_folders_linked(self):
        self.write(
            {
                "assets/text/English/a.txt": "# Greetings\nHello=Hi = there\n\n",
                "assets/text/English/b.txt": "Bye=So long",
                "assets/scenes/Main.xml": "<Scene/>",
                "tools/tables/prices.py": "def tables():\n    yield 'idle/prices.csv', '1,2'",
            }
        )
        self.bake()
        self.assertEqual((self.out / "text/English.txt").read_text(), "Hello=Hi = there\nBye=So long\n")
        self.assertEqual((self.out / "generated/idle/prices.csv").read_text(), "1,2")
        self.assertEqual((self.out / "scenes/Main.xml").read_text(), "<Scene/>")

    def test_bad_source_fails_with_its_name(self):
        cases = [
            ({"assets/art/ui/torn.svg": "<svg"}, "ui/torn.svg"),
            ({"assets/art/ui/lost.svg": svg('<use href="#gone"/>')}, "lost.svg.*gone"),
            ({"assets/art/ui/lost.svg": svg('<use href="_gone.svg#a"/>')}, "lost.svg.*_gone.svg"),
            ({"assets/art/ui/wide.svg": svg("", attributes='data-slice="30 0 30 0"')}, "wide.svg.*data-slice"),
            ({"tools/art/__init__.py": "", "tools/art/generators/broken.py": "1 / 0"}, "(?s)broken.py.*Division"),
            (IncrementalTest.SOURCES | {"assets/art/made/box.svg": svg("")}, "boxes.py.*made/box.svg"),
            ({"assets/text/English/a.txt": "A=1", "assets/text/English/b.txt": "\nA=2"}, "b.txt:2.*a.txt:1"),
        ]
        for number, (files, message) in enumerate(cases):
            with self.subTest(message):
                self.open_checkout(f"case{number}")
                self.write(files)
                self.assertRaisesRegex(BakeError, message, self.bake)


if __name__ == "__main__":
    unittest.main()
