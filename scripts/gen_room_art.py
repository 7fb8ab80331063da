"""Draws the room floor-and-wall pictures (assets/art/Rooms/room_<k>.svg) and the furniture sprites
from the layout in gen_scene_templates.py. Run it after the layout changes."""
import argparse, os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_scene_templates as g

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "Rooms")
PX = g.PX
INK = "#0E1320"
S = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % INK

def r_of(x):  # picture row of screen height x (room local)
    return 560 - (x - g.X_B) * PX
def c_of(z):
    return (z / g.ART_W + 0.5) * 1080

def shade(hexc, f):
    h = hexc.lstrip("#"); r, gg, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if f >= 0: r, gg, b = [int(v + (255 - v) * f) for v in (r, gg, b)]
    else: r, gg, b = [int(v * (1 + f)) for v in (r, gg, b)]
    return "#%02X%02X%02X" % (r, gg, b)

def rect(x, y, w, h, fill, rx=6, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s %s/>' % (x, y, w, h, rx, fill, S, extra)
def frect(x, y, w, h, fill, rx=0, op=1.0):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, w, h, rx, fill, op)
def line(x1, y1, x2, y2, col=INK, w=3, op=1.0):
    return '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="%.1f" opacity="%.2f" stroke-linecap="round"/>' % (x1, y1, x2, y2, col, w, op)
def circ(cx, cy, r, fill, stroke=True):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>' % (cx, cy, r, fill, S if stroke else "")
def ell(cx, cy, rx, ry, fill, op=1.0, stroke=False):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%.2f" %s/>' % (cx, cy, rx, ry, fill, op, S if stroke else "")

def svg(w, h, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <!-- %s -->\n%s\n</svg>\n'
            % (w, h, w, h, comment, "\n".join("  " + b for b in body)))

# ---- furniture ---------------------------------------------------------------------------
class Box:
    """Pixel frame of a piece: front face bottom/top rows, top-face back row, left/right columns."""
    def __init__(self, p):
        self.W, self.H = p.pixel_size()
        pad = g.PAD * PX
        self.l, self.r = pad, self.W - pad
        self.fb = self.H - pad
        self.ft = self.fb - p.h * PX
        self.tb = self.ft - (p.x1 - p.x0) * PX
        self.w = self.r - self.l
        self.d = (p.x1 - p.x0) * PX
        self.hh = p.h * PX

def shadow(b):
    return ell((b.l + b.r) / 2, b.fb - b.d * 0.45, b.w * 0.56, b.d * 0.55 + 6, "#000000", 0.22)

def box(b, front, top=None, x0=None, x1=None, ft=None, fb=None, tb=None, rx=6):
    x0 = b.l if x0 is None else x0; x1 = b.r if x1 is None else x1
    ft = b.ft if ft is None else ft; fb = b.fb if fb is None else fb; tb = b.tb if tb is None else tb
    top = top or shade(front, 0.25)
    return [rect(x0, tb, x1 - x0, ft - tb + 6, top, rx), rect(x0, ft, x1 - x0, fb - ft, front, rx)]

def art_desk(p, b):
    o = [shadow(b)] + box(b, "#8A5A34", "#C89A66")
    o += [rect(b.l + 14, b.ft + 14, b.w - 28, b.hh - 28, "#B07A4A", 4)]
    # monitor and papers on the desk
    cx = (b.l + b.r) / 2
    o += [rect(cx - 34, b.tb - 44, 68, 46, "#26304A", 5), frect(cx - 26, b.tb - 37, 52, 32, "#9CD3F2", 3),
          rect(cx - 8, b.tb + 2, 16, 10, "#5A6275", 2), rect(b.l + 10, b.tb + 10, 30, 20, "#FFFFFF", 2),
          rect(b.r - 40, b.tb + 8, 24, 16, "#F5C518", 2)]
    return o

def art_bench_generic(b, seat, legs="#3A4257", back=True):
    o = [shadow(b)]
    if back:
        o += [rect(b.l + 4, b.tb - 30, b.w - 8, 34, shade(seat, -0.1), 6)]
    o += box(b, shade(seat, -0.2), seat, ft=b.ft, fb=b.ft + 18)
    o += [rect(b.l + 12, b.ft + 14, 14, b.fb - b.ft - 14, legs, 3), rect(b.r - 26, b.ft + 14, 14, b.fb - b.ft - 14, legs, 3)]
    return o

