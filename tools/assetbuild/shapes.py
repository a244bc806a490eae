"""Physics shape lists, from the outlines in assets/shapes."""

import plistlib
from collections.abc import Iterator
from pathlib import Path

from .jobs import AssetError, Job, file_job, read_toml
from .sheets import Library

Point = tuple[float, float]

_POINTS_PER_METRE = 24
_MAX_VERTICES = 8  # Box2D's limit.
_MATERIAL = {"friction": 100.0, "density": 1.0, "restitution": 0.0}
_KEYS = {"picture", "anchor", "polygons", "mirror_of", *_MATERIAL}


def plan(assets: Path) -> Iterator[Job]:
    library = Library(assets)
    for path in sorted(assets.glob("shapes/*.toml")):
        source = read_toml(path)
        bodies = {}
        for name in source:
            try:
                bodies[name] = _body(name, source, library)
            except (AssetError, TypeError, ValueError) as error:
                raise AssetError(f"{path.name}: {name}: {error}") from None
        metadata = {"format": "1", "ptm_ratio": str(_POINTS_PER_METRE)}
        contents = plistlib.dumps({"metadata": metadata, "bodies": bodies})
        yield file_job(f"{path.stem}.plist", contents)


def _body(name: str, source: dict, library: Library) -> dict:
    original = source[name].get("mirror_of", name)
    table = source.get(original, {}) | source[name]
    if "polygons" not in table or table.keys() - _KEYS:
        raise AssetError(f"needs polygons, and may have only {', '.join(sorted(_KEYS))}")
    picture = library.picture(table.get("picture", original))

    facing = 1 if original == name else -1
    # A body's origin is its sprite's anchor point, so `anchor` must be the one the game sets.
    anchor_x, anchor_y = table.get("anchor", (0.5, 0.5))
    origin_x, origin_y = anchor_x * picture.width, (1 - anchor_y) * picture.height
    polygons = [
        _anticlockwise([(facing * (x - origin_x), origin_y - y) for x, y in p])
        for p in table["polygons"]
    ]
    fixture = {key: float(table.get(key, default)) for key, default in _MATERIAL.items()} | {
        "filter_categoryBits": 1,
        "filter_maskBits": 0xFFFF,
        "filter_groupIndex": 0,
        "isSensor": 0,
        "fixture_type": "POLYGON",
        "polygons": [[f"{{{x:g},{y:g}}}" for x, y in polygon] for polygon in polygons],
    }
    return {"anchorpoint": f"{{{anchor_x:g},{anchor_y:g}}}", "fixtures": [fixture]}


def _anticlockwise(polygon: list[Point]) -> list[Point]:
    if not 3 <= len(polygon) <= _MAX_VERTICES:
        raise AssetError(f"a polygon needs 3 to {_MAX_VERTICES} vertices, not {len(polygon)}")
    for candidate in (polygon, polygon[::-1]):
        if _is_convex_anticlockwise(candidate):
            return candidate
    raise AssetError("a polygon is not strictly convex; split it")


def _is_convex_anticlockwise(polygon: list[Point]) -> bool:
    """Whether every edge has all the other vertices on its left."""
    for start in range(len(polygon)):
        (ax, ay), (bx, by), *others = polygon[start:] + polygon[:start]
        if any((bx - ax) * (y - ay) <= (by - ay) * (x - ax) for x, y in others):
            return False
    return True
