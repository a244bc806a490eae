"""One property list for each language, from the tables in assets/text."""

import plistlib
import re
from collections.abc import Iterator
from pathlib import Path

from .jobs import AssetError, Job, file_job, read_toml

LANGUAGES = ("en", "zh_cn", "zh_tw")
_PLACEHOLDER = re.compile(r"%\d*[ds]")


def plan(assets: Path) -> Iterator[Job]:
    texts = load(assets)
    for language in LANGUAGES:
        table = {key: versions[language] for key, versions in texts.items()}
        yield file_job(f"i18n_{language}.plist", plistlib.dumps(table))


def load(assets: Path) -> dict[str, dict[str, str]]:
    """Every text, by key and then by language."""
    texts, homes = {}, {}
    for path in sorted(assets.glob("text/**/*.toml")):
        for key, versions in read_toml(path).items():
            if homes.setdefault(key, path) != path:
                raise AssetError(f"{key} is in both {homes[key].name} and {path.name}")
            _check(f"{path.name}: {key}", versions)
            texts[key] = versions
    return texts


def _check(where: str, versions: object) -> None:
    if not isinstance(versions, dict) or versions.keys() != set(LANGUAGES):
        raise AssetError(f"{where} needs exactly these languages: {', '.join(LANGUAGES)}")
    if not all(isinstance(text, str) for text in versions.values()):
        raise AssetError(f"{where} has a value that is no text")
    if len({tuple(_PLACEHOLDER.findall(text)) for text in versions.values()}) > 1:
        raise AssetError(f"{where} has different placeholders in its languages")
