"""Reads SVG sheets, and cuts from them documents that hold just what some pictures need."""

import base64
import re
import xml.etree.ElementTree as ET
from collections.abc import Iterable
from dataclasses import dataclass
from functools import cache, cached_property
from pathlib import Path

from .jobs import AssetError, run_tool

WHOLE_SHEET = "whole"  # The id that a reference with no "#" stands for.

# The inherited properties, with the values that they have unless a sheet's root says otherwise.
_INITIAL_STYLE = {
    "color": "#000",
    "fill": "#000",
    "fill-opacity": "1",
    "fill-rule": "nonzero",
    "font-family": "Comic Neue, LXGW WenKai",
    "font-size": "12",
    "font-weight": "bold",
    "paint-order": "normal",
    "stroke": "none",
    "stroke-dasharray": "none",
    "stroke-linecap": "butt",
    "stroke-linejoin": "miter",
    "stroke-miterlimit": "4",
    "stroke-opacity": "1",
    "stroke-width": "1",
    "text-anchor": "start",
}
_NOT_STYLE = {"width", "height", "viewBox", "version", "id"}
_URL = re.compile(r"""url\(['"]?([^)'"]*#[^)'"]+)['"]?\)""")
_FLATTENED = re.compile(r"data:image/svg\+xml;base64,([\w+/=]+)")
_CSS_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
_CSS_RULE = re.compile(r"([^{}]+)\{([^{}]*)\}")


@dataclass(frozen=True)
class Picture:
    name: str
    sheet: "Sheet"
    width: int
    height: int
    atlas: str | None
    loose: bool

    def placed(self, x: float = 0, y: float = 0) -> str:
        """Markup that draws the picture in a `Library.document`."""
        return (
            f'<use href="{self.sheet.name}#{self.name}" x="{x}" y="{y}"'
            f' width="{self.width}" height="{self.height}"/>'
        )


class Sheet:
    """One SVG file: its pictures, the parts that they share, and the style of its root."""

    def __init__(self, name: str, source: str):
        self.name = name
        self.scope = "s-" + re.sub(r"\W", "-", name)
        try:
            self.root = ET.fromstring(source)
        except ET.ParseError as error:
            raise AssetError(f"{name}: {error}") from None
        _strip_namespaces(self.root)
        self.style = {k: v for k, v in self.root.attrib.items() if k not in _NOT_STYLE}
        self.css = _CSS_COMMENT.sub("", "".join(e.text or "" for e in self.root.iter("style")))
        self.elements = self._index()
        self.pictures = {e.get("id"): self._picture(e) for e in self.root.findall("symbol")}

    def scoped(self, identifier: str) -> str:
        return f"{self.scope}--{identifier}"

    def _index(self) -> dict[str, ET.Element]:
        elements = {}
        for element in self.root.iterfind(".//*[@id]"):
            if elements.setdefault(element.get("id"), element) is not element:
                raise AssetError(f"{self.name}: the id {element.get('id')} is used twice")
        return elements

    def _picture(self, symbol: ET.Element) -> Picture:
        name, size = symbol.get("id"), _view_size(symbol)
        if not name or not size or not all(side.isdigit() and int(side) > 0 for side in size):
            raise AssetError(f"{self.name}: {name} needs an id and a viewBox of whole points")
        loose = symbol.get("data-loose") != "no"
        return Picture(name, self, int(size[0]), int(size[1]), symbol.get("data-atlas"), loose)


@dataclass(frozen=True)
class _Fragment:
    """Markup whose ids are scoped to its sheet, and the (sheet, id) pairs that it refers to."""

    markup: str
    needs: list[tuple[Sheet, str]]


