#!/usr/bin/env python3
"""Writes the prison scene's templates: the ten rooms (assets/Prefab/Room/Room_{k}.json) with
their panel, the floating tips (assets/Prefab/Room/txt*.json) and the five worlds
(assets/Prefab/Env/World{n}.json).

Each room's art is used when its SVG is in assets/art/Rooms/, otherwise flat shapes in the
palette stand in. Run it again after art is added or the layout below changes; hand edits to
the written files are overwritten.

Geometry (world units): a room's object sits at its place in the stack; its band spans local
X 4.61 to 10.21 (5.6 tall, centred on 7.41, where the camera centres the room), so the first
room's band ends at 6.21, the top of the stack. The floor is the X-Z plane (Y up): X runs up
the screen (toward the back wall), Z across. The lower part of the band is the walkable floor
(FLOOR_X0..FLOOR_X1, Z within FLOOR_Z), the short back wall and the panel sit above it.

Big furniture is drawn as its own sprite on its own node at its floor position, in the same
sorting order as the people, so the renderer's depth order (further back first) puts people
in front of or behind it; each piece declares the box nobody walks through (NavBlocker).
"""
import argparse
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_fight_parts  # noqa: E402
from template_nodes import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(ROOT, "assets", "art", "Rooms")
# Folders searched (in order) for a room picture: which pictures exist and the wall colours of
# the rooms shape the templates. --art puts more folders first.
ART_DIRS = [ART]

BAND = 5.6
X_B = 4.61                # band bottom (local X)
X_T = X_B + BAND          # band top
X_C = X_B + BAND / 2      # band centre: 7.41
ART_H = 3.66              # the interior picture (1080x560)
ART_W = round(ART_H * 1080 / 560, 3)
SLAB = 0.12               # the ceiling slab at the top of the band
WALL_H = BAND - ART_H - SLAB
FLOOR_X0 = 4.75          # front edge of the walkable floor (local X)
FLOOR_X1 = 7.55          # foot of the back wall
FLOOR_Z = 3.4            # the floor runs from -FLOOR_Z to FLOOR_Z across
PX = 560.0 / ART_H        # picture pixels per world unit (rooms, furniture and props)
PEOPLE_ORDER = 1          # sorting order of figure bodies; furniture shares it
CANVAS_H = 1104.0         # panel canvas units over the band
CANVAS_W = 1080.0
WS = BAND / CANVAS_H      # world units per canvas unit

INK = "#0E1320"
NIGHT = "#1B2232"
GOLD = "#F5C518"
BLUE = "#3D7BD9"
ORANGE = "#F08A24"
WHITE = "#FFFFFF"
MUTED = "#C9D3E6"
WARM = "#E8D9B5"
COOL = "#B9C2D0"
SLAB_COLOR = "#394053"

WARM_KINDS = {2, 3, 4, 7, 9}


def art_path(name):
    for folder in ART_DIRS:
        path = os.path.join(folder, name + ".svg")
        if os.path.exists(path):
            return path
    return None


def has_art(name):
    return art_path(name) is not None


def wall_color(kind):
    path = art_path("room_%d" % kind)
    if path:
        m = re.search(r'id="wall"[^>]*>\s*<stop offset="0" stop-color="(#[0-9A-Fa-f]{6})"', open(path).read())
        if m:
            return m.group(1).upper()
    return WARM if kind in WARM_KINDS else COOL


# ---- node helpers -----------------------------------------------------------------------

def shape(color, size, pivot=(0.5, 0.0), order=0, radius=0.0, kind="rect"):
    c = {"type": "ShapeRenderer", "shape": kind, "color": color, "size": [round(size[0], 4), round(size[1], 4)],
         "pivot": list(pivot), "sortingOrder": order}
    if radius:
        c["cornerRadius"] = radius
    return c


def sprite(name, size, pivot=(0.5, 0.0), order=0):
    return {"type": "SpriteRenderer", "sprite": "Rooms/" + name, "size": [round(size[0], 4), round(size[1], 4)],
            "pivot": list(pivot), "sortingOrder": order}


def R(x, y, w, h, pivot=(0, 0)):
    """A rectangle in its parent's space: bottom-left corner (x, y), size (w, h)."""
    px, py = pivot
    return {"anchor": [0, 0], "pivot": [px, py], "size": [w, h], "pos": [x + px * w, y + py * h]}


def stretch(inset=0):
    return {"stretch": True, "size": [-2 * inset, -2 * inset]}


def image(sprite_name=None, color=None, sliced=None, raycast=None, radius=None, filled=None, preserve=None,
          fill=1.0):
    c = {"type": "Image"}
    if sprite_name:
        c["sprite"] = "UI/" + sprite_name
    if color:
        c["color"] = color
    if sliced is not None:
        c["imageType"] = "Sliced"
        c["border"] = sliced
    if filled:
        c["imageType"] = "Filled"
        c["fillMethod"] = filled
        c["fillAmount"] = fill
    if raycast is not None:
        c["raycastTarget"] = raycast
    if radius:
        c["cornerRadius"] = radius
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color=WHITE, bold=True, align="MiddleCenter", outline=None, outline_w=0, best_fit=False,
         wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align,
         "wrap": wrap}
    if outline:
        c["outlineColor"] = outline
        c["outlineWidth"] = outline_w
    if best_fit:
        c["bestFit"] = True
    return c


def button(press=0.94, hold_repeat=False):
    c = {"type": "Button", "pressScale": press}
    if hold_repeat:
        c["holdRepeat"] = True  # held down, it buys again and again, ever faster
    return c


def pulse(offset=(0, 0), speed=1.4, while_state=None, hide_otherwise=False):
    c = {"type": "HintPulse", "scale": 0.0, "offset": list(offset), "speed": speed}
    if while_state:
        c["whileState"] = while_state
    if hide_otherwise:
        c["hideOtherwise"] = True
    return c