def art_bench_hall(p, b): return art_bench_generic(b, "#3D7BD9")
def art_bench_wood(p, b): return art_bench_generic(b, "#C89A66", back=False)
def art_bench_laundry(p, b): return art_bench_generic(b, "#C89A66", back=False)
def art_bench_long(p, b): return art_bench_generic(b, "#C89A66", back=False)

def art_plant(p, b):
    cx = (b.l + b.r) / 2
    o = [shadow(b), rect(cx - 26, b.fb - 60, 52, 58, "#D9463B", 8)]
    for dx, dy, rr in ((-22, -100, 30), (20, -112, 32), (0, -140, 30), (-8, -80, 26), (18, -78, 22)):
        o.append(circ(cx + dx, b.fb + dy, rr, "#36B37E"))
    return o

def art_bunk(p, b, blanket="#3D7BD9", frame="#5A6275"):
    o = [shadow(b)]
    low_t, up_t = b.fb - 40, b.ft - b.d + 10
    # posts
    for x in (b.l + 2, b.r - 16):
        o.append(rect(x, b.tb - 10, 14, b.fb - b.tb + 8, frame, 4))
    # lower and upper mattress
    for top in (low_t, up_t + 48):
        o.append(rect(b.l + 10, top - b.d * 0.55, b.w - 20, b.d * 0.55 + 4, "#F4F4F4", 8))
        o.append(rect(b.l + 10, top, b.w - 20, 24, frame, 5))
        o.append(rect(b.l + 40, top - b.d * 0.55 + 4, b.w - 60, b.d * 0.5, blanket, 8))
        o.append(rect(b.l + 14, top - b.d * 0.55 + 2, 30, 22, "#FFFFFF", 8))
    o.append(line(b.r - 30, b.tb, b.r - 30, b.fb - 40, "#3A4257", 5))  # ladder
    for k in range(4):
        o.append(line(b.r - 44, b.tb + 20 + k * 30, b.r - 16, b.tb + 20 + k * 30, "#3A4257", 4))
    return o

def art_bunk_b(p, b): return art_bunk(p, b, "#F08A24", "#474E60")

def art_cell_bars(p, b):
    l = p.z0
    d0 = c_px(p, l + 0.05 + g.CELL_DOOR[0]); d1 = c_px(p, l + 0.05 + g.CELL_DOOR[1])
    o = []
    top, bot = b.tb - 2, b.fb
    o.append(rect(b.l - 2, top, b.w + 4, 18, "#474E60", 5))          # top rail
    o.append(rect(b.l - 2, bot - 16, d0 - b.l + 2, 16, "#474E60", 4))  # floor rail
    o.append(rect(d1, bot - 16, b.r - d1 + 2, 16, "#474E60", 4))
    x = b.l + 6
    while x < b.r - 4:
        if not (d0 + 2 < x < d1 - 2):
            o.append(rect(x, top + 14, 10, bot - top - 26, "#8C98B5", 4))
        x += 26
    # the door, swung open against the bars on its right
    o.append(rect(d1 - 4, top + 14, 14, bot - top - 22, "#5A6275", 4))
    o.append(rect(d1 + 10, top + 70, 24, 30, "#F5C518", 4))  # lock
    for px in (b.l - 2, b.r - 14):
        o.append(rect(px, top, 16, bot - top, "#5A6275", 5))
    return o

def c_px(p, z):  # sprite column of room z
    return (z - (p.z0 - g.PAD)) * PX

def art_counter(p, b):
    o = [shadow(b)] + box(b, "#B9C2D0", "#E6EBF3")
    o += [rect(b.l + 10, b.ft + 12, b.w - 20, 16, "#8C98B5", 4)]
    n = 4
    for i in range(n):  # food trays in the top
        x = b.l + 16 + i * (b.w - 32) / n
        o.append(rect(x, b.tb + 10, (b.w - 32) / n - 10, b.d - 16, "#5A6275", 4))
        o.append(frect(x + 6, b.tb + 16, (b.w - 32) / n - 22, b.d - 30, ("#F08A24", "#36B37E", "#F5C518", "#D9463B")[i], 4))
    o += [rect(b.l + 8, b.tb - 40, b.w - 16, 12, "#D8EEFF", 4)]  # sneeze guard
    for x in (b.l + 14, b.r - 24):
        o.append(rect(x, b.tb - 34, 10, 40, "#8C98B5", 3))
    return o

