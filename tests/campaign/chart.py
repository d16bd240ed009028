#!/usr/bin/env python3
"""Draws the days and the lost fights of each chapter, from the tables that campaign runs print at their end, as an
SVG picture for docs/balance.md. The legs of a campaign give one table each, in any order: the rows are drawn by
chapter, and of two legs that both played a chapter, the one named last is drawn, unless it stopped inside the
chapter and the other played it whole.

    python3 tests/campaign/chart.py build/campaign/legs/*/run.out -o docs/pictures/campaign-legs.svg --title "..."

With --went-on the tables are those of one run told in several, each going on from the game that the one before
stopped in, in that order.
"""

import argparse
import re
from pathlib import Path

# A row of the run's table: chapter, days, fights, lost, first try at the chapter fight.
ROW = re.compile(r"^\s*(\d+)\s+(\d+\.\d+)\s+(\d+)\s+(\d+)\s+(won|lost|-)\s*$")

# Days above this are drawn cut off, with their number written on the bar: a long saving would flatten the rest.
DAYS_SHOWN = 15
WIDTH, HEIGHT = 1200, 420
LEFT, RIGHT, TOP, BOTTOM = 56, 16, 48, 64
DAYS_COLOUR, LOST_COLOUR, AIM_COLOUR, INK = "#c9a227", "#b3342d", "#5a7d9a", "#2b2b2b"
CITY_STARTS = {1: "New York", 16: "Chicago", 30: "Hollywood", 44: "Las Vegas", 58: "Miami"}
AIM_DAYS = 10


def read_table(text):
    """The rows of a run's table, one per chapter. A run that reached the chapter it was to stop at ends on that
    chapter's row, with no days, which is left out. One that stopped on the way, out of time or at a dead end, ends on
    the chapter it stopped inside, with the days it played of it: that row is marked unfinished."""
    rows = []
    for line in text.splitlines():
        match = ROW.match(line)
        if match:
            chapter, days, fights, lost, first = match.groups()
            rows.append({"chapter": int(chapter), "days": float(days), "lost": int(lost), "first": first})
    if rows and rows[-1]["days"] == 0:
        rows.pop()
    elif rows:
        rows[-1]["unfinished"] = True
    return rows


def merge(tables):
    """The rows of several runs' tables by chapter, as the module's description says."""
    rows = {}
    for table in tables:
        for row in table:
            kept = rows.get(row["chapter"])
            if kept and row.get("unfinished") and not kept.get("unfinished"):
                continue
            rows[row["chapter"]] = row
    return [rows[chapter] for chapter in sorted(rows)]


def went_on(tables):
    """The rows of one run told in several tables: a chapter that one table stopped inside and the next began with is
    one chapter, with the days and the lost fights of both, and the first try at its fight is the earlier one's if that
    table saw it."""
    rows = []
    for table in tables:
        if rows and rows[-1].get("unfinished") and rows[-1]["chapter"] == table[0]["chapter"]:
            stopped, going_on = rows.pop(), table[0]
            joined = {
                **going_on,
                "days": stopped["days"] + going_on["days"],
                "lost": stopped["lost"] + going_on["lost"],
                "first": going_on["first"] if stopped["first"] == "-" else stopped["first"],
            }
            table = [joined, *table[1:]]
        rows.extend(table)
    return rows


