#!/usr/bin/env python3
"""Writes the fight's figure templates: a guard figure per guard of assets/refdata/soldier.txt
(assets/Prefab/Police/Soldier<id>.json), the level-up text over a guard
(Police/txtSoliderLevel.json), the attackers (Enemy/Enemy1..7.json, Enemy/EnemyBoss.json) and
the floating damage number (Env/txtDamage.json). Run it again after the guard table changes;
hand edits to the written files are overwritten.

A figure's root carries the animator, the navigation agent and obstacle (both off until the
view switches one on) and the capsule collider; its children carry the drawables: "shadow"
(order 0) and "body" (order 1) at the feet, so the figure sorts at the root's depth. Y lifts
a point half a unit up the screen per unit, and a yaw turns about Y, so things over the head
sit at local Y = 2 x their height on screen and stay over the head whichever way the figure
faces.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_nodes import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PREFAB = os.path.join(ROOT, "assets", "Prefab")
SOLDIER_TABLE = os.path.join(ROOT, "assets", "refdata", "soldier.txt")

INK = "#0E1320"
FIGURE_H = 1.0
FIGURE_W = 0.62
BOSS_H = 1.4
SPEED = 2.6
RADIUS = 0.2
ZONE_RADIUS = 0.9
# Hit-point bar canvas: world units per canvas unit, and its size in canvas units.
BAR_SCALE = 0.002
BAR_W, BAR_H = 300, 44


def sprite(name, size, pivot=(0.5, 0.0), order=1, color=None, posed=True):
    c = {"type": "SpriteRenderer", "sprite": "Figures/" + name, "size": [round(size[0], 4), round(size[1], 4)],
         "pivot": list(pivot), "sortingOrder": order}
    if not posed:  # lies flat on the floor: the figure's lean and fall leave it be
        c["posed"] = False
    if color:
        c["color"] = color
    return c


def rect(x, y, w, h, pivot=(0.5, 0.5), anchor=(0.5, 0.5)):
    return {"anchor": list(anchor), "pivot": list(pivot), "size": [w, h], "pos": [x, y]}


def stretch(inset=0):
    return {"stretch": True, "size": [-2 * inset, -2 * inset]}


def image(sprite_name=None, color=None, filled=False, raycast=False, preserve=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite_name:
        c["sprite"] = sprite_name
    if color:
        c["color"] = color
    if filled:
        c["imageType"] = "Filled"
        c["fillMethod"] = "Horizontal"
        c["fillAmount"] = 1.0
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color="#FFFFFF", outline=INK, outline_w=4):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": True,
            "alignment": "MiddleCenter", "wrap": False, "outlineColor": outline, "outlineWidth": outline_w}


def animator(states, transitions=None):
    c = {"type": "Animator", "default": "Idle", "states": states}
    if transitions:
        c["transitions"] = transitions
    return c


def emoji():
    """The guard's mood bubble: pops up when shown, then hides until the next one."""
    return node("imgEmoji", rect=rect(0, 150, 110, 110), active=False,
                components=[image("UI/emoji0", preserve=True),
                            animator({"Idle": {}, "Show": {"length": 2.2, "next": "Idle"}},
                                     [{"from": "*", "to": "Show", "trigger": "Show"}]),
                            {"type": "HintPulse", "scale": 0.12, "offset": [0, 10], "speed": 1.2,
                             "whileState": "Show", "hideOtherwise": True}])


