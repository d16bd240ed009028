"""What a run says when the player can go no further, against a stand-in for the driver."""

import contextlib
import io
import json
import textwrap
import unittest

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


if __name__ == "__main__":
    unittest.main()
