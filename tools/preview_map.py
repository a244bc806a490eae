#!/usr/bin/env python3
"""Shows a map sketch under a grid of tile coordinates. Tiles with no body are crossed in red."""

import argparse
import sys
from pathlib import Path

from assetbuild import maps
from assetbuild.jobs import ASSETS, AssetError
from assetbuild.sheets import Library, render
from assetbuild.sketch import Map
from assetbuild.tiles import TILE

STRIP_COLUMNS = 64
STRIP_GAP = 12


def grid(tile_map: Map) -> str:
    width, height = tile_map.width * TILE, tile_map.height * TILE
    lines = [f"M{x} 0V{height}" for x in range(0, width, TILE)]
    lines += [f"M0 {y}H{width}" for y in range(0, height, TILE)]
    crosses = [
        f"M{x * TILE + 8} {height - y * TILE - 16}l8 8m0-8l-8 8"
        for (x, y), tile in tile_map.layers["Platform"].items()
        if not tile.solid
    ]
    numbers = [(x, x, y) for x in range(0, tile_map.width, 2) for y in (0, tile_map.height - 1)]
    rulers = range(0, tile_map.width, STRIP_COLUMNS // 2)
    numbers += [(y, x, y) for x in rulers for y in range(1, tile_map.height - 1)]
    labels = "".join(
        f'<text x="{x * TILE + 2}" y="{height - y * TILE - 3}">{number}</text>'
        for number, x, y in numbers
    )
    return (
        f'<path d="{"".join(lines)}" stroke="#888" stroke-opacity=".3"/>'
        f'<path d="{"".join(crosses)}" stroke="red"/><g fill="#c026d3" font-size="13">{labels}</g>'
    )


def preview(library: Library, tile_map: Map, background: str, with_grid: bool) -> str:
    """A long map is cut into strips, one under the other."""
    width, height = tile_map.width * TILE, tile_map.height * TILE
    whole = f'<rect width="{width}" height="{height}" fill="{background}"/>'
    whole += maps.map_markup(tile_map) + (grid(tile_map) if with_grid else "")
    starts = range(0, width, STRIP_COLUMNS * TILE)
    strips = "".join(
        f'<use href="#map" x="{-start}" y="{index * (height + STRIP_GAP)}"/>'
        for index, start in enumerate(starts)
    )
    return library.document(
        min(width, starts.step),
        len(starts) * (height + STRIP_GAP) - STRIP_GAP,
        f'<defs><g id="map">{whole}</g></defs>{strips}',
    )


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG to write")
    parser.add_argument("map", type=Path, help="a sketch: assets/maps/TMX_1_1.map")
    parser.add_argument("--dark", action="store_true", help="on the dark stages' grey")
    parser.add_argument("--no-grid", action="store_true")
    options = parser.parse_args()
    try:
        library = Library(ASSETS)
        tile_map = maps.load(options.map, library)
        background = "#323232" if options.dark else "#fff"
        render(preview(library, tile_map, background, not options.no_grid), options.out)
    except AssetError as error:
        sys.exit(f"preview: {error}")


if __name__ == "__main__":
    main()
