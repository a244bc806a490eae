"""Copies the game's fonts from their Debian packages, and checks that they cover every text."""

import shutil
import struct
from collections.abc import Iterator
from pathlib import Path

from . import texts
from .jobs import AssetError, Job

_SYSTEM_FONTS = Path("/usr/share/fonts")
# The name that the game asks for: the package, and the file in it.
_FONTS = {
    "Text-Latin.otf": ("fonts-comic-neue", "opentype/comic-neue/ComicNeue-Bold.otf"),
    "Text-Chinese.ttf": ("fonts-lxgw-wenkai", "truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"),
    "AgencyFB-Bold.ttf": ("fonts-bebas-neue", "opentype/bebas-neue/BebasNeue-Bold.otf"),
}
_TEXT_FONTS = ("Text-Latin.otf", "Text-Chinese.ttf")


def plan(assets: Path) -> Iterator[Job]:
    _check_coverage(texts.load(assets))
    return map(_copy_job, _FONTS)


def _installed(name: str) -> Path:
    package, file = _FONTS[name]
    if not (_SYSTEM_FONTS / file).is_file():
        raise AssetError(f"the package {package} is not installed")
    return _SYSTEM_FONTS / file


def _copy_job(name: str) -> Job:
    source = _installed(name)
    return Job(name, [source], lambda folder: shutil.copyfile(source, folder / name))


def _check_coverage(all_texts: dict[str, dict[str, str]]) -> None:
    covered = {"\n"}.union(*(_characters(_installed(name).read_bytes()) for name in _TEXT_FONTS))
    for key, versions in all_texts.items():
        if missing := set("".join(versions.values())) - covered:
            raise AssetError(f"{key}: no text font has a glyph for {sorted(missing)}")


def _characters(font: bytes) -> set[str]:
    """The characters that an OpenType font's "cmap" table maps."""

    def read(layout: str, offset: int) -> tuple:
        return struct.unpack_from(">" + layout, font, offset)

    tables = dict(read("4s4xI", 12 + 16 * i) for i in range(read("H", 4)[0]))
    cmap = tables[b"cmap"]
    ranges = []
    for index in range(read("H", cmap + 2)[0]):
        subtable = cmap + read("I", cmap + 8 + 8 * index)[0]
        (layout,) = read("H", subtable)
        if layout == 4:
            count = read("H", subtable + 6)[0] // 2
            lasts = read(f"{count}H", subtable + 14)
            ranges += zip(read(f"{count}H", subtable + 16 + 2 * count), lasts)
        elif layout == 12:
            count = read("I", subtable + 12)[0]
            ranges += (read("II", subtable + 16 + 12 * i) for i in range(count))
    return {chr(code) for first, last in ranges for code in range(first, last + 1)}
