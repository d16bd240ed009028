"""What points, speaks or asks for attention, and the plain white shapes that are tinted in a scene."""

from ..forms import box, by_name, disc, flat, solid
from ..palette import BRASS, CREAM, GREEN, INK, NIGHT, OXBLOOD, SLATE, WHITE, shade, tint
from ..svg import circle, document, glow, group, line, linear, outline, path, rect, star_data


def notice_dot():
    return centred(56, notice_disc())


def notice_disc():
    return circle(0, 0, 26, CREAM, **outline(3)) + solid(disc(0, 0, 21), OXBLOOD, depth=3, ink=0)


def notice():
    return centred(56, notice_disc() + path("M-4.5 -14H4.5L3 4H-3Z", CREAM) + circle(0, 11, 4, CREAM))


def centred(size, drawing):
    return document(size, size, drawing, origin=(size / 2, size / 2), scale=2)


def star(colour):
    return centred(64, group(solid(star_data(30, 14.5), colour, depth=4), y=2))


def burst():
    """The sticker of a bargain."""
    inlay = circle(0, 0, 56, "none", **outline(2, tint(OXBLOOD, 0.5)))
    return document(160, 160, solid(star_data(77, 65, 14), OXBLOOD, inlay), origin=(80, 80))


def arrow(colour):
    edge = "M-26 -72H26V-6H58L0 68 -58 -6H-26Z"
    flutes = line("M-10 -58V4M10 -58V4", shade(colour, 0.2), 4)
    drawing = path(edge, CREAM, **outline(14, CREAM)) + solid(edge, colour, flutes, depth=9, ink=6)
    return document(136, 160, drawing, origin=(68, 80))


def hand():
    """A gloved hand; its pivot is the tip of the finger."""
    glove = (
        "M30 18Q30 4 43 4Q56 4 56 18V56Q66 46 78 58Q90 52 98 66Q116 62 118 82V106Q118 124 106 136H48"
        "Q30 122 8 92Q0 78 12 74Q22 72 30 88Z"
    )
    seams = line("M56 56V76M78 58V78M98 66V82M62 100V118M78 100V118M94 100V118", shade(CREAM, 0.4), 3)
    cuff = solid(box(42, 132, 70, 24, 4), SLATE) + flat(disc(98, 144, 5), BRASS, 2)
    return document(128, 160, solid(glove, CREAM, seams, depth=7, ink=5) + cuff, pivot=(0.335, 0.975))


def bubble(fill, rim):
    return document(96, 96, rect(3, 3, 90, 90, fill, 28, **outline(5, rim)), slices=(36, 36, 36, 36))


def bubble_tail(fill, rim):
    """Its top 8 units lie over the bubble's lower edge."""
    edge = "M14 5Q16 34 4 52Q40 42 56 5"
    return document(64, 56, path(edge + "V0H14Z", fill) + path(edge, **outline(5, rim)))


def plain_shapes():
    return {
        "white": document(16, 16, rect(0, 0, 16, 16, WHITE), slices=(4, 4, 4, 4)),
        "circle": document(256, 256, circle(128, 128, 127, WHITE)),
        "ring": document(256, 256, circle(128, 128, 119, "none", stroke=WHITE, stroke_width=16)),
        "rounded": document(64, 64, rect(0, 0, 64, 64, WHITE, 16), slices=(18, 18, 18, 18)),
        "glow": document(256, 256, circle(128, 128, 128, glow(WHITE, 1))),
        "fade": document(16, 128, rect(0, 0, 16, 128, linear((0, WHITE, 1), (1, WHITE, 0))), slices=(4, 0, 4, 0)),
        "triangle": document(64, 64, path("M2 8H62L32 58Z", WHITE)),
    }


def pictures():
    stars = {"star": star(BRASS), "starEmpty": star(SLATE)}
    arrows = {"arrow": arrow(BRASS), "arrowGreen": arrow(GREEN)}
    bubbles = {
        "bubble": bubble(CREAM, INK),
        "bubbleTail": bubble_tail(CREAM, INK),
        "bubbleDark": bubble(NIGHT, BRASS),
        "bubbleDarkTail": bubble_tail(NIGHT, BRASS),
    }
    return by_name(notice, notice_dot, burst, hand) | stars | arrows | bubbles | plain_shapes()
