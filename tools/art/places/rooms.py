"""The rooms below a business. A room grows from bare (grade 0) through decent to rich (grade 2)."""

from dataclasses import dataclass
from typing import Callable

from ..palette import BRASS, BRASS_DARK, INK, OXBLOOD, STEEL, WOOD, mix, shade, tint
from ..svg import group, line, outline, path, rect
from . import emblems, furniture, walls
from .common import IRON, TIMBER, block, each, fade, placed

WIDTH = 860
HEIGHT = 260
FLOOR = 240
LAMPS = (furniture.bare_bulb, furniture.shaded_lamp, furniture.chandelier)


@dataclass(frozen=True)
class Trade:
    colour: str
    walls: tuple  # by grade
    fitting: Callable  # hangs on the wall
    ornament: Callable  # hangs on the wall
    stock: Callable  # stands on the floor


TRADES = {
    "A": Trade(
        "#80452F",
        (walls.bricks, walls.bricks, walls.stripes),
        furniture.pipework,
        furniture.bottle_shelf,
        furniture.cask_stack,
    ),
    "B": Trade(
        "#5E3468",
        (walls.bricks, walls.stripes, walls.fans),
        furniture.bottle_shelf,
        emblems.cocktail,
        furniture.dining_table,
    ),
    "D": Trade(
        "#2F5C48",
        (walls.ashlar, walls.ashlar, walls.fans),
        furniture.deposit_boxes,
        furniture.wall_clock,
        furniture.ingots,
    ),
    "E": Trade(
        "#3F7496",
        (walls.bricks, walls.tiles, walls.tiles),
        furniture.linen_shelf,
        furniture.washing_line,
        furniture.basket,
    ),
    "F": Trade(
        "#4E5548",
        (walls.planks, walls.boards, walls.planks),
        furniture.fishing_net,
        emblems.lifebuoy,
        furniture.case_stack,
    ),
}


def wall_colour(business, grade):
    colour = mix(TRADES[business.kind].colour, shade(business.facade.colour, 0.3), 0.3)
    return mix(colour, "#3A3640", (0.35, 0.08, 0)[grade])


def wainscot(left, top, width, height, colour, grade):
    if grade == 0:
        return fade(left, top - 30, width, height + 30, 0, 0.45)
    edge = BRASS if grade == 2 else tint(colour, 0.2)
    moulding = outline(2, BRASS_DARK if grade == 2 else shade(colour, 0.6))
    edges = range(left + 10, left + width, 86)
    panels = each(lambda x: rect(x, top + 13, 68, height - 24, shade(colour, 0.48), **moulding), edges)
    return rect(left, top, width, height, shade(colour, 0.38)) + panels + rect(left, top - 3, width, 6, edge)


def cobweb():
    threads = "M0 0H70M0 0 58 32M0 0 32 58M0 0V70M60 0Q48 12 50 27Q34 34 27 50Q12 48 0 60M32 0Q22 22 0 32"
    return line(threads, STEEL, 1.4, opacity=0.5)


def dressing(business, grade):
    """What tells a room's grade: cracks and props, then a poster, then curtains and a painting."""
    if grade == 0:
        cracks = line("M640 20l-14 30 16 18 -10 26M626 50l-22 8M300 130l12 22 -8 20", INK, 2.5, opacity=0.55)
        return cracks + group(cobweb(), 36, 12) + group(cobweb(), WIDTH, 12, flip=True) + block(684, 8, 18, 232, TIMBER)
    if grade == 1:
        return group(furniture.poster(business.facade.emblem(), business.city.far), 672, 92, 0.9)
    curtain = furniture.drape(mix(OXBLOOD, business.facade.trim, 0.2), 230)
    view = group(furniture.city_view(business.city), 690, 80, 0.9)
    return (
        view
        + group(curtain, 36, 10)
        + group(curtain, WIDTH, 10, flip=True)
        + group(furniture.potted_palm(), 716, FLOOR, 0.85)
    )


def floor_boards(grade):
    colour = (IRON, WOOD, "#8E2A2C")[grade]
    joints = line("".join(f"M{x} {FLOOR + 2}v16" for x in range(40, WIDTH, 82)), shade(colour), 2)
    detail = rect(0, FLOOR + 11, WIDTH, 3, BRASS) if grade == 2 else joints
    return block(-8, FLOOR - 2, WIDTH + 16, 21, colour, detail)


def frame():
    """The ceiling beam, and the post beside the shaft."""
    return (
        fade(0, 10, WIDTH, 54, 0.5, 0)
        + block(-8, 1, WIDTH + 16, 12, "#3A3040")
        + block(1, 1, 12, HEIGHT - 2, "#4A3A3A")
    )


def room(business, grade):
    trade, colour = TRADES[business.kind], wall_colour(business, grade)
    wall = trade.walls[grade](0, 0, WIDTH, HEIGHT, colour) + wainscot(0, 178, WIDTH, 62, colour, grade)
    fittings = group(trade.fitting(), 140, 92, 0.9) + group(trade.ornament(), 566, 124, 0.75)
    stock = group(trade.stock(), 800, FLOOR, 0.9)
    # The veil sets the wall back, so that the people and the machine stand out from it.
    veil = path(f"M0 0H{WIDTH}V{FLOOR}H0Z", shade(colour, 0.5), opacity=0.26)
    lamps = placed(furniture.light_cone(230) + LAMPS[grade](), ((232, 8), (556, 8)))
    return wall + fittings + stock + dressing(business, grade) + veil + frame() + lamps + floor_boards(grade)
