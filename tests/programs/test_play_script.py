import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from desktop import BUILD

SOURCE = Path(__file__).resolve().parents[2]


class PlayScriptTest(unittest.TestCase):
    def test_two_runs_of_one_script_take_turns_with_its_folder(self):
        # Two test runs over the same build play each script into the same folder. The later one must not empty the
        # folder under the game of the earlier one, whose server would find its database gone.
        work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        script = work / "short.play"
        script.write_text("# save: tutorial-done\nuntil-gone LoadingScreen 30\nwait 300\n")
        command = [SOURCE / "cmake" / "play.sh", BUILD / "corvado-drive", script, work / "folder"]

        first = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        time.sleep(0.5)
        second = subprocess.run(command, capture_output=True, text=True, timeout=120)
        first_output, _ = first.communicate(timeout=120)

        self.assertEqual(first.returncode, 0, first_output)
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertNotIn("readonly", first_output + second.stderr)


if __name__ == "__main__":
    unittest.main()
