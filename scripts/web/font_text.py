#!/usr/bin/env python3
"""Writes every character the game can show to a file, for the font subsetter.

The game's text comes from its reference tables, window and scene templates (assets/) and
the string literals of its code (src/, engine/); printable ASCII is always kept so that
numbers, names typed into saves and log-style text still draw.
"""
import argparse
import pathlib
import sys

TEXT_SUFFIXES = {".txt", ".json", ".cpp", ".h"}


def characters(roots):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    return sorted(c for c in chars if c.isprintable() and c not in "\r\n\t")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("roots", nargs="+")
    args = parser.parse_args()
    text = "".join(characters(args.roots))
    out = pathlib.Path(args.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    # Written only when it changes, so the fonts are subset again only then.
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    print(f"{len(text)} characters", file=sys.stderr)


if __name__ == "__main__":
    main()
