"""Runs the art and table generators, each only when a file that it read last time has changed."""

import json
import os
import subprocess
import sys
from pathlib import Path

from bake.cache import code_version, digest
from bake.errors import BakeError

RUNNER = Path(__file__).with_name("run_generator.py")
REMEMBERED_INPUT_LISTS = 16


def fingerprint(path):
    """A key for a file's content or a folder's names; None if there is nothing at the path."""
    try:
        if path.is_dir():
            return digest(sorted(name for name in os.listdir(path) if name != "__pycache__"))
        return digest(path.read_bytes())
    except OSError:
        return None


def run_generators(workshop, folder, function):
    """Calls the function of each module in the folder. Returns (module's path, name, cache key) for all they yield."""
    version = code_version("generators", "run_generator", "svg_source")
    modules = [workshop.name_of(path) for path in sorted((workshop.root / folder).glob("[!_]*.py"))]
    identities = {module: digest(version, module, function) for module in modules}
    results = {module: _remembered(workshop, identities[module]) for module in modules}

    stale = [module for module in modules if results[module] is None]
    jobs = [(workshop.root, module, function, identities[module]) for module in stale]
    results.update(zip(stale, workshop.run_all(_run, jobs)))
    return [(module, name, key) for module in modules for name, key in results[module]]


def _remembered(workshop, identity):
    for names in workshop.cache.read_json(identity) or []:
        inputs = {name: fingerprint(workshop.root / name) for name in names}
        products = workshop.cache.read_json(digest(identity, inputs))
        if products is not None:
            return products
    return None


def _run(cache, root, module, function, identity):
    # A process of its own, so that every module it needs is imported, and seen to be, afresh.
    command = [sys.executable, "-B", RUNNER, root, cache.folder, module, function]
    run = subprocess.run(command, capture_output=True, text=True, env=os.environ | {"PYTHONHASHSEED": "0"})
    if run.returncode != 0:
        raise BakeError(f"{module}: {run.stderr.strip()}")

    report = json.loads(run.stdout)
    cache.write_json(digest(identity, report["inputs"]), report["products"])
    names = sorted(report["inputs"])
    others = [other for other in cache.read_json(identity) or [] if other != names]
    cache.write_json(identity, [names, *others][:REMEMBERED_INPUT_LISTS])
    return report["products"]
