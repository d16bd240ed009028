"""Rewards by the heap: boss money, cash, diamonds and bullets, from a handful to a fortune."""

from ..forms import box, flat, oval, solid, variants
from ..palette import BRASS, BRASS_DARK, BRASS_LIGHT, BURLAP, INK, OXBLOOD, WOOD, shade, tint
from ..svg import circle, glow, group, inked_line, line, path
from . import containers, currency, signs
from .containers import ground_shadow


def pyramid(piece, rows, across, up, scale, tilt=0):
    """Copies of a piece heaped on the origin. `rows` counts them from the bottom; lower rows lie in front."""
    drawing = ""
    for level, count in reversed(list(enumerate(rows))):
        for i in range(count):
            lean = tilt * ((i * 2 + level) % 3 - 1)
            drawing += group(piece, (i - (count - 1) / 2) * across, -level * up, scale, rotate=lean)
    return drawing


def coins(*rows):
    return pyramid(currency.boss_money(), rows, across=24, up=15, scale=0.5, tilt=20)


def gems(*rows):
    return pyramid(currency.diamond(), rows, across=28, up=19, scale=0.56, tilt=22)


def coin_stack(x, count):
    edge = "M-22 0V9A22 8 0 0 0 22 9V0Z"
    piece = flat(edge, shade(BRASS, 0.2)) + flat(oval(0, 0, 22, 8), BRASS_LIGHT) + path(oval(0, 0, 13, 4), BRASS)
    return "".join(group(piece, x + (i % 2) * 2, 46 - i * 10) for i in range(count))


def glitter():
    return signs.twinkle(-50, -36, 12) + signs.twinkle(52, -46, 15)


def sack(contents, emblem):
    mouth = flat(oval(0, -30, 40, 12), shade(BURLAP, 0.5), 4)
    cloth = solid("M-34 -18Q-66 24 -50 56Q0 74 50 56Q66 24 34 -18Z", BURLAP, depth=9, ink=5)
    hem = solid("M-42 -32Q0 -16 42 -32Q48 -22 38 -14Q0 0 -38 -14Q-48 -22 -42 -32Z", tint(BURLAP, 0.2), depth=4)
    return ground_shadow(58) + mouth + group(contents, y=-28) + cloth + hem + group(emblem, y=28)


def suitcase(contents):
    lid = solid(box(-60, -54, 120, 76, 8), WOOD, depth=6, ink=5) + flat(box(-51, -45, 102, 62, 4), shade(OXBLOOD, 0.3))
    catches = "".join(flat(box(x, 24, 14, 15, 2), BRASS) for x in (-48, 34))
    base = solid(box(-68, 22, 136, 40, 7), WOOD, depth=7, ink=5) + catches
    return ground_shadow(72) + lid + group(contents, y=16) + base + inked_line("M-16 38V48H16V38", BRASS_DARK, 4, ink=3)


def crate(contents, emblem, colour):
    planks = line("M-58 24H58M-58 44H58", shade(colour, 0.35), 2.5)
    posts = "".join(solid(box(x, 0, 15, 64, 2), shade(colour, 0.2), depth=4) for x in (-61, 46))
    body = solid(box(-58, 2, 116, 62, 2), colour, planks, depth=6, ink=5)
    return ground_shadow(68) + group(contents, y=-4) + body + posts + group(emblem, y=33)


def crown(colour):
    return group(path(currency.CROWN, colour), scale=1.4)


def boss_money_heaps():
    one_coin = group(currency.boss_money(), 20, 30, 0.92)
    vault_door = flat(box(-44, -49, 88, 94, 6), INK, 4) + circle(0, 0, 52, glow(BRASS_LIGHT, 0.9))
    return [
        ground_shadow(50, 62) + coin_stack(-22, 4) + one_coin,
        ground_shadow(68, 62) + coin_stack(-2, 9) + coin_stack(-42, 5) + coin_stack(42, 6) + group(one_coin, -18, 6),
        sack(coins(3, 2), crown(BRASS_DARK)),
        suitcase(coins(5, 4, 3, 2)) + glitter(),
        group(coins(5, 4, 3, 2), y=-10) + containers.chest_box(BRASS) + group(containers.hasp(BRASS), y=14) + glitter(),
        containers.safe_body(BRASS) + vault_door + group(coins(6, 5, 4, 3, 3, 2), y=54) + glitter(),
    ]


def diamond_heaps():
    return [
        ground_shadow(56, 58) + group(gems(2, 1), y=26, scale=1.7) + glitter(),
        sack(gems(3, 2), group(currency.diamond(), scale=0.6)),
        suitcase(gems(4, 3, 2)) + glitter(),
    ]


def bullet_heaps():
    def belt(count, scale):
        return pyramid(currency.cartridge(), (count,), across=24 * scale, up=0, scale=scale)

    stencil = group(currency.bullets(), scale=0.62)
    return [
        ground_shadow(58, 56) + group(belt(3, 1.6), y=4),
        crate(group(belt(5, 0.9), y=-12), stencil, containers.SAFE_COLOURS["Bullets"]),
        crate(group(belt(4, 0.9), y=-36) + group(belt(5, 0.9), y=-6), stencil, tint(WOOD, 0.2)) + glitter(),
    ]


def cash_pile(colour):
    stacks = pyramid(currency.bundle(colour), (2, 2, 1), across=66, up=30, scale=1, tilt=4)
    return ground_shadow(72, 62) + group(stacks, y=36) + glitter()


def cash_case(colour):
    return suitcase(pyramid(currency.bundle(colour), (3, 2, 1), across=38, up=20, scale=0.62, tilt=6))


def numbered(name, heaps):
    return {f"{name}{size}": heap for size, heap in enumerate(heaps, start=1)}


def drawings():
    enlarged = {
        "ticket": currency.ticket(),
        "galleryTicket": currency.gallery_ticket(),
        "keyLegendary": currency.key(BRASS),
        "masterKey": currency.master_key(),
    }
    return (
        numbered("bossMoney", boss_money_heaps())
        | numbered("diamonds", diamond_heaps())
        | numbered("bullets", bullet_heaps())
        | variants("cash", cash_pile, currency.CASH_COLOURS)
        | variants("cashCase", cash_case, currency.CASH_COLOURS)
        | {name: group(drawing, scale=1.8) + glitter() for name, drawing in enlarged.items()}
    )
