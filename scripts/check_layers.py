#!/usr/bin/env python3
"""Checks the include directions between the folders of engine/ and src/.

Every quoted #include is mapped to the folder it names ("engine/ui/button.h" is the engine
folder ui, "economy/room_mgr.h" the game folder economy); a file's own folder is the first
folder below engine/ or src/ (engine/render/sdl/ belongs to render). The rules below say which
of those edges are forbidden. Only the rules marked enforced fail the run; the others are
reported with --pending and fail it too with --strict-pending.

    check_layers.py [--root DIR] [--pending] [--strict-pending]
    check_layers.py --self-test

Exit status 0 when no enforced rule is broken, 1 otherwise.
"""

import argparse
import os
import re
import sys
import tempfile
from collections import defaultdict
from dataclasses import dataclass
from typing import Callable

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc", ".def")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')

# Game folders that wire up, show or drive the game; the framework below them and the
# models (economy, guards, uprising) must not reach up into them. The player's commands
# (actions) sit on the models, below every view, and the models never reach up to them.
GAME_FOLDERS = ("economy", "guards", "uprising", "actions", "scene", "screens", "fight", "prison", "staff", "sim",
                "services", "boot")
MODEL_FOLDERS = ("economy", "guards", "uprising")
ACTION_FOLDERS = ("actions",)
VIEW_FOLDERS = ("scene", "screens", "fight", "prison", "staff", "sim", "boot")


@dataclass(frozen=True)
class Edge:
    source: tuple  # ("engine" | "src", folder)
    target: tuple
    where: str     # "path:line: #include ..."


def scan(root):
    """Every include edge between two folders of engine/ and src/."""
    src_folders = set(GAME_FOLDERS) | {"framework"}  # named ones, even before they exist
    src_dir = os.path.join(root, "src")
    if os.path.isdir(src_dir):
        src_folders |= {d for d in os.listdir(src_dir) if os.path.isdir(os.path.join(src_dir, d))}
    edges = []
    for top in ("engine", "src"):
        base = os.path.join(root, top)
        for dirpath, _, files in os.walk(base):
            rel_dir = os.path.relpath(dirpath, base)
            if rel_dir == ".":
                continue
            folder = rel_dir.split(os.sep)[0]
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        parts = m.group(1).split("/")
                        if parts[0] == "engine" and len(parts) > 2:
                            target = ("engine", parts[1])
                        elif parts[0] == "src" and len(parts) > 2:
                            target = ("src", parts[1])
                        elif parts[0] in src_folders and len(parts) > 1:
                            target = ("src", parts[0])
                        else:
                            continue  # a library header or one next to the file
                        if target == (top, folder):
                            continue
                        where = f"{os.path.relpath(path, root)}:{number}: {line.strip()}"
                        edges.append(Edge((top, folder), target, where))
    return edges


def engine_cycles(edges):
    """Violations: the include edges inside each cycle of engine folders."""
    graph = defaultdict(set)
    for e in edges:
        if e.source[0] == "engine" and e.target[0] == "engine":
            graph[e.source[1]].add(e.target[1])
    # Tarjan's strongly connected components; each one with two or more folders is a cycle.
    index, low, on_stack, stack, components = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.add(w)
                if w == v:
                    break
            if len(component) > 1:
                components.append(component)

    for v in sorted(set(graph) | {w for ws in graph.values() for w in ws}):
        if v not in index:
            visit(v)
    found = []
    for component in components:
        names = " <-> ".join(sorted(component))
        for e in edges:
            if e.source[0] == e.target[0] == "engine" and e.source[1] in component and e.target[1] in component:
                found.append(f"cycle {names}: {e.where}")
    return found


def forbidden(source_top, sources, target_top, targets):
    """A rule check that forbids includes from the given folders into the given folders."""
    def check(edges):
        return [e.where for e in edges
                if e.source[0] == source_top and (sources is None or e.source[1] in sources)
                and e.target[0] == target_top and (targets is None or e.target[1] in targets)]
    return check


@dataclass(frozen=True)
class Rule:
    name: str
    enforced: bool
    text: str
    check: Callable