def hint_hand(name, x, y, bubble):
    """The tutorial hint: a hand at (x, y) pointing left at the control it stands beside,
    bobbing toward it, and under the control a bubble (x, y, width) with the step's line."""
    bx, by, bw = bubble
    return node(name, rect=stretch(), active=False, children=[
        node("Hand", rect=R(x, y, 150, 150), components=[image("hand_left", raycast=False, preserve=True),
                                                         pulse((-22, 0), 1.6)]),
        node("Bubble", rect=R(bx, by, bw, 84), components=[image(color=INK, radius=42, raycast=False)],
             children=[
                 node("Fill", rect=stretch(5), components=[image(color=GOLD, radius=37, raycast=False)]),
                 node("txtTeach", rect=stretch(20), components=[text("Tap here", 40, INK, best_fit=True)]),
             ]),
    ])


def coin(name, x, y, size, children=None):
    return node(name, rect=R(x, y, size, size), components=[image("Gold", raycast=False, preserve=True)],
                children=children)


# ---- the panel --------------------------------------------------------------------------

ART_TOP = ART_H / WS  # canvas y of the top of the picture (about 721)


def room_face():
    card_x, card_y, card_w, card_h = 26, ART_TOP + 12, 620, 334
    bx, bw = card_x + 22, card_w - 44
    stars = []
    for i in range(5):
        stars.append(node("Star%d" % i, rect=R(i * 40, 0, 38, 38),
                          components=[image("star_empty", raycast=False, preserve=True)],
                          children=[node("on", rect=stretch(), active=False,
                                         components=[image("star", raycast=False, preserve=True)])]))
    name_y = card_y + card_h - 74
    bar_y = card_y + card_h - 140
    btn_y, btn_h = card_y + 18, 154
    progress = node("progress", rect=R(bx, bar_y, bw, 58),
                    components=[image("progress_bg", sliced=[24, 24, 24, 24], raycast=False)],
                    children=[
                        node("imgFill", rect=stretch(7),
                             components=[image(color=GOLD, radius=20, filled="Horizontal", raycast=False, fill=0.0)]),
                        node("FillEffect", rect=stretch(7), active=False,
                             components=[image(color="#FFF6C8A0", radius=20, raycast=False)]),
                        node("txtGold", rect=stretch(), components=[text("0", 40, WHITE, outline=INK, outline_w=4)]),
                        node("imgFight", rect=R(-30, -8, 74, 74), active=False,
                             components=[image("icon_fight", raycast=False, preserve=True)]),
                        # The boost chip sits inside the bar's right end, clear of the stars above.
                        node("txtMul", rect=R(bw - 96, 6, 88, 46), active=False,
                             components=[image(color=BLUE, radius=23, raycast=False),
                                         text("x2", 34, WHITE, outline=INK, outline_w=3)]),
                    ])
    upgrade = node("btnUpgrade", rect=R(bx, btn_y, bw, btn_h),
                   components=[image("btnCost", sliced=[20, 20, 20, 20]), button(hold_repeat=True)],
                   children=[
                       node("txtUpgradeTime", rect=R(26, btn_h - 72, 360, 56),
                            components=[text("Upgrade x1", 42, WHITE, align="MiddleLeft", outline=INK, outline_w=3)]),
                       coin("cion", 24, 18, 58, children=[
                           node("txtCost", rect=R(68, -6, 300, 70),
                                components=[text("0", 48, WHITE, align="MiddleLeft", outline=INK, outline_w=4)])]),
                       node("effect", rect=R(bw / 2 - 10, btn_h / 2 - 10, 20, 20)),
                       hint_hand("Teach", bw - 6, btn_h / 2 - 75, (40, -96, bw - 80)),
                   ])
    # The level block on the upgrade button: the level and, under it, the way to the next
    # x25 milestone ("12/25"). The bar of the current hundred levels (a star per hundred)
    # runs under the stars, up in the name row.
    lv_x, lv_y, lv_w, lv_h = bx + bw - 150, btn_y + 12, 138, btn_h - 24
    stars_x, stars_y = bx + bw - 198, name_y + 10
    level = node("progressUpgrade", rect=R(lv_x, lv_y, lv_w, lv_h),
                 components=[image(color="#0E132055", radius=18, raycast=False)],
                 children=[
                     node("txtLv", rect=R(0, lv_h - 34, lv_w, 30), components=[text("LEVEL", 26, "#E6FFF1", outline=INK,
                                                                                 outline_w=2)]),
                     node("txt", rect=R(4, 44, lv_w - 8, 54),
                          components=[text("1", 50, WHITE, outline=INK, outline_w=4, best_fit=True)]),
                     node("Milestone", rect=R(10, 8, lv_w - 20, 34),
                          components=[image(color="#0E1320AA", radius=17, raycast=False)],
                          children=[
                              node("imgFill", rect=stretch(4),
                                   components=[image(color=ORANGE, radius=13, filled="Horizontal", raycast=False,
                                                     fill=0.0)]),
                              node("txt", rect=stretch(), components=[text("1/25", 26, WHITE, outline=INK,
                                                                           outline_w=3)]),
                          ]),
                     node("imgBg", rect=R(stars_x - lv_x + 4, stars_y - lv_y - 12, 192, 8),
                          components=[image(color="#0E132099", radius=4, raycast=False)]),
                     node("imgFill", rect=R(stars_x - lv_x + 4, stars_y - lv_y - 12, 192, 8),
                          components=[image(color=GOLD, radius=4, filled="Horizontal", raycast=False)]),
                 ])
    guard_x, guard_y, guard_s = 876, ART_TOP + 150, 150
    manager_bg = node("ManagerBG", rect=R(guard_x - 10, guard_y - 10, guard_s + 20, guard_s + 20),
                      components=[image(color="#0E132066", radius=85, raycast=False)])
    manager = node("btnManager", rect=R(guard_x, guard_y, guard_s, guard_s),
                   components=[image("head_empty", preserve=True), button(0.9), {"type": "CanvasGroup"}],
                   children=[
                       node("head", rect=R(guard_s - 44, guard_s - 44, 56, 56),
                            components=[image(color=GOLD, radius=28, raycast=False),
                                        {"type": "Animator", "default": "Idle",
                                         "states": {"Idle": {}, "Show": {"loop": True}}},
                                        pulse((0, 12), 1.8, "Show", True)],
                            children=[node("txt", rect=stretch(), components=[text("!", 40, INK)])]),
                   ])
    # "GUARD" under the seat, or until guards come the room that brings them (two lines).
    guard_label = node("txtGuard", rect=R(guard_x - 36, guard_y - 86, guard_s + 72, 80),
                       components=[text("GUARD", 32, WHITE, outline=INK, outline_w=3, best_fit=True, wrap=True)])
    return node("RoomView", rect=stretch(), children=[
        node("bg", rect=R(card_x, card_y, card_w, card_h),
             components=[image("panel", sliced=[24, 24, 24, 24], color="#FFFFFFF0", raycast=False)]),
        node("txtName", rect=R(bx, name_y, 360, 60),
             components=[text("Room", 44, WHITE, align="MiddleLeft", best_fit=True)]),
        node("Stars", rect=R(bx + bw - 198, name_y + 10, 200, 40), children=stars),
        progress,
        upgrade,
        level,
        manager_bg,
        manager,
        guard_label,
        node("AddGold", rect=R(540, 330, 10, 10)),
        node("AddProfit", rect=R(760, ART_TOP + 250, 10, 10)),
        node("AddLevel", rect=R(760, ART_TOP + 180, 10, 10)),
    ])


