"""Reads the text of a sprite: its references to other files, and the attributes of its root."""

import os
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from bake.errors import BakeError

FOREIGN_REFERENCE = re.compile(r"""(href=["']|url\()([^"'#()]+\.svg)#""")
LOCAL_REFERENCE = re.compile(r"""(href=["']|url\(["']?)#([^"')]+)""")
ID = re.compile(r"""(\sid=["'])([^"']+)""")


def self_contained(text, folder):
    """The SVG with every file that it refers to copied into its <defs>.

    librsvg would not follow a reference to a parent folder, and would look for a shared drawing's gradients in the
    wrong file. The copy also makes the text alone decide the picture, which is what the cache needs.
    """
    prefixes, copies = {}, []

    def link(source, base):
        return FOREIGN_REFERENCE.sub(lambda match: f"{match[1]}#{include(base / match[2])}", source)

    def include(path):
        path = Path(os.path.normpath(path))
        if path not in prefixes:
            prefixes[path] = f"{path.stem}.{len(prefixes)}."
            copies.append(link(_with_prefixed_ids(_read_shared(path), prefixes[path]), path.parent))
        return prefixes[path]

    if ".svg#" not in text:
        return text
    body, end, tail = link(text, folder).rpartition("</svg>")
    return f"{body}<defs>{''.join(copies)}</defs>{end}{tail}"


def _read_shared(path):
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as error:
        raise BakeError(f"cannot read {path.name}: {error.strerror}") from error
    return re.sub(r"<\?xml.*?\?>", "", text)


def _with_prefixed_ids(text, prefix):
    text = ID.sub(lambda match: f"{match[1]}{prefix}{match[2]}", text)
    return LOCAL_REFERENCE.sub(lambda match: f"{match[1]}#{prefix}{match[2]}", text)


@dataclass(frozen=True)
class Frame:
    """What the root element says about a sprite. Lengths are screen units."""

    width: float
    height: float
    scale: float
    pivot: tuple
    slice: tuple


def read_frame(text):
    """Checks the whole SVG, since librsvg silently draws nothing for a reference that leads nowhere."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise BakeError(str(error)) from error
    missing = {name for _, name in LOCAL_REFERENCE.findall(text)} - {name for _, name in ID.findall(text)}
    if missing:
        raise BakeError(f"nothing has the id {', '.join(sorted(missing))}")

    frame = Frame(
        *_numbers(root, "width", 1),
        *_numbers(root, "height", 1),
        *_numbers(root, "data-scale", 1, "1"),
        _numbers(root, "data-pivot", 2, "0.5 0.5"),
        _numbers(root, "data-slice", 4, "0 0 0 0"),
    )
    if min(frame.width, frame.height, frame.scale) <= 0:
        raise BakeError("width, height and data-scale must be above zero")
    left, top, right, bottom = frame.slice
    if min(frame.slice) < 0 or left + right > frame.width or top + bottom > frame.height:
        raise BakeError("the borders of data-slice do not fit the picture")
    return frame


def _numbers(root, attribute, count, default=""):
    try:
        numbers = tuple(float(word.removesuffix("px")) for word in root.get(attribute, default).split())
    except ValueError:
        numbers = ()
    if len(numbers) != count:
        raise BakeError(f"the root's {attribute} must be {count} plain number(s)")
    return numbers
