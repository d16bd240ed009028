#!/usr/bin/env python3
"""Plays the campaign as a sensible player does, from an empty data folder or from a fixture save, and says where it
got to. Chapters are counted as the screen shows them."""

import argparse
import json
import shutil
import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

from drive import Drive, DriveError
from player import Player, Stuck, describe_task, waiting_on

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/saves"))
from record import write_fixture  # noqa: E402  (the fixtures' own writer, beside them)

# The first hour of each trade, as its play script taps it.
FIRST_HOURS = {
    "fighter": ROOT / "tests/play/first-hour.play",
    "buffer": ROOT / "tests/play/firsthour/buffer.play",
    "tank": ROOT / "tests/play/firsthour/tank.play",
}


# The campaign in legs, each from a committed save of its first chapter and to the start of the chapter where it stops;
# side by side they play all of it. The first starts from an empty folder, the second from the first hour's script as
# played into chapter 3 (tests/saves/record.py), the others from the saves that the player wrote on reaching theirs.
LEGS = [
    (None, 3),
    ("chapter-3", 5),
    ("chapter-5", 8),
    ("chapter-8", 16),
    ("chapter-16", 30),
    ("chapter-30", 44),
    ("chapter-44", 58),
    ("chapter-58", 69),
    ("chapter-69", 71),
    ("chapter-71", 72),
]


class Report:
    """Days and lost fights for each chapter, as the run goes."""

    def __init__(self, log):
        self.log = log
        self.chapters = {}
        self.day = 0
        # Each stop starts the game again and its player counts days from 0; the report goes on counting.
        self.days_before = 0
        self.started_chapter = None

    def go_on(self):
        self.days_before = self.day

    def chapter(self, number):
        return self.chapters.setdefault(number, {"firstDay": self.day, "fights": 0, "lost": 0, "chapterTries": 0})

    def fight(self, chapter, kind, won):
        self.log.write(f"# fight {kind} in chapter {chapter + 1}: {'won' if won else 'lost'}\n")
        # The daily heist is fought beside the story, in every chapter alike, and tried once a visit where it is lost:
        # the table counts the fights that the chapter asks for.
        if kind == "heist":
            return
        row = self.chapter(chapter + 1)
        row["fights"] += 1
        row["lost"] += 0 if won else 1
        if kind == "chapter":
            row.setdefault("firstTry", "won" if won else "lost")
            row["chapterTries"] += 1

    def safe(self, chapter):
        self.log.write(f"# safe opened in chapter {chapter + 1}\n")

    def gift(self, kind, what, chapter):
        self.log.write(f"# gift {kind} taken in chapter {chapter + 1}: {what}\n")

    def sides(self, kind, health, firepower, enemy_health, enemy_firepower):
        self.log.write(f"# {kind} fight: us {health} health, {firepower} firepower; them {enemy_health}, {enemy_firepower}\n")

    def visit_ended(self, day, visit, state):
        self.day = self.days_before + day + (visit + 1) / 4
        row = self.chapter(state["chapter"] + 1)
        task = state["tasks"][0] if state["tasks"] else {}
        line = (
            f"day {self.day:5.2f}  chapter {state['chapter'] + 1:2}  task {state['tasksDone']}/{state['tasksInChapter']}"
            f"  {describe_task(task)}  bullets {state['bullets']:.0f}  ladder {state['ladderStage']}"
            f"  cash {state['cash']:.3g} at {state['cashPerSecond']:.3g}/s in {state['business'] or '-'}"
        )
        print(line, flush=True)
        self.log.write("# " + line + "\n")
        return row

    def summary(self):
        rows = sorted(self.chapters.items())
        lines = ["chapter  days  fights  lost  first chapter fight"]
        for index, (number, row) in enumerate(rows):
            following = rows[index + 1][1]["firstDay"] if index + 1 < len(rows) else self.day
            lines.append(
                f"{number:7}  {following - row['firstDay']:4.2f}  {row['fights']:6}  {row['lost']:4}"
                f"  {row.get('firstTry', '-')}"
            )
        return "\n".join(lines)


def start_folder(source, data):
    if data.exists():
        shutil.rmtree(data)
    if source:
        shutil.copytree(source, data)
    else:
        data.mkdir(parents=True)


def save_fixture(data, target, about):
    """Keeps what a fixture keeps of the data folder, the saves as readable JSON, and says where it comes from."""
    write_fixture(data, target)
    # A file that the game read from the fixture it started on and never wrote again is kept as it was.
    for plain in sorted((data / "saves").glob("*.json")):
        if not plain.with_suffix(".dat").exists():
            shutil.copy(plain, target / "saves" / plain.name)
    (target / "README").write_text(about + "\n")


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("--from", dest="source", type=Path,
                         help="a fixture save to start from; without it and without --whole, the legs side by side")
    options.add_argument("--whole", action="store_true", help="all of it in one run from an empty folder")
    options.add_argument("--data", type=Path, default=ROOT / "build/campaign/data")
    options.add_argument("--drive", type=Path, default=ROOT / "build/release/corvado-drive")
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--server", default="none",
                         help="the driver's --server; own lets the game run its own, as the play scripts do")
    options.add_argument("--trade", choices=sorted(FIRST_HOURS), default="fighter",
                         help="the trade that the first hour picks, from an empty folder")
    options.add_argument("--until", type=int, default=72, help="stop on reaching this chapter")
    options.add_argument("--save", type=int, action="append", default=[], help="write tests/saves/chapter-N there")
    options.add_argument("--saves", type=Path, default=ROOT / "tests/saves",
                         help="the folder that --save writes chapter-N into")
    options.add_argument("--minutes", type=float, default=45)
    options.add_argument("--days", type=int, default=400, help="the days of play that the whole run may take")
    options.add_argument("--out", type=Path, default=ROOT / "build/campaign")
    arguments = options.parse_args()
    # The driver runs in the output folder, and the pictures it takes are named from here.
    arguments.out = arguments.out.resolve()

    arguments.out.mkdir(parents=True, exist_ok=True)
    if arguments.source or arguments.whole:
        return play_run(arguments)
    if arguments.save:
        options.error("--save writes a fixture from one run: give --from or --whole")
    return play_legs(arguments)


