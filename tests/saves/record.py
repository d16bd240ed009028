#!/usr/bin/env python3
"""Writes a fixture save from a play: plays a script on a fresh folder and keeps what the game saved, as readable JSON.

    tests/saves/record.py chapter-3 tests/play/first-hour.play --after firsthour/_shopGift.play
    tests/saves/record.py tutorial-done tests/play/first-hour.play

With --after the script stops behind the line that includes that piece. The fixture folder is replaced as a whole.
"""

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
# The save files' cipher, as the game's own tests use it with openssl.
FILE_KEY = b"Tr8 vex(Qm,2Lp/Z".hex()
# What a fixture keeps of a data folder besides the saves: the rest is the local server's, the sign-in's and logs.
KEPT = ["preferences.json", "notifications.json", "drive-clock.txt"]


def script_until(script, piece):
    """The script's lines up to the one that includes the piece, with its includes made absolute."""
    lines = []
    for line in script.read_text().splitlines():
        if line.startswith("include "):
            lines.append("include " + str(script.parent / line.removeprefix("include ")))
        else:
            lines.append(line)
        if piece and line == "include " + piece:
            return lines
    if piece:
        sys.exit(f"{script} includes no {piece}")
    return lines


def readable(file):
    """The JSON of a save file, decrypted and indented."""
    text = subprocess.run(["openssl", "enc", "-d", "-aes-128-ecb", "-a", "-A", "-K", FILE_KEY, "-in", file],
                          capture_output=True, check=True).stdout
    return json.dumps(json.loads(text), indent=4) + "\n"


def write_fixture(data, fixture):
    """Replaces the fixture folder with what it keeps of the data folder, the saves as readable JSON."""
    shutil.rmtree(fixture, ignore_errors=True)
    (fixture / "saves").mkdir(parents=True)
    for kept in KEPT:
        if (data / kept).exists():
            shutil.copy(data / kept, fixture / kept)
    for save in sorted((data / "saves").glob("*.dat")):
        (fixture / "saves" / (save.stem + ".json")).write_text(readable(save))


def record(name, script, piece, driver):
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        played = work / "play.play"
        played.write_text("\n".join(script_until(script, piece)) + "\nquit\n")
        data = work / "data"
        data.mkdir()
        run = subprocess.run([driver, "--data", data, played], cwd=work, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(run.stdout + run.stderr)

        write_fixture(data, SOURCE / "tests" / "saves" / name)


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("name", help="the fixture's folder in tests/saves/")
    options.add_argument("script", type=Path, help="the play script")
    options.add_argument("--after", help="the included piece after which the play stops")
    options.add_argument("--driver", default=SOURCE / "build" / "dev" / "corvado-drive")
    chosen = options.parse_args()
    record(chosen.name, chosen.script.resolve(), chosen.after, chosen.driver)


if __name__ == "__main__":
    main()
