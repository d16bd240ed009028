"""Solid forms for icons and widgets: any outline, lit from the upper left in three tones."""

from . import svg
from .palette import INK, shade, tint

EVERYWHERE = "M-999 -999H999V999H-999Z"


def disc(x, y, radius):
    """Path data of a circle."""
    return oval(x, y, radius, radius)


def oval(x, y, radius_x, radius_y):
    """Path data of an ellipse."""
    half_turn = f"a{radius_x} {radius_y} 0 1 0"
    return f"M{x - radius_x} {y}{half_turn} {2 * radius_x} 0{half_turn} {-2 * radius_x} 0Z"


def box(x, y, width, height, radius=3):
    """Path data of a rectangle with round corners."""
    corner = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z"
    )


def solid(data, colour, detail="", depth=5, ink=svg.OUTLINE_WIDTH):
    """An outlined form with a lit and a shaded edge. `detail` is painted on it; nested outlines cut holes."""

    def edge(offset, fill, opacity):
        return svg.group(svg.path(EVERYWHERE + data, fill, fill_rule="evenodd", opacity=opacity), offset, offset)

    lighting = edge(depth * 0.7, tint(colour, 0.55), 0.75) + edge(-depth, shade(colour, 0.75), 0.38)
    inside = svg.define("clipPath", svg.path(data, INK, clip_rule="evenodd"))
    return (
        svg.path(data, colour, fill_rule="evenodd")
        + svg.group(detail + lighting, clip_path=inside)
        + svg.path(data, **svg.outline(ink))
    )


def flat(data, colour, ink=3):
    """An outlined part too small to be shaded."""
    return svg.path(data, colour, **svg.outline(ink))


def around(content, count, start=0):
    """`count` copies of a drawing, turned evenly about the origin."""
    return "".join(svg.group(content, rotate=start + i * 360 / count) for i in range(count))


def sunburst_data(radius, count):
    """Path data of `count` wedges that spread from the origin, with gaps as wide as they are."""
    step = 180 / count
    edges = [svg.polar(radius, (i - 0.5) * step) for i in range(2 * count)]
    return "".join(svg.polygon_data([(0, 0), *edges[i : i + 2]]) for i in range(0, len(edges), 2))


def by_name(*drawings):
    """Calls each function and files its drawing under its name as an address spells it: `boss_money` is `bossMoney`."""

    def address_name(function):
        first, *rest = function.__name__.split("_")
        return first + "".join(word.capitalize() for word in rest)

    return {address_name(function): function() for function in drawings}


def variants(name, draw, table):
    """One drawing for each row of a table of colours: `variants("key", key, {"Rare": ...})` holds `keyRare`."""
    return {name + suffix: draw(value) for suffix, value in table.items()}
