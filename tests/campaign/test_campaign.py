"""What a run says when the player can go no further, against a stand-in for the driver."""

import argparse
import contextlib
import io
import json
import shutil
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

import campaign
from campaign import stuck_at
from player import Stuck
from test_drive import stand_in

# A game in chapter 41 that waits on the laundry's floor 16, and that caught an exception on the way.
STATE = {
    "chapter": 40,
    "tasksDone": 2,
    "tasksInChapter": 10,
    "tasks": [
        {"slot": 0, "type": "UNLOCK_FLOOR", "which": -16, "needed": 1, "done": 0, "scene": "E3", "collected": False}
    ],
}
FAULTS = [{"where": "FloorIdle::update", "what": "bad optional access", "count": 3}]
GAME = textwrap.dedent(
    f"""\
    import sys
    from pathlib import Path
    for line in sys.stdin:
        command, _, rest = line.strip().partition(" ")
        if command == "state":
            print("ok " + {json.dumps(json.dumps(STATE))}, flush=True)
        elif command == "faults":
            print("ok " + {json.dumps(json.dumps(FAULTS))}, flush=True)
        elif command == "tree":
            print('ok {{"scenes": ["Scene_E3"], "objects": [{{"path": "Canvas/Game_UI"}}]}}', flush=True)
        elif command == "shot":
            Path(rest).write_bytes(b"picture")
            print("ok", flush=True)
        else:
            print("ok", flush=True)
    """
)


class DeadEndReport(unittest.TestCase):
    def test_names_the_task_and_leaves_the_picture_the_screen_and_the_faults(self):
        drive, out = stand_in(self, GAME)
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            stuck_at(drive, out, Stuck("three days without progress on task 3: UNLOCK_FLOOR -16 in E3 (0/1)"))
        said = printed.getvalue().splitlines()
        self.assertEqual(said[0], "stuck in chapter 41 at task 3: UNLOCK_FLOOR -16 in E3 (0/1)")
        self.assertEqual((out / "stuck.png").read_bytes(), b"picture")
        self.assertEqual(json.loads((out / "stuck-tree.json").read_text()), [{"path": "Canvas/Game_UI"}])
        self.assertEqual(json.loads((out / "stuck-state.json").read_text()), STATE)
        self.assertIn(f"faults: {json.dumps(FAULTS)}", said)
        self.assertEqual(said[-1], "because: three days without progress on task 3: UNLOCK_FLOOR -16 in E3 (0/1)")


class Game:
    """Enough of a game for a run to start and stop on: its chapter moves on by one at each stop."""

    chapter = 2
    wall = calls = {}

    def __init__(self, *_):
        Game.chapter += 1

    def state(self):
        return {"chapter": Game.chapter, "tasksInChapter": 9, "tasks": [], "tasksDone": 0, "bullets": 0,
                "ladderStage": 0, "cash": 0, "cashPerSecond": 0, "business": "A1"}

    def send(self, _):
        pass

    def wait(self, _):
        pass

    def faults(self):
        return []

    def close(self):
        pass


class DaysOfTheRun(unittest.TestCase):
    def test_the_days_allowed_count_from_the_start_of_the_run_across_its_saves(self):
        """A run from an empty folder that writes a save on the way plays each stop on the days that it has left."""
        budgets = []

        class TwoDays:
            def __init__(self, drive, report):
                self.drive, self.report = drive, report

            def play(self, until_chapter, wall_budget, days_budget):
                budgets.append(days_budget)
                for visit in range(8):
                    self.report.visit_ended(visit // 4, visit % 4, self.drive.state())

        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        arguments = argparse.Namespace(source=None, whole=True, data=folder / "data", out=folder, drive="driver",
                                       seed=1, server="none", trade="fighter", until=5, save=[4], saves=folder,
                                       minutes=45, days=10)
        with (
            mock.patch.object(campaign, "Drive", Game),
            mock.patch.object(campaign, "Player", TwoDays),
            mock.patch.object(campaign, "save_fixture"),
            contextlib.redirect_stdout(io.StringIO()),
        ):
            campaign.play_run(arguments)
        self.assertEqual(budgets, [10, 8])


if __name__ == "__main__":
    unittest.main()
