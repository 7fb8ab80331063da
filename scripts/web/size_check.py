#!/usr/bin/env python3
"""Fails when the browser page's download, gzipped file by file, is over the budget.

A server sends each file gzip-compressed; this adds up what each file of the page folder
weighs at gzip's best level and names the largest ones.
"""
import argparse
import gzip
import pathlib
import sys


def gzipped_sizes(folder):
    sizes = {}
    for path in sorted(pathlib.Path(folder).rglob("*")):
        if path.is_file():
            sizes[path.relative_to(folder).as_posix()] = len(gzip.compress(path.read_bytes(), compresslevel=9))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--budget-mb", type=float, default=8.0, help="megabytes (10^6 bytes)")
    args = parser.parse_args()
    sizes = gzipped_sizes(args.folder)
    if not sizes:
        print(f"{args.folder} holds no files", file=sys.stderr)
        return 1
    total = sum(sizes.values())
    budget = int(args.budget_mb * 1_000_000)
    largest = sorted(sizes.items(), key=lambda kv: -kv[1])[:4]
    detail = ", ".join(f"{name} {size / 1e6:.2f} MB" for name, size in largest)
    verdict = "within" if total <= budget else "OVER"
    print(f"download gzipped: {total / 1e6:.2f} MB, {verdict} the {args.budget_mb:g} MB budget ({detail})")
    return 0 if total <= budget else 1


if __name__ == "__main__":
    sys.exit(main())
