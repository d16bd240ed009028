"""Runs one generator for generators.py, and prints what it made and which of the project's files it read."""

import contextlib
import importlib
import importlib.util
import json
import os
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[1])

from bake.cache import Cache
from bake.errors import BakeError
from bake.generators import fingerprint
from bake.svg_source import self_contained


class InputRecorder:
    """An audit hook that notes each file opened and each folder listed below the root, but for the cache."""

    def __init__(self, root, cache_folder):
        self.root = root
        self.cache_folder = cache_folder
        self.inputs = {}

    def __call__(self, event, arguments):
        if event not in ("open", "os.listdir", "os.scandir") or not isinstance(arguments[0], (str, os.PathLike)):
            return
        # Imports list whole packages; a new neighbour is no reason to run again.
        if event == "os.listdir" and "importlib" in sys._getframe(1).f_code.co_filename:
            return
        path = Path(os.path.abspath(arguments[0]))
        if path.suffix == ".pyc":
            path = Path(importlib.util.source_from_cache(path))
        self._note(path)

    def watch(self):
        """Asking whether a file exists raises no audit event, yet a generator must run again once it does."""
        plain_stat = os.stat

        def stat(path, **options):
            try:
                return plain_stat(path, **options)
            except FileNotFoundError:
                self._note(Path(os.path.abspath(path)))
                raise

        os.stat = stat
        sys.addaudithook(self)

    def _note(self, path):
        if not path.is_relative_to(self.root) or path.is_relative_to(self.cache_folder):
            return
        name = path.relative_to(self.root).as_posix()
        if name not in self.inputs:
            # Claimed first: taking the fingerprint opens the file and so comes back here.
            self.inputs[name] = None
            self.inputs[name] = fingerprint(path)


def generate(root, cache, module_path, function):
    module = importlib.import_module(".".join(Path(module_path).relative_to("tools").with_suffix("").parts))
    if not hasattr(module, function):
        raise BakeError(f"has no {function}(); start its name with _ if it only serves other modules")
    for name, text in getattr(module, function)():
        if name.startswith("/") or ".." in name.split("/"):
            raise BakeError(f"{name} leads out of its folder")
        if function == "sprites":
            text = self_contained(text, (root / "assets/art" / name).parent)
        yield name, cache.add(text.encode())


def main(root, cache_folder, module_path, function):
    root = Path(root)
    sys.path.insert(0, str(root / "tools"))
    recorder = InputRecorder(root, cache_folder)
    recorder.watch()
    try:
        with contextlib.redirect_stdout(sys.stderr):
            products = list(generate(root, Cache(cache_folder), module_path, function))
    except BakeError as error:
        sys.exit(str(error))
    json.dump({"inputs": recorder.inputs, "products": products}, sys.stdout)


if __name__ == "__main__":
    main(*sys.argv[1:])
