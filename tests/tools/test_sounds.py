"""Measures the game's own sounds, and checks how a score becomes a loop."""

import unittest
from array import array

from bake_fixture import BakeTestCase

from bake import samples
from bake.errors import BakeError
from bake.sounds import EFFECT_LEVEL, MUSIC_LEVEL, bake_sounds
from bake.workshop import Workshop

SCORE_HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\n"


def decode(path, kind):
    return array("f", samples.sox("-t", kind, path, *samples.RAW, "-"))


def steps(sound):
    """How far each channel moves from one sample to the next."""
    return [abs(after - before) for before, after in zip(sound, sound[samples.CHANNELS :])]


class ShippedSoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with Workshop() as workshop:
            files = {name: workshop.cache.path(key) for name, key in bake_sounds(workshop).items()}
        cls.music = {name: decode(path, "ogg") for name, path in files.items() if name.endswith(".ogg")}
        cls.effects = {name: decode(path, "wav") for name, path in files.items() if name.endswith(".wav")}

    def test_music_is_long_level_and_unclipped(self):
        self.assertGreaterEqual(len(self.music), 4)
        for name, loop in self.music.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(loop), samples.sample_count(45))
                self.assertAlmostEqual(samples.mean_level(loop), MUSIC_LEVEL, delta=1)
                self.assertLess(samples.peak_level(loop), -1)

    def test_music_joins_without_a_gap_or_a_click(self):
        reach = samples.sample_count(0.05)
        for name, loop in self.music.items():
            with self.subTest(name):
                ending, opening = loop[-reach:], loop[:reach]
                self.assertGreater(min(map(samples.mean_level, (ending, opening))), MUSIC_LEVEL - 12)
                across = steps(ending[-samples.CHANNELS :] + opening[: samples.CHANNELS])
                self.assertLess(max(across), max(steps(ending) + steps(opening)))

    def test_effects_are_level_unclipped_prompt_and_end_in_silence(self):
        self.assertTrue(self.effects)
        for name, sound in self.effects.items():
            with self.subTest(name):
                peak = samples.peak_level(sound)
                self.assertLess(peak, -1)
                self.assertTrue(-13 < samples.loudest_moment_level(sound) - EFFECT_LEVEL < 4)
                self.assertGreater(samples.peak_level(sound[: samples.sample_count(0.05)]), peak - 30)
                self.assertLess(samples.peak_level(sound[-samples.CHANNELS :]), -60)
                self.assertLess(abs(sum(sound) / len(sound)), 0.01, "a constant offset thumps and wastes level")


class SoundBakeTest(BakeTestCase):
    def test_loop_is_whole_bars_and_its_last_note_rings_into_its_start(self):
        self.write({"assets/audio/music/bells.abc": SCORE_HEAD + "z2 c2 | z3 g |]\n"})
        self.bake()
        loop = decode(self.out / "audio/music/bells.ogg", "ogg")
        reach = samples.sample_count(0.05)
        self.assertEqual(len(loop), samples.sample_count(4))
        self.assertAlmostEqual(samples.mean_level(loop[:reach]), samples.mean_level(loop[-reach:]), delta=4)

    def test_bad_sound_fails_with_its_name(self):
        cases = [
            ("music/short.abc", SCORE_HEAD + "c4 | c3 | c4 | c4 |]\n", "short.abc.*3 time units"),
            ("effects/typo.sox", "0 0 synth 0.1 sine 440 lowpas 900", "typo.sox.*lowpas"),
            ("effects/endless.sox", "0 0 synth sine 440", "endless.sox"),
            ("effects/empty.sox", "# Nothing yet.", "empty.sox.*no sound"),
        ]
        for number, (name, text, message) in enumerate(cases):
            with self.subTest(name):
                self.open_checkout(f"case{number}")
                self.write({f"assets/audio/{name}": text})
                self.assertRaisesRegex(BakeError, message, self.bake)


if __name__ == "__main__":
    unittest.main()
