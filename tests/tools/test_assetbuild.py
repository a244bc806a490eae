"""Builds small asset folders, and checks what the game would find in the results."""

import plistlib
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild.builder import Builder, Cache
from assetbuild.jobs import ASSETS, AssetError


def sheet(contents: str, root: str = "") -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" {root}>{contents}</svg>'


def picture(name: str, contents: str = "") -> str:
    return f'<symbol id="{name}" viewBox="0 0 20 10">{contents}</symbol>'


def text(key: str, en: str = "a", zh_cn: str = "a", zh_tw: str = "a") -> str:
    return f'[{key}]\nen = "{en}"\nzh_cn = "{zh_cn}"\nzh_tw = "{zh_tw}"\n'


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def build(self, kind: str, sources: dict[str, str]) -> int:
        for name, contents in sources.items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(contents, encoding="utf-8")
        return Builder(self.root / "assets", self.out, Cache(self.root / "cache")).build([kind])

    def test_remakes_only_what_depends_on_a_change_and_removes_stale_files(self):
        users = picture("User", '<use href="parts.svg#dot"/>') + picture("Other")
        self.build("art", {"art/a.svg": sheet(users), "art/parts.svg": sheet('<g id="dot"/>')})
        self.assertEqual(self.build("art", {}), 0)
        self.assertEqual(self.build("art", {"art/parts.svg": sheet('<circle id="dot" r="4"/>')}), 2)

        (self.out / "Other.png").unlink()
        self.assertEqual(self.build("art", {}), 1)
        self.build("art", {"art/a.svg": sheet(picture("Other"))})
        self.assertEqual([path.name for path in self.out.rglob("*.png")], ["Other.png"] * 2)

    def test_a_borrowed_part_looks_as_it_does_in_its_own_sheet(self):
        home = '<style>.c{stroke:blue}</style><defs><circle id="dot" class="c" r="8"/></defs>'
        guest = '<style>.c{stroke:lime}</style><defs><rect id="dot" width="9" height="9"/></defs>'
        home += picture("Home", '<use href="#dot"/>')
        guest += picture("Guest", '<use href="home.svg#dot"/>')
        sources = {
            "art/home.svg": sheet(home, 'fill="red"'),
            "art/guest.svg": sheet(guest, 'fill="gold" stroke-width="5"'),
        }
        self.build("art", sources)
        self.assertEqual(*((self.out / name).read_bytes() for name in ("Home.png", "Guest.png")))

    def test_a_mirrored_shape_is_centred_and_stays_anticlockwise(self):
        shapes = '[A]\npolygons = [[[0, 0], [20, 10], [0, 10]]]\n[B]\nmirror_of = "A"'
        self.build("shapes", {"art/a.svg": sheet(picture("A")), "shapes/S.xml.toml": shapes})
        bodies = plistlib.loads((self.out / "S.xml.plist").read_bytes())["bodies"]
        polygons = {name: body["fixtures"][0]["polygons"][0] for name, body in bodies.items()}
        self.assertEqual(polygons["A"], ["{-10,-5}", "{10,-5}", "{-10,5}"])
        self.assertEqual(polygons["B"], ["{10,5}", "{-10,-5}", "{10,-5}"])

    def test_a_map_marks_bricks_and_false_ground_as_the_game_expects(self):
        (self.root / "assets").mkdir()
        (self.root / "assets/art").symlink_to(ASSETS / "art")
        sketch = "size 4 3\nground 0 0 4 1\nfalse ground 2 0 1 1\nbrick 1 1"
        self.build("maps", {"maps/M.map": sketch})

        tmx = ET.parse(self.out / "M.tmx")
        gids = [int(gid) for gid in tmx.find("layer[@name='Platform']/data").text.split(",")]
        ignored = {int(tile.get("id")) + 1 for tile in tmx.iterfind("tileset/tile")}
        self.assertEqual(gids[:8], [0, 235, 236, 0, 0, 268, 269, 0])
        self.assertEqual(ignored, {gids[10]})
        self.assertEqual({gids[8], gids[9], gids[11]}, {gids[8]}, "no edge beside false ground")

    def test_faulty_sources_fail_the_build(self):
        one_picture = sheet(picture("A"))
        dart = "[A]\npolygons = [[[0, 0], [9, 5], [0, 9], [3, 5]]]"
        cases = [
            ("art", {"art/a.svg": one_picture, "art/b.svg": one_picture}, "in both"),
            ("art", {"art/a.svg": sheet(picture("A", '<use href="#b"/>'))}, "there is no #b"),
            ("text", {"text/a.toml": text("K"), "text/b.toml": text("K")}, "in both"),
            ("text", {"text/a.toml": '[K]\nen = "a"'}, "languages"),
            ("text", {"text/a.toml": text("K", en="%d")}, "placeholders"),
            ("fonts", {"text/a.toml": text("K", zh_tw="\\U0001F56F")}, "glyph"),
            ("shapes", {"art/a.svg": one_picture, "shapes/s.toml": dart}, "convex"),
            ("maps", {"maps/m.map": "size 4 4\nground 2 0 3 1"}, "m.map:2: .* leaves the map"),
            ("maps", {"maps/m.map": "size 4 4\nground 2 0"}, "usage: ground x y width height"),
        ]
        for kind, sources, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.setUp()
                self.build(kind, sources)


if __name__ == "__main__":
    unittest.main()
