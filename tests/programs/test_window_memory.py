"""The resident memory of the game as a player starts it, in its own window, which holds what the window system keeps
for it beside what the driver holds. The window is walked from a save and on a new player's way, at the sizes of
test_memory.py, and held to its bar.

Beside the window the driver walks the same way at the same size, as its guide: it says where each tap lands, and what
it shows is what the window must show before the walk goes on. The window's pixels are the driver's at the same size.
The guide runs ahead of the clock, and the window follows it; only where the guide's picture moves on by itself, as a
cloud of smoke clears, may the window be the one ahead, and there the guide goes on by small steps to meet it.
"""

import glob
import math
import shlex
import shutil
import subprocess
import sys
import time
from datetime import datetime

from desktop import BUILD, place_of, say, shown_by
from test_memory import (CHAPTER_TWO_SAVED, NEW_PLAYER, SAVES, START_ON_A_SAVE, From, Highest, WalkTest, expanded,
                         measure)

# The window opens at this share of the display's height, and 9/16 as wide as it is tall.
SHARE_OF_DISPLAY_HEIGHT = 0.92
# The time that a save's clock is set to: a library preloaded into the game fakes the wall clock and leaves the
# monotonic one, by which the frames are paced, as it is.
FAKE_CLOCK = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
# The same picture drawn by the window and by the driver differs a little where something moves between the two
# moments; a screen that is not the same differs in much of it.
MOST_UNLIKE = 0.15
# Between two looks at the window one after the other, a screen that stands differs where its people walk; a fade
# or a glide still under way differs more.
MOST_MOVED = 0.05
# How far the guide goes on, in steps, to a picture at which a window that stands waits for it.
GUIDE_AHEAD = 4
GUIDE_STEP = 0.25
# Each fourth row and column is compared, and a pixel is unlike where one of its colours differs by more than this.
SAMPLED = 4
UNLIKE_COLOUR = 48


def share_unlike(shown, expected):
    """The share of the pixels compared that the two blocks show unlike."""
    unlike = compared = 0
    for shown_row, expected_row in zip(shown[::SAMPLED], expected[::SAMPLED]):
        for x in range(0, len(shown_row), 4 * SAMPLED):
            compared += 1
            unlike += any(abs(shown_row[x + colour] - expected_row[x + colour]) > UNLIKE_COLOUR for colour in range(3))
    return unlike / max(compared, 1)


def size_of(text):
    width, height = text.split("x")
    return int(width), int(height)


