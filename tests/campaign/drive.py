"""The game as the campaign player sees it: one corvado-drive, spoken to a line at a time."""

import json
import subprocess
import time
from collections import defaultdict
from pathlib import Path


class DriveError(RuntimeError):
    """The driver refused a command, or the game is gone."""


class Screen:
    """One answer of `tree`: the visible objects, by path."""

    def __init__(self, answer):
        self.scenes = answer["scenes"]
        self.objects = answer["objects"]
        # Each object under the last name of its path, as the driver matches them (without "(Clone)"), so that a
        # look-up reads only the objects of that name.
        self.trimmed = [(item["path"].replace("(Clone)", ""), item) for item in self.objects]
        self.named = defaultdict(list)
        for trimmed, item in self.trimmed:
            self.named[trimmed.rsplit("/", 1)[-1]].append((trimmed, item))

    def find(self, tail):
        """The paths that end in `tail`, as the driver matches them (a whole name, or a name with "(Clone)")."""
        return [
            item
            for trimmed, item in self.named.get(tail.rsplit("/", 1)[-1], ())
            if trimmed == tail or trimmed.endswith("/" + tail)
        ]

    def has(self, tail):
        return bool(self.find(tail))

    def tappable(self, tail):
        return [item for item in self.find(tail) if item.get("tappable")]

    def text(self, tail):
        for item in self.find(tail):
            if "text" in item:
                return item["text"]
        for trimmed, item in self.trimmed:
            if "text" in item and tail + "/" in trimmed:
                return item["text"]
        return None


class Drive:
    """Runs the game on a data folder; every method is a command of docs/testing.md."""

    def __init__(self, program, data, seed, log, folder, server="none"):
        """Pictures that a script takes land in `folder`. The server is the driver's option; "own" leaves the game its
        own, as the play scripts have it."""
        self.log = log
        server_option = [] if server == "own" else ["--server", server]
        self.process = subprocess.Popen(
            [str(Path(program).resolve()), "--data", str(Path(data).resolve()), "--seed", str(seed)]
            + server_option
            + ["-"],
            cwd=folder,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            bufsize=1,
        )
        self.seconds = 0.0
        # Wall time and count of each command, to show where a run spends its time.
        self.wall = defaultdict(float)
        self.calls = defaultdict(int)

    def send(self, line):
        if self.process.poll() is not None:
            raise DriveError(f"the driver has ended, at: {line}")
        started = time.monotonic()
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().rstrip("\n")
        command = line.split(" ", 1)[0]
        self.wall[command] += time.monotonic() - started
        self.calls[command] += 1
        self.log.write(f"> {line}\n")
        if answer.startswith("error:"):
            self.log.write(answer + "\n")
            raise DriveError(answer[len("error: ") :])
        if not answer.startswith("ok"):
            raise DriveError(f"the driver answered {answer!r} to {line}")
        return answer[3:]

    def attempt(self, line):
        """True if the command went through."""
        try:
            self.send(line)
            return True
        except DriveError:
            return False

    def wait(self, seconds):
        self.seconds += seconds
        self.send(f"wait {seconds:g}")

    def tap(self, path, settle=0.4):
        self.send(f'tap "{path}"')
        self.wait(settle)

    def until(self, path, seconds=10):
        return self.attempt(f'until "{path}" {seconds:g}')

    def until_scene(self, name, seconds=30):
        return self.attempt(f"until-scene {name} {seconds:g}")

    def sees(self, tail):
        """Whether anything visible is at `tail`; cheaper than reading the whole screen, as it runs no frame."""
        return self.until(tail, 0)

    def tree(self, tail=None):
        """The whole screen, or with `tail` only what is seen at it and below: a fraction of the time where one label
        is all that a question needs."""
        return Screen(json.loads(self.send(f'tree "{tail}"' if tail else "tree")))

    def state(self):
        return json.loads(self.send("state"))

    def shot(self, file):
        Path(file).parent.mkdir(parents=True, exist_ok=True)
        self.send(f"shot {file}")

    def away(self, seconds):
        """The player puts the phone down for a while."""
        self.send("minimise")
        self.send(f"clock +{seconds:.0f}")
        self.send("restore")

    def faults(self):
        return json.loads(self.send("faults"))

    def close(self):
        if self.process.poll() is None:
            try:
                self.send("quit")
            except DriveError:
                pass
            self.process.stdin.close()
            self.process.wait(timeout=60)
        return self.process.returncode
