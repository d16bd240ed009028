"""What is drawn over a fighter to show what has been done to them."""

import math

from .. import svg
from ..palette import BRASS_LIGHT, GREEN, OXBLOOD, TEAL, WHITE, shade, tint
from .shapes import YELLOW, ease_out, glint, swell

ARROW = "M0-30 27 2H12V29H-12V2H-27Z"
ARROW_LIT_SIDE = "M0-30V29H-12V2H-27Z"
CROSS = "M-7-20H7V-7H20V7H7V20H-7V7H-20V-7H-7Z"

# Where each of a swarm of signs rises, its size, and how late it starts.
SWARM = ((-4, 1.65, 0), (-68, 1.15, 0.12), (66, 1.3, 0.22), (-34, 0.9, 0.36), (28, 0.95, 0.42))


def shield(time):
    """A bubble around a fighter, with a glint that circles it. Loops."""
    rim = tint(TEAL, 0.55)
    film = svg.radial((0.55, TEAL, 0.06), (0.86, TEAL, 0.3), (1, rim, 0.65 + 0.15 * math.sin(time * math.tau)))
    bubble = svg.ellipse(0, 0, 124, 150, film, stroke=rim, stroke_width=4)
    shine = svg.line("M-98-48Q-84-108-34-126M-104-22v-4", WHITE, 8, opacity=0.7)
    x, y = svg.polar(1, time * 360)
    return bubble + shine + glint(17, WHITE, x * 124, y * 150)


def heal(time):
    cross = svg.path(CROSS, tint(GREEN, 0.2), **svg.OUTLINE) + svg.line("M-2-14V-2H-14", tint(GREEN, 0.75), 3)
    return _swarm(cross, tint(GREEN), time, direction=-1)


def buff(time):
    return _swarm(svg.group(buff_arrow(), scale=0.8), BRASS_LIGHT, time, direction=-1)


def debuff(time):
    return _swarm(svg.group(debuff_arrow(), scale=0.8), OXBLOOD, time, direction=1)


def buff_arrow():
    return _arrow(tint(GREEN, 0.1))


def debuff_arrow():
    return svg.group(_arrow(tint(OXBLOOD, 0.1)), rotate=180, flip=True)


def stun(time):
    """Three stars that circle a head. Loops."""
    orbit = svg.ellipse(0, 0, 60, 18, "none", stroke=BRASS_LIGHT, stroke_width=3, opacity=0.55)
    star = svg.path(svg.star_data(19, 9.5), YELLOW, **svg.outline(3))
    places = sorted((svg.polar(1, (index + time) * 120) for index in range(3)), key=lambda place: place[1])
    return orbit + "".join(svg.group(star, x * 60, y * 18, scale=0.9 + y * 0.25, rotate=x * 25) for x, y in places)


def _arrow(colour):
    return svg.path(ARROW, shade(colour, 0.1)) + svg.path(ARROW_LIT_SIDE, tint(colour)) + svg.path(ARROW, **svg.OUTLINE)


def _swarm(sign, colour, time, direction):
    """Signs that rise or sink through a column of light, over a ring at the fighter's feet."""
    strength = swell(0.15 + time * 0.85)
    radius = 50 + 52 * ease_out(time)
    drawing = svg.ellipse(0, 10, 100, 136, svg.glow(colour, 0.55 * strength))
    drawing += svg.ellipse(0, 116, radius, radius * 0.24, "none", stroke=colour, stroke_width=7 * (1 - time))
    for x, size, delay in SWARM:
        age = (time - delay + 0.12) / 0.72
        if 0 < age < 1:
            drawing += svg.group(sign, x, direction * (age * 190 - 95), scale=size * math.sqrt(swell(age)))
    return drawing
