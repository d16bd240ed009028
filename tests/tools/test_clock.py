"""Holds the game to its one clock: only the game's clock in src/game/foundation/time reads the machine's time of day."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
GAME = ROOT / "src" / "game"
OWN_CLOCK = GAME / "foundation" / "time"
# Frame time (deltaTime, time(), unscaledTime()) is no time of day, and stays the engine's.
WALL_TIME = re.compile(
    r"DateTime::(?:now|utcNow|today)\(|clock\(\)\.(?:utcNow|localNow|utcOffsetAt)\(|system_clock|\btime\(nullptr\)"
)


class GameClockTest(unittest.TestCase):
    def test_every_timer_reads_the_games_clock(self):
        readers = []
        for source in sorted(GAME.rglob("*")):
            if source.suffix not in {".h", ".cpp"} or OWN_CLOCK in source.parents:
                continue
            for number, line in enumerate(source.read_text().splitlines(), 1):
                if WALL_TIME.search(line):
                    readers.append(f"{source.relative_to(ROOT)}:{number}: {line.strip()}")
        self.assertEqual(readers, [], "these read the machine's clock in place of GameClock")


if __name__ == "__main__":
    unittest.main()
