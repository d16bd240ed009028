"""What a task that pays in bullets pays, chapter by chapter, beside a count of each chapter's tasks."""

import re
from pathlib import Path

CHAPTER_TABLE = Path(__file__).resolve().parents[2] / "src/game/story/chapters/ChapterTable.cpp"
CITIES = ("NewYork", "Chicago", "Hollywood", "LasVegas", "Miami")

# The reward of these chapters, counted from 0. Between two of them it grows by a constant factor.
REWARDS = {3: 50, 14: 6.05e5, 15: 2.2e7, 23: 5.2e8, 32: 1.8e12, 70: 1.38e19}
SIGNIFICANT_DIGITS = 3


def reward(chapter):
    if chapter in REWARDS:
        return REWARDS[chapter]
    before = max(known for known in REWARDS if known < chapter)
    after = min(known for known in REWARDS if known > chapter)
    exact = REWARDS[before] * (REWARDS[after] / REWARDS[before]) ** ((chapter - before) / (after - before))
    return float(f"{exact:.{SIGNIFICANT_DIGITS}g}")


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
