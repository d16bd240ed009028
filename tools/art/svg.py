"""Writes SVG as strings that are joined with `+`.

Keyword arguments become attributes (`stroke_width=3`); `**OUTLINE` adds the ink line that all drawings share.
A fill or a stroke may be a gradient from `linear` or `radial`: `document` defines the ones that a picture uses.
"""

import hashlib
import math
import re

from .palette import BRASS, BRASS_DARK, BRASS_LIGHT, INK

OUTLINE_WIDTH = 4

_definitions = {}


def outline(width=OUTLINE_WIDTH, colour=INK):
    """The attributes of a round-cornered line around a shape."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


OUTLINE = outline()


def number(value):
    """A coordinate as short text."""
    return f"{round(value, 3):g}"


def element(tag, content="", **attributes):
    """Any element. Attributes that are None are left out."""
    text = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{content}</{tag}>\n" if content else f"<{tag}{text}/>\n"


def document(width, height, content, origin=(0, 0), slices=None, pivot=None, scale=None):
    """A whole sprite of `width` by `height` screen units.

    `origin` is where the drawing's (0, 0) lies, from the top left; `slices` are the (left, top, right, bottom)
    borders that do not stretch; `pivot` is (x, y) in 0..1 from the bottom left; `scale` is pixels per unit.
    """
    return element(
        "svg",
        element("defs", _definitions_used_by(content)) + content,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=_numbers((-origin[0], -origin[1], width, height)),
        data_slice=_numbers(slices),
        data_pivot=_numbers(pivot),
        data_scale=scale,
    )


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return element("path", d=data, fill=fill, **attributes)


def line(data, colour, width, **attributes):
    """A stroke with round ends along path data."""
    return path(data, **{**outline(width, colour), **attributes})


def inked_line(data, colour, width, ink=OUTLINE_WIDTH):
    """A thick stroke with the ink outline around it: a limb, a pipe, a handle."""
    return line(data, INK, width + 2 * ink) + line(data, colour, width)


def group(content, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """`content` mirrored left to right if `flip`, scaled, turned clockwise by `rotate` degrees, then moved."""
    steps = []
    if x or y:
        steps.append(f"translate({_numbers((x, y))})")
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if scale != 1 or flip:
        steps.append(f"scale({_numbers((-scale if flip else scale, scale))})")
    return element("g", content, transform=" ".join(steps) or None, **attributes)


def clipped(content, data):
    """`content` cut to the inside of path data."""
    return element("g", content, clip_path=define("clipPath", path(data, INK)))


def polygon_data(points):
    """Path data of a closed shape through (x, y) points."""
    return "M" + " ".join(_numbers(point) for point in points) + "Z"


def polar(radius, degrees):
    """The point at `radius` from (0, 0), `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_data(outer, inner, points=5):
    """Path data of a star around (0, 0), one point up."""
    return polygon_data(polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def chamfer_data(x, y, width, height, cut=14):
    """Path data of a rectangle with its corners cut off."""
    right, bottom = x + width, y + height
    top_edge = [(x, y + cut), (x + cut, y), (right - cut, y), (right, y + cut)]
    bottom_edge = [(right, bottom - cut), (right - cut, bottom), (x + cut, bottom), (x, bottom - cut)]
    return polygon_data(top_edge + bottom_edge)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient across a shape, top to bottom by default. A stop is (offset, colour) or (offset, colour, opacity)."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, **attributes):
    """A gradient from a shape's centre outwards, with stops as for `linear`."""
    return define("radialGradient", _stops(stops), **attributes)


def glow(colour, opacity=0.6):
    """A fill that fades from `colour` at the centre to nothing."""
    return radial((0, colour, opacity), (1, colour, 0))


def polished_brass():
    return linear((0, BRASS_LIGHT), (0.45, BRASS), (1, BRASS_DARK))


def define(tag, content, **attributes):
    """Keeps a gradient, clip, mask, pattern or filter for `document`, and returns the `url(#...)` that uses it."""
    name = "def" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _definitions_used_by(content):
    used = set()
    unread = [content]
    while unread:
        names = set(re.findall(r"url\(#(def[0-9a-f]{10})\)", unread.pop())) - used
        used |= names
        unread.extend(_definitions[name] for name in names)
    return "".join(_definitions[name] for name in sorted(used))


def _stops(stops):
    def stop(offset, colour, opacity=None):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)

    return "".join(stop(*values) for values in stops)


def _numbers(values):
    return None if values is None else " ".join(number(value) for value in values)
