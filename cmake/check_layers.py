"""Fails the build if a file below src/ includes a header of a layer that it must not know."""

import re
import sys
from pathlib import Path

# A layer's folder, and the folders that it may include besides its own. The first match counts.
MAY_INCLUDE = {
    "engine/base/": (),
    "engine/": (),
    "wire/": ("engine/base/",),
    "server/": ("engine/base/", "wire/"),
    "platform/": ("engine/", "wire/"),
    "game/": ("engine/", "wire/", "platform/"),
    "app/": ("engine/", "wire/", "platform/", "game/", "server/"),
}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">]', re.MULTILINE)
# The time of day is the game's own clock's to read: a player sets the machine's clock as he likes, and every timer of
# the game must take one time. So no other file of the game includes a header that reads it, and no header anywhere
# includes the engine's, which would hand it on.
WALL_CLOCK = ("engine/base/WallClock.h", "ctime", "time.h", "sys/time.h", "sys/timeb.h")
OWN_CLOCK = "game/foundation/time/"


def violations(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(root).as_posix()
        layer = next((folder for folder in MAY_INCLUDE if name.startswith(folder)), None)
        if layer is None:
            yield f"{path}:1: error: this file is in no layer"
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            header = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            is_ours = header.startswith((*MAY_INCLUDE, "../"))
            if is_ours and not header.startswith((layer, *MAY_INCLUDE[layer])):
                yield f"{path}:{line}: error: {layer} must not include {header}"
            if reads_wall_clock(name, path.suffix, header):
                yield f"{path}:{line}: error: only {OWN_CLOCK} reads the time of day, and {header} reads it"


def reads_wall_clock(name, suffix, header):
    if header not in WALL_CLOCK:
        return False
    in_game = name.startswith("game/") and not name.startswith(OWN_CLOCK)
    hands_it_on = suffix == ".h" and header == WALL_CLOCK[0]
    return in_game or hands_it_on


if __name__ == "__main__":
    sys.exit("\n".join(violations(Path(sys.argv[1]))) or 0)