# The rules, in one table. A rule that does not hold on the tree yet stays enforced=False: it
# is checked and listed with --pending but fails nothing, until the code obeys it and the flag
# is turned on.
RULES = (
    Rule("engine-acyclic", True, "no cycle between engine folders", engine_cycles),
    Rule("engine-not-src", True, "engine/ never includes src/", forbidden("engine", None, "src", None)),
    Rule("framework-below-game", True, "src/framework/ includes no game folder",
         forbidden("src", ("framework",), "src", GAME_FOLDERS)),
    Rule("models-below-views", True, "economy/guards/uprising include no view or wiring folder",
         forbidden("src", MODEL_FOLDERS, "src", VIEW_FOLDERS)),
    Rule("models-below-actions", True, "economy/guards/uprising include no action",
         forbidden("src", MODEL_FOLDERS, "src", ACTION_FOLDERS)),
    Rule("actions-below-views", True, "actions/ includes no view or wiring folder",
         forbidden("src", ACTION_FOLDERS, "src", VIEW_FOLDERS)),
)


def run(root, pending=False, strict_pending=False, out=sys.stdout):
    edges = scan(root)
    failed = False
    for rule in RULES:
        if not rule.enforced and not (pending or strict_pending):
            continue
        violations = rule.check(edges)
        state = "enforced" if rule.enforced else "not yet enforced"
        print(f"{rule.name} ({state}): {rule.text}: {'ok' if not violations else f'{len(violations)} broken'}",
              file=out)
        for v in violations:
            print(f"  {v}", file=out)
        if violations and (rule.enforced or strict_pending):
            failed = True
    return 1 if failed else 0


def self_test():
    """Builds small trees that break each rule and checks that the run notices."""
    def tree(files):
        d = tempfile.TemporaryDirectory()
        for path, text in files.items():
            full = os.path.join(d.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return d

    clean = {
        "engine/core/a.h": "#include <vector>\n",
        "engine/ui/b.h": '#include "engine/core/a.h"\n',
        "engine/render/sdl/c.cpp": '#include "engine/ui/b.h"\n#include "lru.h"\n',
        "src/framework/f.h": '#include "engine/ui/b.h"\n',
        "src/economy/m.h": '#include "framework/f.h"\n',
        "src/actions/a.h": '#include "economy/m.h"\n',
        "src/screens/v.h": '#include "economy/m.h"\n#include "actions/a.h"\n',
    }
    cases = [
        # (what is added, rule expected to break)
        ({"engine/core/x.cpp": '#include "engine/render/r.h"\n'}, "engine-acyclic"),
        ({"engine/ui/x.cpp": '  #  include "engine/render/sdl/r.h"\n'}, "engine-acyclic"),
        ({"engine/ui/x.cpp": '#include "framework/f.h"\n'}, "engine-not-src"),
        ({"src/framework/x.cpp": '#include "screens/v.h"\n'}, "framework-below-game"),
        ({"src/uprising/x.cpp": '#include "scene/s.h"\n'}, "models-below-views"),
        ({"src/guards/x.cpp": '#include "actions/a.h"\n'}, "models-below-actions"),
        ({"src/actions/x.cpp": '#include "screens/v.h"\n'}, "actions-below-views"),
        ({"src/actions/x.cpp": '#include "sim/greedy.h"\n'}, "actions-below-views"),
    ]
    problems = []

    def broken(files):
        with tree(files) as root:
            edges = scan(root)
        return {rule.name for rule in RULES if rule.check(edges)}

    if broken(clean):
        problems.append(f"clean tree breaks {sorted(broken(clean))}")
    for added, rule in cases:
        got = broken({**clean, **added})
        if got != {rule}:
            problems.append(f"{added} breaks {sorted(got)}, expected [{rule}]")
    # The run fails on an enforced rule; a rule not yet enforced fails it only when asked to.
    with open(os.devnull, "w") as null:
        for added, rule_name in cases:
            rule = next(r for r in RULES if r.name == rule_name)
            with tree({**clean, **added}) as root:
                if run(root, out=null) != (1 if rule.enforced else 0):
                    problems.append(f"{rule_name} broken: wrong exit status")
                if run(root, strict_pending=True, out=null) != 1:
                    problems.append(f"{rule_name} broken: --strict-pending passes")
    for p in problems:
        print(p)
    print("self-test:", "failed" if problems else "ok")
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--pending", action="store_true", help="also list the rules not yet enforced")
    parser.add_argument("--strict-pending", action="store_true", help="and fail on them too")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    return run(os.path.abspath(args.root), args.pending, args.strict_pending)


if __name__ == "__main__":
    sys.exit(main())
