#!/usr/bin/env python3
"""Bakes the game's pictures, sounds, texts, fonts and tables into the folder that the game loads from."""

import argparse
import sys
from pathlib import Path

if __name__ == "__main__":
    sys.path[0] = str(Path(__file__).resolve().parents[1])

from bake.atlases import bake_art
from bake.data import copy_fonts, generate_tables, join_texts, link_folders
from bake.errors import BakeError
from bake.output import publish
from bake.sounds import bake_sounds
from bake.workshop import Workshop

STEPS = (join_texts, generate_tables, copy_fonts, link_folders, bake_art, bake_sounds)


def bake(workshop, folder):
    products = {}
    for step in STEPS:
        products |= step(workshop)
    publish(folder, workshop.cache, products)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the folder to fill")
    parser.add_argument("--jobs", type=int, metavar="N", help="processes to use (default: one for each core)")
    options = parser.parse_args()
    try:
        with Workshop(jobs=options.jobs) as workshop:
            bake(workshop, options.out)
    except BakeError as error:
        sys.exit(f"The bake failed.\n{error}")


if __name__ == "__main__":
    main()
