"""Runs clang-tidy on the sources that changed, the latest changes first, for a bounded time.

"Changed" means since the last commit that passed on this machine; without one, every source counts.
"""

import argparse
import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Outside the checkout, so that a fresh clone knows it too.
LAST_PASSED = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "corvado" / "tidy-passed"


def git(*arguments):
    """The lines that git prints, or None if it fails."""
    result = subprocess.run(["git", *arguments], cwd=ROOT, capture_output=True, text=True)
    return result.stdout.splitlines() if result.returncode == 0 else None


def changed_files():
    """Latest first. None outside a repository."""
    uncommitted = git("diff", "--name-only", "HEAD")
    if uncommitted is None:
        return None
    base = git("merge-base", "HEAD", LAST_PASSED.read_text().strip()) if LAST_PASSED.exists() else None
    commits = f"{base[0]}..HEAD" if base else "HEAD"
    return git("ls-files", "--others", "--exclude-standard") + uncommitted + git("log", "--name-only", "--format=", commits)


def sources_to_check(build):
    compiled = [Path(entry["file"]).resolve() for entry in json.loads((build / "compile_commands.json").read_text())]
    changed = changed_files()
    if changed is None:
        return compiled
    # A header is checked through the source of the same name.
    sources = [(ROOT / name).with_suffix(".cpp") for name in changed if name.endswith((".h", ".cpp"))]
    known = set(compiled)
    return [source for source in dict.fromkeys(sources) if source in known]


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
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    sources = sources_to_check(options.build)
    deadline = time.monotonic() + options.seconds
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda source: check(source, options.build, deadline), sources))

    print(f"{results.count(True)} clean, {results.count(False)} with findings, {results.count(None)} not reached in time")
    if False in results:
        return 1
    head = git("rev-parse", "HEAD")
    if head and None not in results:
        LAST_PASSED.parent.mkdir(parents=True, exist_ok=True)
        LAST_PASSED.write_text(head[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
