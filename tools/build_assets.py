#!/usr/bin/env python3
"""Builds the game's assets from their sources. See assets/README.md."""

import argparse
import os
import sys
from pathlib import Path

from assetbuild.builder import KINDS, Builder, Cache
from assetbuild.jobs import ASSETS, AssetError


def kind_list(text: str) -> list[str]:
    kinds = text.split(",")
    if not set(kinds) <= KINDS.keys():
        raise argparse.ArgumentTypeError(f"choose from {','.join(KINDS)}")
    return kinds


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to build into")
    parser.add_argument("--only", type=kind_list, default=list(KINDS), metavar=",".join(KINDS))
    options = parser.parse_args()

    out = options.out.resolve()
    cache = Cache(Path(os.environ.get("TUMBLEWICK_ASSET_CACHE") or out.parent / "asset-cache"))
    try:
        changed = Builder(ASSETS, out, cache).build(options.only)
    except AssetError as error:
        sys.exit(f"assets: {error}")
    if changed:
        print(f"assets: {changed} files updated")


if __name__ == "__main__":
    main()