def play_legs(arguments):
    """Plays every leg in a run of its own, all at once, and tells how each went."""
    started = time.monotonic()
    legs = []
    for source, until in LEGS:
        out = arguments.out / "legs" / (source or "empty")
        out.mkdir(parents=True, exist_ok=True)
        command = [sys.executable, __file__, "--until", str(until), "--out", str(out), "--data", str(out / "data")]
        command += ["--drive", str(arguments.drive), "--seed", str(arguments.seed), "--minutes", str(arguments.minutes)]
        command += ["--days", str(arguments.days), "--server", arguments.server, "--trade", arguments.trade]
        command += ["--from", str(ROOT / "tests/saves" / source)] if source else ["--whole"]
        with (out / "run.out").open("w") as printed:
            legs.append((source, until, out, subprocess.Popen(command, stdout=printed, stderr=subprocess.STDOUT)))

    outcome = 0
    for source, until, out, run in legs:
        code = run.wait()
        outcome = outcome or code
        start = f"tests/saves/{source}" if source else "an empty folder"
        print(f"\n== from {start} to chapter {until}: {'reached' if code == 0 else 'not reached'} ({out / 'run.out'})")
        # The line of each visit stays in the leg's own output; the summary and any dead end come here.
        print("\n".join(line for line in (out / "run.out").read_text().splitlines() if not line.startswith("day ")))
    print(f"\nall legs in {time.monotonic() - started:.0f} s of wall time")
    return outcome


def play_run(arguments):
    start_folder(arguments.source, arguments.data)
    log = (arguments.out / "campaign.log").open("w")
    report = Report(log)
    started = time.monotonic()
    budget = arguments.minutes * 60
    stops = sorted(set(arguments.save) | {arguments.until})

    outcome = 0
    finished = False
    first_hour = not arguments.source
    drives = []
    for stop in stops:
        drive = Drive(arguments.drive, arguments.data, arguments.seed, log, arguments.out, arguments.server)
        drives.append(drive)
        player = Player(drive, report)
        report.go_on()
        try:
            if first_hour:
                # A new player's first hour is the tutorial's, tap by tap as its script plays it.
                drive.send(f"include {FIRST_HOURS[arguments.trade]}")
                first_hour = False
            drive.wait(5)
            # The chapter that the run starts in counts from the start, not from the end of its first visit.
            report.chapter(drive.state()["chapter"] + 1)
            # The days, like the wall time, are the whole run's, whose saves each start the game again.
            player.play(stop - 1, budget - (time.monotonic() - started), arguments.days - report.days_before)
        except (Stuck, DriveError) as problem:
            stuck_at(drive, arguments.out, problem)
            drive.close()
            outcome = 1
            break
        # Past the last chapter's fight the story has no task left to offer.
        finished = drive.state()["tasksInChapter"] == 0
        # The driver's exit code counts the taps that the player only tried, so the faults alone tell.
        faults = drive.faults()
        drive.close()
        if faults:
            print(f"faults: {json.dumps(faults)}")
            outcome = 1
            break
        if stop in arguments.save:
            start = arguments.source.name if arguments.source else f"an empty folder as a {arguments.trade}"
            about = (
                f"The campaign player's save on reaching chapter {stop}, on day {report.day:.2f} of its run from "
                f"{start} with seed {arguments.seed} (tests/campaign/campaign.py --save {stop})."
            )
            target = arguments.saves / f"chapter-{stop}"
            save_fixture(arguments.data, target, about)
            print(f"saved {target}", flush=True)

    print(report.summary())
    if finished:
        print("the campaign is finished: the last chapter's fight is won, and no chapter follows")
    print(f"wall time {time.monotonic() - started:.0f} s, of which {where_the_time_went(drives)}")
    log.close()
    return outcome


def where_the_time_went(drives):
    """The driver's commands that took the most wall time, with their count."""
    spent, calls = Counter(), Counter()
    for drive in drives:
        spent.update(drive.wall)
        calls.update(drive.calls)
    return ", ".join(f"{command} {seconds:.0f} s ({calls[command]})" for command, seconds in spent.most_common(6))


def stuck_at(drive, out, problem):
    try:
        state = drive.state()
        print(f"stuck in chapter {state['chapter'] + 1} at {waiting_on(state)}")
        drive.shot(str(out / "stuck.png"))
        (out / "stuck-tree.json").write_text(json.dumps(drive.tree().objects, indent=1))
        (out / "stuck-state.json").write_text(json.dumps(state, indent=1))
        print(f"screenshot {out / 'stuck.png'}, tree {out / 'stuck-tree.json'}")
        # What the game caught on the way may be why it got no further.
        faults = drive.faults()
        if faults:
            print(f"faults: {json.dumps(faults)}")
    except DriveError as again:
        print(f"the game could not be asked: {again}")
    print(f"because: {problem}")


if __name__ == "__main__":
    sys.exit(main())