def blood(fill_sprite, fill_color, height, guard):
    """The world-space canvas over the head: hit-point bar and what floats above it."""
    children = [
        node("Fill", rect=rect(0, 0, BAR_W, BAR_H),
             components=[image("Figures/bar_bg", color="#0E1320CC")],
             children=[node("imgFill", rect=stretch(5),
                            components=[image("Figures/" + fill_sprite, color=fill_color, filled=True)])]),
        node("imgTime", rect=rect(0, 70, 200, 70), active=False,
             components=[image(color="#0E1320B0")],
             children=[node("txtTime", rect=stretch(), components=[text("90s", 48)])]),
        emoji(),
        node("DamageRoot", rect=rect(0, -300, 10, 10)),
    ]
    if guard:
        children.append(node("LevelRoot", rect=rect(0, 120, 10, 10)))
    else:
        # The tap hint: an arrow beside the attacker, nudging toward it.
        children.append(node("imgTeach", rect=rect(190, -230, 130, 130), active=False,
                             components=[image("UI/arrow_left", preserve=True),
                                         {"type": "HintPulse", "scale": 0.15, "offset": [-22, 0], "speed": 1.6}]))
    # Y lifts half a unit per unit on screen: the bar floats just over the head.
    # (A widget's local position is its anchored position, so the rect carries the lift too.)
    lift = round(2 * (height + 0.18), 4)
    return node("Blood", position=(0, lift, 0), scale=1,
                rect={"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [BAR_W + 100, 400], "pos": [0, lift]},
                components=[{"type": "Canvas", "mode": "world", "worldScale": BAR_SCALE},
                            {"type": "LookCameraProxy"}],
                children=children)


def body_parts(figure, height):
    width = round(FIGURE_W * height / FIGURE_H, 3)
    return [
        node("shadow", components=[sprite("shadow", (width * 1.1, width * 0.4), pivot=(0.5, 0.5), order=0,
                                          color="#FFFFFFB0", posed=False)]),
        node("body", components=[sprite(figure, (width, height))]),
    ]


def figure_root(name, states, transitions, height, children, priority=50):
    components = [
        animator(states, transitions),
        {"type": "NavAgent", "enabled": False, "speed": SPEED, "acceleration": 12, "angularSpeed": 720,
         "radius": RADIUS, "height": height, "stoppingDistance": 0.05, "avoidancePriority": priority},
        {"type": "NavObstacle", "enabled": False, "radius": RADIUS + 0.05, "height": height},
        # Twice the figure's height along Y: seen by the camera (Y lifts half a unit on screen per
        # unit) the capsule covers the drawn body, so a tap on the picture lands on it.
        {"type": "CapsuleCollider", "center": [0, height, 0], "radius": RADIUS + 0.05, "height": 2 * height,
         "direction": 1},
        {"type": "ClickProxy"},
    ]
    return node(name, components=components, children=children)


def soldier(sid):
    # "Dead" is the final pose at once: a guard shown dead does not fall again.
    states = {"Idle": {}, "Run": {"loop": True}, "Walk": {"loop": True}, "ATK": {"loop": True},
              "Death": {"loop": True}, "Dead": {"loop": True}}
    transitions = [{"from": "*", "to": "Dead", "bool": "DeathComplete", "value": True}]
    children = body_parts("guard_%d" % sid, FIGURE_H) + [
        node("Zone", components=[{"type": "SphereCollider", "isTrigger": True, "radius": ZONE_RADIUS,
                                  "center": [0, 0.5, 0]},
                                 {"type": "TriggerProxy"},
                                 sprite("zone_ring", (ZONE_RADIUS * 2, ZONE_RADIUS * 0.9), pivot=(0.5, 0.5),
                                        order=-1, color="#FFFFFF99", posed=False)]),
        node("Level Up", position=(0, 2 * (FIGURE_H + 0.05), 0), active=False,
             components=[sprite("level_up", (0.34, 0.34), pivot=(0.5, 0.0), order=2),
                         {"type": "HintPulse", "scale": 0.12, "offset": [0, 0], "speed": 1.4}]),
        blood("bar_fill_blue", "#3D9BFF", FIGURE_H, guard=True),
    ]
    return figure_root("Soldier%d" % sid, states, transitions, FIGURE_H, children)


def enemy(name, figure, height):
    states = {"Idle": {}, "Run": {"loop": True}, "ATK": {"loop": True}, "BossATK": {"loop": True},
              "Death": {"loop": True}}
    children = body_parts(figure, height) + [blood("bar_fill_red", "#F82727", height, guard=False)]
    return figure_root(name, states, None, height, children)


def soldier_level_tip():
    return node("txtSoliderLevel", rect=rect(0, 0, 400, 80),
                components=[text("Level +1", 52, "#7CF07A", outline_w=5), {"type": "CanvasGroup"},
                            {"type": "RecycleGOProxy"},
                            {"type": "TipRise", "rise": 140, "duration": 1.2, "fadeFrom": 0.55}])


def damage_tip():
    return node("txtDamage", rect=rect(0, 0, 240, 60),
                components=[text("-0", 40, "#F82727", outline_w=4), {"type": "DamageTipProxy"}])


def soldier_ids():
    ids = []
    with open(SOLDIER_TABLE, encoding="utf-8") as f:
        for line in f:
            first = line.split("\t", 1)[0].strip()
            if first.isdigit():
                ids.append(int(first))
    return ids


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    global PREFAB
    ap = argparse.ArgumentParser(description="Writes the fight's figure templates under an asset root.")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"),
                    help="asset root to write into (default: the repository's assets/)")
    PREFAB = os.path.join(ap.parse_args().out, "Prefab")
    for sid in soldier_ids():
        write(os.path.join(PREFAB, "Police", "Soldier%d.json" % sid), soldier(sid))
    write(os.path.join(PREFAB, "Police", "txtSoliderLevel.json"), soldier_level_tip())
    for k in range(1, 8):
        write(os.path.join(PREFAB, "Enemy", "Enemy%d.json" % k), enemy("Enemy%d" % k, "enemy_%d" % k, FIGURE_H))
    write(os.path.join(PREFAB, "Enemy", "EnemyBoss.json"), enemy("EnemyBoss", "enemy_boss", BOSS_H))
    write(os.path.join(PREFAB, "Env", "txtDamage.json"), damage_tip())


if __name__ == "__main__":
    main()