class WindowMemoryTest(WalkTest):
    """The game as a player starts it, in a window drawn with the software OpenGL of the driver's figures."""

    # Each walk opens the display that its size needs.
    DISPLAY_SIZE = None

    def walk(self, way, size, save=None, saved_at=None):
        """The figures of a walk in the window at that size, from a new game or from a copy of a save of
        tests/saves/ started at the time it was saved."""
        width, height = size_of(size)
        # The least display on which the window opens as tall as the size, and wide enough for it as it opens.
        display_height = math.ceil(height / SHARE_OF_DISPLAY_HEIGHT)
        self.open_display(max(width, int(display_height * SHARE_OF_DISPLAY_HEIGHT) * 9 // 16), display_height)
        self.screen = (width, height)
        self.data = self.folder / f"window-{size}"
        guide_data = self.folder / f"guide-{size}"
        clock = {}
        if save:
            shutil.copytree(SAVES / save, self.data)
            shutil.copytree(SAVES / save, guide_data)
        if saved_at:
            self.assertTrue(FAKE_CLOCK, "libfaketime is not installed")
            when = datetime.fromisoformat(saved_at).strftime("@%Y-%m-%d %H:%M:%S")
            clock = {"LD_PRELOAD": FAKE_CLOCK[0], "FAKETIME": when, "DONT_FAKE_MONOTONIC": "1"}
        self.environment |= {"LIBGL_ALWAYS_SOFTWARE": "1", "TZ": "UTC"}

        self.launch("corvado", **clock)
        self.guide = self.start(BUILD / "corvado-drive", "--size", size, "--data", guide_data,
                                *(("--now", saved_at) if saved_at else ()), "-", stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.environment,
                                cwd=self.folder)
        self.ahead = None
        figures = measure([*self.opening(), *way], self.game.pid, self.play, self.arrive)
        say(self.guide, "quit")
        self.guide.stdin.close()
        self.assertEqual(self.guide.wait(timeout=60), 0)
        self.close_window()
        for stop, mib in figures.items():
            print(f"{size} {stop}: {mib:.1f} MiB", file=sys.stderr)
        return figures

    def opening(self):
        """Where the window did not open at the walk's size, it takes it at once, and what that costs is read apart."""
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        opened = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        if opened == self.screen:
            self.xdotool("windowmove", "--sync", self.window, 0, 0)
            return []
        return [Highest(f"from the start until the window, opened at {opened[0]}x{opened[1]}, is resized"), From(),
                ("resize",), Highest("the window's resize and the second after it"), From()]

    def play(self, lines):
        for line in expanded(lines):
            words = shlex.split(line)
            if words[0] == "expect":
                # What the guide finds there moves neither it nor the window on.
                say(self.guide, line)
                continue
            self.ahead = None
            if words[0] == "tap":
                self.tap(line, words[1])
            elif words[0] == "wait":
                self.wait(line, float(words[1]))
            elif words[0] == "resize":
                # The window's own: the guide opened at its size.
                self.resize(*self.screen)
                # The frames that follow it at the new size.
                time.sleep(1)
            elif words[0].startswith("until"):
                say(self.guide, line)
                # The guide is there at once; the window, in real time, may not be yet.
                self.ahead = line
            else:
                raise AssertionError(f"the window has no twin of {line}")

    def arrive(self):
        """Where the guide's last line found what it waited for, the window is waited for until it shows it too."""
        if self.ahead:
            self.catch_up(self.ahead)
            self.ahead = None

    def tap(self, line, target):
        """A tap at the middle of what the guide would tap, once the window shows it there as the guide does."""
        x, y, width, height = self.catch_up(line, target)
        self.click(x + width // 2, y + height // 2)
        say(self.guide, line)

    def wait(self, line, seconds):
        """The guide's wait, and as long in the window from when it shows what the guide shows after it."""
        say(self.guide, line)
        self.catch_up(line)
        time.sleep(seconds)

    def catch_up(self, line, target=None):
        """Waits until the window shows what the guide shows, at the place of that target or all over, and gives the
        place. Where the window stands on another picture, the guide goes on a step, as far as `GUIDE_AHEAD`."""
        deadline = time.monotonic() + 90
        unlike = []
        for _ in range(int(GUIDE_AHEAD / GUIDE_STEP) + 1):
            place = place_of(self.guide, target, self.screen)
            if self.shows(place, deadline, unlike):
                return place
            say(self.guide, f"wait {GUIDE_STEP}")
        place = place_of(self.guide, target, self.screen)
        if self.shows(place, deadline, unlike, stands_apart=math.inf):
            return place
        raise AssertionError(f"the window never showed what the driver shows at {line}: at best "
                             f"{min(unlike, default=1):.0%} unlike")

    def shows(self, place, deadline, unlike, stands_apart=1):
        """Whether the window comes to show at that place what the guide shows now, before it has stood on another
        picture for so many seconds or the deadline has come."""
        expected = shown_by(self.guide, place, self.folder / "guide.png")
        before = self.rows(*place)
        stood_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            look = self.rows(*place)
            unlike.append(share_unlike(look, expected))
            # A picture on its way to the guide's may pass close to it: the window shows it once it stands.
            if share_unlike(look, before) > MOST_MOVED:
                stood_since = time.monotonic()
            elif unlike[-1] <= MOST_UNLIKE:
                return True
            elif time.monotonic() - stood_since > stands_apart:
                return False
            before = look
        return False

    def test_the_window_started_on_a_save_stays_under_the_bar_in_its_business_on_the_streets_and_in_the_glide(self):
        self.assert_under_the_bar_at_every_size(START_ON_A_SAVE, "plays/chapter-2", CHAPTER_TWO_SAVED)

    def test_a_new_player_in_the_window_stays_under_the_bar_on_the_map_and_in_the_first_fight_and_business(self):
        self.assert_under_the_bar_at_every_size(NEW_PLAYER)