class Library:
    """All the sheets under assets/art. A sheet is read when it is first asked for."""

    def __init__(self, assets: Path):
        self._paths: dict[str, Path] = {}
        self._sheets: dict[str, Sheet] = {}
        self._fragments: dict[tuple[Sheet, str], _Fragment] = {}
        for path in sorted(assets.glob("art/**/*.svg")):
            if self._paths.setdefault(path.name, path) != path:
                raise AssetError(f"two sheets are called {path.name}")

    def sheet(self, name: str) -> Sheet:
        if name not in self._sheets:
            self._sheets[name] = self._read(name)
        return self._sheets[name]

    def pictures(self) -> list[Picture]:
        """Every picture. Files and atlas frames are looked up apart, so they may share a name."""
        pictures = [p for sheet in map(self.sheet, self._paths) for p in sheet.pictures.values()]
        _check_unique(picture for picture in pictures if picture.loose or not picture.atlas)
        _check_unique(picture for picture in pictures if picture.atlas)
        return pictures

    def picture(self, name: str) -> Picture:
        if name not in self._by_name:
            raise AssetError(f"there is no picture {name}")
        return self._by_name[name]

    def numbered_pictures(self, prefix: str) -> list[Picture]:
        """The pictures whose names are the prefix and one digit."""
        names = (f"{prefix}{digit}" for digit in range(10))
        return [self._by_name[name] for name in names if name in self._by_name]

    def document(self, width: float, height: float, markup: str) -> str:
        """A self-contained SVG document of `markup`, which may use anything of any sheet."""
        page = Sheet("page", f"<svg><g>{markup}</g></svg>")
        body = self._cut(page, page.root[0])
        definitions = "".join(
            self._definitions(sheet, parts) for sheet, parts in self._closure(body.needs).items()
        )
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}"{_attributes(_INITIAL_STYLE)}>'
            f"<defs>{definitions}</defs>{body.markup}</svg>"
        )

    def _read(self, name: str) -> Sheet:
        if name not in self._paths:
            raise AssetError(f"there is no sheet {name}")
        return Sheet(name, self._paths[name].read_text(encoding="utf-8"))

    @cached_property
    def _by_name(self) -> dict[str, Picture]:
        """All but the pictures that are only in an atlas."""
        return {p.name: p for p in self.pictures() if p.loose or not p.atlas}

    def _closure(self, needs: Iterable[tuple[Sheet, str]]) -> dict[Sheet, dict[str, str]]:
        """The markup, by sheet and id, of all that is needed directly or through other parts."""
        found: dict[Sheet, dict[str, str]] = {}
        pending = list(needs)
        while pending:
            sheet, identifier = need = pending.pop()
            if sheet not in found:
                found[sheet] = {}
                pending += [self._resolve(sheet, url) for url in _URL.findall(sheet.css)]
            if identifier not in found[sheet]:
                if need not in self._fragments:
                    self._fragments[need] = self._cut(sheet, sheet.elements[identifier])
                found[sheet][identifier] = self._fragments[need].markup
                pending += self._fragments[need].needs
        return found

    def _definitions(self, sheet: Sheet, parts: dict[str, str]) -> str:
        rules = "".join(
            ",".join(_scoped_selector(sheet, selector) for selector in selectors.split(","))
            + f"{{{self._scope_urls(sheet, declarations, [])}}}"
            for selectors, declarations in _CSS_RULE.findall(sheet.css)
        )
        group = _attributes(sheet.style | {"class": sheet.scope})
        return f"<style>{rules}</style><g{group}>{''.join(parts.values())}</g>"

    def _cut(self, sheet: Sheet, original: ET.Element) -> _Fragment:
        needs = []

        def copy(element: ET.Element, styled: frozenset[str]) -> ET.Element:
            values = {k: self._scope_urls(sheet, v, needs) for k, v in element.attrib.items()}
            if "id" in values:
                values["id"] = sheet.scoped(values["id"])
            if "href" in values and not values["href"].startswith("data:"):
                home, identifier = self._resolve(sheet, values["href"])
                needs.append((home, identifier))
                values["href"] = "#" + home.scoped(identifier)
                if element.tag == "use":
                    values = _use_defaults(sheet, home, identifier, styled) | values
            result = ET.Element(element.tag, values)
            result.text = element.text
            result.tail = None if element is original else element.tail
            result.extend([copy(child, styled.union(element.attrib)) for child in element])
            return result

        return _Fragment(ET.tostring(copy(original, frozenset()), encoding="unicode"), needs)

    def _scope_urls(self, sheet: Sheet, text: str, needs: list[tuple[Sheet, str]]) -> str:
        def scope(match: re.Match) -> str:
            home, identifier = self._resolve(sheet, match[1])
            needs.append((home, identifier))
            return f"url(#{home.scoped(identifier)})"

        return _URL.sub(scope, text) if "url(" in text else text

    def _resolve(self, sheet: Sheet, reference: str) -> tuple[Sheet, str]:
        name, _, identifier = reference.partition("#")
        identifier = identifier or WHOLE_SHEET
        try:
            home = self.sheet(name) if name else sheet
        except AssetError as error:
            raise AssetError(f"{sheet.name}: {error}") from None
        if identifier not in home.elements:
            raise AssetError(f"{sheet.name}: there is no {reference}")
        return home, identifier


def render(document: str, path: Path, scale: float = 1) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(rasterise(document, scale))


def rasterise(document: str, scale: float = 1) -> bytes:
    document = _FLATTENED.sub(lambda match: _png_address(match[1]), document)
    return run_tool("rsvg-convert", f"--zoom={scale}", stdin=document.encode())


def flattened(document: str, width: int, height: int) -> str:
    """Markup that shows a document as one bitmap, which is not made until it is rendered."""
    address = "data:image/svg+xml;base64," + base64.b64encode(document.encode()).decode()
    return f'<image width="{width}" height="{height}" href="{address}"/>'


@cache
def _png_address(encoded_document: str) -> str:
    png = rasterise(base64.b64decode(encoded_document).decode(), scale=2)
    return "data:image/png;base64," + base64.b64encode(png).decode()


def _check_unique(pictures: Iterable[Picture]) -> None:
    homes = {}
    for picture in pictures:
        home = homes.setdefault(picture.name, picture.sheet)
        if home is not picture.sheet:
            raise AssetError(f"{picture.name} is in both {home.name} and {picture.sheet.name}")


def _use_defaults(user: Sheet, home: Sheet, identifier: str, styled: frozenset[str]) -> dict:
    """What a <use> needs so that its target looks as it does in its own sheet.

    A picture inherits nothing from around the <use>. A part inherits what the groups around the
    <use> set (`styled`), but takes the rest from its own sheet's root.
    """
    style = _INITIAL_STYLE | home.style
    if identifier in home.pictures:
        defaults = style | {"overflow": "hidden"}  # The renderer reads this from the <use>.
    elif home is user:
        defaults = {}
    else:
        differing = (user.style.keys() | home.style.keys()) - styled
        defaults = {key: value for key, value in style.items() if key in differing}
    size = _view_size(home.elements[identifier])
    return defaults | dict(zip(("width", "height"), size))


def _view_size(element: ET.Element) -> list[str]:
    box = element.get("viewBox", "").replace(",", " ").split()
    return box[2:] if len(box) == 4 else []


def _scoped_selector(sheet: Sheet, selector: str) -> str:
    return f".{sheet.scope} " + selector.strip().replace("#", "#" + sheet.scoped(""))


def _attributes(values: dict[str, str]) -> str:
    return ET.tostring(ET.Element("g", values), encoding="unicode")[len("<g") : -len(" />")]


def _strip_namespaces(root: ET.Element) -> None:
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
