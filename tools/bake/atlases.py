"""Bakes the sprites of each folder into pages, and writes the index that says where each one lies."""

import zlib
from collections import defaultdict

from bake.cache import code_version, digest
from bake.errors import BakeError
from bake.packing import pack
from bake.png import encode_png
from bake.sprites import find_sprites
from bake.tile import PADDING, PAGE_LIMIT, Tile, make_tile


def bake_art(workshop):
    """The products below art/."""
    cache = workshop.cache
    folders = defaultdict(list)
    for sprite in find_sprites(workshop):
        folders[sprite.atlas].append(sprite)
        if sprite.home_atlas != sprite.atlas:
            folders[sprite.home_atlas].append(sprite)

    version = code_version("atlases", "canvas", "packing", "png", "svg_source", "tile")
    # Which of its sprites an atlas lists depends on the pages of their own, which change without the sprites.
    keys = {
        name: digest(version, [(sprite, sprite.atlas, sprite.home_is_listed) for sprite in sprites])
        for name, sprites in folders.items()
    }
    stale = {keys[name]: (name, sprites) for name, sprites in folders.items() if not cache.has(keys[name])}
    _bake_atlases(workshop, stale, version)

    products, lines, homes = {}, [], {}
    for key in keys.values():
        atlas = cache.read_json(key)
        products |= {f"art/{page}": page_key for page, page_key in atlas["pages"].items()}
        lines += atlas["lines"]
        homes |= atlas["homes"]
    products["art/index.tsv"] = cache.add("".join(_with_home(line, homes) for line in lines).encode())
    return products


def _with_home(line, homes):
    """A sprite drawn from its home page while that page is held ends its line with its place there: the page and the
    top left corner, as at the line's start."""
    address = line.split("\t", 1)[0]
    if address not in homes:
        return line
    page, x, y = homes[address]
    return "\t".join([line.removesuffix("\n"), page, f"{x:g}", f"{y:g}"]) + "\n"


def _bake_atlases(workshop, atlases, version):
    cache = workshop.cache
    tile_keys = {sprite: digest(version, sprite.svg_key) for _, sprites in atlases.values() for sprite in sprites}
    missing = {key: sprite for sprite, key in tile_keys.items() if not cache.has(key)}
    workshop.run_all(_bake_tile, missing.items())

    descriptions, pages = {}, {}
    for key, (name, sprites) in atlases.items():
        tiles = {sprite.address: Tile(*cache.read_json(tile_keys[sprite])) for sprite in sprites}
        listed = {sprite.address for sprite in sprites if sprite.atlas == name}
        homes = {sprite.address for sprite in sprites if sprite.atlas != name and sprite.home_is_listed}
        descriptions[key], layouts = _lay_out(name, tiles, listed, homes, version)
        pages |= layouts
    workshop.run_all(_bake_page, [(key, *layout) for key, layout in pages.items() if not cache.has(key)])

    # Last, because a description in the cache promises that its pages are there too.
    for key, description in descriptions.items():
        cache.write_json(key, description)


def _lay_out(name, tiles, listed, homes, version):
    """The atlas's description, and the layout of each page by its key. Sprites that look alike share their pixels.
    Only the `listed` addresses get a line of the index: the others only hold their places, which the description
    gives for the `homes` addresses."""
    sizes = {(tile.pixels_key, tile.width): tile.padded_size for tile in tiles.values()}
    page_keys, layouts, places = {}, {}, {}
    for number, page in enumerate(pack(sizes, PAGE_LIMIT)):
        file = f"{name}/{number}.png"
        pieces = [(picture[0], *place, *sizes[picture]) for picture, place in page.places.items()]
        page_keys[file] = digest(version, pieces)
        layouts[page_keys[file]] = (page.width, page.height, pieces)
        places |= {picture: (file, x + PADDING, y + PADDING) for picture, (x, y) in page.places.items()}

    lines = [
        _index_line(address, *places[tile.pixels_key, tile.width], *tile[1:])
        for address, tile in tiles.items()
        if address in listed
    ]
    home_places = {address: places[tiles[address].pixels_key, tiles[address].width] for address in homes}
    return {"pages": page_keys, "lines": lines, "homes": home_places}, layouts


def _index_line(address, page, *numbers):
    return "\t".join([address, page, *(f"{number:g}" for number in numbers)]) + "\n"


def _bake_tile(cache, key, sprite):
    try:
        cache.write_json(key, make_tile(cache, cache.read(sprite.svg_key).decode()))
    except BakeError as error:
        raise sprite.error(error) from error


def _bake_page(cache, key, page_width, page_height, pieces):
    page = bytearray(page_width * page_height * 4)
    for pixels_key, x, y, width, height in pieces:
        pixels, stride = zlib.decompress(cache.read(pixels_key)), width * 4
        for row in range(height):
            start = ((y + row) * page_width + x) * 4
            page[start : start + stride] = pixels[row * stride : (row + 1) * stride]
    cache.write(key, encode_png(page_width, page_height, page))
