"""Turns the screenplay into the story file that the game reads. Its first file explains how it is written."""

import re
from pathlib import Path

SCREENPLAY = Path(__file__).resolve().parents[2] / "assets/tables/story/screenplay"

CAST = {
    "You": "Player",
    "Smoky": "Smoky",
    "Nico": "NicoPistachio",
    "Abacus": "TheAbacus",
    "Lenny": "StoutLenny",
    "Dicey": "DiceyVarrone",
    "Renzo": "Renzo",
    "Thug": "GenericGangster",
    "Pruitt": "GenericCivilian",
    "Rocco": "RoccoValtieri",
    "Phone": "Phone",
    "Shmoe": "OfficerShmoe",
    "Balzoni": "Balzoni",
    "Fausto": "Fausto",
    "Lazlo": "Lazlo",
}
PLACES_IN_FILE = ("LeftFront", "MiddleFront", "RightFront", "LeftBack", "MiddleBack", "RightBack")
PLACES_BY_HEAD_COUNT = {
    1: ("MiddleFront",),
    2: ("LeftFront", "RightFront"),
    3: ("LeftFront", "MiddleBack", "RightFront"),
    4: ("LeftFront", "LeftBack", "RightBack", "RightFront"),
}
EMPTY_PLACE = ["null", "null"]
SPEECH = re.compile(r"(\w+)(?: \((happy|angry|sad)\))?: ([^;]+)")


class Stage:
    def __init__(self, direction):
        self.set, names = direction.split(": ")
        cast = names.split(", ")
        self.places = dict(zip(PLACES_BY_HEAD_COUNT[len(cast)], cast))
        self.poses = dict.fromkeys(cast, "Neutral")

    def step(self, speech):
        speaker, pose, text = SPEECH.fullmatch(speech).groups("neutral")
        if speaker not in self.poses:
            raise ValueError(f"{speaker} is not on stage")
        self.poses[speaker] = pose.capitalize()
        fields = [text, CAST[speaker], self.set]
        for place in PLACES_IN_FILE:
            name = self.places.get(place)
            fields += [CAST[name], self.poses[name]] if name else EMPTY_PLACE
        return fields


def steps(file):
    episode = stage = None
    for number, line in enumerate(file.read_text().splitlines(), 1):
        try:
            if line.startswith("= "):
                episode, stage = line.split()[1].split("."), None
            elif line.startswith("@ "):
                stage = Stage(line[2:])
            elif line.startswith("> "):
                yield [*episode, line[2:], CAST["You"], "FullscreenText", *EMPTY_PLACE * len(PLACES_IN_FILE)]
            elif line and not line.startswith("#"):
                yield [*episode, *stage.step(line)]
        except (AttributeError, KeyError, ValueError) as error:
            raise ValueError(f"{file.name}:{number}: cannot read '{line}' ({error})") from error


def tables():
    header = ["Chapter", "Episode", "Text", "Speaker", "Set"]
    header += [heading for place in PLACES_IN_FILE for heading in (place, "Pose")]
    lines = [header, *(step for file in sorted(SCREENPLAY.glob("*.txt")) for step in steps(file))]
    # The game takes a last line feed for an empty step, and refuses the file.
    yield "StoryContent/NewYorkStory.csv", "\n".join(";".join(fields) for fields in lines)
