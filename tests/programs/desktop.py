"""A virtual display on which the built programs run as they do on a player's desktop."""

import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["CORVADO_BUILD"])


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-fbdir", self.folder, "-noreset",
                             stdout=subprocess.PIPE)
        self.environment = {**os.environ, "DISPLAY": f":{int(display.stdout.readline())}",
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "none"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def launch(self, program, *arguments):
        self.game = self.start(BUILD / program, "--data", self.data, *arguments, env=self.environment)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Corvado").split()[-1]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=60,
                              capture_output=True, text=True).stdout

    def resize(self, width, height):
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, width, height,
                     "windowfocus", self.window)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def pixels(self, x, y, width=1):
        """A run of the display's pixels as (red, green, blue), from the dump that Xvfb keeps up to date."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, bytes_per_line, colours = header[0], header[12], header[19]
            dump.seek(header_size + 12 * colours + y * bytes_per_line + 4 * x)
            return [(red, green, blue) for blue, green, red in struct.iter_unpack("BBBx", dump.read(4 * width))]

    def processor_seconds(self):
        fields = Path(f"/proc/{self.game.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def close_window(self):
        self.game.terminate()
        self.assertEqual(self.game.wait(timeout=60), 0)
