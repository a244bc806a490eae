"""How single tiles look, and the tile set that holds every tile that some map uses."""

import base64
import math
from collections.abc import Iterable
from dataclasses import dataclass
from pathlib import Path

from .jobs import AssetError, Job
from .sheets import Library, Picture, rasterise

TILE = 24
_INK = "#23202b"


@dataclass(frozen=True, order=True)
class Tile:
    """`markup` draws the square from (0, 0) to (24, 24); what it draws outside is cut off."""

    markup: str
    solid: bool = True
    gid: int = 0  # Only for the tiles that the game knows by number.


def size_in_tiles(picture: Picture) -> tuple[int, int]:
    return math.ceil(picture.width / TILE), math.ceil(picture.height / TILE)


def slice_of(picture: Picture, column: int, row: int) -> str:
    """One tile's worth of a picture, counted from its bottom-left corner."""
    return picture.placed(-column * TILE, (row + 1) * TILE - picture.height)


def brick_tiles(library: Library) -> dict[tuple[int, int], Tile]:
    """The quarters of a brick. The game hides all four and puts an object on GID 268."""
    brick = library.picture("Brick")
    gids = {(0, 0): 268, (1, 0): 269, (0, 1): 235, (1, 1): 236}
    return {at: Tile(slice_of(brick, *at), gid=gid) for at, gid in gids.items()}


def ground_markup(library: Library, theme: str, air: set[tuple[int, int]], variety: int) -> str:
    """A ground tile. `air` holds the steps (dx, dy), y up, to the neighbours that are no ground."""
    left, right, top, bottom = ((-1, 0) in air, (1, 0) in air, (0, 1) in air, (0, -1) in air)
    fills = library.picture(f"{theme}-fill")
    markup = slice_of(fills, 0 if air else variety % size_in_tiles(fills)[0], 0)
    for side, exposed in (("left", left), ("right", right), ("bottom", bottom)):
        if exposed:
            markup += f'<use href="ground.svg#shade-{side}"/>'
    if top:
        markup += library.picture(f"{theme}-cap").placed()

    for dx, dy in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        if {(dx, 0), (0, dy)} <= air:
            corner = f"{'top' if dy > 0 else 'bottom'}-{'right' if dx > 0 else 'left'}"
            markup = f'<g clip-path="url(ground.svg#round-{corner})">{markup}</g>'
        elif air & {(dx, 0), (0, dy), (dx, dy)} == {(dx, dy)}:
            markup += _inner_corner(library, theme, dx, dy)
    return markup + _outline(left, right, top, bottom)


def _inner_corner(library: Library, theme: str, dx: int, dy: int) -> str:
    cap_end = library.picture(f"{theme}-cap-end").placed() if dy > 0 else ""
    mirror = f"matrix({-dx} 0 0 {dy} {TILE if dx > 0 else 0} {TILE if dy < 0 else 0})"
    return f'<g transform="{mirror}">{cap_end}<use href="ground.svg#inner-corner"/></g>'


def _outline(left: bool, right: bool, top: bool, bottom: bool) -> str:
    """A rounded box whose sides lie outside the tile wherever the ground goes on."""
    x, y, right_inset, bottom_inset = (1 if side else -TILE for side in (left, top, right, bottom))
    return (
        f'<rect x="{x}" y="{y}" width="{TILE - x - right_inset}" height="{TILE - y - bottom_inset}"'
        f' rx="4" fill="none" stroke="{_INK}" stroke-width="2"/>'
    )


def cut_to_tile(tile: Tile, x: int, y: int) -> str:
    return f'<svg x="{x}" y="{y}" width="{TILE}" height="{TILE}">{tile.markup}</svg>'


class TileSet:
    """Numbers the tiles and lays them out, each in a border that repeats its outermost pixels.

    Smooth filtering reads a little beyond a tile; without the border, seams would show.
    """

    IMAGE = "Tiles.png"
    COLUMNS = 48
    BORDER = 1
    _PITCH = TILE + 2 * BORDER
    _MAX_HEIGHT = 2048  # Its double-density copy must fit in a texture of 4096 pixels.

    def __init__(self, tiles: Iterable[Tile]):
        ordered = sorted(set(tiles))
        self.gids = {tile: tile.gid for tile in ordered if tile.gid}
        free = sorted(set(range(1, len(ordered) + 1)) - set(self.gids.values()))
        self.gids.update(zip((tile for tile in ordered if not tile.gid), free))
        self.rows = math.ceil(max(self.gids.values()) / self.COLUMNS)
        self.width, self.height = self.COLUMNS * self._PITCH, self.rows * self._PITCH
        if self.height > self._MAX_HEIGHT:
            raise AssetError(f"the maps use too many different tiles ({len(ordered)})")

    def job(self, library: Library) -> Job:
        markup = "".join(cut_to_tile(tile, *self._corner(gid)) for tile, gid in self.gids.items())
        document = library.document(self.width, self.height, markup)

        def write(folder: Path) -> None:
            (folder / "2x").mkdir()
            for scale, path in ((1, folder / self.IMAGE), (2, folder / "2x" / self.IMAGE)):
                path.write_bytes(self._with_borders(rasterise(document, scale), scale))

        return Job(self.IMAGE, [document, Path(__file__)], write)

    def _corner(self, gid: int) -> tuple[int, int]:
        row, column = divmod(gid - 1, self.COLUMNS)
        return column * self._PITCH + self.BORDER, row * self._PITCH + self.BORDER

    def _with_borders(self, png: bytes, scale: int) -> bytes:
        """Copies each tile's outermost pixels outwards: first sideways, then up and down."""
        width, height = self.width * scale, self.height * scale
        for axis, thickness, count in (("x", "width", self.COLUMNS), ("y", "height", self.rows)):
            strips = "".join(
                f'<svg {axis}="{to}" {thickness}="1"><use href="#all" {axis}="{-source}"/></svg>'
                for source, to in self._border_lines(count, scale)
            )
            png = rasterise(
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                f'<image id="all" width="{width}" height="{height}"'
                f' href="data:image/png;base64,{base64.b64encode(png).decode()}"/>{strips}</svg>'
            )
        return png

    def _border_lines(self, count: int, scale: int) -> Iterable[tuple[int, int]]:
        """Along one axis: each line of pixels in a border, after the line that it repeats."""
        for index in range(count):
            first = (index * self._PITCH + self.BORDER) * scale
            last = first + TILE * scale - 1
            for step in range(1, self.BORDER * scale + 1):
                yield first, first - step
                yield last, last + step
