"""Colours of the figures.

Drawings name their colours (`{suit}`, `{hair.dark}`) and are painted last, so one drawing serves every person and
both a worker's frame and its colour overlay.
"""

import functools
import re

from .. import palette, svg

SKINS = {
    "pale": "#F8DCC4",
    "fair": "#F2C49E",
    "ruddy": "#EDB08E",
    "golden": "#E6B67E",
    "olive": "#D39C6E",
    "brown": "#B0744B",
    "dark": "#875437",
}

COLOURS = {
    "ink": palette.INK,
    "white": "#FBF7EE",
    "cream": palette.CREAM,
    "steel": palette.STEEL,
    "brass": palette.BRASS,
    "green": palette.GREEN,
    "red": palette.OXBLOOD,
    "teal": palette.TEAL,
    "violet": palette.VIOLET,
    "blue": palette.BLUE,
    "grey": palette.GREY,
    "pink": palette.PINK,
    "wood": palette.WOOD,
    "pine": "#B67E45",
    "copper": palette.COPPER,
    "straw": "#DDBF7F",
    "ember": "#FF8A3C",
    "coal": "#302C3A",
    "charcoal": "#484A5C",
    "gunmetal": "#566379",
    "navy": "#364B7C",
    "sky": "#9CC4E0",
    "glass": "#BFE6EA",
    "forest": "#35684F",
    "moss": "#6B7B45",
    "plum": "#65407F",
    "wine": "#7E2B3F",
    "rust": "#A9532F",
    "orange": "#E08335",
    "mustard": "#CFA035",
    "camel": "#BC9260",
    "tweed": "#8E7B60",
    "leather": "#69432E",
    "ivory": "#EADFC4",
    "fur": "#E3D5BC",
    "black": "#2B222B",
    "chestnut": "#5C3826",
    "auburn": "#93402A",
    "ginger": "#D2692E",
    "blond": "#E6BE62",
    "platinum": "#F3E6BC",
    "silver": "#BFC3CE",
    "mouth": "#4A1822",
    "tongue": "#D9666B",
    "scar": "#A8504A",
}

# Cloth falls into a cool shadow; skin and hair into a warm one, or they would look ashen.
_SHADOW = "#1E1238"
_WARM_SHADOWS = {"skin": "#5E1612", "hair": "#24100C"}
_SHADOW_DEPTHS = {"dark": 0.24, "deep": 0.52}
_COLOUR_NAME = re.compile(r"\{(\w+)(?:\.(\w+))?\}")

# In an overlay, red says where the dye is and green how bright it is; the filter turns that into alpha and grey.
_DYE_TONES = {None: "#FFE600", "dark": "#FFB400", "deep": "#FF7800", "light": "#FFFF00"}
_DYE_MATRIX = "0 1 0 0 0  0 1 0 0 0  0 1 0 0 0  1 0 0 0 0"


def colour_named(name):
    """The colour of that name, or `name` itself where it is written as #RRGGBB."""
    if re.fullmatch(r"#[0-9A-Fa-f]{6}", name):
        return name
    if name not in COLOURS:
        raise ValueError(f"no colour '{name}'; there are: {', '.join(COLOURS)}")
    return COLOURS[name]


def renamed(drawing, name, other):
    """The drawing with every tone of the colour `name` taken from `other`."""
    return re.sub(r"\{" + name + r"(?=[.}])", "{" + other, drawing)


def painted(drawing, own_colours):
    """The drawing in a person's colours."""
    colours = {**COLOURS, **own_colours}
    return _COLOUR_NAME.sub(lambda match: _tone(match[1], colours[match[1]], match[2]), drawing)


def overlay(drawing, dyed):
    """What shows of the colours named in `dyed`, in greys for the game to tint; all else is clear."""
    marked = _COLOUR_NAME.sub(lambda match: _DYE_TONES[match[2]] if match[1] in dyed else "#000000", drawing)
    to_grey = svg.define("filter", svg.element("feColorMatrix", values=_DYE_MATRIX), color_interpolation_filters="sRGB")
    return svg.group(marked, filter=to_grey)


@functools.cache
def _tone(name, colour, tone):
    if tone in _SHADOW_DEPTHS:
        return palette.mix(colour, _WARM_SHADOWS.get(name, _SHADOW), _SHADOW_DEPTHS[tone])
    return palette.tint(colour, 0.26) if tone == "light" else colour