def art_table(p, b):
    o = [shadow(b)]
    # bench behind the table (its ends show)
    o.append(rect(b.l - 2, b.tb - 10, b.w + 4, 24, "#8A5A34", 6))
    # legs first, then the top with its thick front edge
    for x in (b.l + 14, b.r - 32):
        o.append(rect(x, b.ft + 10, 18, b.fb - b.ft - 10, "#6B4426", 3))
    o.append(rect(b.l + 20, b.ft + 30, b.w - 40, 12, "#6B4426", 3))
    o += box(b, "#8A5A34", "#C89A66", fb=b.ft + 22)
    return o

def art_fridge(p, b):
    o = [shadow(b)] + box(b, "#E6EBF3", "#FFFFFF")
    o += [line(b.l + 6, b.ft + b.hh * 0.38, b.r - 6, b.ft + b.hh * 0.38, INK, 4),
          rect(b.r - 26, b.ft + 30, 10, 40, "#8C98B5", 3), rect(b.r - 26, b.ft + b.hh * 0.45, 10, 60, "#8C98B5", 3)]
    return o

def art_stove(p, b):
    o = [shadow(b)] + box(b, "#474E60", "#5A6275")
    o += [rect(b.l + 16, b.ft + 24, b.w - 32, b.hh - 40, "#26304A", 6), frect(b.l + 26, b.ft + 34, b.w - 52, 16, "#F08A24", 4, 0.6)]
    for i in range(3):
        o.append(circ(b.l + 22 + i * 30, b.ft + 12, 7, "#B9C2D0", False))
    cx = (b.l + b.r) / 2
    o += [ell(cx - 30, b.tb + b.d / 2, 26, 12, "#26304A"), ell(cx + 30, b.tb + b.d / 2, 26, 12, "#26304A")]
    o += [rect(cx - 58, b.tb - 24, 56, 36, "#B9C2D0", 6), rect(cx - 66, b.tb - 30, 72, 12, "#8C98B5", 4)]  # pot
    o += ['<path d="M%.1f %.1f q8 -16 0 -32 q-8 -16 0 -30" stroke="#FFFFFF" stroke-width="5" fill="none" opacity="0.7" stroke-linecap="round"/>' % (cx - 30, b.tb - 34)]
    o += [rect(cx + 8, b.tb - 6, 50, 18, "#26304A", 8), line(cx + 56, b.tb + 2, cx + 84, b.tb - 2, INK, 6)]  # pan
    return o

def art_sink(p, b):
    o = [shadow(b)] + box(b, "#C9D3E6", "#E6EBF3")
    o += [rect(b.l + 14, b.ft + 14, (b.w - 36) / 2, b.hh - 28, "#B9C2D0", 5), rect(b.l + 22 + (b.w - 36) / 2, b.ft + 14, (b.w - 36) / 2, b.hh - 28, "#B9C2D0", 5)]
    cx = (b.l + b.r) / 2
    o += [rect(cx - 50, b.tb + 10, 100, b.d - 18, "#8C98B5", 8), '<path d="M%.1f %.1f v-40 h26 v12" stroke="#5A6275" stroke-width="8" fill="none" stroke-linecap="round"/>' % (cx, b.tb + 12)]
    o += [rect(b.l + 14, b.tb - 20, 40, 26, "#FFFFFF", 4), rect(b.r - 54, b.tb - 16, 36, 22, "#F5C518", 4)]
    return o

def art_kitchen_counter(p, b):
    o = [shadow(b)] + box(b, "#B07A4A", "#E6EBF3")
    n = 3
    for i in range(n):
        x = b.l + 10 + i * (b.w - 20) / n
        o.append(rect(x + 4, b.ft + 12, (b.w - 20) / n - 8, b.hh - 24, "#C89A66", 5))
        o.append(circ(x + (b.w - 20) / n / 2, b.ft + 30, 5, INK, False))
    o += [rect(b.l + 20, b.tb - 30, 60, 36, "#F08A24", 6), rect(b.l + 100, b.tb - 16, 70, 22, "#FFFFFF", 5),
          circ(b.r - 50, b.tb - 6, 18, "#D9463B"), circ(b.r - 90, b.tb, 14, "#36B37E")]
    return o

def art_prep_table(p, b):
    o = [shadow(b)] + box(b, "#8C98B5", "#E6EBF3", fb=b.ft + 20)
    for x in (b.l + 10, b.r - 26):
        o.append(rect(x, b.ft + 16, 14, b.fb - b.ft - 16, "#5A6275", 3))
    o.append(rect(b.l + 14, b.fb - 34, b.w - 28, 10, "#5A6275", 3))
    o += [rect(b.l + 30, b.tb + 8, 90, b.d - 14, "#C89A66", 6), circ(b.l + 160, b.tb + b.d / 2, 16, "#D9463B"),
          circ(b.l + 196, b.tb + b.d / 2 - 4, 14, "#F08A24"), rect(b.r - 90, b.tb + 6, 60, b.d - 14, "#FFFFFF", 10)]
    return o

