"""Reads a map sketch: one command a line, in tiles, with y counted from the bottom."""

import inspect
import random
import zlib
from collections.abc import Iterator
from dataclasses import dataclass, replace
from itertools import product

from .jobs import AssetError
from .sheets import Library, Picture
from .tiles import Tile, brick_tiles, ground_markup, size_in_tiles, slice_of

Cell = tuple[int, int]

# The layers that the game scrolls more slowly than the map, back to front, with their speeds.
_PARALLAX = {"BackDec": 0.95, "StaticDecMass2": 0.95, "Cloud": 0.9}
_WIDEST_VIEW = 45
_CLOUDLESS_THEMES = {"cave"}
_PIPE_WIDTH = 4
_PIPE_TURNS = {
    "up": "matrix(1 0 0 1 0 0)",
    "down": "matrix(1 0 0 -1 0 24)",
    "left": "matrix(0 1 1 0 0 0)",
    "right": "matrix(0 1 -1 0 24 0)",
}


@dataclass(frozen=True)
class _Ground:
    """Ground takes its look from its neighbours, so it becomes a tile only at the end."""

    theme: str
    solid: bool = True


@dataclass(frozen=True)
class Map:
    width: int
    height: int
    layers: dict[str, dict[Cell, Tile]]


def read_sketch(name: str, source: str, library: Library) -> Map:
    sketch = _Sketch(name, library)
    for number, line in enumerate(source.splitlines(), 1):
        if words := line.partition("#")[0].split():
            try:
                sketch.run(words)
            except AssetError as error:
                raise AssetError(f"{name}:{number}: {error}") from None
    return sketch.finish()


