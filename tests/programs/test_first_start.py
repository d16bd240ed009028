import json
import math
import struct
import subprocess
import time
import zlib

from desktop import BUILD, DesktopTest

WIDTH, HEIGHT = 540, 1080
# What comes before each tap of a new player's start, from the privacy notice to the first floor's first delivery; what
# is tapped; and, where the tap counts only once a hint shows, that hint. It is the road of
# tests/play/firsthour/_start.play and the pieces after it.
START = [
    (["wait 6"], "AcceptButton", None),
    (["until Intro/Title/StartButton 5", "wait 0.5"], "StartButton", None),
    (["wait 1"], "SkipButton", None),
    (["until GoToNewYorkButton 5", "wait 0.5"], "GoToNewYorkButton", None),
    (["until-gone Intro 5", "until CityTypeButton/TutorialArrow 5", "wait 1.5"], "CityTypeButton",
     "CityTypeButton/TutorialArrow"),
    (["until FirstFightArrow 5", "wait 1.5"], "CityView/A1", "FirstFightArrow"),
    (["until UnlockFirstLocationDialog/UnlockButton 5", "wait 0.5"], "UnlockFirstLocationDialog/UnlockButton", None),
    (["until-scene FightSystemScene 20", "until CreatePlayerPanel/OKButton 5", "until-gone LoadingScreen 10",
      "wait 0.5"], "CreatePlayerPanel/OKButton", None),
    (["until SelectClassPanel/OKButton 5", "wait 0.5"], "SelectClassPanel/OKButton", None),
    (["until SelectCapoArrow 5", "wait 1.5"], "SquadCard/Button", "SelectCapoArrow"),
    (["until StartButton/TutorialArrow 5", "wait 1.5"], "StartButton", "StartButton/TutorialArrow"),
    (["until DarkImage 60", "wait 1.5"], "SkillBarEntry", "DarkImage"),
    (["until-gone DarkImage 5", "until TutorialPanelFightScene/Button 60", "wait 0.5"],
     "TutorialPanelFightScene/Button", None),
    (["until-scene Scene_A1 30", "until Page1/Button 5", "until-gone LoadingScreen 10", "wait 0.5"], "Page1/Button",
     "Page1"),
    (["wait 0.5"], "Page2/Button", "Page2"),
    (["wait 0.5"], "Page3/Button", "Page3"),
    (["wait 0.5"], "Page4/Button", "Page4"),
    (["until-gone FirstDialog 5", "wait 0.5"], "UnlockWithCashButton", None),
    (["until TutArrow1 10", "wait 1.5"], "Floor -1/Worker", "TutArrow1"),
    (["until TutArrow2 10", "wait 1.5"], "Lift", "TutArrow2"),
    (["until TutArrow3 15", "wait 1.5"], "GetAwayCar", "TutArrow3"),
]
FIRST_CASH = ["until Task01/CompletedPanel/CollectButton 30", "wait 1"]


def paeth(left, up, up_left):
    """The neighbour nearest to left + up - up_left, as PNG's fourth filter predicts a byte."""
    guess = left + up - up_left
    return min((left, up, up_left), key=lambda neighbour: abs(guess - neighbour))


