"""Buttons, plates, tabs, switches and bars."""

from ..forms import around, by_name, disc, solid, variants
from ..palette import BLUE, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, GREEN, GREY, INK, NIGHT, OXBLOOD, SLATE, STEEL, TEAL
from ..palette import VIOLET, WHITE, mix, shade, tint
from ..svg import OUTLINE, chamfer_data, circle, clipped, document, group, line, linear, outline, path, rect

BUTTON_COLOURS = {
    "Green": GREEN,
    "Oxblood": OXBLOOD,
    "Teal": TEAL,
    "Brass": mix(BRASS, BRASS_DARK, 0.25),
    "Blue": BLUE,
    "Violet": VIOLET,
    "Slate": mix(SLATE, STEEL, 0.2),
    "Grey": GREY,
}
FILL_COLOURS = {"Green": GREEN, "Oxblood": OXBLOOD, "Teal": TEAL, "Brass": BRASS, "Violet": VIOLET, "White": "#DDDDDD"}


def button(colour):
    face = chamfer_data(2, 2, 92, 99)
    lip = path(chamfer_data(2, 11, 92, 99), shade(colour, 0.5), **OUTLINE)
    gloss = clipped(rect(0, 0, 96, 48, tint(colour, 0.16)), face)
    inlay = path(chamfer_data(9, 9, 78, 85, 10), stroke=tint(colour, 0.55), stroke_width=2, opacity=0.7)
    return document(96, 112, lip + path(face, colour) + gloss + inlay + path(face, **OUTLINE), slices=(24, 24, 24, 32))


def round_button(colour):
    lip = circle(0, 4, 46, shade(colour, 0.5), **OUTLINE)
    inlay = circle(0, -3, 38, "none", stroke=tint(colour, 0.55), stroke_width=2, opacity=0.7)
    return document(104, 104, lip + solid(disc(0, -3, 46), colour) + inlay, origin=(52, 52))


def chamfered(fill, rim=None, rim_width=3, cut=14, **attributes):
    """A plate with cut corners that stretches to any size."""
    inset = rim_width / 2 if rim else 0
    edge = chamfer_data(inset, inset, 64 - 2 * inset, 64 - 2 * inset, cut)
    drawing = path(edge, fill, stroke=rim, stroke_width=rim_width, **attributes)
    return document(64, 64, drawing, slices=(cut + 4,) * 4)


def plates():
    return {
        "row": chamfered(SLATE),
        "rowSelected": chamfered(mix(SLATE, BRASS, 0.12), BRASS, 4),
        "rowDone": chamfered(mix(SLATE, GREEN, 0.22), GREEN),
        "well": chamfered(shade(NIGHT, 0.6)),
        "pill": chamfered(INK, BRASS_DARK),
        "plate": chamfered(NIGHT, BRASS_DARK),
        "tag": chamfered(INK, cut=10, opacity=0.88),
        "badge": chamfered(INK, BRASS, 4, cut=12),
        "tile": chamfered(linear((0, tint(SLATE, 0.08)), (1, shade(SLATE, 0.25))), BRASS, 5, cut=16),
        "slot": chamfered(shade(NIGHT, 0.45), mix(SLATE, STEEL, 0.25), 4),
        "field": chamfered(INK, mix(SLATE, STEEL, 0.5), cut=10),
        "track": chamfered(INK, mix(SLATE, STEEL, 0.1), 2, cut=8),
        "chamfer": chamfered(WHITE),
        "chamferOutline": chamfered("none", WHITE, 6),
    }


def tab(colour, rim):
    face = path("M2 96V20L20 2H76L94 20V96", linear((0, mix(colour, STEEL, 0.16)), (1, colour)), **outline(4, rim))
    return document(96, 96, face + rect(0, 91, 96, 5, BRASS if rim == BRASS else BRASS_DARK), slices=(24, 24, 24, 8))


def fill(colour):
    edge = chamfer_data(0, 0, 48, 32, 6)
    tones = rect(0, 0, 48, 32, colour) + rect(0, 0, 48, 12, tint(colour, 0.25)) + rect(0, 27, 48, 5, shade(colour, 0.2))
    return document(48, 32, clipped(tones, edge), slices=(8, 0, 8, 0))


def switch(colour, knob_x):
    track = rect(3, 7, 138, 66, colour, 33, **OUTLINE) + rect(8, 12, 128, 56, "none", 28, **outline(2, tint(colour)))
    return document(144, 80, track + solid(disc(knob_x, 40, 36), CREAM))


def knob():
    drawing = solid(disc(0, 0, 33), BRASS) + circle(0, 0, 15, BRASS_DARK) + circle(0, 0, 10, BRASS_LIGHT)
    return document(72, 72, drawing, origin=(36, 36))


def spinner():
    spokes = (group(line("M0 -32V-56", BRASS_LIGHT, 11), rotate=i * 30, opacity=(i + 1) / 12) for i in range(12))
    return document(128, 128, "".join(spokes), origin=(64, 64))


def dashed_ring():
    """Marks a place that waits to be filled."""
    dashes = around(line("M-7 -60Q0 -61 7 -60", CREAM, 4), 16)
    return document(128, 128, circle(0, 0, 60, INK, opacity=0.5) + dashes, origin=(64, 64))


def pictures():
    tabs = {"tab": tab(shade(NIGHT, 0.3), mix(SLATE, STEEL, 0.2)), "tabSelected": tab(SLATE, BRASS)}
    switches = {"switchOn": switch(GREEN, 104), "switchOff": switch(shade(SLATE, 0.4), 40)}
    buttons = variants("button", button, BUTTON_COLOURS) | variants("round", round_button, BUTTON_COLOURS)
    fills = variants("fill", fill, FILL_COLOURS)
    return buttons | plates() | tabs | switches | fills | by_name(knob, spinner, dashed_ring)
