#!/usr/bin/env python3
"""Writes the prison scene's templates: the ten rooms (assets/Prefab/Room/Room_{k}.json) with
their panel, the floating tips (assets/Prefab/Room/txt*.json) and the five worlds
(assets/Prefab/Env/World{n}.json).

Each room's art is used when its SVG is in assets/art/Rooms/, otherwise flat shapes in the
palette stand in. Run it again after art is added or the layout below changes; hand edits to
the written files are overwritten.

Geometry (world units): a room's object sits at its place in the stack; its band spans local
X 4.61 to 10.21 (5.6 tall, centred on 7.41, where the camera centres the room), so the first
room's band ends at 6.21, the top of the stack. Z runs across the screen, Y is depth.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_fight_parts  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(ROOT, "assets", "art", "Rooms")
OUT_ROOM = os.path.join(ROOT, "assets", "Prefab", "Room")
OUT_ENV = os.path.join(ROOT, "assets", "Prefab", "Env")

BAND = 5.6
X_B = 4.61                # band bottom (local X)
X_T = X_B + BAND          # band top
X_C = X_B + BAND / 2      # band centre: 7.41
ART_H = 3.66              # the interior picture (1080x560)
ART_W = round(ART_H * 1080 / 560, 3)
SLAB = 0.12               # the ceiling slab at the top of the band
WALL_H = BAND - ART_H - SLAB
FLOOR_X = X_B + 0.30      # where people stand (front of the floor)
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


def has_art(name):
    return os.path.exists(os.path.join(ART, name + ".svg"))


def wall_color(kind):
    path = os.path.join(ART, "room_%d.svg" % kind)
    if os.path.exists(path):
        m = re.search(r'id="wall"[^>]*>\s*<stop offset="0" stop-color="(#[0-9A-Fa-f]{6})"', open(path).read())
        if m:
            return m.group(1).upper()
    return WARM if kind in WARM_KINDS else COOL


# ---- node helpers -----------------------------------------------------------------------

def node(name, children=None, components=None, position=None, active=None, rect=None, scale=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = [round(v, 4) for v in position]
    if scale is not None:
        n["scale"] = scale
    if rect is not None:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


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


def button(press=0.94):
    return {"type": "Button", "pressScale": press}


def pulse(offset=(0, 0), speed=1.4, while_state=None, hide_otherwise=False):
    c = {"type": "HintPulse", "scale": 0.0, "offset": list(offset), "speed": speed}
    if while_state:
        c["whileState"] = while_state
    if hide_otherwise:
        c["hideOtherwise"] = True
    return c


def hint_arrow(name, x, y, point="left"):
    """The tutorial arrow: bobs toward the control it points at."""
    spr = "arrow_left" if point == "left" else "arrow_right"
    dx = -22 if point == "left" else 22
    return node(name, rect=R(x, y, 110, 110), active=False,
                components=[image(spr, raycast=False, preserve=True), pulse((dx, 0), 1.6)])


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
                        node("txtMul", rect=R(bw - 84, 38, 100, 50), active=False,
                             components=[image(color=BLUE, radius=25, raycast=False),
                                         text("x2", 38, WHITE, outline=INK, outline_w=3)]),
                    ])
    upgrade = node("btnUpgrade", rect=R(bx, btn_y, bw, btn_h),
                   components=[image("btnCost", sliced=[20, 20, 20, 20]), button()],
                   children=[
                       node("txtUpgradeTime", rect=R(26, btn_h - 72, 360, 56),
                            components=[text("Upgrade x1", 42, WHITE, align="MiddleLeft", outline=INK, outline_w=3)]),
                       coin("cion", 24, 18, 58, children=[
                           node("txtCost", rect=R(68, -6, 300, 70),
                                components=[text("0", 48, WHITE, align="MiddleLeft", outline=INK, outline_w=4)])]),
                       node("effect", rect=R(bw / 2 - 10, btn_h / 2 - 10, 20, 20)),
                       hint_arrow("Teach", bw + 6, btn_h / 2 - 55, "left"),
                   ])
    level = node("progressUpgrade", rect=R(bx + bw - 150, btn_y + 14, 136, btn_h - 28),
                 components=[image(color="#0E132055", radius=18, raycast=False)],
                 children=[
                     node("txtLv", rect=R(0, 72, 136, 42), components=[text("LEVEL", 32, "#E6FFF1", outline=INK,
                                                                            outline_w=2)]),
                     node("txt", rect=R(4, 22, 128, 56),
                          components=[text("1", 52, WHITE, outline=INK, outline_w=4, best_fit=True)]),
                     node("imgBg", rect=R(14, 10, 108, 12), components=[image(color="#0E132099", radius=6,
                                                                              raycast=False)]),
                     node("imgFill", rect=R(14, 10, 108, 12),
                          components=[image(color=GOLD, radius=6, filled="Horizontal", raycast=False)]),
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
    guard_label = node("txtGuard", rect=R(guard_x - 30, guard_y - 56, guard_s + 60, 44),
                       components=[text("GUARD", 34, WHITE, outline=INK, outline_w=3)])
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
                    hint_arrow("Teach", w + 8, h / 2 - 55, "left"),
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

def z_of(art_x):
    """Scene Z of a point at pixel column art_x of the 1080-wide interior picture."""
    return round((art_x / 1080.0 - 0.5) * ART_W, 3)


def x_of(art_y):
    """Scene X of a point at pixel row art_y (from the top) of the 560-tall picture."""
    return round(X_B + (560 - art_y) / 560.0 * ART_H, 3)


def floor_point(name, art_x, depth=0.4, children=None, components=None):
    return node(name, position=(FLOOR_X, depth, z_of(art_x)), children=children, components=components)


def interior_placeholder(kind):
    floor = "#B07A4A" if kind in (10,) else "#9AA7B8"
    return [
        node("wallShape", position=(X_B, 0, 0), components=[shape(wall_color(kind), (ART_W, ART_H), order=-11)]),
        node("floorShape", position=(X_B, 0, 0), components=[shape(floor, (ART_W, ART_H * 0.2), order=-11)]),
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
    return parts


# Where each level prop stands in its room's picture: (column, bottom row, size) in the
# picture's pixels, for tiers 1 to 3 (tier 0 shows the bare room).
DECOS = {
    1: [(455, 470, 130), (885, 455, 110), (790, 140, 110)],
    2: [(200, 360, 110), (240, 545, 120), (560, 440, 100)],
    3: [(745, 470, 120), (560, 472, 90), (200, 548, 110)],
    4: [(190, 335, 110), (360, 318, 90), (240, 548, 130)],
    5: [(230, 470, 120), (560, 545, 110), (360, 445, 100)],
    6: [(250, 545, 120), (150, 392, 70), (560, 545, 100)],
    7: [(180, 545, 120), (560, 520, 90), (385, 470, 110)],
    8: [(200, 545, 130), (360, 545, 110), (250, 480, 80)],
    9: [(490, 445, 120), (240, 545, 120), (190, 400, 110)],
    10: [(360, 445, 100), (460, 440, 110), (260, 548, 110)],
}


def decorations(kind):
    """Root/Room_LV: one child per level tier (decoration t shows from tier t)."""
    children = [node("LV0")]
    for t, (ax, ay, size) in enumerate(DECOS[kind], start=1):
        name = "deco_%d_%d" % (kind, t)
        comps = None
        if has_art(name):
            world = size / 560.0 * ART_H
            comps = [sprite(name, (world, world), order=-9)]
        children.append(node("LV%d" % t, position=(x_of(ay), 0, z_of(ax)), components=comps))
    return node("Room_LV", children=children)


def kind_points(kind):
    """The containers of the room kind's agents (points, seats, queues)."""
    if kind == 1:  # hall: three desks, each with its clerk
        return [node("WaitPoint", children=[
            floor_point("Point%d" % i, x, 0.2, children=[node("worker", position=(0, 0.8, 0),
                                                              components=[{"type": "Animator", "default": "Work",
                                                                           "states": {"Idle": {}, "Work": {},
                                                                                      "Down": {}}}])])
            for i, x in enumerate((600, 690, 780))])]
    if kind in (2, 6):  # cells: three cells with two spots each
        return [node("Points", children=[
            node("Cell%d" % i, children=[floor_point("Spot0", x - 40, 0.7), floor_point("Spot1", x + 40, 0.5)])
            for i, x in enumerate((680, 800, 920))])]
    if kind == 3:  # dining room: serving counter queues, seats at two tables
        seats = []
        for t, tx in enumerate((160, 420)):
            for s in range(3):
                name = "Chair%d_%d" % (1 if t == 0 else 2, s)
                seats.append(floor_point(name, tx + 60 * s, 0.3, children=[node("PrisonPoint"),
                                                                           node("PlatePoint", position=(0.3, 0.3, 0))]))
        return [node("WaitPoints", children=[
            floor_point("Point%d" % i, x, 0.3, children=[node("server", position=(0, 0.8, 0),
                                                              components=[{"type": "Animator", "default": "Idle",
                                                                           "states": {"Idle": {}, "Put": {}}}])])
            for i, x in enumerate((700, 800))]),
            node("Points", children=seats)]
    if kind == 4:  # kitchen: work spots at the counter, stove and sink
        return [node("Points", children=[floor_point("Point%d" % i, x, 0.5) for i, x in enumerate((560, 730, 860,
                                                                                                     960))])]
    if kind == 5:  # playground: training spots
        return [node("Points", children=[floor_point("Point%d" % i, x, 0.5) for i, x in enumerate((120, 440, 600,
                                                                                                     760, 880))])]
    if kind == 7:  # bathroom: showers, and where washed prisoners leave
        return [node("Room", children=[
            node("sprinklerRoot", children=[
                floor_point("Shower%d" % i, x, 0.6, children=[node("Effect", active=False), node("Spawn")])
                for i, x in enumerate((440, 600, 760, 920))]),
            floor_point("HidePoint", 60, 0.6)])]
    if kind == 8:  # laundry: washing machines and bench seats
        return [node("Room", children=[
            node("WashPoints", children=[floor_point("Machine%d" % i, x, 0.3, children=[node("Point")])
                                         for i, x in enumerate((720, 820, 920))]),
            node("sitPoints", children=[floor_point("Seat%d" % i, x, 0.5) for i, x in enumerate((120, 190, 260))])])]
    if kind == 9:  # infirmary: the beds the doctors check
        return [node("Room", children=[node("CheckPoint", children=[
            floor_point("Bed%d" % i, x, 0.6) for i, x in enumerate((340, 540, 720))])])]
    if kind == 10:  # guard room: spots the cleaners visit
        return [node("Room", children=[node("points", children=[
            floor_point("Point%d" % i, x, 0.5) for i, x in enumerate((120, 300, 520, 700, 880))])])]
    return []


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
    floor_y = (X_B + 0.04, 0, 0)
    floor_h = (110 - 15) / 560.0 * ART_H
    return node("Room_%d" % kind, children=[
        lock_band(kind),
        node("Root", children=interior(kind) + [decorations(kind)] + kind_points(kind)),
        node("WorldChange", children=[
            floor_point("EnterPoint", 40, 0.5),
            floor_point("ExitPoint", 1040, 0.5, components=scene_fight_parts.room_exit_components() or None),
            node("FloorColor", children=[
                node("Floor0", position=floor_y, components=[shape("#B07A4A1C", (ART_W, floor_h), order=-10)]),
                node("Floor1", position=floor_y, components=[shape("#3D7BD91C", (ART_W, floor_h), order=-10)]),
            ]),
            floor_point("CopPoint", 300 if kind != 1 else 470, 0.1),
            panel(),
        ]),
    ])