def lock_face():
    w, h = 660, 200
    x, y = (CANVAS_W - w) / 2, ART_TOP + (CANVAS_H - ART_TOP - 24 - h) / 2
    return node("LockView", rect=R(x, y, w, h), active=False,
                components=[button()],
                children=[
                    node("img", rect=stretch(), components=[image("btnCost", sliced=[20, 20, 20, 20])]),
                    node("txtTitle", rect=R(20, h - 92, w - 40, 70),
                         components=[text("Unlock", 44, WHITE, outline=INK, outline_w=3, best_fit=True)]),
                    coin("coin", w / 2 - 150, 24, 66),
                    node("txtGold", rect=R(w / 2 - 74, 20, 300, 74),
                         components=[text("0", 54, WHITE, align="MiddleLeft", outline=INK, outline_w=4)]),
                    hint_hand("Teach", w - 4, h / 2 - 75, (40, -100, w - 80)),
                ])


def barrier_face():
    cw, ch = 760, 600
    cx, cy = (CANVAS_W - cw) / 2, 230
    bw, bh = 600, 190
    bx = (cw - bw) / 2
    start = node("btnUnlock", rect=R(bx, 110, bw, bh), components=[image("btn_blue", sliced=[20, 20, 20, 20]),
                                                                    button()],
                 children=[
                     node("label", rect=R(20, bh - 84, bw - 40, 64),
                          components=[text("Start building", 44, WHITE, outline=INK, outline_w=3)]),
                     coin("gold", 40, 26, 62, children=[
                         node("Text", rect=R(70, -4, 220, 70),
                              components=[text("0", 46, WHITE, align="MiddleLeft", outline=INK, outline_w=4)])]),
                     node("time", rect=R(bw - 250, 26, 62, 62),
                          components=[image("hourglass", raycast=False, preserve=True)],
                          children=[node("Text", rect=R(70, -4, 180, 70),
                                         components=[text("", 46, WHITE, align="MiddleLeft", outline=INK,
                                                          outline_w=4)])]),
                 ])
    progress = node("Progress", rect=R(0, 0, cw, ch), active=False, children=[
        node("progress", rect=R(60, 316, cw - 120, 70),
             components=[image("progress_bg", sliced=[24, 24, 24, 24], raycast=False)],
             children=[
                 node("imgFill", rect=stretch(8),
                      components=[image(color=ORANGE, radius=22, filled="Horizontal", raycast=False)]),
                 node("txtTime", rect=stretch(), components=[text("0:00:00", 44, WHITE, outline=INK, outline_w=4)]),
             ]),
        node("btnAD", rect=R(bx, 96, bw, 190), components=[image("btnCost", sliced=[20, 20, 20, 20]), button()],
             children=[
                 node("icon", rect=R(30, 45, 100, 100), components=[image("icon_ad", raycast=False, preserve=True)]),
                 node("txtDes", rect=R(150, 100, bw - 170, 70),
                      components=[text("-30m", 52, WHITE, outline=INK, outline_w=4)]),
                 node("txtAd", rect=R(150, 26, bw - 170, 60),
                      components=[text("Watch ads", 40, WHITE, outline=INK, outline_w=3)]),
             ]),
    ])
    opened = node("Open", rect=R(0, 0, cw, ch), active=False, children=[
        node("button", rect=R(bx, 110, bw, bh), components=[image("btnCost", sliced=[20, 20, 20, 20]), button()],
             children=[node("label", rect=stretch(), components=[text("Open!", 60, WHITE, outline=INK,
                                                                       outline_w=4)])]),
        node("txtReady", rect=R(0, 316, cw, 70), components=[text("Building finished", 44, GOLD, outline=INK,
                                                                  outline_w=3)]),
    ])
    return node("BarrierView", rect=R(cx, cy, cw, ch), active=False, children=[
        node("bg", rect=stretch(), components=[image("panel", sliced=[24, 24, 24, 24], raycast=False)]),
        node("stripes", rect=R(24, ch - 58, cw - 48, 30),
             components=[image(color=GOLD, radius=8, raycast=False)]),
        node("txtName", rect=R(30, ch - 142, cw - 60, 70),
             components=[text("Room", 52, WHITE, outline=INK, outline_w=3, best_fit=True)]),
        node("title", rect=R(0, ch - 196, cw, 52),
             components=[text("Under construction", 38, MUTED)]),
        start,
        progress,
        opened,
    ])