def chart(rows, title):
    plot_width = WIDTH - LEFT - RIGHT
    plot_height = HEIGHT - TOP - BOTTOM
    first, last = rows[0]["chapter"], rows[-1]["chapter"]
    slot = plot_width / (last - first + 1)

    def x(chapter):
        return LEFT + (chapter - first) * slot

    def y(days):
        return TOP + plot_height * (1 - min(days, DAYS_SHOWN) / DAYS_SHOWN)

    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
        f'font-size="12" fill="{INK}">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fbf8f0"/>',
        f'<text x="{LEFT}" y="22" font-size="16" font-weight="bold">{title}</text>',
    ]
    for days in range(0, DAYS_SHOWN + 1, 5):
        parts.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(days):.1f}" y2="{y(days):.1f}" stroke="#ddd"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{y(days) + 4:.1f}" text-anchor="end">{days}</text>')
    parts.append(f'<text x="14" y="{TOP + plot_height / 2}" transform="rotate(-90 14 {TOP + plot_height / 2})" '
                 f'text-anchor="middle">game days</text>')
    parts.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(AIM_DAYS):.1f}" y2="{y(AIM_DAYS):.1f}" '
                 f'stroke="{AIM_COLOUR}" stroke-dasharray="6 4"/>')
    parts.append(f'<text x="{LEFT + 4}" y="{y(AIM_DAYS) - 4:.1f}" fill="{AIM_COLOUR}">ten days, the aim</text>')

    for row in rows:
        left = x(row["chapter"]) + slot * 0.15
        top = y(row["days"])
        paint = (f'fill="none" stroke="{DAYS_COLOUR}" stroke-width="2" stroke-dasharray="5 3"'
                 if row.get("unfinished") else f'fill="{DAYS_COLOUR}"')
        parts.append(f'<rect x="{left:.1f}" y="{top:.1f}" width="{slot * 0.7:.1f}" '
                     f'height="{TOP + plot_height - top:.1f}" {paint}/>')
        if row["days"] > DAYS_SHOWN:
            parts.append(f'<text x="{left + slot * 0.35:.1f}" y="{TOP - 6}" text-anchor="middle" '
                         f'font-weight="bold">{row["days"]:g}</text>')
        if row["lost"]:
            parts.append(f'<circle cx="{left + slot * 0.35:.1f}" cy="{top - 9:.1f}" r="7" fill="{LOST_COLOUR}"/>')
            parts.append(f'<text x="{left + slot * 0.35:.1f}" y="{top - 5:.1f}" text-anchor="middle" font-size="10" '
                         f'fill="white">{row["lost"]}</text>')

    axis = TOP + plot_height
    parts.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{axis}" y2="{axis}" stroke="{INK}"/>')
    for row in rows:
        if row["chapter"] % 5 == 0 or row["chapter"] == first:
            parts.append(f'<text x="{x(row["chapter"]) + slot / 2:.1f}" y="{axis + 16}" text-anchor="middle">'
                         f'{row["chapter"]}</text>')
    for chapter, city in CITY_STARTS.items():
        if first <= chapter <= last:
            parts.append(f'<line x1="{x(chapter):.1f}" x2="{x(chapter):.1f}" y1="{TOP}" y2="{axis + 36}" '
                         f'stroke="#999"/>')
            parts.append(f'<text x="{x(chapter) + 4:.1f}" y="{axis + 34}">{city}</text>')
    # The key shares the line below the chapters: the title above may take the picture's whole width.
    key = (f"chapter; a red mark counts the fights lost in the chapter; bars over {DAYS_SHOWN} days are cut off, their "
           f"days written on them")
    if any(row.get("unfinished") for row in rows):
        key += "; an outlined bar, a chapter that the run stopped inside"
    parts.append(f'<text x="{WIDTH - RIGHT}" y="{HEIGHT - 8}" text-anchor="end">{key}</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    options.add_argument("tables", type=Path, nargs="+", help="runs' outputs, whose ends hold their tables of chapters")
    options.add_argument("-o", "--output", type=Path, required=True)
    options.add_argument("--title", default="Days and lost fights of each chapter")
    options.add_argument("--went-on", action="store_true", help="the tables are one run, each going on from the last")
    arguments = options.parse_args()
    tables = []
    for table in arguments.tables:
        tables.append(read_table(table.read_text()))
        if not tables[-1]:
            options.error(f"{table} holds no table of chapters")
    rows = went_on(tables) if arguments.went_on else merge(tables)
    arguments.output.write_text(chart(rows, arguments.title))


if __name__ == "__main__":
    main()
