"""The folder that the game loads from."""

import fcntl
import json
import os
import shutil
from pathlib import Path

from bake.cache import write_atomically


def publish(folder, cache, products):
    """Makes the folder hold the products: relative path -> cache key, or -> Path for a symbolic link.

    Only what changed is touched, and what an earlier bake put there and this one does not is removed.
    """
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        manifest = folder / ".manifest.json"
        before = json.loads(manifest.read_text()) if manifest.exists() else {}
        after = {name: str(product) for name, product in products.items()}
        stale = [name for name in products if before.get(name) != after[name] or not (folder / name).exists()]
        if not stale and before == after:
            return

        # Should this bake be interrupted, the next one must not trust what was being replaced.
        write_atomically(manifest, json.dumps(before | dict.fromkeys(stale)).encode())
        for name in before.keys() - after.keys():
            (folder / name).unlink(missing_ok=True)
        for name in stale:
            _place(folder / name, cache, products[name])
        write_atomically(manifest, json.dumps(after).encode())


def _place(target, cache, product):
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{target.name}.new")
    temporary.unlink(missing_ok=True)
    if isinstance(product, Path):
        os.symlink(product, temporary)
    else:
        shutil.copyfile(cache.path(product), temporary)
    temporary.replace(target)
