"""Panels, bars and ornaments."""

from ..forms import by_name, disc, flat, solid, sunburst_data, variants
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, GREEN, INK, NIGHT, OXBLOOD, SLATE, TEAL, VIOLET, WHITE
from ..palette import mix, shade, tint
from ..svg import OUTLINE, chamfer_data, circle, clipped, document, glow, group, line, linear, outline, path, polar
from ..svg import polished_brass, polygon_data, radial, rect

RIBBON_COLOURS = {"Oxblood": OXBLOOD, "Green": GREEN, "Teal": TEAL, "Violet": VIOLET, "Brass": shade(BRASS, 0.12)}
BAR_GROUND = linear((0, "#22334F"), (1, "#111A2B"))


def stepped_data(x, y, width, height, step):
    """Path data of a rectangle whose corners go in by two steps."""
    across, down = width - 4 * step, height - 4 * step
    return (
        f"M{x + 2 * step} {y}h{across}v{step}h{step}v{step}h{step}v{down}h{-step}v{step}h{-step}v{step}"
        f"h{-across}v{-step}h{-step}v{-step}h{-step}v{-down}h{step}v{-step}h{step}Z"
    )


def panel():
    edge = stepped_data(7, 7, 242, 242, 16)
    ground = linear((0, mix(NIGHT, SLATE, 0.22)), (0.5, NIGHT), (1, shade(NIGHT, 0.2)))
    drawing = (
        path(edge, ground, stroke=INK, stroke_width=14)
        + path(edge, stroke=linear((0, BRASS_LIGHT), (0.3, BRASS), (1, mix(BRASS, BRASS_DARK, 0.7))), stroke_width=8)
        + path(stepped_data(27, 27, 202, 202, 16), stroke=BRASS_DARK, stroke_width=2)
    )
    return document(256, 256, drawing, slices=(64, 64, 64, 64))


def panel_small():
    edge = stepped_data(5, 5, 118, 118, 8)
    drawing = path(edge, NIGHT, stroke=INK, stroke_width=10) + path(edge, stroke=BRASS, stroke_width=4)
    return document(128, 128, drawing, slices=(32, 32, 32, 32))


def title_plate():
    rim = path("M44 2H196L238 56 196 110H44L2 56Z", polished_brass(), **OUTLINE)
    face = path("M50 14H190L222 56 190 98H50L18 56Z", INK)
    studs = path("M34 56l7 -9 7 9 -7 9ZM192 56l7 -9 7 9 -7 9Z", BRASS_DARK)
    return document(240, 112, rim + face + studs, slices=(56, 0, 56, 0))


def title_rays():
    def ray(index):
        x, y = polar(112 if index % 2 == 0 else 88, index * 15)
        return line(f"M0 0L{x:.1f} {y:.1f}", BRASS if index % 2 == 0 else BRASS_DARK, 5)

    rays = "".join(ray(index) for index in range(-5, 6))
    return document(240, 120, rays + circle(0, 0, 46, polished_brass(), **OUTLINE), origin=(120, 120))


def close():
    rim = circle(0, 0, 49, polished_brass(), **OUTLINE)
    cross = line("M-16 -16 16 16M16 -16 -16 16", CREAM, 10)
    return document(104, 104, rim + solid(disc(0, 0, 41), OXBLOOD, ink=2) + cross, origin=(52, 52))


def top_bar():
    shadow = rect(0, 138, 32, 22, linear((0, INK, 0.6), (1, INK, 0)))
    drawing = rect(0, 0, 32, 132, BAR_GROUND) + rect(0, 132, 32, 6, polished_brass()) + shadow
    return document(32, 160, drawing, slices=(8, 0, 8, 32))


def bottom_bar():
    drawing = rect(0, 0, 32, 176, BAR_GROUND) + rect(0, 0, 32, 6, polished_brass())
    return document(32, 176, drawing, slices=(8, 8, 8, 0))


def nav_selected():
    edge = stepped_data(5, 5, 198, 260, 10)
    drawing = path(edge, SLATE, stroke=INK, stroke_width=10) + path(edge, stroke=BRASS, stroke_width=5)
    return document(208, 208, drawing + circle(104, 88, 88, glow(BRASS_LIGHT, 0.36)))


def backdrop():
    """The wall behind a screen that has no scenery of its own."""
    wall = rect(0, 0, 540, 1080, radial((0, mix(NIGHT, SLATE, 0.6)), (0.5, NIGHT), (1, INK), cy=0.3, r=1))
    light = radial((0, SLATE, 0), (0.12, SLATE, 0.5), (0.75, SLATE, 0))
    rays = group(clipped(circle(0, 0, 1100, light), sunburst_data(1100, 20)), 270, 300)
    return document(540, 1080, wall + rays)


def ribbon(colour):
    tail = flat("M3 26H62V92H3L22 59Z", shade(colour, 0.3), 4) + flat("M38 76H62V92Z", shade(colour, 0.6), 4)
    band = flat("M38 3H202V76H38Z", colour, 4) + rect(40, 5, 160, 30, tint(colour, 0.12))
    stitches = path("M40 12H200M40 67H200", stroke=BRASS_LIGHT, stroke_width=2, opacity=0.7)
    return document(240, 96, tail + group(tail, 240, flip=True) + band + stitches, slices=(72, 0, 72, 0))


def divider():
    studs = path("M0 8l8 -6 8 6 -8 6ZM80 8l8 -6 8 6 -8 6Z", BRASS_DARK)
    return document(96, 16, rect(8, 7, 80, 2, BRASS_DARK) + studs, slices=(20, 0, 20, 0))


def medallion():
    """The round ground of a portrait or an ability."""
    rim = circle(0, 0, 77, polished_brass(), **OUTLINE)
    face = circle(0, 0, 68, radial((0, tint(SLATE, 0.12)), (1, shade(SLATE))), **outline(3))
    return document(160, 160, rim + face, origin=(80, 80))


def medallion_ring():
    ring = circle(0, 0, 73, "none", **outline(13)) + circle(0, 0, 73, "none", **outline(7, polished_brass()))
    return document(160, 160, ring, origin=(80, 80))


def lozenge():
    edge = polygon_data([(0, -88), (80, 0), (0, 88), (-80, 0)])
    drawing = path(edge, INK, **outline(12)) + path(edge, **outline(6, polished_brass()))
    return document(176, 192, drawing, origin=(88, 96))


def paper():
    edge = chamfer_data(2, 2, 124, 124, 10)
    ruled = path(chamfer_data(12, 12, 104, 104, 6), stroke=BRASS_DARK, stroke_width=2, opacity=0.6)
    return document(128, 128, path(edge, CREAM, **OUTLINE) + ruled, slices=(24, 24, 24, 24))


def rays():
    fading = radial((0, WHITE, 0.9), (0.5, WHITE, 0.35), (1, WHITE, 0))
    return document(512, 512, clipped(circle(0, 0, 256, fading), sunburst_data(300, 14)), origin=(256, 256))


def pictures():
    panels = by_name(panel, panel_small, title_plate, title_rays, close, paper, backdrop)
    bars = by_name(top_bar, bottom_bar, nav_selected)
    ornaments = by_name(divider, medallion, medallion_ring, lozenge, rays)
    return panels | bars | ornaments | variants("ribbon", ribbon, RIBBON_COLOURS)