def art_hoop(p, b):
    cx = (b.l + b.r) / 2
    o = [shadow(b), rect(cx - 8, b.tb + 40, 16, b.fb - b.tb - 44, "#474E60", 4), rect(cx - 26, b.fb - 18, 52, 16, "#26304A", 5)]
    o += [rect(b.l - 2, b.tb - 4, b.w + 4, 62, "#FFFFFF", 5), rect(cx - 16, b.tb + 18, 32, 26, "none", 2).replace(S, 'stroke="#D9463B" stroke-width="5"'),
          ell(cx, b.tb + 64, 22, 6, "none").replace('fill="none"', 'fill="none" stroke="#F08A24" stroke-width="5"')]
    return o

def art_bench_press(p, b):
    o = [shadow(b)]
    seat_t = b.fb - 64
    up = seat_t - 60
    o += [rect(b.l + 24, up, 14, b.fb - up - 4, "#474E60", 4), rect(b.r - 38, up, 14, b.fb - up - 4, "#474E60", 4)]
    o += [rect(b.l - 4, up - 4, b.w + 8, 10, "#B9C2D0", 4)]
    for x in (b.l - 4, b.r - 18):
        o.append(rect(x, up - 26, 22, 54, "#26304A", 5))
    o += [rect(b.l + 40, seat_t, b.w - 80, 26, "#D9463B", 10), rect(b.l + 60, seat_t + 24, 14, 40, "#474E60", 3), rect(b.r - 74, seat_t + 24, 14, 40, "#474E60", 3)]
    return o

def art_punch_bag(p, b):
    cx = (b.l + b.r) / 2
    o = [shadow(b), rect(cx - 40, b.fb - 20, 80, 18, "#26304A", 6), line(cx, b.tb + 6, cx, b.tb + 30, "#5A6275", 5)]
    o += [rect(cx - 30, b.tb + 26, 60, b.fb - b.tb - 60, "#D9463B", 22), rect(cx - 30, b.tb + 60, 60, 12, "#8E1F1F", 0)]
    return o

def art_dumbbell_rack(p, b):
    o = [shadow(b)] + box(b, "#474E60", "#5A6275", fb=b.ft + 14)
    for x in (b.l + 8, b.r - 22):
        o.append(rect(x, b.ft + 10, 14, b.fb - b.ft - 10, "#474E60", 3))
    for i in range(4):
        x = b.l + 22 + i * (b.w - 44) / 4
        col = ("#3D7BD9", "#D9463B", "#3D7BD9", "#D9463B")[i]
        o += [rect(x, b.tb + 4, 12, 24, col, 3), rect(x + 12, b.tb + 12, 10, 8, "#B9C2D0", 0), rect(x + 22, b.tb + 4, 12, 24, col, 3)]
        o += [rect(x, b.ft + 36, 12, 22, col, 3), rect(x + 12, b.ft + 43, 10, 8, "#B9C2D0", 0), rect(x + 22, b.ft + 36, 12, 22, col, 3)]
    return o

def art_med_trolley(p, b):
    o = [shadow(b)] + box(b, "#E6EBF3", "#FFFFFF", fb=b.fb - 16)
    o += [circ(b.l + 14, b.fb - 10, 9, "#474E60"), circ(b.r - 14, b.fb - 10, 9, "#474E60")]
    o += [line(b.l + 8, b.ft + b.hh * 0.45, b.r - 8, b.ft + b.hh * 0.45, INK, 3)]
    cx = (b.l + b.r) / 2
    o += [rect(cx - 12, b.ft + 16, 24, 24, "#D9463B", 3), frect(cx - 3, b.ft + 20, 6, 16, "#FFFFFF"), frect(cx - 8, b.ft + 25, 16, 6, "#FFFFFF")]
    o += [rect(b.l + 10, b.tb - 18, 14, 24, "#9CD3F2", 3), rect(b.l + 30, b.tb - 12, 14, 18, "#F5C518", 3)]
    return o

def art_lockers(p, b):
    o = [shadow(b)] + box(b, "#2B4C8C", "#3D5C9C")
    n = 5
    for i in range(n):
        x = b.l + 6 + i * (b.w - 12) / n
        o.append(rect(x + 3, b.ft + 8, (b.w - 12) / n - 6, b.hh - 16, "#3D7BD9", 5))
        for k in range(3):
            o.append(line(x + 14, b.ft + 24 + k * 10, x + (b.w - 12) / n - 14, b.ft + 24 + k * 10, "#26304A", 3))
        o.append(rect(x + (b.w - 12) / n - 18, b.ft + b.hh * 0.5, 8, 18, "#C9D3E6", 2))
    return o