def tip(name, value, size, color):
    return node(name, rect={"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [520, 90], "pos": [0, 0]},
                components=[text(value, size, color, outline=INK, outline_w=5), {"type": "CanvasGroup"},
                            {"type": "RecycleGOProxy"}, {"type": "TipRise", "rise": 120, "duration": 1.2,
                                                         "fadeFrom": 0.55}])


# ---- the worlds -------------------------------------------------------------------------

WORLD_TINTS = {1: "#2E3444", 2: "#332E42", 3: "#2B3838", 4: "#3A302C", 5: "#2F3340"}
SOIL = {1: "#2B2F3A", 2: "#2F2B38", 3: "#29332F", 4: "#33302B", 5: "#2C2F36"}


GATE_H = round(ART_W * 400 / 1080, 3)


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
    parts.append(node("Ground", position=(top - 0.06, 0, 0), components=[shape("#4B5566", (30.0, 0.3), order=-20)]))
    gate_components = [{"type": "Animator", "default": "Idle",
                        "states": {"Idle": {}, "Show": {"loop": True}},
                        "transitions": [{"from": "*", "to": "Show", "trigger": "Show"},
                                        {"from": "*", "to": "Idle", "trigger": "Idle"}]}]
    gate_children = [node("Path", children=[node("HidePoint", position=(0.05, 1.2, 0), components=scene_fight_parts.gate_exit_components() or None),
                                            node("ShowPoint", position=(0.05, 0.1, -1.0))])]
    if has_art("gate"):
        gate_children.insert(0, node("view", components=[sprite("gate", (ART_W, GATE_H), order=-17)]))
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
    for k in range(1, 11):
        write(os.path.join(OUT_ROOM, "Room_%d.json" % k), room(k))
    write(os.path.join(OUT_ROOM, "txtAddGold.json"), tip("txtAddGold", "+0", 60, GOLD))
    write(os.path.join(OUT_ROOM, "txtProfit.json"), tip("txtProfit", "+0% revenue", 48, "#7CF0B5"))
    write(os.path.join(OUT_ROOM, "txtAddLevel.json"), tip("txtAddLevel", "Level +0", 48, WHITE))
    for n in range(1, 6):
        write(os.path.join(OUT_ENV, "World%d.json" % n), world(n))


if __name__ == "__main__":
    main()
