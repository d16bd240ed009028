"""What a task that pays in bullets pays, chapter by chapter, beside a count of each chapter's tasks."""

import re
from pathlib import Path

CHAPTER_TABLE = Path(__file__).resolve().parents[2] / "src/game/story/chapters/ChapterTable.cpp"
CITIES = ("NewYork", "Chicago", "Hollywood", "LasVegas", "Miami")

# The reward of these chapters, counted from 0. Between two of them it grows by a constant factor.
REWARDS = {3: 50, 14: 6.05e5, 15: 2.2e7, 23: 5.2e8, 32: 1.8e12, 70: 1.38e19}
SIGNIFICANT_DIGITS = 3


def along(points, at):
    """A curve given by (x, value) points that grows by a constant factor between them, and stays level past both
    ends."""
    if at <= min(points):
        return points[min(points)]
    if at >= max(points):
        return points[max(points)]
    before = max(known for known in points if known <= at)
    after = min(known for known in points if known > at)
    return points[before] * (points[after] / points[before]) ** ((at - before) / (after - before))


def reward(chapter):
    return float(f"{along(REWARDS, chapter):.{SIGNIFICANT_DIGITS}g}")


def reward_kinds():
    """For each chapter, the kind of reward of each of its tasks."""
    for rows in re.split(r"// Chapter \d+", CHAPTER_TABLE.read_text())[1:]:
        yield re.findall(r", (Cash|Bullets|GoldenSafe|MysteriousSafe),", rows)


def tables():
    lines = ["BulletsPerQuest,Chapter,Quests,BulletQuests,SafeQuests"]
    for chapter, kinds in enumerate(reward_kinds()):
        if chapter >= min(REWARDS):
            safes = sum(kind.endswith("Safe") for kind in kinds)
            lines.append(f"{reward(chapter):.0f},{chapter},{len(kinds)},{kinds.count('Bullets')},{safes}")
    yield "story/RewardsExport.csv", "\n".join(lines) + "\n"