def art_guard_desk(p, b):
    o = [shadow(b)] + box(b, "#474E60", "#8C98B5")
    o += [rect(b.l + 14, b.ft + 12, b.w * 0.3, b.hh - 24, "#5A6275", 4), rect(b.r - 14 - b.w * 0.3, b.ft + 12, b.w * 0.3, b.hh - 24, "#5A6275", 4)]
    for i in range(3):  # monitors
        x = b.l + 20 + i * (b.w - 40) / 3
        o.append(rect(x, b.tb - 58, (b.w - 40) / 3 - 10, 56, "#1B2232", 6))
        o.append(frect(x + 7, b.tb - 51, (b.w - 40) / 3 - 24, 40, ("#36B37E", "#9CD3F2", "#36B37E")[i], 3, 0.85))
        o.append(rect(x + (b.w - 40) / 6 - 10, b.tb - 4, 12, 12, "#26304A", 2))
    o.append(rect(b.r - 70, b.tb + 10, 40, 24, "#F5C518", 4))
    return o

def art_couch(p, b):
    o = [shadow(b), rect(b.l, b.tb - 20, b.w, b.d + 30, "#8E1F1F", 16)]
    o += box(b, "#B8322A", "#D9463B", ft=b.ft + 10, rx=12)
    o += [rect(b.l - 4, b.tb, 34, b.fb - b.tb, "#8E1F1F", 12), rect(b.r - 30, b.tb, 34, b.fb - b.tb, "#8E1F1F", 12)]
    o += [line((b.l + b.r) / 2, b.ft + 14, (b.l + b.r) / 2, b.fb - 8, "#8E1F1F", 4)]
    return o

def art_washer(p, b):
    o = [shadow(b)] + box(b, "#E6EBF3", "#FFFFFF")
    cx = (b.l + b.r) / 2
    cy = b.ft + b.hh * 0.58
    o += [rect(b.l + 8, b.ft + 8, b.w - 16, 22, "#C9D3E6", 4), circ(b.r - 22, b.ft + 19, 6, "#36B37E", False),
          circ(cx, cy, b.w * 0.3, "#8C98B5"), circ(cx, cy, b.w * 0.22, "#9CD3F2")]
    o += ['<path d="M%.1f %.1f a%.1f %.1f 0 0 0 %.1f 0 z" fill="#3D7BD9" opacity="0.7"/>' % (cx - b.w * 0.21, cy + 2, b.w * 0.21, b.w * 0.21, b.w * 0.42)]
    return o

def art_bed(p, b):
    o = [shadow(b)]
    o.append(rect(b.l - 2, b.tb - 44, 26, b.fb - b.tb + 40, "#8C98B5", 6))  # headboard (left)
    o.append(rect(b.r - 22, b.tb - 10, 22, b.fb - b.tb + 6, "#8C98B5", 6))
    o += box(b, "#B9C2D0", "#FFFFFF", x0=b.l + 14, x1=b.r - 12, ft=b.ft, fb=b.ft + 26)
    o += [rect(b.l + 30, b.ft + 22, 12, b.fb - b.ft - 22, "#5A6275", 3), rect(b.r - 40, b.ft + 22, 12, b.fb - b.ft - 22, "#5A6275", 3)]
    o += [rect(b.l + 22, b.tb + 6, 44, b.d - 10, "#FFFFFF", 10)]  # pillow
    o += [circ(b.l + 46, b.tb + 6, 20, "#F2C6A0"), rect(b.l + 28, b.tb - 14, 36, 14, "#6B4426", 7)]  # patient's head
    o += ['<path d="M%.1f %.1f q%.1f -40 %.1f -4 v%.1f h-%.1f z" fill="#9CD3F2" %s/>' % (b.l + 62, b.ft + 4, (b.r - b.l) * 0.3, (b.r - b.l - 80), 22, (b.r - b.l - 80), S)]
    return o

ARTS = {k[4:]: v for k, v in globals().items() if k.startswith("art_")}

def draw_pieces():
    done = set()
    for kind, pieces in g.all_pieces().items():
        for p in pieces:
            if p.art == "none" or p.art in done: continue
            done.add(p.art)
            b = Box(p)
            body = ARTS[p.art](p, b)
            open(os.path.join(ART, p.art + ".svg"), "w").write(svg(b.W, b.H, body, "Room %d furniture: %s (stands on its floor box; the bottom edge is its front)" % (kind, p.art)))
    return done

