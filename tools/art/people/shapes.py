"""Reads the shape files in parts/, and gives all shapes one outline and one light.

In those files every element of the root with an id is a part. A shape is outlined and not filled unless it says
otherwise; `class="fine"` thins the outline, `class="flat"` drops it, and `class="form"` shades a path as a solid.
"""

import functools
from pathlib import Path
from xml.etree import ElementTree

from .. import svg

LINE_WIDTH = 3.2
FINE_LINE_WIDTH = 2.1

_CLASSES = {None: {}, "fine": {"stroke-width": FINE_LINE_WIDTH}, "flat": {"stroke": "none"}}


def inked(drawing):
    """Sets the outline that every shape inherits. A finished drawing passes through here once."""
    return svg.group(drawing, fill="none", **svg.outline(LINE_WIDTH, "{ink}"))


def flat(data, fill, **attributes):
    return svg.path(data, fill, stroke="none", **attributes)


def shaded(data, fill, depth=6):
    """A filled shape without outline, lit from the upper left: a rim of shadow stays at its lower right."""
    shadow = fill.replace(".dark}", ".deep}").replace(".light}", "}") if "." in fill else fill.replace("}", ".dark}")
    lit = svg.group(flat(data, fill), -depth, -depth * 0.6)
    return flat(data, shadow) + svg.clipped(lit, data)


def form(data, fill):
    """A shaded shape with its outline."""
    return shaded(data, fill) + svg.path(data)


class ShapeFile:
    """The parts of one file, by id."""

    def __init__(self, name):
        root = ElementTree.parse(Path(__file__).parent / "parts" / f"{name}.svg").getroot()
        self._parts = {part.get("id"): part for part in root}

    def __iter__(self):
        return iter(self._parts)

    def attribute(self, name, attribute, default=None):
        return self._parts[name].get(attribute, default)

    @functools.cache
    def draw(self, name):
        return self._markup(self._parts[name])

    def layer(self, name, layer):
        """The part's companion `<name>-<layer>`, if it has one."""
        companion = f"{name}-{layer}"
        return self.draw(companion) if companion in self._parts else ""

    def _markup(self, element):
        tag = element.tag.rpartition("}")[2]
        attributes = {key: value for key, value in element.items() if key != "id" and not key.startswith("data-")}
        style = attributes.pop("class", None)
        if tag == "use":
            return svg.element("g", self.draw(attributes.pop("href").lstrip("#")), **attributes)
        if style == "form":
            return form(attributes["d"], attributes["fill"])
        children = "".join(self._markup(child) for child in element)
        return svg.element(tag, children, **_CLASSES[style], **attributes)


BEARDS = ShapeFile("beards")
BENCHES = ShapeFile("benches")
EXTRAS = ShapeFile("extras")
FEATURES = ShapeFile("features")
HAIR = ShapeFile("hair")
HATS = ShapeFile("hats")
JAWS = ShapeFile("jaws")
LIMBS = ShapeFile("limbs")
OUTFITS = ShapeFile("outfits")
PROPS = ShapeFile("props")
TELEPHONE = ShapeFile("telephone")
