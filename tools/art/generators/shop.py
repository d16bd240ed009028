"""The pictures of the shop's offers and of its stamp card, put together from the icons on a grid of 160."""

from .. import svg
from ..forms import box, disc, solid
from ..icons import containers, currency, heaps, navigation, signs
from ..palette import BRASS, CREAM, GREEN, OXBLOOD, STEEL, WOOD


def placed(drawing, x=0, y=0, scale=1, rotate=0):
    return svg.group(drawing, x=x, y=y, scale=scale, rotate=rotate)


def doubled(drawing):
    """Two of a thing, and the arrow that says that it is more."""
    pair = placed(drawing, -22, -14, 1.25) + placed(drawing, 2, 22, 1.25)
    return pair + placed(signs.upgrade(), 48, -40, 0.8) + heaps.glitter()


def delivered(load):
    return placed(load, -6, -4, 0.92) + placed(navigation.calendar(), 44, 42, 0.85)


def club():
    rule = svg.rect(-54, -22, 108, 68, "none", 5, stroke=BRASS, stroke_width=2.5)
    lines = svg.rect(4, 2, 38, 7, CREAM, 3) + svg.rect(4, 18, 26, 6, BRASS, 3)
    card = solid(box(-64, -32, 128, 88, 9), OXBLOOD, rule + lines) + placed(navigation.hat(), -25, 12, 0.66)
    return placed(card, 0, 8, 1, -6) + placed(navigation.prestige(), -4, -44, 0.85, -6) + heaps.glitter()


def broken_trestle():
    stripes = "".join(svg.path(f"M{x} 16l16-32h14l-16 32Z", OXBLOOD) for x in (-70, -42, -14))
    board = solid("M-62 -15H-4L-12 -6 0 1 -10 8 -4 15H-62Z", CREAM, stripes)
    half = svg.inked_line("M-46 0-56 58M-40 0-26 58", WOOD, 8) + placed(board, -4, 6, 1, 14)
    return containers.ground_shadow() + half + svg.group(half, flip=True) + placed(navigation.gear(), 0, -40, 0.95)


def stamp():
    ring = svg.circle(0, 0, 68, "none", stroke=OXBLOOD, stroke_width=8)
    seal = svg.circle(0, 0, 56, OXBLOOD) + placed(heaps.crown(CREAM), scale=1.5)
    return placed(ring + seal, rotate=-14)


def empty_place():
    return svg.circle(0, 0, 66, "none", stroke=STEEL, stroke_width=5, stroke_dasharray="13 10")


def stamp_card():
    places = [(x, y) for y in (-16, 18) for x in (-38, 0, 38)]
    marks = "".join(placed(stamp() if n < 4 else empty_place(), x, y, 0.22) for n, (x, y) in enumerate(places))
    return placed(solid(box(-68, -44, 136, 90, 8), CREAM, marks), rotate=-8)


def sprites():
    drawings = {
        "club": club(),
        "noVideos": placed(navigation.no_videos(), scale=1.75),
        "noBlockades": broken_trestle(),
        "doubleIncome": doubled(currency.cash(GREEN)),
        "doubleBullets": doubled(currency.bullets()),
        "doubleLoyalty": doubled(navigation.gift()),
        "offlineBullets": heaps.bullet_heaps()[1] + placed(signs.clock(), 44, 42, 0.85),
        "bulletDelivery": delivered(heaps.bullet_heaps()[2]),
        "delivery": delivered(heaps.boss_money_heaps()[2]),
        "premiumDelivery": delivered(heaps.boss_money_heaps()[4]),
        "gift": placed(navigation.gift(), scale=1.8) + heaps.glitter(),
        "soldOut": placed(navigation.shop(), scale=1.7) + placed(solid(disc(0, 0, 24), CREAM), 46, 46)
        + placed(signs.check(), 46, 46, 0.55),
        "stamp": stamp(),
        "stampPlace": empty_place(),
        "stampCard": stamp_card(),
    }
    for name, drawing in drawings.items():
        yield f"shop/{name}", svg.document(320, 320, placed(drawing, 160, 160, 2))
    # The list of the server's offers looks a picture up by the product's id.
    yield "ShopOffers/timelimitedoffer", svg.document(320, 320, placed(drawings["gift"], 160, 160, 2))
