"""Pictures and atlases, from the sheets in assets/art."""

import math
import plistlib
from collections import defaultdict
from collections.abc import Iterator, Sequence
from pathlib import Path

from .jobs import Job, file_job
from .maps import LibraryWithMaps
from .sheets import Library, Picture, render

_ATLAS_PADDING = 2


def plan(assets: Path) -> Iterator[Job]:
    library = LibraryWithMaps(assets)
    atlases = defaultdict(list)
    for picture in library.pictures():
        if picture.loose:
            document = library.document(picture.width, picture.height, picture.placed())
            yield png_job(f"{picture.name}.png", document)
        if picture.atlas:
            atlases[picture.atlas].append(picture)
    for name, frames in atlases.items():
        yield from _atlas_jobs(library, name, frames)


def png_job(name: str, document: str) -> Job:
    """Renders an SVG document at one pixel a point, and at two under 2x/."""

    def write(folder: Path) -> None:
        render(document, folder / name)
        render(document, folder / "2x" / name, scale=2)

    return Job(name, [document], write)


def pack(sizes: Sequence[tuple[int, int]], row_width: int, gap: int):
    """Lays boxes out in rows. Returns their top-left corners, and the size of the whole."""
    corners = []
    x = y = right = bottom = gap
    for width, height in sizes:
        if x > gap and x + width + gap > row_width:
            x, y = gap, bottom
        corners.append((x, y))
        x += width + gap
        right, bottom = max(right, x), max(bottom, y + height + gap)
    return corners, (right, bottom)


def _atlas_jobs(library: Library, name: str, frames: list[Picture]) -> Iterator[Job]:
    frames = sorted(frames, key=lambda frame: (-frame.height, frame.name))
    sizes = [(frame.width, frame.height) for frame in frames]
    square_side = math.isqrt(sum(width * height for width, height in sizes))
    corners, size = pack(sizes, square_side * 5 // 4, _ATLAS_PADDING)
    places = list(zip(frames, corners))

    texture = name.removesuffix(".plist") + ".png"
    yield png_job(texture, library.document(*size, "".join(f.placed(*at) for f, at in places)))
    rectangles = {
        f"{frame.name}.png": {"x": x, "y": y, "width": frame.width, "height": frame.height}
        for frame, (x, y) in places
    }
    yield file_job(name, plistlib.dumps({"texture": texture, "frames": rectangles}))
