#!/usr/bin/env python3
"""Writes the templates of the people in the scene and the props they carry.

Run from the repository root after changing a figure below:
    python3 scripts/gen_people_templates.py

Every figure is one root object carrying the Animator (a state per state name of its kind),
the NavAgent and the NavObstacle (both switched on by code), with the drawables in its
children: "shadow" (sortingOrder 0, flat under the feet) and "body" (sortingOrder 1), so
the whole figure sorts at the root's depth. Sprites come from the atlas "Figures". Each
figure kind has its own function; main() writes them all.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_nodes import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PREFAB = os.path.join(ROOT, "assets", "Prefab")

# PrisonerState names, in enumeration order (None is the recycled state: no animation).
PRISONER_STATES = ["Idle", "Walk", "Run", "Eat", "Sit", "Sleep", "ATK", "Death", "Down", "Escape", "Train",
                   "Hold", "Bath"]
PRISONER_KINDS = 8
# StaffState names, in enumeration order (None: recycled).
STAFF_STATES = ["Idle", "Walk", "Run", "Eat", "Sit", "Down", "Escape", "Hold", "Work"]

WALK_SPEED = 1.6
RADIUS = 0.2
OBSTACLE_RADIUS = 0.15
BODY_SIZE = [0.62, 1.0]


def sprite(name, size, pivot=(0.5, 0.5), order=0):
    return {"type": "SpriteRenderer", "sprite": "Figures/" + name, "size": list(size), "pivot": list(pivot),
            "sortingOrder": order}


def animator(states, default="Idle"):
    return {"type": "Animator", "default": default, "states": {s: {} for s in states}}


def nav_parts(speed=WALK_SPEED):
    # Disabled: a figure stands still (as an obstacle) until code starts a walk.
    return [
        {"type": "NavAgent", "enabled": False, "speed": speed, "acceleration": 8, "angularSpeed": 720,
         "radius": RADIUS, "height": 1.0, "stoppingDistance": 0},
        # A standing figure blocks a little less than a walking one, so a queue 0.5 apart
        # leaves room to step into its front place.
        {"type": "NavObstacle", "enabled": False, "radius": OBSTACLE_RADIUS, "height": 1.0},
    ]


def figure(name, body_sprite, states, extra_children=()):
    return node(name, components=[animator(states)] + nav_parts(), children=[
        node("shadow", components=[dict(sprite("shadow", (0.56, 0.2), order=0), posed=False)]),
        node("body", components=[sprite(body_sprite, BODY_SIZE, pivot=(0.5, 0.0), order=1)]),
        *extra_children,
    ])


def prisoner(k):
    """Prisoner k (1..8): carried props hang on "PlatePoint", in front of the chest; the
    ball of the playground is shown only while training."""
    return figure("prisoner-%d" % k, "prisoner_%d" % k, PRISONER_STATES, extra_children=[
        node("PlatePoint", position=[0.0, 0.5, 0.2]),
        node("ball", active=False, position=[0.0, 0.35, 0.28],
             components=[sprite("ball", (0.26, 0.26), order=2)]),
    ])


def cook():
    """A cook of the kitchen (pool path "Env")."""
    return figure("cook", "cook", STAFF_STATES)


def doctor():
    """A doctor of the infirmary (pool path "Env")."""
    return figure("doctor", "doctor", STAFF_STATES)


def cleaner():
    """A cleaner of the guard room (pool path "Env")."""
    return figure("cleaner", "cleaner", STAFF_STATES)


def plate():
    """A tray with food, carried on a prisoner's "PlatePoint" (pool path "Env")."""
    return node("plate", components=[sprite("plate", (0.42, 0.22), order=2)])


def clothes():
    """A bundle of laundry, carried like the plate (pool path "Env")."""
    return node("clothes", components=[sprite("clothes", (0.4, 0.3), order=2)])


def write(rel_path, tree):
    path = os.path.join(PREFAB, rel_path + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def write_prisoners():
    for k in range(1, PRISONER_KINDS + 1):
        write("Prisoner/prisoner-%d" % k, prisoner(k))


def write_staff():
    write("Env/cook", cook())
    write("Env/doctor", doctor())
    write("Env/cleaner", cleaner())


def write_props():
    write("Env/plate", plate())
    write("Env/clothes", clothes())


def main():
    global PREFAB
    ap = argparse.ArgumentParser(description="Writes the people's templates under an asset root.")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"),
                    help="asset root to write into (default: the repository's assets/)")
    PREFAB = os.path.join(ap.parse_args().out, "Prefab")
    write_prisoners()
    write_props()
    write_staff()


if __name__ == "__main__":
    main()