def panel():
    return node("RoomUI", position=(X_C, 0, 0), rect={"anchor": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                      "size": [CANVAS_W, CANVAS_H], "pos": [X_C, 0]},
                components=[{"type": "Canvas", "mode": "world", "worldScale": round(WS, 7)}],
                children=[room_face(), lock_face(), barrier_face()])


# ---- the room ---------------------------------------------------------------------------

def yaw_offset(offset, yaw):
    """The local position, under a parent turned by `yaw`, of a point `offset` away in room axes."""
    a = math.radians(yaw)
    ox, oy, oz = offset
    # A yaw turns local (x, z) into (x cos + z sin, -x sin + z cos); undo it.
    return (ox * math.cos(a) - oz * math.sin(a), oy, ox * math.sin(a) + oz * math.cos(a))


def pt(name, x, z, yaw=None, children=None, components=None, y=0.0):
    """A point on the floor at room position (x, z), facing `yaw`."""
    return node(name, position=(x, y, z), yaw=yaw, children=children, components=components)


def level(t, view=None):
    c = {"type": "PointLevelProxy", "PointLevel": t}
    if view:
        c["viewTR"] = view
    return [c]


# ---- furniture --------------------------------------------------------------------------
# A piece stands on the floor box x0..x1 (depth) by z0..z1 (across) and rises `h` on the
# screen above its front edge. Its picture (assets/art/Rooms/<art>.svg, drawn at PX pixels
# per unit) spans the box widened by PAD on each side and from PAD below the front edge to
# PAD above the top of its back edge. Its node sits at the box's centre, or at `sort_x` when
# things resting on it (plates) must draw over it and people behind it under it.
PAD = 0.06


class Piece:
    def __init__(self, name, art, x0, x1, z0, z1, h, block=True, sort_x=None, blocks=None):
        self.name, self.art = name, art
        self.x0, self.x1, self.z0, self.z1, self.h = x0, x1, z0, z1, h
        self.block = block
        self.blocks = blocks  # explicit boxes (x0, x1, z0, z1) when the footprint has gaps
        self.sort_x = sort_x if sort_x is not None else (x0 + x1) / 2

    @property
    def zc(self):
        return (self.z0 + self.z1) / 2

    def sprite_size(self):
        return (self.z1 - self.z0 + 2 * PAD, self.x1 - self.x0 + self.h + 2 * PAD)

    def pixel_size(self):
        w, h = self.sprite_size()
        return int(round(w * PX)), int(round(h * PX))

    def components(self, with_sprite=True):
        comps = []
        w, h = self.sprite_size()
        bottom = self.x0 - PAD
        if with_sprite and has_art(self.art):
            comps.append(sprite(self.art, (w, h), pivot=(0.5, round((self.sort_x - bottom) / h, 4)),
                                order=PEOPLE_ORDER))
        if self.block:
            for (a, b, c, d) in (self.blocks or [(self.x0, self.x1, self.z0, self.z1)]):
                comps.append({"type": "NavBlocker",
                              "center": [round((a + b) / 2 - self.sort_x, 4), 0.5, round((c + d) / 2 - self.zc, 4)],
                              "size": [round(b - a, 4), 1, round(d - c, 4)]})
        return comps

    def node(self, children=None, components=None, with_sprite=True):
        return node(self.name, position=(self.sort_x, 0, self.zc), children=children,
                    components=self.components(with_sprite) + (components or []))


# Hall: three reception desks at the front; queues run back from the spot behind each desk.
HALL_DESK_Z = (-0.35, 0.85, 2.05)
HALL_QUEUE_X = 5.8


def cells_layout():
    """Three barred cells along the back wall: (cell index, left edge, right edge)."""
    left, right, n = -2.75, 2.75, 3
    width = (right - left) / n
    return [(i, left + i * width, left + (i + 1) * width) for i in range(n)]


CELL_BARS_X = (6.3, 6.4)
CELL_DOOR = (1.05, 1.75)  # door gap in the bars, from the cell's left edge


def dining_tables():
    """(table name, centre z, seat prefix): the first table from tier 0, the second from tier 1."""
    return [("Table1", -1.9, "Chair1"), ("Table2", 0.95, "Chair2")]


DINING_SEAT_DZ = (-0.55, 0.0, 0.55)
DINING_TABLE_X = (6.35, 6.75)
DINING_SEAT_X = 6.98

STALLS = [-2.4 + j * 0.95 for j in range(6)]  # shower stall walls (z)
MACHINE_Z = [-1.95 + i * 0.8 for i in range(6)]
BED_Z = (-1.95, -0.65, 0.65, 1.95)


