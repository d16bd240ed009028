"""The sets of the story's scenes. They are drawn small and enlarged, as the figures in them are."""

from ..forms import disc, flat, solid, sunburst_data
from ..icons.currency import bundle
from ..palette import BRASS, BRASS_DARK, CREAM, GREEN, INK, NIGHT, SLATE, TEAL
from ..svg import chamfer_data, group, inked_line, line, outline, path, rect
from . import facades, furniture, grounds, outdoors, quarter, scenery, skyline, walls
from .cities import NEW_YORK
from .common import BACKDROP_SCALE, LEAF, RUBBER, TIMBER, area, block, centred, darkened, each, fade, garland, halo
from .common import lit_glass, mirrored, placed, slab, standing
from .premises import pavement

WIDTH = 1080
HEIGHT = 2340
FLOOR = 300
ENLARGEMENT = 1.5
DEPTH = 600

# Each room: its wall, the wall's colour, its grade, what stands in it, its floor and the floor's colour.
ROOMS = {
    "Distillery": (walls.bricks, "#7A4436", 1, scenery.cellar_fittings, grounds.flagstones, "#564448"),
    "Bar": (walls.stripes, "#55305E", 1, scenery.bar_fittings, grounds.floorboards, "#5E3A30"),
    "Bank": (walls.ashlar, "#4E6E62", 2, scenery.vault_fittings, grounds.chequers, "#7A7E78"),
    "Laundry": (walls.tiles, "#44748E", 1, scenery.laundry_fittings, grounds.chequers, "#66788A"),
    "Restaurant": (walls.fans, "#6A2C32", 2, scenery.restaurant_fittings, grounds.chequers, "#80685A"),
    "Phone": (walls.stripes, "#34504A", 1, scenery.office_fittings, grounds.floorboards, TIMBER),
}


def sprites():
    scenes = {name: room(*row) for name, row in ROOMS.items()}
    scenes["Harbor"] = staged(grounds.decking, TIMBER, group(scenery.docks(), scale=0.86))
    scenes["VezazQuarter"] = staged(grounds.cobbles, NEW_YORK.ground, quarter_street())
    scenes["DarkAlley"] = staged(grounds.cobbles, "#34364E", alley())
    scenes["FullscreenText"] = title_card()
    for name, scene in scenes.items():
        yield f"story/{name}/set", centred(WIDTH, HEIGHT, scene, BACKDROP_SCALE)
    yield "story/Phone/setUnknown", centred(WIDTH, HEIGHT, darkened(scenes["Phone"]), 0.5)
    yield "story/Phone/desk", standing(760, 400, desk())
    yield "story/Phone/deskUnknown", standing(760, 400, darkened(desk()))


def staged(floor, colour, back):
    scene = floor(720, DEPTH, colour) + grounds.lighting(720, DEPTH) + back
    return group(scene, 0, FLOOR, ENLARGEMENT)


def room(wall, colour, grade, fittings, floor, floor_colour):
    return staged(floor, floor_colour, scenery.indoors(wall, colour, grade, fittings(), (-215, 215)))


def quarter_street():
    left, right = (facades.wide_front(quarter.HOUSES[key], 340, 4) for key in ("VezazClan", "DailyReward"))
    lamps = garland(-150, 150, -400, 30, scenery.PARTY_COLOURS, 7) + garland(-150, 150, -290, 26, (BRASS,), 7)
    street = group(pavement(NEW_YORK, 720), 0, -24) + lamps + group(left, -300, -20) + group(right, 300, -20)
    return group(skyline.panorama(NEW_YORK, 1080, 1200), 0, -20) + street + group(outdoors.lamp_post(), 90, -12, 0.8)


def fire_escape():
    rails = "".join(f"M{x} 0v-44" for x in range(0, 151, 15)) + "M0 -44H150"
    ladder = "M20 0 110 170M42 0 132 170" + "".join(f"M{20 + i * 9} {i * 17}h22" for i in range(1, 10))
    return (
        slab(40, -104, 56, 84, lit_glass()) + line("M68 -104v84" + rails + ladder, INK, 4) + slab(-4, 0, 158, 8, SLATE)
    )


def alley():
    wall = walls.bricks(150, -1000, 250, 1000, "#453040") + rect(130, -1000, 22, 1000, "#2A2030", **outline())
    escapes = placed(fire_escape(), ((190, y) for y in (-750, -580, -410)))
    fence = walls.boards(-140, -170, 280, 170, "#3E3438") + line("M-140 -170H140", INK, 4)
    door = block(200, -190, 100, 190, LEAF, slab(228, -160, 44, 14, BRASS)) + group(furniture.shaded_lamp(), 250, -262)
    litter = placed(outdoors.dustbin(), ((-200, 14, 1.2), (-275, 20, 1.2))) + group(furniture.packing_case(), 90, 8)
    sky = group(skyline.panorama(NEW_YORK, 1080, 1200), -150, -120)
    washing = group(furniture.washing_line(), 0, -400, 1.65)
    buildings = fence + washing + mirrored(wall + escapes) + fade(-360, -1000, 720, 1000, 0.6, 0.15)
    return sky + buildings + door + halo(250, -200, 170) + litter + group(grounds.puddle(TEAL), 0, 120)


def title_card():
    rays = path(sunburst_data(1500, 22), SLATE, opacity=0.3) + halo(0, 0, 700, NIGHT, 1)
    frame = path(chamfer_data(-490, -520, 980, 1040, 48), INK, fill_opacity=0.55, **outline(6, BRASS))
    inner = path(chamfer_data(-470, -500, 940, 1000, 40), **outline(2, BRASS_DARK))
    fan = each(lambda turn: group(line("M0 -22V-96", BRASS, 5), rotate=turn), range(-75, 76, 15)) + flat(
        disc(0, 0, 16), BRASS
    )
    city = group(skyline.house_row(WIDTH, INK, 380, 0.4, 4), 0, HEIGHT / 2)
    fans = group(fan, 0, -520) + group(fan, 0, 520, rotate=180)
    return path(area(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT), NIGHT) + rays + city + frame + inner + fans


def desk():
    drawers = each(lambda y: slab(104, y, 76, 34, "#4E3226") + slab(132, y + 13, 20, 6, BRASS), (-118, -76))
    body = block(-92, -130, 184, 104, "#4E3226") + mirrored(block(92, -130, 100, 128, "#6E4630", drawers))
    lamp = halo(-140, -170, 46) + inked_line("M-140 -150V-182M-154 -150h28", BRASS, 4, 2)
    lamp += solid("M-170 -176Q-168 -198 -140 -198Q-112 -198 -110 -176Z", LEAF, ink=3)
    things = (
        slab(-60, -152, 90, 6, CREAM)
        + group(bundle(GREEN), 90, -159, 0.55)
        + group(furniture.bottle(RUBBER), 150, -146)
    )
    return group(body + lamp + things + block(-198, -147, 396, 18, "#8A5632"), scale=1.9)
