"""The products that are only gathered: texts, generated tables, fonts and the folders that are read as they are."""

from pathlib import Path

from bake.errors import BakeError
from bake.generators import run_generators
from bake.workshop import sources_in

LINKED_FOLDERS = ("scenes", "templates", "animations", "styles", "tables")
FONT_FOLDER = Path("/usr/share/fonts")
FONTS = {
    "title": "opentype/bebas-neue/BebasNeue-Bold.otf",
    "body": "truetype/lato/Lato-Regular.ttf",
    "bodyBold": "truetype/lato/Lato-Bold.ttf",
    "fallback": "truetype/wqy/wqy-microhei.ttc",
}


def link_folders(workshop):
    return {name: workshop.assets / name for name in LINKED_FOLDERS if (workshop.assets / name).is_dir()}


def copy_fonts(workshop):
    products = {}
    for role, file in FONTS.items():
        path = FONT_FOLDER / file
        if not path.exists():
            raise BakeError(f"{path}: the font is not installed; see tools/packages.txt")
        products[f"fonts/{role}{path.suffix}"] = workshop.cache.add(path.read_bytes())
    return products


def generate_tables(workshop):
    products, origins = {}, {}
    for module, name, key in run_generators(workshop, "tools/tables", "tables"):
        if name in origins:
            raise BakeError(f"{module}: the table {name} is already made by {origins[name]}")
        origins[name] = module
        products[f"generated/{name}"] = key
    return products


def join_texts(workshop):
    languages = sorted(path for path in (workshop.assets / "text").glob("*") if path.is_dir())
    return {f"text/{folder.name}.txt": workshop.cache.add(_joined(workshop, folder).encode()) for folder in languages}


def _joined(workshop, folder):
    lines, places = [], {}
    for path in sources_in(folder, "*.txt"):
        for place, line in _text_lines(workshop, path):
            key, equals, _ = line.partition("=")
            if not key or not equals:
                raise BakeError(f"{place}: expected key=text")
            if key in places:
                raise BakeError(f"{place}: the key {key} is already defined at {places[key]}")
            places[key] = place
            lines.append(line + "\n")
    return "".join(lines)


def _text_lines(workshop, path):
    """(file:line, text) of each line that is neither blank nor a comment."""
    name = workshop.name_of(path)
    try:
        lines = path.read_text(encoding="utf-8-sig").split("\n")
    except UnicodeDecodeError as error:
        raise BakeError(f"{name}: {error}") from error
    for number, line in enumerate(lines, 1):
        if line.strip() and not line.startswith("#"):
            yield f"{name}:{number}", line
