"""Runs clang-tidy on the sources that changed since they last passed on this machine, for a bounded time.

The latest changes come first. What is not reached in time is left for the next run.
"""

import argparse
import hashlib
import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Outside the checkout, so that a fresh clone knows it too.
PASSED = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "corvado-tidy.txt"


def fingerprint(source):
    """Changes with the source, with its own header and with the list of checks."""
    files = (source, source.with_suffix(".h"), ROOT / ".clang-tidy")
    return hashlib.sha1(b"".join(file.read_bytes() for file in files if file.exists())).hexdigest()


def latest_first(sources):
    """Files that git has never seen count as the latest."""
    log = subprocess.run(["git", "log", "--name-only", "--format="], cwd=ROOT, capture_output=True, text=True)
    age = {}
    for name in log.stdout.splitlines():
        age.setdefault((ROOT / name).with_suffix(".cpp"), len(age))
    return sorted(sources, key=lambda source: age.get(source, -1))


def changed_sources(build):
    passed = set(PASSED.read_text().split()) if PASSED.exists() else set()
    compiled = [Path(entry["file"]).resolve() for entry in json.loads((build / "compile_commands.json").read_text())]
    return latest_first(source for source in compiled if fingerprint(source) not in passed)


def check(source, build, deadline):
    """Whether the source is clean; None if the time is up."""
    if time.monotonic() > deadline:
        return None
    result = subprocess.run(["clang-tidy-19", "--quiet", "-p", build, source], capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout or result.stderr, flush=True)
    return result.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a folder that has been built, such as build/dev")
    parser.add_argument("--seconds", type=float, default=180, help="start no further file after this long")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()

    sources = changed_sources(options.build)
    deadline = time.monotonic() + options.seconds
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda source: check(source, options.build, deadline), sources))

    PASSED.parent.mkdir(parents=True, exist_ok=True)
    with PASSED.open("a") as passed:
        passed.writelines(fingerprint(source) + "\n" for source, clean in zip(sources, results) if clean)

    print(f"{results.count(True)} clean, {results.count(False)} with findings, {results.count(None)} not reached")
    return 1 if False in results else 0


if __name__ == "__main__":
    sys.exit(main())
