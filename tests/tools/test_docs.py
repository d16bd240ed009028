"""Holds the recipe for a panel in docs/architecture.md and its test in docs/testing.md to the project as it is."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"]


def section(page, heading):
    text = (ROOT / "docs" / page).read_text()
    start = text.index(heading)
    following = text.find("\n## ", start + len(heading))
    return text[start : following if following != -1 else len(text)]


class PanelRecipeTest(unittest.TestCase):
    def test_the_example_test_taps_only_what_the_recipe_builds(self):
        recipe = section("architecture.md", "## How to add a panel")
        built = set(re.findall(r'\bname="([^"]+)"', recipe))
        fixtures = section("testing.md", "## Fixtures")
        example = fixtures[fixtures.index("TEST_F(Till") : fixtures.index("```", fixtures.index("TEST_F(Till"))]
        played = re.findall(r"^\s*(?:play\(R\"\()?(?:tap|until|until-gone|expect) ([\w/\[\]]+)", example, re.M)
        self.assertTrue(played)
        self.assertLessEqual(set(played), built, "the example taps or waits for an object that the recipe never makes")

    def test_the_recipe_sends_a_new_text_to_every_language(self):
        recipe = section("architecture.md", "## How to add a panel")
        languages = [folder for folder in (ROOT / "assets" / "text").iterdir() if folder.is_dir()]
        self.assertIn(f"{NUMBER_WORDS[len(languages)]} language folders", recipe)
        self.assertIn("test-foundation", recipe)


if __name__ == "__main__":
    unittest.main()