def furniture(kind):
    """The pieces of a room kind that stand on their own nodes under "Root/Furniture"."""
    f = []
    if kind == 1:
        for i, z in enumerate(HALL_DESK_Z):
            f.append(Piece("Desk%d" % i, "desk", 4.88, 5.3, z - 0.32, z + 0.32, 0.5))
        f.append(Piece("Bench", "bench_hall", 7.1, 7.5, -2.5, -1.3, 0.42))
        f.append(Piece("Plant", "plant", 7.15, 7.5, 2.25, 2.6, 0.95))
    elif kind in (2, 6):
        art = "bunk" if kind == 2 else "bunk_b"
        for i, l, r in cells_layout():
            f.append(Piece("Bunk%d" % i, art, 7.0, 7.55, l + 0.15, l + 1.15, 1.05))
            bx0, bx1 = CELL_BARS_X
            d0, d1 = l + CELL_DOOR[0], l + CELL_DOOR[1]
            f.append(Piece("Bars%d" % i, "cell_bars", bx0, bx1, l - 0.05, r + 0.05, 1.35,
                           blocks=[(bx0, bx1, l, d0), (bx0, bx1, d1, r)]))
        for j, (i, l, r) in enumerate(cells_layout() + [(3, 2.75, 2.75)]):
            f.append(Piece("Wall%d" % j, "none", CELL_BARS_X[0], 7.55, l - 0.05, l + 0.05, 0.0))
    elif kind == 3:
        f.append(Piece("Counter", "counter", 4.82, 5.4, -0.15, 1.95, 0.55))
        for name, zc, _ in dining_tables():
            x0, x1 = DINING_TABLE_X
            f.append(Piece(name, "table", x0, x1, zc - 0.8, zc + 0.8, 0.62, sort_x=x1 + 0.05))
    elif kind == 4:
        back = [("Fridge", "fridge", -2.6, -1.95, 1.2), ("StoveA", "stove", -1.85, -0.95, 0.62),
                ("Sink", "sink", -0.85, 0.25, 0.62), ("StoveB", "stove", 0.35, 1.25, 0.62),
                ("Counter", "kitchen_counter", 1.35, 2.6, 0.62)]
        for name, art, z0, z1, h in back:
            f.append(Piece(name, art, 7.0, 7.55, z0, z1, h))
        f.append(Piece("Island", "prep_table", 5.8, 6.3, -0.3, 1.3, 0.6))
    elif kind == 5:
        f.append(Piece("Hoop", "hoop", 7.2, 7.45, 1.95, 2.6, 1.1))
        f.append(Piece("BenchPress", "bench_press", 6.3, 6.75, -0.1, 0.9, 0.7))
        f.append(Piece("PunchBag", "punch_bag", 6.95, 7.35, -2.35, -1.85, 1.05))
        f.append(Piece("Dumbbells", "dumbbell_rack", 7.15, 7.55, 0.95, 1.75, 0.55))
    elif kind == 7:
        for j, z in enumerate(STALLS):
            f.append(Piece("Stall%d" % j, "none", 6.85, 7.55, z - 0.05, z + 0.05, 0.0))
        f.append(Piece("Bench", "bench_wood", 4.85, 5.2, -2.55, -1.55, 0.35))
    elif kind == 9:
        f.append(Piece("Trolley", "med_trolley", 5.5, 5.85, 2.15, 2.6, 0.8))
    elif kind == 10:
        f.append(Piece("Lockers", "lockers", 7.05, 7.55, -2.6, -0.9, 1.0))
        f.append(Piece("Desk", "guard_desk", 6.85, 7.35, 0.7, 2.2, 0.55))
        f.append(Piece("Couch", "couch", 4.85, 5.35, 1.1, 2.5, 0.5))
    return f


def machines():
    return [Piece("Machine%d" % i, "washer", 6.95, 7.55, z - 0.36, z + 0.36, 0.85) for i, z in enumerate(MACHINE_Z)]


def beds():
    return [Piece("Bed%d" % i, "bed", 6.95, 7.55, z - 0.55, z + 0.55, 0.55) for i, z in enumerate(BED_Z)]


def laundry_benches():
    return [Piece("BenchL", "bench_laundry", 4.82, 5.12, -2.6, -1.4, 0.35, block=False),
            Piece("BenchR", "bench_long", 4.82, 5.12, 0.4, 2.0, 0.35, block=False)]


def all_pieces():
    """Every piece of every kind (the art script draws one picture per art name)."""
    out = {}
    for k in range(1, 11):
        out[k] = furniture(k) + (machines() if k == 8 else []) + (beds() if k == 9 else []) + \
            (laundry_benches() if k == 8 else [])
    return out


def interior_placeholder(kind):
    floor = "#B07A4A" if kind in (10,) else "#9AA7B8"
    return [
        node("wallShape", position=(X_B, 0, 0), components=[shape(wall_color(kind), (ART_W, ART_H), order=-11)]),
        node("floorShape", position=(X_B, 0, 0), components=[shape(floor, (ART_W, FLOOR_X1 - X_B), order=-11)]),
    ]


def interior(kind):
    parts = [
        node("Wall", position=(X_B + ART_H - 0.01, 0, 0),
             components=[shape(wall_color(kind), (ART_W, WALL_H + 0.02), order=-12)]),
        node("Ceiling", position=(X_T - SLAB, 0, 0), components=[shape(SLAB_COLOR, (ART_W, SLAB), order=-11)]),
    ]
    if has_art("room_%d" % kind):
        parts.append(node("Art", position=(X_B, 0, 0), components=[sprite("room_%d" % kind, (ART_W, ART_H),
                                                                          order=-11)]))
    else:
        parts += interior_placeholder(kind)
    parts.append(node("NavFloor", position=((FLOOR_X0 + FLOOR_X1) / 2, 0, 0),
                      components=[{"type": "NavSurface", "size": [round(FLOOR_X1 - FLOOR_X0, 4), 0,
                                                                  2 * FLOOR_Z]}]))
    pieces = [p.node(with_sprite=p.art != "none") for p in furniture(kind)]
    if pieces:
        parts.append(node("Furniture", children=pieces))
    return parts


