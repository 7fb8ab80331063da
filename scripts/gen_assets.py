#!/usr/bin/env python3
"""Runs every generator that writes into assets/, in order, and can check that the checked-in
files are what the generators write today.

    python3 scripts/gen_assets.py              # rewrite the generated files in assets/
    python3 scripts/gen_assets.py --out DIR    # write them under DIR instead (same layout)
    python3 scripts/gen_assets.py --check      # regenerate into a temporary folder and compare
                                               # with assets/ byte for byte (exit 1 on a difference)

assets/GENERATED.md lists the files each generator writes. The room pictures come before the
scene templates, which read them (which pictures exist, the wall colours); the hand-drawn room
pictures are still read from assets/art/Rooms. gen_sounds.py is not run here: it writes into the
build tree, never into assets/.
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(SCRIPTS, "..", "assets"))

# Chains run one after the other inside; the chains run side by side (nothing is shared).
CHAINS = [
    [("gen_room_art.py", []), ("gen_scene_templates.py", ["--art", "{out}/art/Rooms"])],
    [("gen_people_templates.py", [])],
    [("gen_fight_templates.py", [])],
    [("gen_figure_art.py", [])],
    [("gen_settings_art.py", [])],
    [("gen_attack_table.py", [])],
]


def run_chain(chain, out):
    for script, extra in chain:
        cmd = [sys.executable, os.path.join(SCRIPTS, script), "--out", out] + [a.format(out=out) for a in extra]
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            return "%s failed (exit %d):\n%s" % (script, done.returncode, done.stdout)
    return None


def generate(out):
    """Writes every generated file under the asset root `out`; returns the failures."""
    os.makedirs(out, exist_ok=True)
    with ThreadPoolExecutor(len(CHAINS)) as pool:
        return [e for e in pool.map(lambda c: run_chain(c, out), CHAINS) if e]


def files_under(root):
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/") for n in names]
    return sorted(found)


def compare(generated, reference):
    """Names (relative paths) of the generated files that differ from or are missing in `reference`."""
    differ = []
    for rel in files_under(generated):
        ref = os.path.join(reference, rel)
        if not os.path.isfile(ref):
            differ.append(rel + " (not in %s)" % os.path.basename(reference))
        elif not filecmp.cmp(os.path.join(generated, rel), ref, shallow=False):
            differ.append(rel)
    return differ


def check(reference):
    with tempfile.TemporaryDirectory() as tmp:
        failures = generate(tmp)
        if failures:
            print("\n".join(failures))
            return 1
        count = len(files_under(tmp))
        differ = compare(tmp, reference)
    if differ:
        print("%d of %d generated files differ from %s:" % (len(differ), count, reference))
        print("\n".join("  " + d for d in differ))
        print("Hand edits belong in the generator (see assets/GENERATED.md); then run scripts/gen_assets.py.")
        return 1
    print("%d generated files match %s" % (count, reference))
    return 0


def self_test():
    """The comparison notices an edited and a missing file, and nothing else."""
    with tempfile.TemporaryDirectory() as tmp:
        gen, ref = os.path.join(tmp, "gen"), os.path.join(tmp, "ref")
        failures = generate(gen)
        if failures:
            print("\n".join(failures))
            return 1
        shutil.copytree(gen, ref)
        if compare(gen, ref):
            print("self-test: identical trees reported different")
            return 1
        edited, removed = "Prefab/Room/Room_1.json", "refdata/attack.txt"
        with open(os.path.join(ref, edited), "ab") as f:
            f.write(b" ")
        os.remove(os.path.join(ref, removed))
        got = compare(gen, ref)
        want = [edited, removed + " (not in ref)"]
        if sorted(got) != sorted(want):
            print("self-test: expected %s, got %s" % (want, got))
            return 1
    print("self-test: an edited and a missing file are reported")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=ASSETS, help="asset root to write into (default: assets/)")
    ap.add_argument("--check", action="store_true",
                    help="regenerate into a temporary folder and compare with the asset root (--against)")
    ap.add_argument("--against", default=ASSETS, help="asset root --check compares with (default: assets/)")
    ap.add_argument("--self-test", action="store_true", help="check that the comparison notices differences")
    args = ap.parse_args()
    if args.self_test:
        return self_test()
    if args.check:
        return check(args.against)
    failures = generate(args.out)
    if failures:
        print("\n".join(failures))
        return 1
    print("generated files written under %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
