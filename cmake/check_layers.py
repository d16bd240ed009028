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
            is_ours = header.startswith((*MAY_INCLUDE, "../"))
            if is_ours and not header.startswith((layer, *MAY_INCLUDE[layer])):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{path}:{line}: error: {layer} must not include {header}"


if __name__ == "__main__":
    sys.exit("\n".join(violations(Path(sys.argv[1]))) or 0)