def unfiltered(kind, row, previous, channels):
    """A row of a PNG picture without its filter, given the row above it."""
    if kind == 2:
        return bytearray((value + up) & 0xFF for value, up in zip(row, previous))
    for x in range(len(row)):
        left = row[x - channels] if x >= channels else 0
        if kind == 1:
            row[x] = (row[x] + left) & 0xFF
        elif kind == 3:
            row[x] = (row[x] + (left + previous[x]) // 2) & 0xFF
        elif kind == 4:
            up_left = previous[x - channels] if x >= channels else 0
            row[x] = (row[x] + paeth(left, previous[x], up_left)) & 0xFF
    return row


def png_pixels(file, height):
    """The top rows of an 8-bit RGB or RGBA picture, as bytes of three per pixel."""
    data = file.read_bytes()
    width, depth, kind = struct.unpack(">I4xBB", data[16:26])
    assert depth == 8 and kind in (2, 6), f"{file} is not a picture of 8-bit colours"
    channels = 3 if kind == 2 else 4
    chunks, at = [], 8
    while at < len(data):
        length, name = struct.unpack(">I4s", data[at:at + 8])
        if name == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        previous = unfiltered(line[0], bytearray(line[1:]), previous, channels)
        rows.append(bytes(value for x, value in enumerate(previous) if x % channels < 3))
    return rows


class FirstStartTest(DesktopTest):
    """A new player's start, clicked in the real window: the play driver goes ahead on its own clock and says where
    each tap lands and what is shown there, and the window is clicked there once it shows the same."""

    def test_a_new_player_reaches_the_first_cash_by_clicks(self):
        self.driver = self.start(BUILD / "corvado-drive", "--data", self.folder / "ahead", "--size",
                                 f"{WIDTH}x{HEIGHT}", "-", stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        self.launch("corvado")
        self.resize(WIDTH, HEIGHT)

        for preparation, target, hint in START:
            for line in preparation:
                self.ask(line)
            x, y, width, height = self.rect_of(target)
            # Around the middle, where the tap lands: arrows and glows at a button's edges come and go.
            patch = (x + width // 2 - 12, y + height // 2 - 12, 24, 24)
            if hint:
                # A hint may bounce: it is there once it has been seen once as the driver saw it.
                self.wait_for_the_window_to_show(self.rect_of(hint), f"{hint} in the window", self.looks_alike, 1)
            self.wait_for_the_window_to_show(patch, f"{target} in the window", self.looks_alike)
            self.ask(f'tap "{target}"')
            self.click(x + width // 2, y + height // 2)
            time.sleep(0.4)

        for line in FIRST_CASH:
            self.ask(line)
        self.wait_for_the_window_to_show(self.rect_of("CashText"), "the first cash in the window", self.is_the_same)
        self.close_window()

    def ask(self, line):
        self.driver.stdin.write(line + "\n")
        self.driver.stdin.flush()
        answer = self.driver.stdout.readline().strip()
        self.assertTrue(answer.startswith("ok"), f"{line}: {answer}")
        return answer.removeprefix("ok").strip()

    def rect_of(self, tail):
        """Where the driver sees the object whose path ends so, as x, y, width and height."""
        seen = json.loads(self.ask("tree"))["objects"]
        paths = {thing["path"].replace("(Clone)", ""): thing["rect"] for thing in seen}
        rects = [rect for path, rect in paths.items() if path == tail or path.endswith("/" + tail)]
        self.assertTrue(rects, f"{tail} is not to be seen")
        return rects[0]

    def wait_for_the_window_to_show(self, patch, what, alike, in_a_row=2, seconds=90):
        """Until the patch looks in the window as it does in the driver's frame, so many times in a row."""
        # The driver's frame is taken once the panels have come in, as the window's is.
        shot = self.folder / "ahead.png"
        self.ask("wait 1")
        self.ask(f"shot {shot}")
        x, y, width, height = patch
        rows = png_pixels(shot, y + height)
        expected = b"".join(rows[row][3 * x:3 * (x + width)] for row in range(y, y + height))
        deadline, times = time.monotonic() + seconds, 0
        while times < in_a_row:
            if time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {what}")
            seen = bytes(c for row in range(y, y + height) for pixel in self.pixels(x, row, width) for c in pixel)
            times = times + 1 if alike(seen, expected) else 0
            time.sleep(0.05 if in_a_row == 1 else 0.2)

    @staticmethod
    def looks_alike(seen, expected):
        """Whether the patches show the same thing, also when one of them lies under a shade that the other lacks."""
        mean_seen, mean_expected = sum(seen) / len(seen), sum(expected) / len(expected)
        ours = [value - mean_seen for value in seen]
        theirs = [value - mean_expected for value in expected]
        spread = math.sqrt(sum(value * value for value in ours) * sum(value * value for value in theirs))
        if spread < 1000:
            return abs(mean_seen - mean_expected) < 12
        return sum(a * b for a, b in zip(ours, theirs)) / spread > 0.8

    @staticmethod
    def is_the_same(seen, expected):
        return sum(abs(a - b) for a, b in zip(seen, expected)) <= len(seen) // 2