# ---- rooms -------------------------------------------------------------------------------
ROOMS = {
    1: dict(name="Reception hall", wall="#E8D9B5", floor="#9AA7B8", line="#8391A4", base="#8A5A34", pattern="tile"),
    2: dict(name="Cell block A", wall="#B9C2D0", floor="#8A8F99", line="#777C86", base="#5A6275", pattern="concrete"),
    3: dict(name="Dining room", wall="#E8D9B5", floor="#B07A4A", line="#946238", base="#6B4426", pattern="wood"),
    4: dict(name="Kitchen", wall="#E6EBF3", floor="#9AA7B8", line="#8391A4", base="#5A6275", pattern="check"),
    5: dict(name="Yard", wall="#AEB5C1", floor="#8A8F99", line="#777C86", base="#474E60", pattern="court"),
    6: dict(name="Cell block B", wall="#C9CFD9", floor="#8A8F99", line="#777C86", base="#474E60", pattern="concrete"),
    7: dict(name="Bathroom", wall="#DCEBF2", floor="#9AA7B8", line="#8391A4", base="#5A8FB0", pattern="tile"),
    8: dict(name="Laundry", wall="#B9C2D0", floor="#9AA7B8", line="#8391A4", base="#3D7BD9", pattern="check"),
    9: dict(name="Infirmary", wall="#E8EEF3", floor="#C9D3E6", line="#AEB9CC", base="#36B37E", pattern="tile"),
    10: dict(name="Guard room", wall="#B9C2D0", floor="#B07A4A", line="#946238", base="#2B4C8C", pattern="wood"),
}
BACK = r_of(g.FLOOR_X1)
FRONT = r_of(g.FLOOR_X0)
VP = (540.0, -700.0)

def persp_x(xb, row):
    """Column at `row` of a floor line that meets the front edge at column xb (converging back)."""
    t = (row - VP[1]) / (FRONT - VP[1])
    return VP[0] + (xb - VP[0]) * t

def floor(k, c):
    o = [frect(0, BACK, 1080, FRONT - BACK + 2, c["floor"])]
    pat = c["pattern"]
    if pat in ("tile", "check", "court", "concrete"):
        rows = [BACK]
        step = 48.0 if pat != "concrete" else 80.0
        y = BACK
        while y < FRONT:
            y += step * (0.75 + 0.5 * (y - BACK) / (FRONT - BACK))
            rows.append(min(y, FRONT))
        cols = [-300 + i * (96 if pat != "concrete" else 160) for i in range(20)]
        if pat == "check":
            for i in range(len(rows) - 1):
                for j in range(len(cols) - 1):
                    if (i + j) % 2 == 0:
                        y0, y1 = rows[i], rows[i + 1]
                        pts = [(persp_x(cols[j], y0), y0), (persp_x(cols[j + 1], y0), y0), (persp_x(cols[j + 1], y1), y1), (persp_x(cols[j], y1), y1)]
                        o.append('<path d="M%s Z" fill="%s"/>' % (" L".join("%.1f %.1f" % q for q in pts), shade(c["floor"], 0.18)))
        for y in rows[1:-1]:
            o.append(line(0, y, 1080, y, c["line"], 3))
        for xb in cols:
            o.append(line(persp_x(xb, BACK), BACK, xb, FRONT, c["line"], 3))
    if pat == "wood":
        y = BACK; i = 0
        while y < FRONT:
            h = 30 * (0.75 + 0.5 * (y - BACK) / (FRONT - BACK))
            o.append(line(0, y, 1080, y, c["line"], 3))
            off = (i * 137) % 260
            for x in range(-260 + off, 1080, 260):
                o.append(line(x, y, x, y + h, c["line"], 3))
            y += h; i += 1
    if pat == "court":
        o.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="#F08A24" opacity="0.55"/>' % (
            persp_x(c_of(1.0), BACK), BACK, 1080, BACK, 1080, FRONT, c_of(1.0), FRONT))
        o.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.85"/>' % (
            c_of(2.9), BACK, c_of(0.2), (BACK + FRONT) / 2 + 40, c_of(2.9), FRONT))
        o.append(line(c_of(-0.6), BACK, c_of(-0.6), FRONT, "#FFFFFF", 6, 0.85))
        o.append(ell(c_of(-0.6), (BACK + FRONT) / 2, 110, 70, "none", 1.0) .replace('fill="none"', 'fill="none" stroke="#FFFFFF" stroke-width="6"'))
    # shade: darker toward the back wall, a light rim at the front
    o.append('<rect x="0" y="%.1f" width="1080" height="%.1f" fill="url(#floorshade)"/>' % (BACK, 120))
    if k in (2, 6):  # cell floors a shade darker behind the bars
        o.append(frect(0, BACK, 1080, r_of(g.CELL_BARS_X[0]) - BACK, "#000000", 0, 0.12))
    return o

