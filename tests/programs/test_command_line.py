import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BUILD

NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}


def run(program, *arguments, commands="", **environment):
    return subprocess.run([BUILD / program, *arguments], input=commands, env={**NO_DISPLAY, **environment}, cwd="/",
                          capture_output=True, text=True, timeout=300)


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def assert_refused(self, result, reason):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(reason, result.stderr)

    def test_every_program_has_help(self):
        for program in ("corvado", "corvado-drive", "corvado-server", "corvado-preview", "corvado-bench"):
            result = run(program, "--help")
            self.assertEqual(result.returncode, 0, program)
            self.assertIn("--", result.stdout)

    def test_a_start_that_cannot_work_ends_with_one_line(self):
        self.assert_refused(run("corvado", "--fullscreen"), "--fullscreen")
        self.assert_refused(run("corvado", "--data", self.folder), "cannot open a window")
        self.assert_refused(run("corvado", "--data", "/proc/corvado", SDL_VIDEODRIVER="offscreen"), "/proc/corvado")
        self.assert_refused(run("corvado-drive", "--data", self.folder, "--zone", "Mars/Olympus", "-"), "Mars/Olympus")

    def test_a_second_copy_keeps_off_the_folder(self):
        with subprocess.Popen([BUILD / "corvado-drive", "--data", self.folder, "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True) as first:
            print("wait 0", file=first.stdin, flush=True)
            self.assertEqual(first.stdout.readline(), "ok\n")
            self.assert_refused(run("corvado-drive", "--data", self.folder, "-"), str(self.folder))

    def test_the_driver_answers_each_line_and_repeats_itself(self):
        commands = "wait 12\ntap Nothing\ntree\nfaults\n"
        first, second = (run("corvado-drive", "--data", self.folder / name, "-", commands=commands) for name in "ab")
        waited, tapped, tree, faults = first.stdout.splitlines()

        self.assertEqual((waited, faults, first.returncode), ("ok", "ok []", 1))
        self.assertRegex(tapped, "^error: ")
        self.assertTrue(json.loads(tree.removeprefix("ok "))["objects"])
        self.assertEqual(first.stdout, second.stdout)

    def test_the_driver_reads_the_story_and_the_purse_of_a_save(self):
        shutil.copytree(Path(__file__).parents[1] / "saves/chapter-3", self.folder / "save")
        result = run("corvado-drive", "--data", self.folder / "save", "--server", "none", "-",
                     commands="wait 5\nstate\n")
        state = json.loads(result.stdout.splitlines()[1].removeprefix("ok "))

        self.assertEqual((state["chapter"], state["tasksDone"], state["tasksInChapter"]), (2, 0, 7))
        self.assertEqual([(task["type"], task["done"], task["needed"]) for task in state["tasks"]],
                         [("WIN_FIGHTS", 0, 2)])
        self.assertEqual((state["business"], state["bossMoney"]), ("A1", 120))
        self.assertGreater(state["cash"], 0)
