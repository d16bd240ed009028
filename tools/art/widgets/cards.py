"""A card is its backdrop, a portrait, and the frame with the name's strip on top."""

from ..forms import around, sunburst_data, variants
from ..palette import CREAM, BRASS, BRASS_LIGHT, INK, NIGHT, RARITY_COLOURS, SLATE, shade, tint
from ..svg import chamfer_data, circle, clipped, document, glow, group, linear, outline, path, rect, star_data

WIDTH, HEIGHT = 280, 384


def face_data(inset):
    return chamfer_data(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, 18)


def backdrop(colour):
    light = path(sunburst_data(400, 12), shade(colour, 0.33)) + circle(0, 0, 150, glow(tint(colour), 0.5))
    drawing = rect(0, 0, WIDTH, HEIGHT, shade(colour, 0.5)) + group(light, WIDTH / 2, HEIGHT * 0.45)
    return document(WIDTH, HEIGHT, clipped(drawing, face_data(6)))


def frame(colour):
    edge = chamfer_data(7, 7, 82, 82, 16)
    metal = linear((0, tint(colour, 0.4)), (0.3, colour), (1, shade(colour, 0.15)))
    drawing = path(edge, **outline(14)) + path(edge, stroke=metal, stroke_width=7)
    return document(96, 96, drawing, slices=(32, 32, 32, 32))


def tile(colour):
    """The square ground of an item."""
    edge = chamfer_data(4, 4, 152, 152, 16)
    light = group(path(sunburst_data(130, 10), shade(colour, 0.62)) + circle(0, 0, 76, glow(CREAM, 0.3)), 80, 80)
    ground = path(edge, **outline(8)) + path(edge, shade(colour, 0.72)) + clipped(light, edge)
    return document(160, 160, ground + path(edge, stroke=colour, stroke_width=4))


def card_back():
    fan = around(path("M0 -44V-300", stroke=BRASS, stroke_width=2, opacity=0.5), 32)
    emblem = path("M0 -84 64 0 0 84 -64 0Z", INK, **outline(5, BRASS)) + path(star_data(44, 13, 4), BRASS_LIGHT)
    drawing = (
        path(face_data(6), SLATE, **outline(12))
        + path(face_data(24), NIGHT, stroke=BRASS, stroke_width=2)
        + clipped(group(fan + emblem, WIDTH / 2, HEIGHT / 2), face_data(24))
        + path(face_data(7), stroke=BRASS, stroke_width=7)
    )
    return document(WIDTH, HEIGHT, drawing)


def card_strip():
    return document(64, 64, path("M0 0H64V48L48 64H16L0 48Z", INK, opacity=0.94), slices=(20, 4, 20, 20))


def pictures():
    return (
        variants("card", backdrop, RARITY_COLOURS)
        | variants("frame", frame, RARITY_COLOURS)
        | variants("tile", tile, RARITY_COLOURS)
        | {"cardBack": card_back(), "cardStrip": card_strip()}
    )
