"""Reads the cast: the .people files below assets/art/, one person a line."""

from dataclasses import dataclass
from pathlib import Path

from . import outputs, paint, poses, shapes
from .person import BUILDS, FACES, GUNS, Person, colours_of

ART_FOLDER = Path(__file__).resolve().parents[3] / "assets" / "art"

_DEFAULTS = {
    "build": "average",
    "skin": "fair",
    "face": "steady",
    "eyes": "chestnut",
    "hair": "parted:black",
    "beard": "none",
    "hat": "none",
    "outfit": "suit:charcoal",
    "shirt": "cream",
    "accent": "red",
    "trousers": "",
    "extras": "",
    "prop": "none",
    "weapon": "pistol",
    "load": "crate",
    "task": "hammer",
    "laden": "left",
}


class CastError(ValueError):
    """A line that describes nobody. The message starts with its file and line number."""


@dataclass(frozen=True)
class Role:
    """One line: who it is, and which pictures are wanted under which names."""

    name: str
    wanted: list  # of (output, name) pairs
    person: Person


def read_cast(folder=ART_FOLDER):
    """All roles of all .people files below `folder`."""
    lines = {}
    for place, (name, *words) in _lines(folder):
        if name in lines:
            raise CastError(f"{place}: {name} is already cast at {lines[name][0]}")
        lines[name] = (place, words)

    roles = []
    for name, (place, words) in lines.items():
        try:
            wanted = [_wanted(word, name) for word in words if "=" not in word]
            roles.append(Role(name, wanted, _person({**_DEFAULTS, **_settings(name, lines)})))
        except ValueError as error:
            raise CastError(f"{place}: {error}") from None
    return roles


def _lines(folder):
    for file in sorted(folder.rglob("*.people")):
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            # A colour holds a '#' too, so a comment's stands as a word of its own.
            words = f" {line} ".partition(" # ")[0].split()
            if words:
                yield f"{file}:{number}", words


def _wanted(word, name):
    output, _, alias = word.partition(":")
    return _one_of("output", output, outputs.OUTPUTS), alias or name


def _settings(name, lines, heirs=()):
    if name not in lines:
        raise ValueError(f"nobody is called '{name}'")
    if name in heirs:
        raise ValueError(f"'like' leads in a circle through {name}")
    own = dict(word.split("=", 1) for word in lines[name][1] if "=" in word)
    inherited = _settings(own.pop("like"), lines, (*heirs, name)) if "like" in own else {}
    for key in own:
        _one_of("setting", key, _DEFAULTS)
    return {**inherited, **own}


def _person(settings):
    def chosen(key, choices):
        return _one_of(key, settings[key].partition(":")[0], choices)

    def colour(key, position=0, default=None):
        names = settings[key].split(":")[position:]
        name = names[0] if names and names[0] else default
        return name and paint.colour_named(name)

    face = FACES[chosen("face", FACES)]
    colours = colours_of(
        face,
        skin=paint.SKINS[chosen("skin", paint.SKINS)],
        hair=colour("hair", 1, "black"),
        hat=colour("hat", 1),
        band=colour("hat", 2),
        suit=colour("outfit", 1, "charcoal"),
        shirt=colour("shirt"),
        accent=colour("accent"),
        trousers=colour("trousers"),
        eyes=colour("eyes"),
    )
    return Person(
        build=BUILDS[chosen("build", BUILDS)],
        face=face,
        hair=chosen("hair", shapes.HAIR),
        beard=chosen("beard", shapes.BEARDS),
        hat=chosen("hat", shapes.HATS),
        outfit=chosen("outfit", shapes.OUTFITS),
        extras=tuple(_one_of("extra", name, shapes.EXTRAS) for name in settings["extras"].split(",") if name),
        prop=chosen("prop", shapes.PROPS),
        weapon=chosen("weapon", GUNS),
        load=chosen("load", shapes.PROPS),
        task=chosen("task", poses.TASKS),
        laden=chosen("laden", ("left", "right", "both")),
        colours=colours,
    )


def _one_of(kind, name, choices):
    if name not in choices:
        raise ValueError(f"no {kind} '{name}'; there are: {', '.join(choices)}")
    return name
