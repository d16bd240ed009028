"""House fronts of any size, put together from a roof, a wall, windows and an entrance."""

from dataclasses import dataclass
from random import Random
from typing import Callable

from ..forms import disc, flat
from ..palette import BRASS, CREAM, INK, LAMPLIGHT, shade, tint
from ..svg import OUTLINE, chamfer_data, circle, clipped, group, line, outline, path, polygon_data, rect
from .common import DARK_GLASS, LEAF, STONE, THIN, TIMBER, arch, area, awning, block, bulbs, each, fade, halo
from .common import lit_glass, mirrored, neon, slab, spread


@dataclass(frozen=True)
class Facade:
    colour: str
    trim: str
    wall: Callable
    roof: Callable
    window: Callable
    entrance: Callable
    emblem: Callable


# A roof takes half the house's width and the facade, and stands on y = 0.


def roof_form(data, facade):
    covering = facade.wall(-260, -90, 520, 90, facade.colour) + line(data, facade.trim, 13)
    return clipped(covering, data) + path(data, **OUTLINE)


def stepped(half, facade):
    right = [(half, 0), (half, -22), (half * 0.72, -22), (half * 0.72, -46), (half * 0.42, -46), (half * 0.42, -70)]
    return roof_form(polygon_data(right + [(-x, y) for x, y in reversed(right)]), facade)


def pediment(half, facade):
    return roof_form(f"M{-half - 6} 0 0 -66 {half + 6} 0Z", facade)


def gambrel(half, facade):
    return roof_form(f"M{-half - 6} 0 {-half * 0.66} -52 0 -78 {half * 0.66} -52 {half + 6} 0Z", facade)


def mission(half, facade):
    shoulder = half * 0.42
    data = f"M{-half} 0V-20Q{-shoulder} -16 {-shoulder} -46Q0 -104 {shoulder} -46Q{shoulder} -16 {half} -20V0Z"
    return roof_form(data, facade)


def sawtooth(half, facade):
    stack = block(half * 0.5, -104, 28, 100, shade(facade.colour, 0.15)) + slab(half * 0.5 - 4, -110, 36, 10, TIMBER)
    return stack + roof_form(f"M{-half} 0" + f"v-56l{half * 2 / 3} 36v20" * 3 + "Z", facade)


def dome(half, facade):
    reach = half * 0.62
    data = f"M{-reach} -16Q{-reach} -80 0 -82Q{reach} -80 {reach} -16Z"
    ribs = mirrored(line(f"M{reach * 0.5} -16Q{reach * 0.5} -66 0 -82", shade(facade.trim), 3))
    cupola = path(data, facade.trim, **OUTLINE) + ribs
    return cupola + block(-half, -20, 2 * half, 20, facade.colour)


def fin(half, facade):
    shoulders = block(-half * 0.8, -30, half * 1.6, 50, tint(facade.colour, 0.12), radius=18)
    blades = block(-40, -56, 80, 56, facade.colour) + block(-20, -84, 40, 84, tint(facade.colour, 0.2))
    tubes = mirrored(neon(f"M48 -19H{half * 0.7}M48 -9H{half * 0.7}M30 -46V-8", facade.trim, 2.5))
    return clipped(shoulders, area(-half, -90, 2 * half, 90)) + blades + tubes


def mansard(half, facade):
    slates = flat(f"M{-half - 4} 0 {18 - half} -58H{half - 18}L{half + 4} 0Z", shade(facade.trim, 0.45), 4)
    railing = line("".join(f"M{x} -58v-12" for x in spread(9, 2 * half - 30)) + f"M{22 - half} -65H{half - 22}", INK, 3)
    return railing + slates + mirrored(flat(arch(half * 0.6, -10, 24, 36), lit_glass()))


# A window takes its glass and the trim's colour; it is about 40 by 60, and centred.


def sash(glass, trim):
    frame = slab(-16, -27, 32, 54, glass) + line("M-16 0H16M0 -27V27", INK, 2.5)
    return frame + slab(-21, 26, 42, 7, trim) + slab(-19, -34, 38, 7, trim)


def arched(glass, trim):
    panes = flat(arch(0, 28, 30, 56), glass) + line("M0 -28V28M-15 -8H15", INK, 2.5)
    return flat(arch(0, 32, 42, 66), trim) + panes


def porthole(glass, trim):
    return flat(disc(0, 0, 23), trim) + flat(disc(0, 0, 16), glass) + line("M-8 -2Q-7 -8 -1 -9", CREAM, 3)


def ribbon(glass, trim):
    return slab(-27, -18, 54, 38, glass) + line("M-9 -18V20M9 -18V20", INK, 2.5) + slab(-31, -27, 62, 9, trim)


def shuttered(glass, trim):
    flowers = path(disc(-9, 22, 7) + disc(2, 20, 8) + disc(11, 23, 6), LEAF) + slab(-18, 24, 36, 9, TIMBER)
    return (
        mirrored(slab(13, -26, 12, 52, trim)) + slab(-13, -26, 26, 52, glass) + line("M-13 -2H13", INK, 2.5) + flowers
    )


