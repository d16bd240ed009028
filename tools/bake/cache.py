"""The store of baked things, shared by every checkout on the machine."""

import hashlib
import json
import os
from pathlib import Path


def digest(*parts):
    """A key for some bytes and some JSON-able values."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else json.dumps(part, sort_keys=True).encode()
        hasher.update(len(data).to_bytes(8, "little"))
        hasher.update(data)
    return hasher.hexdigest()


def code_version(*module_names):
    """A key for some of the bake's own modules, so that changing them bakes their products again."""
    return digest(*((Path(__file__).parent / f"{name}.py").read_bytes() for name in module_names))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """Entries are named by a digest of all that went into them and appear in one rename, so bakes need no lock."""

    def __init__(self, folder):
        self.folder = Path(folder).resolve()

    @classmethod
    def of_user(cls):
        return cls(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "corvado")

    def path(self, key):
        return self.folder / key[:2] / key

    def has(self, key):
        return self.path(key).exists()

    def read(self, key):
        return self.path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self.path(key), data)

    def add(self, data):
        """Stores the bytes under their own digest, which it returns."""
        key = digest(data)
        if not self.has(key):
            self.write(key, data)
        return key

    def read_json(self, key):
        """The stored value, or None."""
        try:
            return json.loads(self.read(key))
        except (FileNotFoundError, ValueError):
            return None

    def write_json(self, key, value):
        self.write(key, json.dumps(value).encode())
