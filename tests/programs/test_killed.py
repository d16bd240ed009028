import json
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from desktop import BUILD

SOURCE = Path(__file__).resolve().parents[2]
ROUNDS = 1000 if os.environ.get("CORVADO_SOAK") == "1" else 6
# The save files' cipher, as the game's own tests use it with openssl.
FILE_KEY = b"Tr8 vex(Qm,2Lp/Z".hex()
# Each pause saves every file of the game, and the business writes its own as it goes.
PLAY = "wait 0.5\ntap 540 1300\nminimise\nrestore\nclock +600\n"
# The driver plays faster than the clock on the wall, and the disk writes at the wall's pace: a game that is lost some
# seconds of play after a change is lost as many seconds later by the wall.
LOST_AFTER = 3


def kept_files(data):
    """The bytes of each file that the game keeps through the disk, by its path in the data folder: the saves and the
    settings beside them."""
    files = [*data.glob("*.json"), *(file for file in (data / "saves").iterdir() if not file.name.startswith("."))]
    return {file.relative_to(data): file.read_bytes() for file in files}


def written_versions(journal):
    """What the game set out to write to each file, in order, as the driver kept it."""
    versions = {}
    for entry in sorted(journal.rglob("[0-9]*")):
        versions.setdefault(entry.parent.relative_to(journal), []).append(entry.read_bytes())
    return versions


def problem_with(file):
    """Empty if the file holds a whole record, else what is wrong with it."""
    if file.suffix == ".dat":
        result = subprocess.run(["openssl", "enc", "-d", "-aes-128-ecb", "-a", "-A", "-K", FILE_KEY, "-in", file],
                                capture_output=True)
        if result.returncode != 0:
            return "cannot be decrypted"
        text = result.stdout
    else:
        text = file.read_bytes()
    try:
        json.loads(text)
    except ValueError as error:
        return str(error)
    return ""


def run_again(data, steps):
    """A second start on the data folder, played by the steps; its answers."""
    return subprocess.run([BUILD / "corvado-drive", "--data", data, "-"], input="\n".join(steps) + "\n",
                          capture_output=True, text=True, timeout=120)


class KilledTest(unittest.TestCase):
    def play_and_lose(self, data, steps):
        """Plays the steps, each answered, then kills the game, which neither quits nor is minimised first."""
        with subprocess.Popen([BUILD / "corvado-drive", "--data", data, "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as game:
            for step in steps:
                game.stdin.write(step + "\n")
                game.stdin.flush()
                self.assertEqual(game.stdout.readline(), "ok\n", step)
            time.sleep(LOST_AFTER)
            game.send_signal(signal.SIGKILL)

    def test_a_game_killed_while_it_saves_starts_again_whole(self):
        chance = random.Random(int(os.environ.get("CORVADO_SEED", "21")))
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            journal = Path(folder) / "written"
            shutil.copytree(SOURCE / "tests/saves/plays/chapter-1", data)
            for round in range(ROUNDS):
                before = kept_files(data)
                shutil.rmtree(journal, ignore_errors=True)
                with subprocess.Popen([BUILD / "corvado-drive", "--data", data, "--keep-writes", journal, "-"],
                                      stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      text=True) as game:
                    # More than it can play before the kill, and less than the pipe holds.
                    game.stdin.write(PLAY * 100)
                    game.stdin.flush()
                    time.sleep(chance.uniform(0.05, 1.5))
                    game.send_signal(signal.SIGKILL)

                # The write that the kill cut, if any, is the last that the game began: the file holds either what
                # it held before that write or what that write brought, byte for byte.
                written = written_versions(journal)
                after = kept_files(data)
                for name in sorted(before.keys() | after.keys() | written.keys()):
                    versions = [before.get(name), *written.get(name, [])]
                    now = (data / name).read_bytes() if (data / name).exists() else None
                    self.assertIn(now, versions[-2:], f"{name} in round {round} is neither its old self nor its new one")
                for file in (data / "saves").iterdir():
                    if not file.name.startswith("."):
                        self.assertEqual(problem_with(file), "", f"{file.name} in round {round}")
                start = run_again(data, ["wait 1", "faults"])
                self.assertEqual((start.returncode, start.stdout), (0, "ok\nok []\n"), f"round {round}")
                self.assertFalse((data / "damaged").exists(), f"round {round}")

    def test_the_tutorial_turned_off_in_the_settings_stays_off_after_a_kill_moments_later(self):
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            shutil.copytree(SOURCE / "tests/saves/chapter-16", data)
            # The game plays on for a few seconds before it is lost.
            self.play_and_lose(data, ["until ChapterText 30", "wait 2", 'tap "Settings Button"', "wait 1.5",
                                      "tap TutorialOff", "wait 3"])

            start = run_again(data, ["until ChapterText 30", "wait 2", 'tap "Settings Button"', "wait 1.5",
                                     "tree Content", "faults"])
            self.assertEqual(start.returncode, 0, start.stdout)
            settings = start.stdout.splitlines()[-2]
            # The settings are open, without their row to skip the tutorial.
            self.assertIn("Settings_UI/Scroll View/Viewport/Content", settings)
            self.assertNotIn("TutorialOff", settings)

    def test_a_tutorial_step_taken_in_play_stays_taken_after_a_kill_moments_later(self):
        # The intro over the map, its pages skipped.
        intro = ["until Intro/Title/StartButton 5", "tap StartButton", "wait 1", "tap SkipButton",
                 "until GoToNewYorkButton 5", "wait 0.5", "tap GoToNewYorkButton", "until-gone Intro 5"]
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            # A new game, whose map's first arrow is followed to the battle map, three seconds before it is lost.
            self.play_and_lose(data, ["wait 6", "tap AcceptButton", *intro, "until CityTypeButton/TutorialArrow 5",
                                      "wait 1.5", "tap CityTypeButton", "until FirstFightArrow 5", "wait 3"])

            start = run_again(data, ["wait 6", "until-gone LoadingScreen 20", "wait 1", *intro, "wait 1.5", "tree",
                                     "faults"])
            self.assertEqual(start.returncode, 0, start.stdout)
            self.assertEqual(start.stdout.splitlines()[-1], "ok []")
            screen = start.stdout.splitlines()[-2]
            # The map's arrows were followed once: the player finds the way alone, with the map's other buttons.
            self.assertIn("CityTypeButton", screen)
            self.assertIn("ScenesOverviewButton", screen)
            self.assertNotIn("TutorialArrow", screen)


if __name__ == "__main__":
    unittest.main()
