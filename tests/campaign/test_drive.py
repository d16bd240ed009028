"""How the player's commands reach the driver and its answers come back, against a stand-in for the driver."""

import io
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from drive import Drive, DriveError

# Answers each line at once: a tap on "Gone" is refused, `state` tells how many lines came before it.
STAND_IN = textwrap.dedent(
    """\
    import sys
    for count, line in enumerate(sys.stdin):
        if "Gone" in line:
            print("error: nothing visible is at Gone", flush=True)
        elif line.startswith("state"):
            print(f"ok {count}", flush=True)
        else:
            print("ok", flush=True)
    """
)


def stand_in(test, script):
    """A Drive on a stand-in for the driver that runs `script`, in a folder of its own that the test cleans up."""
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    program = Path(folder.name) / "driver"
    program.write_text(f"#!{sys.executable}\n{script}")
    program.chmod(0o755)
    drive = Drive(program, folder.name, 1, io.StringIO(), folder.name)
    test.addCleanup(drive.close)
    return drive, Path(folder.name)


class Answers(unittest.TestCase):
    def setUp(self):
        self.drive, _ = stand_in(self, STAND_IN)
        self.log = self.drive.log

    def test_answers_come_to_their_own_commands_in_order(self):
        """Waits and taps whose outcome nobody asks for are answered with the next question, which is answered
        after them."""
        self.drive.wait(1)
        self.drive.do('tap "Gone"')
        self.drive.do('tap "Here"')
        self.assertEqual(self.drive.state(), 3)
        self.assertFalse(self.drive.attempt('tap "Gone"'))
        self.assertTrue(self.drive.attempt('tap "Here"'))
        self.assertEqual(self.drive.state(), 6)
        commands = [line for line in self.log.getvalue().splitlines() if line.startswith("> ")]
        self.assertEqual(commands[:4], ["> wait 1", '> tap "Gone"', '> tap "Here"', "> state"])
        self.assertEqual(self.log.getvalue().count("error: nothing visible"), 2)
        self.assertEqual(self.drive.calls["tap"], 4)

    def test_a_refused_command_that_counts_is_raised_with_the_next_answer(self):
        self.drive.wait(1)
        self.drive.put('tap "Gone"', refusable=False)
        with self.assertRaisesRegex(DriveError, "nothing visible"):
            self.drive.state()
        # The answers stay with their commands after it.
        self.assertEqual(self.drive.state(), 3)
        with self.assertRaises(DriveError):
            self.drive.tap("Gone")


if __name__ == "__main__":
    unittest.main()
