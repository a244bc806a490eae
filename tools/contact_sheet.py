#!/usr/bin/env python3
"""Shows pictures, straight from their sources, on white and on the dark stages' grey."""

import argparse
import sys
from fnmatch import fnmatchcase
from pathlib import Path

from assetbuild.jobs import ASSETS, AssetError
from assetbuild.maps import LibraryWithMaps
from assetbuild.pictures import pack
from assetbuild.sheets import Library, Picture, render

PAGE_PIXELS = 1600
GAP = 8
CAPTION_PIXELS = 12
BACKGROUNDS = (("#fff", "#555"), ("#323232", "#bbb"))


def choose(pictures: list[Picture], patterns: list[str]) -> list[Picture]:
    chosen = []
    for pattern in patterns:
        stem = Path(pattern).name.removesuffix(".svg").removesuffix(".png")
        matches = [
            picture
            for picture in pictures
            if fnmatchcase(picture.name, stem) or fnmatchcase(picture.sheet.name, f"{stem}.svg")
        ]
        if not matches:
            raise AssetError(f"no sheet or picture matches {pattern}")
        chosen += matches
    return list(dict.fromkeys(chosen))


def framed(picture: Picture, x: int, y: int, font_size: float) -> str:
    return (
        f'<rect x="{x}" y="{y}" width="{picture.width}" height="{picture.height}" fill="none"'
        f' stroke="#888" stroke-opacity=".4" stroke-width=".5"/>{picture.placed(x, y)}'
        f'<text x="{x}" y="{y + picture.height + font_size}" font-size="{font_size}">'
        f"{picture.name}</text>"
    )


def contact_sheet(library: Library, pictures: list[Picture], scale: float) -> str:
    font_size = CAPTION_PIXELS / scale
    cells = [
        (max(p.width, round(len(p.name) * font_size * 0.55)), p.height + round(font_size))
        for p in pictures
    ]
    corners, (width, height) = pack(cells, round(PAGE_PIXELS / scale), GAP)
    row = "".join(framed(p, x, y, font_size) for p, (x, y) in zip(pictures, corners))
    halves = "".join(
        f'<g transform="translate(0 {index * height})" fill="{ink}">'
        f'<rect width="{width}" height="{height}" fill="{paper}"/>{row}</g>'
        for index, (paper, ink) in enumerate(BACKGROUNDS)
    )
    return library.document(width, height * len(BACKGROUNDS), halves)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG to write")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("patterns", nargs="+", help="sheets or pictures: hero.svg 'Slime_*'")
    options = parser.parse_intermixed_args()
    try:
        library = LibraryWithMaps(ASSETS)
        pictures = choose(library.pictures(), options.patterns)
        render(contact_sheet(library, pictures, options.scale), options.out, options.scale)
    except AssetError as error:
        sys.exit(f"contact sheet: {error}")


if __name__ == "__main__":
    main()
