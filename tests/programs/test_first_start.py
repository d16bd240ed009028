import math
import subprocess
import time

from desktop import BUILD, DesktopTest, place_of, say, shown_by

WIDTH, HEIGHT = 540, 1080
SCREEN = (WIDTH, HEIGHT)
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


def colours(rows):
    """The colours of a block of the display's pixels, three bytes a pixel, without the fourth byte that each has."""
    return bytes(value for row in rows for x, value in enumerate(row) if x % 4 < 3)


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
                say(self.driver, line)
            x, y, width, height = place_of(self.driver, target, SCREEN)
            # Around the middle, where the tap lands: arrows and glows at a button's edges come and go.
            patch = (x + width // 2 - 12, y + height // 2 - 12, 24, 24)
            if hint:
                # A hint may bounce: it is there once it has been seen once as the driver saw it.
                self.wait_for_the_window_to_show(place_of(self.driver, hint, SCREEN), f"{hint} in the window",
                                                 self.looks_alike, 1)
            self.wait_for_the_window_to_show(patch, f"{target} in the window", self.looks_alike)
            say(self.driver, f'tap "{target}"')
            self.click(x + width // 2, y + height // 2)
            time.sleep(0.4)

        for line in FIRST_CASH:
            say(self.driver, line)
        self.wait_for_the_window_to_show(place_of(self.driver, "CashText", SCREEN), "the first cash in the window",
                                         self.is_the_same)
        self.close_window()

    def wait_for_the_window_to_show(self, patch, what, alike, in_a_row=2, seconds=90):
        """Until the patch looks in the window as it does in the driver's frame, so many times in a row."""
        # The driver's frame is taken once the panels have come in, as the window's is.
        say(self.driver, "wait 1")
        expected = colours(shown_by(self.driver, patch, self.folder / "ahead.png"))
        deadline, times = time.monotonic() + seconds, 0
        while times < in_a_row:
            if time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {what}")
            seen = colours(self.rows(*patch))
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
