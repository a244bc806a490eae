"""TMX files and their shared tile set, from the sketches in assets/maps."""

import xml.etree.ElementTree as ET
from collections.abc import Iterator
from pathlib import Path

from .jobs import AssetError, Job, file_job
from .sheets import WHOLE_SHEET, Library, Sheet, flattened
from .sketch import Map, read_sketch
from .tiles import TILE, TileSet, brick_tiles, cut_to_tile


def plan(assets: Path) -> Iterator[Job]:
    library = Library(assets)
    maps = {path.stem: load(path, library) for path in sorted(assets.glob("maps/*.map"))}
    used = [tile for m in maps.values() for cells in m.layers.values() for tile in cells.values()]
    tile_set = TileSet([*brick_tiles(library).values(), *used])
    yield tile_set.job(library)
    for name, tile_map in maps.items():
        yield file_job(f"{name}.tmx", _tmx(tile_map, tile_set))


def load(path: Path, library: Library) -> Map:
    if not path.is_file():
        raise AssetError(f"there is no map {path.name}")
    return read_sketch(path.name, path.read_text(encoding="utf-8"), library)


def map_markup(tile_map: Map) -> str:
    """Draws all the layers, with the map's top-left corner at the origin."""
    return "".join(
        cut_to_tile(tile, x * TILE, (tile_map.height - 1 - y) * TILE)
        for cells in tile_map.layers.values()
        for (x, y), tile in cells.items()
    )


class LibraryWithMaps(Library):
    """Lets a sheet use a whole map as if it were a picture."""

    def __init__(self, assets: Path):
        super().__init__(assets)
        self._maps = assets / "maps"

    def _read(self, name: str) -> Sheet:
        if not name.endswith(".map"):
            return super()._read(name)
        tile_map = load(self._maps / name, self)
        width, height = tile_map.width * TILE, tile_map.height * TILE
        # Scaled as separate tiles, the map would show a hairline round each of them.
        image = flattened(self.document(width, height, map_markup(tile_map)), width, height)
        return Sheet(name, f'<svg><g id="{WHOLE_SHEET}">{image}</g></svg>')


def _tmx(tile_map: Map, tile_set: TileSet) -> bytes:
    size = {"width": tile_map.width, "height": tile_map.height}
    root = _element(
        "map",
        version="1.2",
        orientation="orthogonal",
        renderorder="right-down",
        **size,
        tilewidth=TILE,
        tileheight=TILE,
    )
    root.append(_tile_set_element(tile_map, tile_set))
    for number, (name, cells) in enumerate(tile_map.layers.items(), 1):
        rows = (
            ",".join(str(tile_set.gids.get(cells.get((x, y)), 0)) for x in range(tile_map.width))
            for y in reversed(range(tile_map.height))
        )
        data = _element("data", encoding="csv")
        data.text = "\n" + ",\n".join(rows) + "\n"
        root.append(_element("layer", data, id=number, name=name, **size))
    ET.indent(root, " ")
    return ET.tostring(root, encoding="UTF-8", xml_declaration=True)


def _tile_set_element(tile_map: Map, tile_set: TileSet) -> ET.Element:
    passable = {
        tile_set.gids[tile] for tile in tile_map.layers["Platform"].values() if not tile.solid
    }
    ignore = _element("properties", _element("property", name="ignore", value=1))
    return _element(
        "tileset",
        _element("image", source=TileSet.IMAGE, width=tile_set.width, height=tile_set.height),
        *(_element("tile", ignore, id=gid - 1) for gid in sorted(passable)),
        firstgid=1,
        name="Tiles",
        tilewidth=TILE,
        tileheight=TILE,
        spacing=2 * TileSet.BORDER,
        margin=TileSet.BORDER,
        tilecount=tile_set.rows * TileSet.COLUMNS,
        columns=TileSet.COLUMNS,
    )


def _element(tag: str, *children: ET.Element, **attributes: object) -> ET.Element:
    element = ET.Element(tag, {key: str(value) for key, value in attributes.items()})
    element.extend(children)
    return element
