#!/usr/bin/env python3
"""Checks that the cut-down fonts of the browser page still draw every character the game's
files hold (tables, templates, code) that the shipped fonts draw; names any that are lost.

It reads the files itself, every file under assets/ but the art sources and fonts, and the
code under src/ and engine/, so that a character the collecting step overlooks is caught.
"""
import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont

SKIPPED = {"art", "fonts"}


def game_characters(root):
    chars = set()
    assets = root / "assets"
    files = [p for p in assets.rglob("*") if p.is_file() and p.relative_to(assets).parts[0] not in SKIPPED]
    for folder in ("src", "engine"):
        files += [p for p in (root / folder).rglob("*") if p.is_file()]
    for path in files:
        try:
            chars.update(path.read_text(encoding="utf-8"))
        except UnicodeDecodeError:
            continue  # not text
    return {c for c in chars if c.isprintable()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--subset", required=True, type=pathlib.Path)
    args = parser.parse_args()
    chars = game_characters(args.root)
    failed = False
    originals = sorted((args.root / "assets" / "fonts").glob("*.ttf"))
    if not originals:
        print("no shipped fonts found", file=sys.stderr)
        return 1
    for original in originals:
        cut = args.subset / original.name
        if not cut.exists():
            print(f"{cut} is missing", file=sys.stderr)
            failed = True
            continue
        drawn = TTFont(original).getBestCmap()
        kept = TTFont(cut).getBestCmap()
        lost = sorted(c for c in chars if ord(c) in drawn and ord(c) not in kept)
        if lost:
            print(f"{original.name}: the cut font lost {''.join(lost)!r}", file=sys.stderr)
            failed = True
        else:
            print(f"{original.name}: {len(kept)} characters kept of {len(drawn)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
