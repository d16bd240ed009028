"""What the drawings of all places are made from."""

from .. import svg
from ..forms import box, solid
from ..palette import CREAM, INK, LAMPLIGHT, shade, tint
from ..svg import circle, glow, line, linear, outline, path, rect

IRON = "#4A5568"
STONE = "#D5C8A6"
PINE = "#B07C46"
TIMBER = "#5E4230"
LEAF = "#2F6B55"
RUBBER = "#22202A"
DARK_GLASS = "#232A44"
THIN = outline(3)
BACKDROP_SCALE = 0.75


def standing(width, height, content, scale=None):
    """A sprite whose pivot is at its feet."""
    return svg.document(width, height, content, origin=(width / 2, height), pivot=(0.5, 0), scale=scale)


def centred(width, height, content, scale=None):
    return svg.document(width, height, content, origin=(width / 2, height / 2), scale=scale)


def each(draw, values):
    """One drawing for each value; a tuple is spread over the arguments."""
    return "".join(draw(*value) if isinstance(value, tuple) else draw(value) for value in values)


def placed(drawing, spots):
    """Copies of a drawing at (x, y) or (x, y, scale)."""
    return "".join(svg.group(drawing, *spot) for spot in spots)


def mirrored(drawing):
    """A drawing and its mirror image across x = 0."""
    return drawing + svg.group(drawing, flip=True)


def spread(count, width):
    """The centres of `count` equal bays across `width`, about x = 0."""
    return [(i + 0.5) * width / count - width / 2 for i in range(count)]


def area(x, y, width, height):
    """Path data of a plain rectangle."""
    return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"


def arch(x, y, width, height):
    """Path data of a round-headed opening whose sill is centred on (x, y)."""
    radius = width / 2
    return f"M{x - radius:g} {y:g}v{radius - height:g}a{radius:g} {radius:g} 0 0 1 {width:g} 0V{y:g}Z"


def block(x, y, width, height, colour, detail="", radius=2):
    """A lit and outlined box."""
    return solid(box(x, y, width, height, radius), colour, detail, depth=min(5, width / 4, height / 4), ink=3.5)


def slab(x, y, width, height, colour):
    """A thin outlined box."""
    return rect(x, y, width, height, colour, 1.5, **THIN)


def lit_glass(colour=LAMPLIGHT):
    return linear((0, tint(colour, 0.45)), (1, colour))


def halo(x, y, radius, colour=LAMPLIGHT, opacity=0.5):
    return circle(x, y, radius, glow(colour, opacity))


def neon(data, colour, width=4):
    """A glowing tube along path data."""
    bloom = line(data, colour, width * 4, opacity=0.16) + line(data, colour, width * 2, opacity=0.45)
    return bloom + line(data, tint(colour, 0.6), width * 0.8)


def bulbs(points, colour=LAMPLIGHT, radius=3):
    return each(lambda x, y: halo(x, y, radius * 3.5, colour, 0.6) + circle(x, y, radius, tint(colour, 0.6)), points)


def garland(left, right, y, sag, colours, count=11):
    """A string of lamps that hangs between two points."""
    wire = line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 2)
    shares = [(i + 0.5) / count for i in range(count)]
    points = [(left + (right - left) * share, y + 4 * sag * share * (1 - share) + 5) for share in shares]
    return wire + "".join(bulbs([point], colours[i % len(colours)], 4.5) for i, point in enumerate(points))


def shadow(width, opacity=0.35):
    return svg.ellipse(0, 0, width / 2, width / 14, INK, opacity=opacity)


def fade(x, y, width, height, top, bottom, colour=INK):
    """A veil whose opacity goes from `top` to `bottom`."""
    return rect(x, y, width, height, linear((0, colour, top), (1, colour, bottom)))


def darkened(content, amount=0.6):
    """A drawing with its lights out: most of its colour gone, and the rest leaning to the night's blue."""
    kept = 1 - amount
    channels = each(
        lambda tag, floor: svg.element(tag, type="linear", slope=kept, intercept=floor),
        (("feFuncR", 0.04), ("feFuncG", 0.06), ("feFuncB", 0.12)),
    )
    steps = svg.element("feColorMatrix", type="saturate", values=0.35) + svg.element("feComponentTransfer", channels)
    return svg.group(content, filter=svg.define("filter", steps, color_interpolation_filters="sRGB"))


def awning(width, colour, height=38):
    """A striped canopy that hangs from y = 0."""
    count = int(width // 44) * 2 + 1
    stripe = width / count

    def strip(number):
        low = number * stripe - width / 2
        data = f"M{low * 0.88:g} 0h{stripe * 0.88:g}L{low + stripe:g} {height - 8}q{-stripe / 2:g} 16 {-stripe:g} 0Z"
        return path(data, CREAM if number % 2 else colour, **outline(2.5))

    return each(strip, range(count)) + slab(-width * 0.45, -4, width * 0.9, 7, shade(colour))