# The props that appear as a room levels up, tiers 1 to 3 (tier 0 shows the bare room):
# (x, z, size, on_wall). A prop on the floor stands at (x, z) and sorts with the people; one
# on the wall hangs with its bottom at screen height x, behind everything on the floor.
DECOS = {
    1: [(5.0, -2.45, 0.85, False), (7.3, 0.35, 0.72, False), (7.7, 1.45, 0.7, True)],
    2: [(7.62, -2.15, 0.62, True), (4.98, -2.45, 0.72, False), (4.98, 2.4, 0.75, False)],
    3: [(4.98, -2.5, 0.75, False), (7.3, -0.4, 0.7, False), (4.98, 2.5, 0.65, False)],
    4: [(7.72, -0.3, 0.6, True), (4.98, -2.45, 0.6, False), (4.98, 2.35, 0.8, False)],
    5: [(4.98, -2.45, 0.75, False), (5.0, -0.2, 0.66, False), (7.3, -0.8, 0.7, False)],
    6: [(4.95, -2.4, 0.72, False), (4.98, 2.45, 0.55, False), (4.95, 1.65, 0.62, False)],
    7: [(4.98, 1.6, 0.72, False), (5.1, 0.35, 0.55, False), (4.98, 2.45, 0.7, False)],
    8: [(5.9, -2.55, 0.78, False), (5.9, 2.45, 0.7, False), (7.3, 2.62, 0.5, False)],
    9: [(7.05, -1.3, 0.78, False), (4.98, -2.4, 0.75, False), (7.7, 1.3, 0.68, True)],
    10: [(7.3, -0.1, 0.66, False), (7.3, 2.55, 0.72, False), (4.98, -2.45, 0.78, False)],
}


def decorations(kind):
    """Root/Room_LV: one child per level tier (decoration t shows from tier t)."""
    children = [node("LV0")]
    for t, (x, z, size, on_wall) in enumerate(DECOS[kind], start=1):
        name = "deco_%d_%d" % (kind, t)
        comps = None
        if has_art(name):
            # The props' pictures (200 px square) stand on a shadow 12 px above their bottom.
            pivot = (0.5, 0.0) if on_wall else (0.5, 0.06)
            comps = [sprite(name, (size, size), pivot=pivot, order=-9 if on_wall else PEOPLE_ORDER)]
        children.append(node("LV%d" % t, position=(x, 0, z), components=comps))
    return node("Room_LV", children=children)


def animator(default, states):
    return {"type": "Animator", "default": default, "states": {s: {} for s in states}}


def figure_parts(body_sprite):
    """The shadow and body of a standing figure (a clerk or server that belongs to the room)."""
    return [node("shadow", components=[{"type": "SpriteRenderer", "sprite": "Figures/shadow", "size": [0.56, 0.2],
                                        "pivot": [0.5, 0.5], "sortingOrder": 0, "posed": False}]),
            node("body", components=[{"type": "SpriteRenderer", "sprite": "Figures/" + body_sprite,
                                      "size": [0.62, 1.0], "pivot": [0.5, 0.0], "sortingOrder": PEOPLE_ORDER}])]


def kind_points(kind):
    """The containers of the room kind's agents (points, seats, queues)."""
    if kind == 1:  # hall: a clerk at the right end of each desk, the queue behind it
        return [node("WaitPoint", children=[
            pt("Point%d" % i, HALL_QUEUE_X, z, yaw=-90, children=[
                node("worker", position=yaw_offset((-0.45, 0, 0.56), -90), yaw=-90,
                     components=[animator("Work", ("Idle", "Work", "Down"))],
                     children=figure_parts("guard_1003"))])
            for i, z in enumerate(HALL_DESK_Z)])]
    if kind in (2, 6):  # cells: a spot in front of each bunk and one beside it
        return [node("Points", children=[
            node("Cell%d" % i, children=[pt("Spot0", 6.68, l + 0.55, yaw=-90), pt("Spot1", 7.25, l + 1.46, yaw=180)])
            for i, l, r in cells_layout()])]
    if kind == 3:  # dining room: a queue at each end of the counter, seats behind the tables
        seats = []
        for _, zc, prefix in dining_tables():
            for s, dz in enumerate(DINING_SEAT_DZ):
                plate = yaw_offset((DINING_TABLE_X[0] + 0.2 - DINING_SEAT_X, 0.8, 0), -90)
                seats.append(pt("%s_%d" % (prefix, s), DINING_SEAT_X, zc + dz, yaw=-90,
                                children=[node("PrisonPoint"), node("PlatePoint", position=plate)]))
        servers = []
        for i, (z, yaw) in enumerate(((-0.55, 0), (2.35, 180))):
            # The server stands behind the counter; the queue code sets its local Z (1.96 while
            # serving, 2.27 during a fight), so its depth comes from local X.
            lx = 0.55 if yaw == 0 else -0.55
            servers.append(pt("Point%d" % i, 5.12, z, yaw=yaw, children=[
                node("worker", position=(lx, 0, 1.96), yaw=180,
                     components=[animator("Idle", ("Idle", "Put", "Down"))], children=figure_parts("cook"))]))
        return [node("WaitPoints", children=servers), node("Points", children=seats)]
    if kind == 4:  # kitchen: the stoves, sink and counter along the wall, the island in front
        spots = [(6.72, -1.4, 90, 0), (6.72, -0.3, 90, 0), (5.55, 0.5, 90, 1), (6.72, 0.8, 90, 2),
                 (6.72, 1.95, 90, 3), (6.72, -2.28, 90, 3)]
        return [node("Points", children=[pt("Point%d" % i, x, z, yaw=y, components=level(t))
                                         for i, (x, z, y, t) in enumerate(spots)])]
    if kind == 5:  # yard: shooting hoops, the bench press, the bag, the dumbbells
        spots = [(6.3, 1.7, 0), (5.95, 0.4, 90), (7.15, -1.45, 180), (6.9, 1.3, 90), (5.4, 1.05, 0)]
        return [node("Points", children=[pt("Point%d" % i, x, z, yaw=y) for i, (x, z, y) in enumerate(spots)])]
    if kind == 7:  # bathroom: a shower in each stall; washed prisoners leave on the right
        showers = []
        for i in range(5):
            z = (STALLS[i] + STALLS[i + 1]) / 2
            showers.append(pt("Shower%d" % i, 7.15, z, components=level((0, 0, 1, 2, 3)[i]), children=[
                node("Effect", active=False, position=(0, 2.1, 0), components=[shower_effect()]),
                node("Spawn")]))
        return [node("Room", children=[node("sprinklerRoot", children=showers), pt("HidePoint", 5.6, 3.0)])]
    if kind == 8:  # laundry: washing machines on the wall, benches at the front
        wash = []
        for i, m in enumerate(machines()):
            body = node("Body", position=(0, 0, 0), components=[c for c in m.components() if c["type"] != "NavBlocker"])
            wash.append(m.node(with_sprite=False, components=level((0, 0, 1, 2, 3, 3)[i], "Body"),
                               children=[pt("Point", 6.72 - m.sort_x, 0, yaw=90), body]))
        seats = [(-2.3, 0), (-1.7, 1), (0.7, 0), (1.2, 2), (1.7, 3)]
        sit = [pt("Seat%d" % i, 4.97, z, yaw=-90, components=level(t)) for i, (z, t) in enumerate(seats)]
        benches = [b.node() for b in laundry_benches()]
        return [node("Room", children=[node("WashPoints", children=wash), node("sitPoints", children=sit),
                                       node("Benches", children=benches)])]
    if kind == 9:  # infirmary: the doctor's spot in front of each bed, and the medicine trolley
        bed_nodes = [b.node() for b in beds()]
        spots = [(6.7, z, 90) for z in BED_Z] + [(5.65, 1.85, 0)]
        return [node("Room", children=[
            node("Beds", children=bed_nodes),
            node("CheckPoint", children=[pt("Bed%d" % i, x, z, yaw=y, components=level((0, 0, 1, 2, 3)[i]))
                                         for i, (x, z, y) in enumerate(spots)])])]
    if kind == 10:  # guard room: spots the cleaners mop
        spots = [(6.7, -2.2), (6.7, -1.3), (5.6, -0.1), (6.3, 0.5), (6.5, 2.45), (5.75, 1.75)]
        return [node("Room", children=[node("points", children=[
            pt("Point%d" % i, x, z, yaw=90) for i, (x, z) in enumerate(spots)])])]
    return []


