import subprocess
from pathlib import Path

from desktop import BUILD, DesktopTest

FIRST_HOUR = Path(__file__).parents[1] / "play" / "firsthour"
# The window's size of docs/performance.md, and its bar for the resident memory.
SIZE = "621x1104"
BAR_MIB = 220
# A page of pictures outlives the last frame that drew it by 10 s: a stop stands a little longer before it is measured.
SETTLE = "wait 12"
# As the game's own main sets it: each block of a megabyte or more is mapped on its own.
LEAST_BLOCK_MAPPED_ALONE = str(1 << 20)

# A new player's way, through the taps of tests/play/firsthour/, and the stops on it where the memory is read: the map
# with its first arrow, the first business as it opens after the first fight, and that business once its first task
# is done.
NEW_PLAYER = [
    ("wait 6", "tap AcceptButton", f"include {FIRST_HOUR / '_intro.play'}", "until CityTypeButton/TutorialArrow 5"),
    "the map",
    ("tap CityTypeButton", "until FirstFightArrow 5", "wait 1.5", "tap CityView/A1",
     f"include {FIRST_HOUR / '_firstFightDialog.play'}", f"include {FIRST_HOUR / '_name.play'}",
     f"include {FIRST_HOUR / '_trade.play'}", f"include {FIRST_HOUR / '_firstFight.play'}"),
    "the first business after the first fight",
    (f"include {FIRST_HOUR / '_firstBusiness.play'}",),
    "the first business with its first task done",
]


class MemoryTest(DesktopTest):
    """The driver draws every frame at the window's size with the software OpenGL of the window, and so holds the
    pictures that a window holds."""

    def walk(self, way):
        environment = {**self.environment, "LIBGL_ALWAYS_SOFTWARE": "1",
                       "MALLOC_MMAP_THRESHOLD_": LEAST_BLOCK_MAPPED_ALONE}
        driver = self.start(BUILD / "corvado-drive", "--draw", "--size", SIZE, "--data", self.data, "-",
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                            env=environment, cwd=self.folder)
        figures = {}
        for part in way:
            if isinstance(part, str):
                self.say(driver, SETTLE)
                figures[part] = self.resident_mib(driver.pid)
                continue
            for line in part:
                self.say(driver, line)
        self.say(driver, "quit")
        driver.stdin.close()
        self.assertEqual(driver.wait(timeout=60), 0)
        return figures

    def say(self, driver, line):
        driver.stdin.write(line + "\n")
        driver.stdin.flush()
        answer = driver.stdout.readline().strip()
        self.assertTrue(answer.startswith("ok"), f"{line}: {answer}")

    @staticmethod
    def resident_mib(pid):
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
        raise AssertionError("no VmRSS")

    def assert_under_the_bar(self, figures):
        over = {stop: round(mib, 1) for stop, mib in figures.items() if mib > BAR_MIB}
        self.assertEqual(over, {}, f"over {BAR_MIB} MiB of {figures}")

    def test_a_new_player_stays_under_the_bar_on_the_map_and_in_the_first_business(self):
        self.assert_under_the_bar(self.walk(NEW_PLAYER))
