"""What the picture generators share: the opening tag of a picture, and writing a set of
pictures as <name>.svg into one folder below the asset root given by --out."""
import argparse
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def svg_open(w, h):
    """The opening <svg> tag of a w x h picture whose view box is its own size."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'


def write_pictures(description, folder, pictures, noun):
    """Reads --out from the command line and writes each (name, text) of `pictures` as
    <out>/<folder>/<name>.svg; `noun` names them in the closing line."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--out", default=ASSETS, help="asset root to write into (default: the repository's assets/)")
    out_dir = os.path.join(ap.parse_args().out, *folder.split("/"))
    os.makedirs(out_dir, exist_ok=True)
    count = 0
    for name, text in pictures:
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
        count += 1
    print(f"wrote {count} {noun} to {os.path.relpath(out_dir)}")