class _Sketch:
    """Each `_do_` method is a command; its annotated parameters are the command's arguments."""

    def __init__(self, name: str, library: Library):
        self._name = name
        self._library = library
        self._width = self._height = 0
        self._theme = "meadow"
        self._layers: dict[str, dict[Cell, Tile | _Ground]] = {name: {} for name in _PARALLAX}
        self._layer_name = "Platform"
        self._solid = True

    def run(self, words: list[str]) -> None:
        self._solid = words[0] != "false" or len(words) == 1
        name, *arguments = words if self._solid else words[1:]
        command = getattr(self, f"_do_{name}", None)
        if not command:
            raise AssetError(f"there is no command {name}")
        if not self._width and name != "size":
            raise AssetError("a map starts with its size")
        signature = inspect.signature(command)
        try:
            given = signature.bind(*arguments).arguments
            values = [signature.parameters[key].annotation(word) for key, word in given.items()]
        except (TypeError, ValueError):
            raise AssetError(f"usage: {name} {' '.join(signature.parameters)}") from None
        command(*values)

    def finish(self) -> Map:
        if not self._width:
            raise AssetError(f"{self._name} is empty")
        self._layers.setdefault("Platform", {})
        layers = {
            name: {cell: self._tile(cells, cell) for cell in cells}
            for name, cells in self._layers.items()
            if cells or name not in _PARALLAX
        }
        return Map(self._width, self._height, layers)

    def _do_size(self, width: int, height: int) -> None:
        if self._width or min(width, height) < 1:
            raise AssetError("a map has one size, of at least one tile")
        self._width, self._height = width, height

    def _do_theme(self, name: str) -> None:
        self._library.picture(f"{name}-fill")
        self._theme = name

    def _do_layer(self, name: str) -> None:
        self._layer_name = name
        self._layers.setdefault(name, {})

    def _do_ground(self, x: int, y: int, width: int, height: int) -> None:
        for cell in self._area(x, y, width, height):
            self._put(cell, _Ground(self._theme))

    def _do_block(self, x: int, y: int, width: int, height: int, name: str = "BrickGround") -> None:
        picture = self._library.picture(name)
        columns, rows = size_in_tiles(picture)
        for i, j in self._area(x, y, width, height):
            self._put((i, j), Tile(slice_of(picture, (i - x) % columns, (j - y - height) % rows)))

    def _do_brick(self, x: int, y: int, count: int = 1) -> None:
        quarters = brick_tiles(self._library)
        for i, j in self._area(x, y, 2 * count, 2):
            tile = quarters[(i - x) % 2, j - y]
            self._put((i, j), tile if self._solid else Tile(tile.markup))

    def _do_pipe(self, x: int, y: int, width: int, height: int, mouth: str = "up") -> None:
        upright = mouth in ("up", "down")
        if mouth not in _PIPE_TURNS or (width if upright else height) != _PIPE_WIDTH:
            raise AssetError(f"a pipe is {_PIPE_WIDTH} across and opens {'|'.join(_PIPE_TURNS)}")
        picture = self._library.picture("Pipe_72")
        for i, j in self._area(x, y, width, height):
            up, down, left, right = y + height - 1 - j, j - y, i - x, x + width - 1 - i
            depth = {"up": up, "down": down, "left": left, "right": right}[mouth]
            markup = slice_of(picture, left if upright else up, max(2 - depth, 0))
            self._put((i, j), Tile(f'<g transform="{_PIPE_TURNS[mouth]}">{markup}</g>'))

    def _do_water(self, x: int, y: int, width: int, height: int) -> None:
        picture = self._library.picture("decor-water")
        columns, rows = size_in_tiles(picture)
        for i, j in self._area(x, y, width, height):
            row = max(rows - (y + height - j), 0)
            self._put((i, j), Tile(slice_of(picture, i % columns, row), solid=False))

    def _do_erase(self, x: int, y: int, width: int, height: int) -> None:
        for cell in self._area(x, y, width, height):
            self._layers.get(self._layer_name, {}).pop(cell, None)

    def _do_picture(self, name: str, x: int, y: int) -> None:
        self._stamp(self._layer_name, self._library.picture(name), x, y)

    def _do_scenery(self, horizon: int, x: int = 0, width: int = 0) -> None:
        end = x + width if width else self._width
        dice = random.Random(f"{self._name} {x}")
        theme = self._theme

        plain = self._library.picture(f"{theme}-plain")
        for i, j in product(self._seen_columns("BackDec", x, end), range(horizon)):
            self._stamp("BackDec", plain, i, j)
        self._scatter("BackDec", f"{theme}-far-", (x, end), [horizon], range(4), dice)
        self._scatter("StaticDecMass2", f"{theme}-near-", (x, end), [horizon], range(2, 10), dice)
        if theme not in _CLOUDLESS_THEMES:
            for low in range(horizon + 8, self._height - 3, 11):
                rows = list(range(low, min(low + 5, self._height - 3)))
                self._scatter("Cloud", "Cloud_", (x, end), rows, range(5, 14), dice)

    def _scatter(self, layer, family, span, rows, gaps, dice: random.Random) -> None:
        """Lines up a numbered family of pictures at random, never one twice running."""
        pictures = self._library.numbered_pictures(family)
        columns = self._seen_columns(layer, *span)
        x, last = columns.start + dice.choice(gaps), None
        while x < columns.stop:
            last = dice.choice([picture for picture in pictures if picture is not last] or pictures)
            width = size_in_tiles(last)[0]
            if x + width <= columns.stop or columns.stop == self._width:
                self._stamp(layer, last, x, dice.choice(rows))
            x += width + dice.choice(gaps)

    def _seen_columns(self, layer: str, start: int, end: int) -> range:
        """The columns of a slow layer that show only while the view is between two map columns."""
        speed = _PARALLAX[layer]
        first = round(start * speed + _WIDEST_VIEW * (1 - speed)) if start else 0
        return range(first, int(end * speed) if end < self._width else self._width)

    def _stamp(self, layer: str, picture: Picture, x: int, y: int) -> None:
        cells = self._layers.setdefault(layer, {})
        for i, j in product(*map(range, size_in_tiles(picture))):
            cell = (x + i, y + j)
            if self._contains(cell):
                under = cells.get(cell, Tile("", solid=False))
                if isinstance(under, _Ground) or under.gid:
                    raise AssetError(f"{picture.name} is on ground or a brick; use another layer")
                cells[cell] = replace(under, markup=under.markup + slice_of(picture, i, j))

    def _put(self, cell: Cell, content: Tile | _Ground) -> None:
        cells = self._layers.setdefault(self._layer_name, {})
        cells[cell] = content if self._solid else replace(content, solid=False)

    def _area(self, x: int, y: int, width: int, height: int) -> Iterator[Cell]:
        corners = ((x, y), (x + width - 1, y + height - 1))
        if min(width, height) < 1 or not all(map(self._contains, corners)):
            raise AssetError("the area is empty or leaves the map")
        return product(range(x, x + width), range(y, y + height))

    def _contains(self, cell: Cell) -> bool:
        return 0 <= cell[0] < self._width and 0 <= cell[1] < self._height

    def _tile(self, cells: dict[Cell, Tile | _Ground], cell: Cell) -> Tile:
        content = cells[cell]
        if isinstance(content, Tile):
            return content

        def is_air(dx: int, dy: int) -> bool:
            # Clamped, so that the ground runs on past the map's borders.
            x = min(max(cell[0] + dx, 0), self._width - 1)
            y = min(max(cell[1] + dy, 0), self._height - 1)
            return not isinstance(cells.get((x, y)), _Ground)

        air = {step for step in product((-1, 0, 1), repeat=2) if is_air(*step)}
        variety = zlib.crc32(repr(cell).encode()) // 7
        return Tile(ground_markup(self._library, content.theme, air, variety), content.solid)