def wall(k, c):
    o = ['<rect x="0" y="0" width="1080" height="%.1f" fill="url(#wall)"/>' % (BACK + 2)]
    top_shadow = '<rect x="0" y="0" width="1080" height="40" fill="url(#ceilshade)"/>'
    if k in (2, 6, 10, 5):  # block wall
        for i, y in enumerate(range(int(BACK) - 22, -24, -24)):
            o.append(line(0, y, 1080, y, shade(c["wall"], -0.12), 2.5))
            for x in range(-60 if i % 2 else 0, 1080, 120):
                o.append(line(x, y, x, y + 24, shade(c["wall"], -0.12), 2.5))
    if k in (4, 7):  # tiles
        for y in range(int(BACK), -1, -30):
            o.append(line(0, y, 1080, y, shade(c["wall"], -0.14), 2))
        for x in range(0, 1080, 30):
            o.append(line(x, 0, x, BACK, shade(c["wall"], -0.14), 2))
    if k in (1, 3, 9):  # dado rail and lower panel
        o.append(frect(0, 40, 1080, BACK - 40, shade(c["wall"], -0.12)))
        o.append(frect(0, 36, 1080, 8, shade(c["wall"], -0.3)))
    if k == 8:
        o.append(frect(0, 50, 1080, BACK - 50, "#9CB8D8"))
    if k == 5:  # a fence over the yard wall
        o.append(frect(0, 0, 1080, BACK, "#36B37E", 0, 0.35))
        for x in range(0, 1080, 135):
            o.append(rect(x - 6, -10, 12, BACK + 10, "#8C98B5", 3))
    o.append(top_shadow)
    # the skirting
    o.append(rect(-6, BACK - 14, 1092, 16, c["base"], 2))
    return o

