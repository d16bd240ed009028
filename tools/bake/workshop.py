"""What every step of one bake shares."""

import multiprocessing
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from bake.cache import Cache
from bake.errors import gather

PROJECT_ROOT = Path(__file__).resolve().parents[2]


class Workshop:
    """The checkout being baked, the cache, and a pool of processes that starts with its first job."""

    def __init__(self, root=PROJECT_ROOT, cache=None, jobs=None):
        self.root = Path(root).resolve()
        self.assets = self.root / "assets"
        self.cache = cache or Cache.of_user()
        self.jobs_started = 0
        self._pool = ProcessPoolExecutor(jobs, multiprocessing.get_context("fork"))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._pool.shutdown(cancel_futures=True)

    def start(self, job, *arguments):
        """Runs job(cache, *arguments) in another process and returns its future."""
        self.jobs_started += 1
        return self._pool.submit(job, self.cache, *arguments)

    def run_all(self, job, argument_lists):
        return gather([self.start(job, *arguments) for arguments in argument_lists])

    def name_of(self, path):
        return path.relative_to(self.root).as_posix()


def sources_in(folder, pattern):
    """The files below the folder, but for shared material: files and folders whose names start with "_"."""
    return sorted(
        path
        for path in folder.rglob(pattern)
        if not any(part.startswith(("_", ".")) for part in path.relative_to(folder).parts)
    )
