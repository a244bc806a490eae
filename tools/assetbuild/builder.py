"""Runs jobs in parallel through a content-addressed cache, and keeps the out folder in step."""

import fcntl
import hashlib
import importlib
import json
import os
import shutil
import tempfile
from collections.abc import Iterable
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .jobs import AssetError, Job

# Each kind's module, and the folders of assets/ that it reads.
KINDS = {
    "art": ("pictures", ["art", "maps"]),
    "maps": ("maps", ["maps", "art"]),
    "text": ("texts", ["text"]),
    "shapes": ("shapes", ["shapes", "art"]),
    "sound": ("sound", ["music", "effects"]),
    "fonts": ("fonts", ["text"]),
}


class Cache:
    """A folder of outputs for each job key. Several builds may share it at once."""

    def __init__(self, root: Path):
        self._root = root
        root.mkdir(parents=True, exist_ok=True)

    def outputs_of(self, job: Job) -> dict[str, Path]:
        """The job's files by their names in the out folder; runs the job only if it must."""
        entry = self._root / job.key()
        if not entry.is_dir():
            self._fill(entry, job)
        return {str(path.relative_to(entry)): path for path in entry.rglob("*") if path.is_file()}

    def _fill(self, entry: Path, job: Job) -> None:
        with tempfile.TemporaryDirectory(dir=self._root, prefix="unfinished-") as scratch:
            folder = Path(scratch, "outputs")
            folder.mkdir()
            try:
                job.write(folder)
            except AssetError as error:
                raise AssetError(f"{job.name}: {error}") from None
            try:
                folder.rename(entry)
            except OSError:
                if not entry.is_dir():  # Otherwise another build got there first.
                    raise


class Builder:
    """Builds kinds of assets into one folder.

    A record beside the outputs holds, for each kind, a stamp of its sources and the cache entry
    that each output came from. It lets an idle build skip planning, and tells what is stale.
    """

    def __init__(self, assets: Path, out: Path, cache: Cache):
        self._assets = assets
        self._out = out
        self._cache = cache
        self._record_path = out / ".record.json"

    def build(self, kinds: Iterable[str]) -> int:
        """Returns how many files changed. A faulty kind does not keep the others from building."""
        self._out.mkdir(parents=True, exist_ok=True)
        changed, faults = 0, []
        with open(self._out / ".lock", "wb") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            for kind in kinds:
                try:
                    changed += self._build_kind(kind)
                except AssetError as error:
                    faults.append(str(error))
        if faults:
            raise AssetError("\n".join(faults))
        return changed

    def _build_kind(self, kind: str) -> int:
        module, folders = KINDS[kind]
        record = self._read_record()
        before = record.get(kind, {"stamp": None, "files": {}})
        intact = {name: origin for name, origin in before["files"].items() if self._has(name)}
        stamp = _stamp([Path(__file__).parent, *(self._assets / name for name in folders)])
        if stamp == before["stamp"] and intact == before["files"]:
            return 0

        files = self._run(importlib.import_module(f".{module}", __package__).plan(self._assets))
        fresh = [name for name, path in files.items() if intact.get(name) != str(path)]
        stale = intact.keys() - files.keys()
        for name in stale:
            (self._out / name).unlink()
        for name in fresh:
            (self._out / name).parent.mkdir(exist_ok=True)
            shutil.copyfile(files[name], self._out / name)
        record[kind] = {"stamp": stamp, "files": {name: str(path) for name, path in files.items()}}
        self._record_path.write_text(json.dumps(record))
        return len(fresh) + len(stale)

    def _run(self, jobs: Iterable[Job]) -> dict[str, Path]:
        files = {}
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for outputs in pool.map(self._cache.outputs_of, jobs):
                if clashes := outputs.keys() & files.keys():
                    raise AssetError(f"{min(clashes)} is made twice")
                files |= outputs
        return files

    def _has(self, name: str) -> bool:
        return (self._out / name).exists()

    def _read_record(self) -> dict:
        try:
            return json.loads(self._record_path.read_text())
        except (FileNotFoundError, json.JSONDecodeError):
            return {}


def _stamp(folders: Iterable[Path]) -> str:
    """Changes whenever a file in the folders is added, removed or touched."""
    digest = hashlib.sha256()
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.is_file() and path.suffix != ".pyc":
                status = path.stat()
                digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()