def wall_items(k):
    o = []
    def win(z, w=150):
        x = c_of(z) - w / 2
        r = [rect(x, 6, w, 70, "#1B2232", 6), frect(x + 8, 12, w - 16, 58, "#34405F", 4)]
        for i in range(1, 5):
            r.append(rect(x + i * w / 5 - 4, 8, 8, 66, "#8C98B5", 3))
        return r
    if k == 1:
        o += [rect(c_of(-1.6) - 110, 4, 220, 70, "#2B4C8C", 8), '<text x="%.1f" y="52" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#FFFFFF" text-anchor="middle">RECEPTION</text>' % c_of(-1.6)]
        o += [circ(c_of(2.3), 38, 30, "#FFFFFF"), line(c_of(2.3), 38, c_of(2.3), 18, INK, 4), line(c_of(2.3), 38, c_of(2.3) + 14, 44, INK, 4)]
        o += [rect(c_of(0.4) - 60, 10, 120, 64, "#C89A66", 5), rect(c_of(0.4) - 46, 18, 40, 28, "#FFFFFF", 2), rect(c_of(0.4) + 6, 22, 38, 30, "#F5C518", 2)]
    if k in (2, 6):
        for _, l, r in g.cells_layout():
            o += win((l + r) / 2 - 0.1, 120)
            # cell partition walls seen edge on
        for j, (_, l, r) in enumerate(g.cells_layout() + [(3, 2.75, 2.75)]):
            x = c_of(l)
            o.append(rect(x - 9, -8, 18, r_of(g.CELL_BARS_X[0]) + 8, "#6B7386", 3))
        o.append(rect(c_of(-3.2), 20, 90, 50, "#F5C518", 6))
    if k == 3:
        o += [rect(c_of(0.9) - 170, 2, 340, 76, "#26304A", 8),
              '<text x="%.1f" y="36" font-family="DejaVu Sans" font-weight="bold" font-size="26" fill="#F5C518" text-anchor="middle">MENU</text>' % c_of(0.9),
              line(c_of(0.9) - 130, 52, c_of(0.9) + 130, 52, "#C9D3E6", 4), line(c_of(0.9) - 130, 66, c_of(0.9) + 80, 66, "#C9D3E6", 4)]
        o += win(-1.9, 160)
    if k == 4:
        o += [rect(c_of(-0.6) - 180, 4, 360, 40, "#8C98B5", 8)]  # hood
        for z in (-1.4, 0.8):
            o += [rect(c_of(z) - 80, 0, 160, 44, "#B9C2D0", 6), frect(c_of(z) - 70, 34, 140, 8, "#474E60")]
        for i, z in enumerate((1.6, 1.9, 2.2)):
            o += [line(c_of(z), 0, c_of(z), 20, "#474E60", 3), circ(c_of(z), 34, 14, ("#B9C2D0", "#F08A24", "#B9C2D0")[i])]
    if k == 5:
        o += [rect(c_of(-2.1) - 50, 0, 100, 14, "#474E60", 3)]  # the bag's beam
    if k == 7:
        for i in range(5):
            z = (g.STALLS[i] + g.STALLS[i + 1]) / 2
            x = c_of(z)
            o += [rect(x - 5, -10, 10, 44, "#8C98B5", 3), rect(x - 26, 26, 52, 14, "#B9C2D0", 6)]
        for z in g.STALLS:
            x = c_of(z)
            o.append(rect(x - 8, -8, 16, r_of(6.85) + 8, "#E6EBF3", 4))
            o.append(frect(x - 8, r_of(6.85) - 20, 16, 20, "#C9D3E6"))
        o += [rect(c_of(2.9) - 50, 10, 100, 66, "#E6EBF3", 6)]
    if k == 8:
        o += [rect(c_of(-2.9) - 70, 4, 140, 60, "#F5C518", 6), line(c_of(-1.9) - 100, 12, c_of(2.4), 12, "#5A6275", 5)]
        for z in (-1.1, -0.3, 0.9, 1.7):
            o += ['<path d="M%.1f 12 l-16 28 h32 z" fill="%s" %s/>' % (c_of(z), ("#F08A24", "#FFFFFF", "#3D7BD9", "#36B37E")[int(z * 10) % 4], S)]
    if k == 9:
        o += [rect(c_of(-1.3) - 42, 6, 84, 84, "#FFFFFF", 10), frect(c_of(-1.3) - 12, 20, 24, 56, "#D9463B"), frect(c_of(-1.3) - 28, 36, 56, 24, "#D9463B")]
        for z in g.BED_Z:
            o.append(frect(c_of(z) - 80, 0, 160, 8, "#9CD3F2"))
        o += win(2.7, 120)
    if k == 10:
        o += [rect(c_of(1.45) - 170, 0, 340, 60, "#26304A", 6)]
        for i in range(4):
            o.append(frect(c_of(1.45) - 160 + i * 82, 8, 72, 44, ("#36B37E", "#9CD3F2", "#36B37E", "#9CD3F2")[i], 3, 0.7))
        o += [rect(c_of(0.0) - 40, 8, 80, 60, "#F5C518", 8), circ(c_of(0.0), 38, 18, "#2B4C8C")]
    return o

DEFS = '''<defs>
    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>
    <linearGradient id="ceilshade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" stop-opacity="0.25"/><stop offset="1" stop-color="#000000" stop-opacity="0"/></linearGradient>
    <linearGradient id="floorshade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" stop-opacity="0.30"/><stop offset="1" stop-color="#000000" stop-opacity="0"/></linearGradient>
    <linearGradient id="slab" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5A6275"/><stop offset="1" stop-color="#394053"/></linearGradient>
  </defs>'''

def draw_room(k):
    c = ROOMS[k]
    o = [DEFS % (c["wall"], shade(c["wall"], -0.08))]
    o += wall(k, c)
    o += floor(k, c)
    o += wall_items(k)
    # the floor's cut front edge
    o.append('<rect x="-4" y="%.1f" width="1088" height="%.1f" fill="url(#slab)" %s/>' % (FRONT, 560 - FRONT + 6, S))
    o.append(frect(0, FRONT + 2, 1080, 5, "#FFFFFF", 0, 0.18))
    open(os.path.join(ART, "room_%d.svg" % k), "w").write(svg(1080, 560, o, "%s: back wall and floor seen from above and in front; furniture is drawn separately" % c["name"]))

if __name__ == "__main__":
    ap = argparse.ArgumentParser(description="Draws the room pictures and furniture under an asset root.")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"),
                    help="asset root to write into (default: the repository's assets/)")
    ART = os.path.join(ap.parse_args().out, "art", "Rooms")
    os.makedirs(ART, exist_ok=True)
    print(sorted(draw_pieces()))
    for k in range(1, 11):
        draw_room(k)
