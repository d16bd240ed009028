"""The figure kit: what the game relies on in the cast's pictures, and what a wrong line is told."""

import math
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from art.generators.people import sprites
from art.people import figure, outputs, paint, person, shapes
from art.people.cast import CastError, read_cast


def cast_of(text):
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "some.people").write_text(text)
        return read_cast(Path(folder))


class CastFileTest(unittest.TestCase):
    def test_a_line_inherits_what_it_does_not_say(self):
        _, heir = cast_of("Ada hat=cloche:#102030 build=petite # a comment\nBea face:Other like=Ada build=curvy\n")
        self.assertEqual(heir.wanted, [("face", "Other")])
        self.assertEqual((heir.person.hat, heir.person.colours["hat"]), ("cloche", "#102030"))
        self.assertEqual(heir.person.build, person.BUILDS["curvy"])

    def test_a_wrong_line_is_named(self):
        wrong_lines = {
            "Bea hat=sombrero": "no hat 'sombrero'",
            "Bea hat=fedora:mauve": "no colour 'mauve'",
            "Bea hats=fedora": "no setting 'hats'",
            "Bea statue": "no output 'statue'",
            "Bea weapon=rose": "no weapon 'rose'",
            "Bea like=Cy": "nobody is called 'Cy'",
            "Bea like=Bea": "circle",
            "Ada face": "already cast",
        }
        for line, complaint in wrong_lines.items():
            with self.subTest(line), self.assertRaisesRegex(CastError, rf"some\.people:2: .*{complaint}"):
                cast_of(f"Ada face\n{line}\n")

    def test_every_part_can_be_worn(self):
        kinds = {"hat": shapes.HATS, "hair": shapes.HAIR, "beard": shapes.BEARDS, "extras": shapes.EXTRAS}
        kinds |= {"outfit": shapes.OUTFITS, "prop": shapes.PROPS, "face": person.FACES, "build": person.BUILDS}
        lines = [f"{kind}_{name} {kind}={name}" for kind, names in kinds.items() for name in names]
        for role in cast_of("\n".join(lines)):
            for address, picture in outputs.story(role.person, role.name):
                self.assertNotIn("{", picture, address)


class FigureTest(unittest.TestCase):
    def test_a_limb_ends_where_the_pose_wants_it(self):
        for x, y, bend in [(40, 30, 1), (-20, 50, 1), (48, -14, 1), (15, 55, -1)]:
            at_root, at_middle = figure.joint_angles(x, y, 34, 33, bend)
            segments = [(34, math.radians(at_root)), (33, math.radians(at_root + at_middle))]
            self.assertAlmostEqual(sum(-length * math.sin(angle) for length, angle in segments), x)
            self.assertAlmostEqual(sum(length * math.cos(angle) for length, angle in segments), y)

    def test_an_overlay_keeps_the_garment_and_blanks_what_covers_it(self):
        overlay = paint.overlay('<path fill="{suit}"/><path fill="{skin.dark}"/>', ("suit",))
        garment, hand = re.findall(r'fill="#(..)', overlay)
        self.assertEqual((garment, hand), ("FF", "00"))


class CastTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = dict(sprites())

    def test_every_business_has_moving_workers_with_colour_twins(self):
        sets = [("Floor_Worker", name) for name in ("LeftHanded", "RightHanded", "earning")]
        for letter in "ABDEFG":
            for base, frame_set in [*sets, ("BaseWorker", "RightHanded")]:
                stem = f"people/workers/{base}{letter}/{base}{letter}_{frame_set}"
                for twin in ("", "_color"):
                    self.assertEqual(len({self.pictures[f"{stem}{twin}_{n}"] for n in range(8)}), 8, stem + twin)

    def test_no_two_fighters_share_a_silhouette(self):
        fighters = [role.person for role in read_cast() if ("fighter", role.name) in role.wanted]
        silhouettes = {(each.build, each.hat, each.hair, each.outfit) for each in fighters}
        self.assertEqual(len(silhouettes), len(fighters))

    def test_every_fighter_has_a_template(self):
        drawn = {address.split("/")[2] for address in self.pictures if address.startswith("people/fighters/")}
        templates = {file.stem for file in (ROOT / "assets/templates/figures/fighters").glob("*.xml")}
        self.assertEqual(drawn, templates)
