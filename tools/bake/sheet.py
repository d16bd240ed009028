#!/usr/bin/env python3
"""Draws a labelled contact sheet of the sprites whose addresses start with a prefix. Needs no bake before it."""

import argparse
import math
import os
import re
import sys
from fnmatch import fnmatchcase
from html import escape
from pathlib import Path

if __name__ == "__main__":
    sys.path[0] = str(Path(__file__).resolve().parents[1])

from bake.canvas import Canvas
from bake.errors import BakeError
from bake.png import encode_png
from bake.sprites import find_sprites
from bake.svg_source import read_frame
from bake.workshop import Workshop

SHEET_WIDTH = 1920
GAP = 8
LABEL_HEIGHT = 20
LABEL_SIZE = 13
LETTER_WIDTH = 0.52


def draw_sheet(workshop, sprites, cell, columns, ground):
    shared_folder = os.path.commonpath([sprite.home_atlas for sprite in sprites])
    labels = [sprite.address.removeprefix(shared_folder + "/") for sprite in sprites]
    jobs = [(sprite, label, cell, ground) for sprite, label in zip(sprites, labels)]
    cards = workshop.run_all(_draw_card, jobs)

    columns = min(len(cards), columns or max(1, SHEET_WIDTH // (cell + GAP)))
    step_x, step_y = cell + GAP, cell + LABEL_HEIGHT + GAP
    sheet = Canvas(columns * step_x + GAP, math.ceil(len(cards) / columns) * step_y + GAP)
    sheet.alpha = b"\xff" * (sheet.width * sheet.height)
    for number, card in enumerate(cards):
        row, column = divmod(number, columns)
        sheet.paint(card, GAP + column * step_x, GAP + row * step_y)
    return sheet


def _draw_card(cache, sprite, label, cell, ground):
    card = Canvas(cell, cell + LABEL_HEIGHT)
    card.draw_svg(_card_background(label, cell, ground), (card.width, card.height))
    text = cache.read(sprite.svg_key).decode()
    try:
        frame = read_frame(text)
        zoom = cell / max(frame.width, frame.height)
        corner = (round((cell - frame.width * zoom) / 2), round((cell - frame.height * zoom) / 2))
        card.draw_svg(text, (frame.width, frame.height), (zoom, zoom), corner)
    except BakeError as error:
        raise sprite.error(error) from error
    return card


def _card_background(label, cell, ground):
    size = min(LABEL_SIZE, cell / (len(label) * LETTER_WIDTH))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{cell}" height="{cell + LABEL_HEIGHT}">
        <rect width="{cell}" height="{cell}" fill="{escape(ground)}"/>
        <text x="{cell / 2}" y="{cell + LABEL_SIZE + 2}" text-anchor="middle" font-family="Lato" font-size="{size}"
              fill="#F4E9CF">{escape(label)}</text>
    </svg>"""


def _frame_order(sprite):
    """Sorts walk_2 before walk_10."""
    return re.sub(r"\d+", lambda number: number[0].zfill(8), sprite.address)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="+", metavar="PREFIX", help="the start of an address; may hold * and ?")
    parser.add_argument("-o", "--out", type=Path, required=True, metavar="FILE.png")
    parser.add_argument("--cell", type=int, default=180, help="pixels for each sprite (default: 180)")
    parser.add_argument("--columns", type=int, help="sprites in a row (default: as many as fit a screen)")
    parser.add_argument("--ground", default="#263A55", help="the colour behind the sprites (default: slate)")
    options = parser.parse_args()

    def wanted(sprite):
        return any(fnmatchcase(sprite.address, prefix + "*") for prefix in options.prefixes)

    try:
        with Workshop() as workshop:
            sprites = sorted(filter(wanted, find_sprites(workshop)), key=_frame_order)
            if not sprites:
                sys.exit(f"No address starts with {' or '.join(options.prefixes)}")
            sheet = draw_sheet(workshop, sprites, options.cell, options.columns, options.ground)
    except BakeError as error:
        sys.exit(str(error))
    options.out.write_bytes(encode_png(sheet.width, sheet.height, sheet.rgba()))
    print(f"{options.out}: {len(sprites)} sprites")


if __name__ == "__main__":
    main()