def shower_effect():
    """Water falling from the shower head to the floor (local Y down), looping while shown."""
    return {"type": "ParticleSystem", "duration": 1.0, "loop": True, "startLifetime": 0.55, "emissionRate": 34,
            "burst": 4, "startSpeed": 2.6, "startSize": 0.07, "startColor": "#9CD3F2", "gravity": [0, -7.0, 0],
            "direction": [0, -1, 0], "spread": 0.12, "maxParticles": 40, "playOnAwake": True}


def bricks(bottom, top):
    """Mortar lines of a brick wall between two heights (the picture's own bricks, continued)."""
    rows = []
    course = 40.0 / 560.0 * ART_H  # one course of the picture's bricks
    x, i = bottom + course, 0
    while x < top - 0.02:
        rows.append(node("course%d" % i, position=(x, 0, 0), components=[shape("#1A1F2B", (ART_W, 0.02), order=-11)]))
        offset = 0.0 if i % 2 == 0 else 0.29
        z = -ART_W / 2 + offset
        j = 0
        while z < ART_W / 2:
            rows.append(node("joint%d_%d" % (i, j), position=(x - course, 0, round(z, 3)),
                             components=[shape("#1A1F2B", (0.02, course), order=-11)]))
            z += 0.59
            j += 1
        x += course
        i += 1
    return rows


def lock_band(kind):
    parts = [node("bg", position=(X_B, 0, 0), components=[shape("#262D3D", (ART_W, BAND), order=-12)]),
             node("slab", position=(X_T - SLAB, 0, 0), components=[shape(SLAB_COLOR, (ART_W, SLAB), order=-11)])]
    parts.append(node("Bricks", children=bricks(X_B + ART_H, X_T - SLAB)))
    if has_art("room_lock"):
        parts.append(node("art", position=(X_B, 0, 0), components=[sprite("room_lock", (ART_W, ART_H), order=-11)]))
    else:
        for i in range(9):
            parts.append(node("stripe%d" % i, position=(X_B + 0.02, 0, -ART_W / 2 + 0.4 + i * 0.8),
                              components=[shape("#F5C51833", (0.32, 0.14), order=-11, radius=0.04)]))
    return node("LockBand", children=parts)


def room(kind):
    floor_at = (FLOOR_X0, 0, 0)
    floor_h = FLOOR_X1 - FLOOR_X0
    return node("Room_%d" % kind, children=[
        lock_band(kind),
        node("Root", children=interior(kind) + [decorations(kind)] + kind_points(kind)),
        node("WorldChange", children=[
            pt("EnterPoint", 5.6, 3.1, yaw=180),
            pt("ExitPoint", 5.6, -3.2, yaw=180, components=scene_fight_parts.room_exit_components() or None),
            node("FloorColor", children=[
                node("Floor0", position=floor_at, components=[shape("#B07A4A1C", (ART_W, floor_h), order=-10)]),
                node("Floor1", position=floor_at, components=[shape("#3D7BD91C", (ART_W, floor_h), order=-10)]),
            ]),
            pt("CopPoint", *COP[kind], yaw=0),
            panel(),
        ]),
    ])


# The guard's post: open floor left of the middle.
COP = {k: (5.3, -1.0) for k in range(1, 11)}
COP[1] = (5.2, -1.15)
COP[3] = (5.25, -1.45)
COP[8] = (5.45, -1.0)
COP[7] = (5.45, -1.0)


