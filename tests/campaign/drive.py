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
        # The commands sent whose answers are still to be read, each with whether a refusal of it is only logged.
        # Their answers are read with that of the next command that the player needs an answer to, so that a wait or
        # a tap whose outcome changes nothing costs no turn of its own between the player and the driver.
        self.unanswered = []
        self.answered_at = time.monotonic()

    def send(self, line):
        """The driver's answer to the command, once it and those sent before it have been carried out."""
        self.put(line, refusable=False)
        return self.answers()[-1]

    def attempt(self, line):
        """True if the command went through."""
        self.put(line, refusable=True)
        return self.answers()[-1] is not None

    def do(self, line):
        """Sends a command whose outcome the player does not ask for; a refusal of it is only logged."""
        self.put(line, refusable=True)

    def put(self, line, refusable):
        if self.process.poll() is not None:
            raise DriveError(f"the driver has ended, at: {line}")
        self.process.stdin.write(line + "\n")
        self.unanswered.append((line, refusable, time.monotonic()))

    def answers(self):
        """Reads the answers of all the commands sent, in their order, each None where it was refused and that may
        be. A refusal that may not be is raised once all are read, so that the next answer read belongs to the next
        command."""
        self.process.stdin.flush()
        refused = None
        answers = []
        for line, refusable, sent in self.unanswered:
            answer = self.process.stdout.readline().rstrip("\n")
            # The driver starts on a command once it has answered the one before.
            answered = time.monotonic()
            command = line.split(" ", 1)[0]
            self.wall[command] += answered - max(sent, self.answered_at)
            self.calls[command] += 1
            self.answered_at = answered
            self.log.write(f"> {line}\n")
            if answer.startswith("ok"):
                answers.append(answer[3:])
                continue
            if answer.startswith("error:"):
                self.log.write(answer + "\n")
                problem = answer[len("error: ") :]
            else:
                problem = f"the driver answered {answer!r} to {line}"
            answers.append(None)
            if not refusable:
                refused = refused or problem
        self.unanswered = []
        if refused:
            raise DriveError(refused)
        return answers

    def wait(self, seconds):
        """Lets the game run; the player needs no answer to go on."""
        self.seconds += seconds
        self.put(f"wait {seconds:g}", refusable=False)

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

    def screen_and_state(self):
        """The whole screen and the game's state, both read in one turn."""
        self.put("tree", refusable=False)
        self.put("state", refusable=False)
        screen, state = self.answers()[-2:]
        return Screen(json.loads(screen)), json.loads(state)

    def shot(self, file):
        Path(file).parent.mkdir(parents=True, exist_ok=True)
        self.send(f"shot {file}")

    def away(self, seconds):
        """The player puts the phone down for a while."""
        for line in ("minimise", f"clock +{seconds:.0f}", "restore"):
            self.put(line, refusable=False)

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
            self.process.stdout.close()
        return self.process.returncode
