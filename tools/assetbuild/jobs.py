"""What every kind of asset has in common.

A kind is a module with a function `plan(assets: Path) -> Iterable[Job]`, listed in `builder.KINDS`.
"""

import hashlib
import subprocess
import tomllib
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class AssetError(Exception):
    """A fault in a source or a missing tool, worded for whoever must mend it."""


@dataclass(frozen=True)
class Job:
    """One cacheable step of the build.

    `inputs` must cover all that decides the result; a Path stands for its file's contents, so a
    job whose own code shapes the result lists `Path(__file__)`. `write` puts the outputs, and
    nothing else, into the empty folder that it is given. Jobs run on several threads at once.
    """

    name: str
    inputs: Sequence[str | bytes | Path]
    write: Callable[[Path], None]

    def key(self) -> str:
        digest = hashlib.sha256()
        for item in (self.name, *self.inputs):
            if isinstance(item, Path):
                item = item.read_bytes()
            digest.update(hashlib.sha256(item.encode() if isinstance(item, str) else item).digest())
        return digest.hexdigest()[:32]


def file_job(name: str, contents: bytes) -> Job:
    """A job for a file that is cheap enough to be worked out while planning."""
    return Job(name, [contents], lambda folder: (folder / name).write_bytes(contents))


def run_tool(*command: str | Path, stdin: bytes = b"") -> bytes:
    """Runs a program and returns what it printed."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def read_toml(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise AssetError(f"{path.name}: {error}") from None