def tip(name, value, size, color):
    return node(name, rect={"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [520, 90], "pos": [0, 0]},
                components=[text(value, size, color, outline=INK, outline_w=5), {"type": "CanvasGroup"},
                            {"type": "RecycleGOProxy"}, {"type": "TipRise", "rise": 120, "duration": 1.2,
                                                         "fadeFrom": 0.55}])


# ---- the worlds -------------------------------------------------------------------------

WORLD_TINTS = {1: "#2E3444", 2: "#332E42", 3: "#2B3838", 4: "#3A302C", 5: "#2F3340"}
SOIL = {1: "#2B2F3A", 2: "#2F2B38", 3: "#29332F", 4: "#33302B", 5: "#2C2F36"}


GATE_H = round(ART_W * 400 / 1080, 3)
GATE_YARD = 1.0           # depth of the yard between the top room and the gate
GATE_ROAD_W = 1.5         # the road's width, as wide as the gate's doors


def world(n):
    top = 6.21
    bottom = 6.21 - 10 * BAND
    height = top - bottom
    parts = []
    # Soil around the building and the building's outer wall behind the rooms.
    parts.append(node("Soil", position=(bottom - 2.0, 0, 0),
                      components=[shape(SOIL[n], (30.0, height + 2.0), order=-32)]))
    parts.append(node("Backdrop", position=(bottom, 0, 0),
                      components=[shape(WORLD_TINTS[n], (ART_W + 0.3, height), order=-31)]))
    # Stones in the earth behind the stack, seen below the last room shown.
    stones = []
    for i in range(48):
        x = top - 1.3 - i * 1.17
        z = ((i * 37) % 11 - 5) * 0.55
        w = 0.22 + (i * 13 % 5) * 0.07
        stones.append(node("stone%d" % i, position=(round(x, 3), 0, round(z, 3)),
                           components=[shape("#FFFFFF12", (round(w, 3), round(w * 0.6, 3)), order=-30,
                                             kind="ellipse")]))
    parts.append(node("Stones", children=stones))
    # The sky over the yard.
    sky_w = ART_W + 1.0
    if has_art("world_bg_%d" % n):
        parts.append(node("Sky", position=(top + 0.2, 0, 0),
                          components=[sprite("world_bg_%d" % n, (sky_w, sky_w * 960 / 540), order=-30)]))
    else:
        parts.append(node("Sky", position=(top + 0.2, 0, 0), components=[shape(NIGHT, (sky_w, 13.0), order=-30)]))
    # The yard in front of the gate: concrete with a road running out through the gate.
    yard = [node("Ground", position=(top - 0.06, 0, 0), components=[shape("#4B5566", (30.0, GATE_YARD + 0.1), order=-20)]),
            node("Road", position=(top - 0.06, 0, 0),
                 components=[shape("#3A4152", (GATE_ROAD_W, GATE_YARD + 0.1), order=-19)])]
    for i in range(3):
        yard.append(node("Dash%d" % i, position=(round(top + 0.08 + i * 0.3, 3), 0, 0),
                         components=[shape("#F5C518", (0.08, 0.16), order=-19, radius=0.03)]))
    for side in (-1, 1):
        yard.append(node("Kerb%d" % (side + 1), position=(top - 0.06, 0, side * GATE_ROAD_W / 2),
                         components=[shape("#8C98B5", (0.06, GATE_YARD + 0.1), order=-19)]))
    parts.append(node("Yard", children=yard))
    gate_components = [{"type": "Animator", "default": "Idle",
                        "states": {"Idle": {}, "Show": {"loop": True}},
                        "transitions": [{"from": "*", "to": "Show", "trigger": "Show"},
                                        {"from": "*", "to": "Idle", "trigger": "Idle"}]}]
    # Escaping attackers run across the yard from ShowPoint into the gate at HidePoint; the
    # path is its own walkable island, centred on the yard.
    path_x = GATE_YARD / 2
    gate_children = [node("Path", position=(path_x, 0, 0),
                          components=[{"type": "NavSurface", "size": [GATE_YARD - 0.1, 0, 5.2]}],
                          children=[node("HidePoint", position=(GATE_YARD - 0.18 - path_x, 0, 0),
                                         components=scene_fight_parts.gate_exit_components() or None),
                                    node("ShowPoint", position=(0.3 - path_x, 0, -2.0))])]
    if has_art("gate"):
        gate_children.insert(0, node("view", position=(GATE_YARD - 0.2, 0, 0),
                                     components=[dict(sprite("gate", (ART_W, GATE_H), order=-17), posed=False)]))
    else:
        gate_children[0:0] = [
            node("wall", components=[shape("#5A6275", (ART_W, 1.6), order=-18)]),
            node("door", position=(0.1, 0, 0), components=[shape("#2A3142", (1.6, 1.3), order=-17)]),
        ]
    parts.append(node("gate", position=(top, 0, 0), components=gate_components, children=gate_children))
    parts.append(node("Foundation", position=(bottom - 0.25, 0, 0),
                      components=[shape(SLAB_COLOR, (ART_W + 0.3, 0.25), order=-20)]))
    parts.append(node("RoomRoot"))
    return node("World%d" % n, children=parts)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser(description="Writes the rooms' and worlds' templates under an asset root.")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"),
                    help="asset root to write into (default: the repository's assets/)")
    ap.add_argument("--art", action="append", default=[], metavar="DIR",
                    help="folder searched for room pictures before assets/art/Rooms (repeatable)")
    args = ap.parse_args()
    ART_DIRS[0:0] = args.art
    OUT_ROOM = os.path.join(args.out, "Prefab", "Room")
    OUT_ENV = os.path.join(args.out, "Prefab", "Env")
    for k in range(1, 11):
        write(os.path.join(OUT_ROOM, "Room_%d.json" % k), room(k))
    write(os.path.join(OUT_ROOM, "txtAddGold.json"), tip("txtAddGold", "+0", 60, GOLD))
    write(os.path.join(OUT_ROOM, "txtProfit.json"), tip("txtProfit", "+0% revenue", 48, "#7CF0B5"))
    write(os.path.join(OUT_ROOM, "txtAddLevel.json"), tip("txtAddLevel", "Level +0", 48, WHITE))
    for n in range(1, 6):
        write(os.path.join(OUT_ENV, "World%d.json" % n), world(n))


if __name__ == "__main__":
    main()