# An entrance frames a doorway of 150 by 170.


def canopy(trim):
    return group(awning(212, trim), 0, -202)


def marquee(trim):
    lamps = bulbs([(x, -187) for x in spread(11, 200)])
    return mirrored(neon("M92 -160V-14", trim)) + block(-108, -200, 216, 27, shade(trim, 0.35), radius=8) + lamps


def portico(trim):
    flutes = line("M88 -166V-14M98 -166V-14", shade(STONE, 0.25), 2)
    column = block(80, -172, 26, 166, tint(STONE), flutes) + slab(76, -12, 34, 12, STONE) + slab(76, -178, 34, 9, trim)
    return mirrored(column) + block(-112, -198, 224, 21, tint(STONE))


def loading_bay(trim):
    lantern = (
        halo(96, -132, 38)
        + flat("M89 -120 86 -142H106L103 -120Z", lit_glass())
        + flat("M83 -142 96 -153 109 -142Z", INK)
    )
    hazard = line("".join(f"M{x} -172l18 -24" for x in range(-100, 100, 26)), INK, 7, opacity=0.5)
    return mirrored(block(74, -172, 10, 172, TIMBER) + lantern) + block(-98, -194, 196, 22, trim, hazard)


def doorway():
    return rect(-75, -170, 150, 170, lit_glass(), **OUTLINE) + fade(-73, -168, 146, 60, 0.4, 0)


def double_door(colour, gap=0):
    """Two glazed leaves that slide apart by `gap` each."""
    rays = line("M12 -74 62 -150M12 -74 36 -150M12 -74 62 -112", INK, 2.5)
    panel = rect(12, -56, 50, 42, shade(colour, 0.2), **outline(2, shade(colour, 0.5)))
    leaf = block(0, -170, 75, 170, colour, slab(12, -152, 50, 80, lit_glass()) + rays + panel)
    return clipped(mirrored(group(leaf + circle(7, -64, 4, BRASS), gap)), area(-75, -170, 150, 170))


def sign_plate():
    plate = path(chamfer_data(-96, -28, 192, 56, 10), INK, **outline(4, BRASS))
    return path(chamfer_data(-100, -32, 200, 64, 12), INK) + plate


def window_grid(facade, xs, ys):
    spots = [(x, y) for y in ys for x in xs]
    chance = Random(facade.colour)
    glasses = chance.choices((lit_glass(), DARK_GLASS), (5, 1), k=len(spots))
    return "".join(group(facade.window(glass, facade.trim), *spot) for glass, spot in zip(glasses, spots))


def shell(facade, width, height):
    """The wall up to the eaves, with its roof and emblem above."""
    half = width / 2
    data = area(-half, -height, width, height)
    lighting = rect(half - 16, -height, 16, height, INK, opacity=0.22) + fade(-half, -height, width, 50, 0.3, 0)
    plinth = rect(-half, -26, width, 26, shade(facade.colour, 0.35)) + halo(0, -110, 170, LAMPLIGHT, 0.3)
    wall = clipped(facade.wall(-half, -height, width, height, facade.colour) + lighting + plinth, data)
    cornice = block(-half - 6, -height - 4, width + 12, 14, facade.trim)
    roof = group(facade.roof(half, facade), 0, -height) + cornice
    return wall + path(data, **OUTLINE) + roof + group(facade.emblem(), 0, -height - 48, 1.05)


def narrow_front(facade):
    """The house above the lift shaft, with an open doorway and a blank sign."""
    storeys = window_grid(facade, spread(3, 204), (-304, -378))
    return shell(facade, 228, 426) + storeys + doorway() + facade.entrance(facade.trim) + group(sign_plate(), 0, -232)


def wide_front(facade, width=340, storeys=1):
    """The whole house: a shut door between shop windows, and `storeys` floors above them."""
    columns = spread(int(width // 72), width - 28)
    rows = [-186 - 78 * storey for storey in range(storeys)]
    windows = window_grid(facade, columns, rows) + window_grid(facade, [x for x in columns if abs(x) > 100], [-76])
    entrance = doorway() + double_door(shade(facade.trim, 0.35)) + facade.entrance(facade.trim)
    return shell(facade, width, 160 + 78 * storeys) + windows + group(entrance, scale=0.68)


def side_wall(facade, width, height, depth):
    """The right wall and the flat roof, for a house that is seen from above."""
    half, rise = width / 2, depth * 1.1
    side = flat(f"M{half} 0l{depth} {-rise}v{-height}l{-depth} {rise}Z", shade(facade.colour, 0.45), 4)
    top = flat(f"M{-half} {-height}l{depth} {-rise}h{width}l{-depth} {rise}Z", shade(facade.colour, 0.25), 4)
    pane = f"l{depth * 0.4} {-rise * 0.4}v-36l{-depth * 0.4} {rise * 0.4}Z"
    panes = each(lambda y: path(f"M{half + depth * 0.3} {y}{pane}", LAMPLIGHT, **THIN), range(-70, 40 - height, -86))
    return side + top + panes
