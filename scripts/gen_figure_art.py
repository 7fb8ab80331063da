#!/usr/bin/env python3
"""Draws the people of the scene (atlas "Figures"): prisoners, bath figures, staff, guards and
attackers, every one built from the same chunky body facing right (+Z) with its feet at the
bottom centre of a 124x200 picture (the boss: the same body scaled up on 170x280).

Run from the repository root after changing a figure below:
    python3 scripts/gen_figure_art.py
It rewrites assets/art/Figures/<name>.svg for the figures only; the props in that folder
(plate, ball, bars, ...) are drawn by hand. A guard's skin, hair and accents follow its card
art assets/art/UI/soldier<id>.svg: change both together.
"""
import math

from svg_pictures import svg_open, write_pictures

INK = "#0E1320"
W, H = 124, 200           # picture of a standard figure
CX = 62                   # feet centre
SW = 4                    # outline width


def _rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(_rgb(a), _rgb(b)))


def dark(c, t=0.22):
    return mix(c, "#000000", t)


def light(c, t=0.25):
    return mix(c, "#FFFFFF", t)


def line(stroke=INK, width=SW):
    return f'stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


class Fig:
    """One figure: outfit, skin, hair and extras (face and held items)."""

    def __init__(self, name, outfit, skin, hair="short", hair_color="#3B2A20", build=1.0,
                 extras=(), number="", held="", pose="stand", **kw):
        self.name, self.outfit, self.skin = name, outfit, skin
        self.hair, self.hair_color, self.build = hair, hair_color, build
        self.extras, self.number, self.held, self.pose = set(extras), number, held, pose
        self.badge = kw.get("badge", "#D5DDEB")     # guard cap badge colour
        self.rank = kw.get("rank", "common")        # guard: common / rare / legend
        self.mask = kw.get("mask", "")              # attacker: bandana / ski


# ---------------------------------------------------------------- outfits (colours)

def outfit_colors(f):
    o = f.outfit
    if o == "prisoner":
        return dict(top="#F08A24", legs="#D97316", shoes="#3A3F4B", sleeve="#F08A24")
    if o == "bath":
        return dict(top=f.skin, legs=f.skin, shoes="#3D7BD9", sleeve=None)
    if o == "cook":
        return dict(top="#F4F4F4", legs="#4A5160", shoes="#2A2F3A", sleeve="#F4F4F4")
    if o == "doctor":
        return dict(top="#9CD3F2", legs="#3C4A66", shoes="#2A2F3A", sleeve="#9CD3F2")
    if o == "cleaner":
        return dict(top="#7E9A86", legs="#6A8572", shoes="#2A2F3A", sleeve="#B9C2D0")
    if o == "guard":
        return dict(top="#2B4C8C", legs="#1D345F", shoes="#161B27", sleeve="#2B4C8C")
    if o == "rioter":
        return dict(top="#8E1F1F", legs="#761818", shoes="#2A2222", sleeve="#8E1F1F")
    raise ValueError(o)


# ---------------------------------------------------------------- parts

def grad_defs(f, c):
    top = c["top"]
    return (f'<defs><radialGradient id="sk" cx="60%" cy="35%" r="70%"><stop offset="0" stop-color="{light(f.skin, 0.18)}"/>'
            f'<stop offset="1" stop-color="{dark(f.skin, 0.12)}"/></radialGradient>'
            f'<linearGradient id="tp" x1="0" y1="0" x2="1" y2="0.3"><stop offset="0" stop-color="{dark(top, 0.18)}"/>'
            f'<stop offset="0.6" stop-color="{top}"/><stop offset="1" stop-color="{light(top, 0.18)}"/></linearGradient></defs>')


def torso_box(f):
    w = 60 * f.build
    return CX - w / 2, 98, w, 74


def legs(f, c):
    out = []
    torn = f.outfit == "rioter"
    for i, (x, shade) in enumerate(((43, 0.25), (63, 0.0))):
        leg = dark(c["legs"], shade)
        if f.outfit == "bath":
            leg = dark(f.skin, 0.1 + shade)
        out.append(f'<rect x="{x}" y="152" width="18" height="38" rx="8" fill="{leg}" {line()}/>')
        if torn:
            out.append(f'<path d="M{x + 2} 178 V188 H{x + 16} V178 L{x + 13} 182 L{x + 9} 177 L{x + 5} 182 Z" '
                       f'fill="{dark(f.skin, shade)}" {line(width=2.5)}/>')
        sx = x - 5
        if f.outfit == "bath":
            out.append(f'<rect x="{sx - 1}" y="192" width="30" height="6" rx="3" fill="{dark(c["shoes"], shade)}" {line(width=3)}/>')
            out.append(f'<ellipse cx="{sx + 15}" cy="189" rx="12" ry="5" fill="{dark(f.skin, shade)}" {line(width=3)}/>')
        else:
            out.append(f'<path d="M{sx} 197 V189 Q{sx} 183 {sx + 8} 183 H{sx + 18} Q{sx + 28} 184 {sx + 28} 192 V197 Z" '
                       f'fill="{dark(c["shoes"], shade)}" {line()}/>')
            out.append(f'<path d="M{sx + 15} 186 H{sx + 22}" stroke="#FFFFFF" stroke-width="2" opacity="0.3" stroke-linecap="round"/>')
    return "".join(out)


def torso(f, c):
    x, y, w, h = torso_box(f)
    r = min(26, w / 2 - 2)
    o = f.outfit
    fill = "url(#tp)" if o != "bath" else "url(#sk)"
    out = []
    if o == "doctor":   # long coat over the top of the legs
        out.append(f'<path d="M{x + 2} 150 L{x - 3} 182 H{x + w + 3} L{x + w - 2} 150 Z" fill="{dark(c["top"], 0.08)}" {line()}/>')
    if o == "rioter":   # torn hem
        b = y + h
        zig = " ".join(f"L{x + w - i * w / 8:.1f} {b - (5 if i % 2 else 0)}" for i in range(9))
        out.append(f'<path d="M{x} {y + r} Q{x} {y} {x + r} {y} H{x + w - r} Q{x + w} {y} {x + w} {y + r} '
                   f'V{b} {zig} Z" fill="{fill}" {line()}/>')
    else:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {line()}/>')
    fx = CX + 10 * f.build   # the front of the chest (the figure faces right)
    if o == "prisoner":
        out.append(f'<path d="M{fx - 12} {y + 1} L{fx} {y + 16} L{fx + 12} {y + 1}" fill="{light(c["top"], 0.1)}" {line(width=3)}/>')
        out.append(f'<path d="M{fx} {y + 16} V{y + 58}" stroke="{dark(c["top"], 0.3)}" stroke-width="2.5"/>')
        out.append(f'<rect x="{fx - 26}" y="{y + 24}" width="24" height="16" rx="3" fill="#FFFFFF" {line(width=2.5)}/>')
        out.append(f'<text x="{fx - 14}" y="{y + 37}" font-family="DejaVu Sans" font-weight="bold" font-size="14" '
                   f'text-anchor="middle" fill="{INK}">{f.number}</text>')
    elif o == "bath":
        out.append(f'<path d="M{fx - 6} {y + 22} q6 5 12 0 M{fx - 2} {y + 40} q0 5 0 8" fill="none" stroke="{dark(f.skin, 0.3)}" stroke-width="2.5" stroke-linecap="round"/>')
        # towel round the waist
        out.append(f'<path d="M{x - 3} {y + 44} Q{CX} {y + 38} {x + w + 3} {y + 44} L{x + w + 5} {y + 84} Q{CX} {y + 90} {x - 5} {y + 84} Z" '
                   f'fill="#F7F7F7" {line()}/>')
        out.append(f'<path d="M{fx + 6} {y + 44} L{fx + 12} {y + 86} M{x + 8} {y + 62} H{x + 26}" stroke="#B9C2D0" stroke-width="2.5" stroke-linecap="round"/>')
    elif o == "cook":
        for yy in (y + 22, y + 38, y + 54):
            out.append(f'<circle cx="{fx - 2}" cy="{yy}" r="3" fill="#B9C2D0" {line(width=1.8)}/>'
                       f'<circle cx="{fx + 12}" cy="{yy}" r="3" fill="#B9C2D0" {line(width=1.8)}/>')
        out.append(f'<path d="M{fx - 14} {y + 2} Q{fx} {y + 12} {fx + 14} {y + 2} L{fx + 10} {y + 14} Q{fx} {y + 18} {fx - 10} {y + 14} Z" fill="#D9463B" {line(width=2.5)}/>')
    elif o == "doctor":
        out.append(f'<path d="M{fx - 12} {y + 1} L{fx} {y + 22} L{fx + 12} {y + 1}" fill="#FFFFFF" {line(width=3)}/>')
        out.append(f'<path d="M{fx} {y + 22} V{y + 74}" stroke="{dark(c["top"], 0.3)}" stroke-width="2.5"/>')
        out.append(f'<rect x="{fx + 4}" y="{y + 30}" width="14" height="10" rx="2" fill="{light(c["top"], 0.4)}" {line(width=2)}/>'
                   f'<path d="M{fx + 8} {y + 27} V{y + 34}" stroke="#D9463B" stroke-width="2.5"/>')
        # stethoscope round the neck
        out.append(f'<path d="M{fx - 16} {y + 2} Q{fx - 14} {y + 36} {fx - 2} {y + 40}" fill="none" stroke="#5A6478" stroke-width="3.5" stroke-linecap="round"/>'
                   f'<circle cx="{fx - 2}" cy="{y + 42}" r="5" fill="#C9D3E6" {line(width=2.5)}/>')
    elif o == "cleaner":
        out.append(f'<rect x="{x + 8}" y="{y}" width="{w - 16}" height="16" rx="4" fill="#B9C2D0" {line(width=2.5)}/>')
        out.append(f'<rect x="{fx - 8}" y="{y + 18}" width="22" height="18" rx="3" fill="{dark(c["top"], 0.12)}" {line(width=2.5)}/>')
        out.append(f'<path d="M{x + 10} {y + 2} V{y + 22} M{x + w - 10} {y + 2} V{y + 22}" stroke="{dark(c["top"], 0.3)}" stroke-width="4" stroke-linecap="round"/>')
    elif o == "guard":
        out.append(f'<path d="M{fx - 12} {y + 1} L{fx} {y + 22} L{fx + 12} {y + 1} Z" fill="#A9C4EE" {line(width=2.5)}/>')
        out.append(f'<path d="M{fx - 3} {y + 10} H{fx + 3} L{fx + 5} {y + 30} L{fx} {y + 36} L{fx - 5} {y + 30} Z" fill="#1A2E54" {line(width=2)}/>')
        out.append(f'<polygon points="{star(fx + 20, y + 24, 6)}" fill="{"#F5C518" if f.rank == "legend" else "#D5DDEB"}" {line(width=2)}/>')
        buckle = "#F5C518" if f.rank == "legend" else "#D5DDEB"
        out.append(f'<path d="M{x + 1} {y + 56} H{x + w - 1} V{y + 66} H{x + 1} Z" fill="#161B27" {line(width=2.5)}/>'
                   f'<rect x="{fx - 2}" y="{y + 54}" width="13" height="14" rx="3" fill="{buckle}" {line(width=2.2)}/>')
    elif o == "rioter":
        out.append(f'<path d="M{fx - 12} {y + 1} L{fx} {y + 14} L{fx + 12} {y + 1}" fill="{light(c["top"], 0.1)}" {line(width=3)}/>')
        out.append(f'<path d="M{x + 10} {y + 30} l6 6 l-4 4 l7 6 M{fx + 8} {y + 40} l-5 6 l6 3 l-4 6" fill="none" stroke="{dark(c["top"], 0.45)}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<path d="M{x + 6} {y + 52} l8 -4 l2 8 z" fill="{dark(f.skin, 0.1)}" {line(width=2)}/>')
    return "".join(out)


def star(cx, cy, r):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.pi * (i / 5) - math.pi / 2
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def arm(f, c, sx, sy, angle, shade, front, reach=50):
    """An arm hanging from the shoulder (sx, sy) turned by angle (degrees, clockwise)."""
    sleeve = c["sleeve"]
    skin = dark(f.skin, shade)
    aw = round(18 * min(1.3, max(1.0, f.build)), 1)   # bigger builds, thicker arms
    out = [f'<g transform="translate({sx} {sy}) rotate({angle})">']
    if f.outfit == "bath":
        out.append(f'<rect x="{-aw / 2}" y="-6" width="{aw}" height="{reach + 2}" rx="{aw / 2}" fill="{skin}" {line()}/>')
    elif f.outfit in ("rioter", "cleaner"):
        out.append(f'<rect x="{-aw / 2}" y="-6" width="{aw}" height="{reach + 2}" rx="{aw / 2}" fill="{skin}" {line()}/>')
        if f.outfit == "rioter":
            out.append(f'<path d="M-10 -6 H10 V18 L6 14 L2 20 L-2 14 L-6 20 L-10 16 Z" fill="{dark(sleeve, shade)}" {line(width=3)}/>')
        else:
            out.append(f'<rect x="-10" y="-6" width="20" height="24" rx="9" fill="{dark(sleeve, shade)}" {line(width=3)}/>')
    else:
        out.append(f'<rect x="{-aw / 2}" y="-6" width="{aw}" height="{reach + 2}" rx="{aw / 2}" fill="{dark(sleeve, shade)}" {line()}/>')
        if f.outfit == "guard" and f.rank == "legend" and front:
            out.append(f'<rect x="-11" y="-8" width="22" height="10" rx="4" fill="#F5C518" {line(width=2.5)}/>'
                       '<path d="M-8 4 v6 M-3 4 v7 M2 4 v7 M7 4 v6" stroke="#F5C518" stroke-width="2.5" stroke-linecap="round"/>')
        if f.outfit == "guard" and f.rank == "rare" and front:
            col = "#F5C518"
            out.append(f'<path d="M-6 8 L0 13 L6 8 M-6 14 L0 19 L6 14" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                       f'<path d="M-6 8 L0 13 L6 8 M-6 14 L0 19 L6 14" fill="none" stroke="{col}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>')
        if f.outfit in ("cook", "doctor"):
            out.append(f'<path d="M-9 36 H9" stroke="{dark(sleeve, 0.25)}" stroke-width="2.5"/>')
    if "spikes" in f.extras and front:   # the boss's shoulder pad
        out.append(f'<path d="M-16 2 Q-16 -14 0 -14 Q16 -14 16 2 Z" fill="#3A3F4B" {line(width=3)}/>'
                   '<path d="M-9 -12 l-3 -9 l7 5 M0 -14 l0 -10 l4 9 M9 -12 l4 -8 l0 9" fill="#C9D3E6" stroke="#0E1320" stroke-width="2" stroke-linejoin="round"/>')
    wrap = "wraps" in f.extras
    out.append(f'<circle cx="0" cy="{reach}" r="10" fill="{"#F4F4F4" if wrap else skin}" {line()}/>')
    if wrap:
        out.append(f'<path d="M-8 {reach - 4} H8 M-9 {reach + 2} H9" stroke="#B9C2D0" stroke-width="2"/>')
    out.append("</g>")
    return "".join(out)


def hand_at(sx, sy, angle, reach=50):
    a = math.radians(angle)
    return sx - reach * math.sin(a), sy + reach * math.cos(a)


def held_item(f, hx, hy):
    h = f.held
    if h in ("club", "spiked"):   # raised, ready to swing
        out = (f'<g transform="translate({hx} {hy}) rotate(12)">'
               f'<path d="M-5 8 L-6 -40 Q0 -56 8 -42 L5 8 Z" fill="#9A6434" {line()}/>'
               f'<path d="M1 -24 L2 -40" stroke="#C98B52" stroke-width="3" stroke-linecap="round"/>')
        if h == "spiked":
            for x0, y0, dx in ((-6, -30, -6), (-6, -42, -6), (7, -34, 6), (6, -46, 6)):
                out += f'<path d="M{x0} {y0} l{dx} -3" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        return out + "</g>"
    if h == "pipe":
        return (f'<g transform="translate({hx} {hy}) rotate(10)">'
                f'<rect x="-4" y="-52" width="9" height="62" rx="3" fill="#9AA7B8" {line()}/>'
                f'<rect x="-7" y="-56" width="15" height="10" rx="2" fill="#7A8499" {line(width=3)}/></g>')
    if h == "bat":   # resting on the floor in front
        return (f'<g transform="translate({hx} {hy}) rotate(160)">'
                f'<path d="M-3 8 L-4 -30 Q0 -54 6 -30 L4 8 Z" fill="#C98B52" {line()}/></g>')
    if h == "mop":
        return (f'<path d="M{hx} {hy - 60} V{hy + 30}" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M{hx} {hy - 60} V{hy + 30}" stroke="#C98B52" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M{hx - 14} {hy + 44} Q{hx - 12} {hy + 28} {hx} {hy + 28} Q{hx + 12} {hy + 28} {hx + 14} {hy + 44} Z" '
                f'fill="#E8E2CF" {line()}/>'
                f'<path d="M{hx - 6} {hy + 34} V{hy + 42} M{hx} {hy + 34} V{hy + 42} M{hx + 6} {hy + 34} V{hy + 42}" stroke="#B0A888" stroke-width="2"/>')
    return ""


# ---------------------------------------------------------------- head

HX, HY, HR = 62, 60, 36


def back_hair(f):
    hc, k = f.hair_color, f.hair
    if k == "long":
        return f'<path d="M{HX - 36} {HY - 14} C{HX - 46} {HY + 20} {HX - 42} {HY + 46} {HX - 30} {HY + 58} L{HX - 4} {HY + 50} L{HX + 6} {HY + 10} Z" fill="{hc}" {line(width=3)}/>'
    if k == "ponytail":
        return (f'<path d="M{HX - 30} {HY - 14} C{HX - 52} {HY - 8} {HX - 54} {HY + 30} {HX - 44} {HY + 58} C{HX - 40} {HY + 36} {HX - 36} {HY + 16} {HX - 26} {HY + 4} Z" fill="{hc}" {line(width=3)}/>'
                f'<circle cx="{HX - 36}" cy="{HY - 8}" r="5" fill="#D9463B" {line(width=2.5)}/>')
    if k == "braid":
        s = "".join(f'<ellipse cx="{HX - 38 - i * 2}" cy="{HY + 6 + i * 12}" rx="7" ry="8" fill="{hc}" {line(width=2.5)}/>' for i in range(5))
        return s + f'<circle cx="{HX - 47}" cy="{HY + 62}" r="4" fill="#D9463B" {line(width=2.5)}/>'
    return ""


def hair_top(f):
    hc, k = f.hair_color, f.hair
    if k in ("bald", "none"):
        return f'<path d="M{HX - 14} {HY - 26} Q{HX - 4} {HY - 32} {HX + 8} {HY - 30}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.45"/>'
    if k == "buzz":
        return f'<path d="M{HX + 30} {HY - 16} C{HX + 22} {HY - 38} {HX - 10} {HY - 42} {HX - 28} {HY - 24} C{HX - 38} {HY - 12} {HX - 36} {HY + 6} {HX - 32} {HY + 14} L{HX - 24} {HY + 4} C{HX - 20} {HY - 10} {HX} {HY - 20} {HX + 30} {HY - 16} Z" fill="{hc}" opacity="0.85"/>'
    if k == "spiky":
        return (f'<path d="M{HX + 34} {HY - 10} L{HX + 34} {HY - 30} L{HX + 20} {HY - 32} L{HX + 20} {HY - 46} L{HX + 4} {HY - 38} L{HX - 6} {HY - 50} L{HX - 16} {HY - 36} '
                f'L{HX - 32} {HY - 42} L{HX - 32} {HY - 26} L{HX - 44} {HY - 18} L{HX - 34} {HY - 6} L{HX - 36} {HY + 14} L{HX - 24} {HY + 4} C{HX - 18} {HY - 12} {HX + 6} {HY - 18} {HX + 34} {HY - 10} Z" fill="{hc}" {line(width=3)}/>')
    if k == "curly":
        balls = [(-30, -20, 12), (-14, -32, 13), (4, -36, 13), (20, -30, 12), (32, -18, 10), (-38, -2, 11), (-34, 14, 9)]
        return "".join(f'<circle cx="{HX + dx}" cy="{HY + dy}" r="{r}" fill="{hc}" {line(width=3)}/>' for dx, dy, r in balls)
    if k == "mohawk":
        return (f'<path d="M{HX + 22} {HY - 28} L{HX + 20} {HY - 52} L{HX + 8} {HY - 40} L{HX + 2} {HY - 58} L{HX - 8} {HY - 42} L{HX - 20} {HY - 52} L{HX - 22} {HY - 30} Q{HX} {HY - 40} {HX + 22} {HY - 28} Z" fill="{hc}" {line(width=3)}/>')
    if k == "under_cap":   # only the sides below a cap show
        return (f'<path d="M{HX - 36} {HY - 16} C{HX - 38} {HY - 2} {HX - 36} {HY + 8} {HX - 30} {HY + 14} L{HX - 24} {HY + 8} C{HX - 28} {HY} {HX - 26} {HY - 8} {HX - 22} {HY - 16} Z" fill="{hc}" {line(width=2.5)}/>'
                f'<path d="M{HX + 22} {HY - 16} C{HX + 26} {HY - 10} {HX + 28} {HY - 4} {HX + 30} {HY - 2} L{HX + 33} {HY - 14} Z" fill="{hc}" {line(width=2.5)}/>')
    if k == "curly_cap":
        return "".join(f'<circle cx="{HX + dx}" cy="{HY + dy}" r="{r}" fill="{hc}" {line(width=3)}/>' for dx, dy, r in ((-34, -14, 8), (-38, -2, 8), (-35, 10, 7), (30, -14, 6)))
    if k in ("long", "ponytail", "braid", "long_cap"):
        return (f'<path d="M{HX + 30} {HY - 12} C{HX + 34} {HY - 36} {HX + 6} {HY - 44} {HX - 16} {HY - 36} C{HX - 38} {HY - 26} {HX - 42} {HY} {HX - 34} {HY + 22} '
                f'L{HX - 26} {HY + 10} C{HX - 24} {HY - 8} {HX - 8} {HY - 18} {HX + 30} {HY - 12} Z" fill="{hc}" {line(width=3)}/>')
    # short
    return (f'<path d="M{HX + 32} {HY - 14} C{HX + 30} {HY - 38} {HX} {HY - 44} {HX - 20} {HY - 36} C{HX - 38} {HY - 28} {HX - 40} {HY - 4} {HX - 34} {HY + 14} '
            f'L{HX - 26} {HY + 4} C{HX - 24} {HY - 10} {HX - 6} {HY - 14} {HX + 8} {HY - 14} L{HX + 14} {HY - 20} L{HX + 18} {HY - 13} Z" fill="{hc}" {line(width=3)}/>')


def eyes(f):
    ex = ((HX + 8, 6.5), (HX + 25, 5.5))
    out = []
    ring = dark(f.skin, 0.4)
    for x, rx in ex:
        out.append(f'<ellipse cx="{x}" cy="{HY + 2}" rx="{rx}" ry="7" fill="#FFFFFF" stroke="{ring}" stroke-width="1.6"/>'
                   f'<ellipse cx="{x + 1.8}" cy="{HY + 3}" rx="{rx - 2.4}" ry="5" fill="{INK}"/>'
                   f'<circle cx="{x + 3}" cy="{HY + 1}" r="1.6" fill="#FFFFFF"/>')
    brow = dark(f.hair_color, 0.3) if f.hair not in ("bald",) else dark(f.skin, 0.45)
    angry = f.outfit == "rioter"
    if angry:
        out.append(f'<path d="M{HX} {HY - 10} L{HX + 14} {HY - 5} M{HX + 19} {HY - 5} L{HX + 31} {HY - 10}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M{HX + 2} {HY - 7} Q{HX + 8} {HY - 12} {HX + 14} {HY - 8} M{HX + 20} {HY - 8} Q{HX + 25} {HY - 12} {HX + 30} {HY - 7}" fill="none" stroke="{brow}" stroke-width="3.5" stroke-linecap="round"/>')
    return "".join(out)


def face(f):
    skin = f.skin
    out = []
    out.append(f'<circle cx="{HX + 8}" cy="{HY + 15}" r="6" fill="#F07A7A" opacity="0.3"/>')
    out.append(eyes(f))
    # nose sticks out on the facing side
    out.append(f'<path d="M{HX + 33} {HY + 3} Q{HX + 43} {HY + 9} {HX + 34} {HY + 15}" fill="{skin}" {line(width=3)}/>')
    if f.outfit == "rioter":
        out.append(f'<path d="M{HX + 12} {HY + 24} Q{HX + 20} {HY + 19} {HX + 28} {HY + 24}" fill="none" {line(width=3)}/>')
    elif "grin" in f.extras:
        out.append(f'<path d="M{HX + 10} {HY + 19} Q{HX + 22} {HY + 22} {HX + 31} {HY + 18} Q{HX + 24} {HY + 32} {HX + 10} {HY + 19} Z" fill="#7A2320" {line(width=2.5)}/>')
    else:
        out.append(f'<path d="M{HX + 12} {HY + 21} Q{HX + 21} {HY + 28} {HX + 30} {HY + 20}" fill="none" {line(width=3)}/>')
    ex = f.extras
    if "freckles" in ex:
        out.append("".join(f'<circle cx="{HX + dx}" cy="{HY + dy}" r="1.4" fill="{dark(skin, 0.35)}"/>' for dx, dy in ((4, 12), (9, 15), (3, 17), (27, 12), (30, 15))))
    if "moustache" in ex or "grey_moustache" in ex:
        col = "#C9CDD6" if "grey_moustache" in ex else f.hair_color
        out.append(f'<path d="M{HX + 12} {HY + 19} C{HX + 16} {HY + 13} {HX + 22} {HY + 14} {HX + 24} {HY + 16} C{HX + 27} {HY + 14} {HX + 32} {HY + 14} {HX + 34} {HY + 19} C{HX + 28} {HY + 21} {HX + 18} {HY + 22} {HX + 12} {HY + 19} Z" fill="{col}" {line(width=2)}/>')
    if "beard" in ex or "white_beard" in ex:
        col = "#F2F2F2" if "white_beard" in ex else f.hair_color
        out.append(f'<path d="M{HX - 22} {HY + 2} C{HX - 26} {HY + 30} {HX - 6} {HY + 46} {HX + 16} {HY + 44} C{HX + 32} {HY + 42} {HX + 40} {HY + 32} {HX + 38} {HY + 16} '
                   f'C{HX + 32} {HY + 26} {HX + 24} {HY + 28} {HX + 20} {HY + 26} C{HX + 14} {HY + 24} {HX + 8} {HY + 26} {HX + 4} {HY + 24} C{HX - 8} {HY + 24} {HX - 16} {HY + 16} {HX - 22} {HY + 2} Z" fill="{col}" {line(width=3)}/>'
                   f'<path d="M{HX + 14} {HY + 30} Q{HX + 22} {HY + 34} {HX + 30} {HY + 30}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    if "goatee" in ex:
        out.append(f'<path d="M{HX + 16} {HY + 27} Q{HX + 22} {HY + 42} {HX + 30} {HY + 27} Z" fill="{f.hair_color}" {line(width=2.5)}/>')
    if "glasses" in ex:
        out.append(f'<circle cx="{HX + 8}" cy="{HY + 2}" r="9" fill="#FFFFFF" fill-opacity="0.18" {line(width=2.5)}/>'
                   f'<circle cx="{HX + 26}" cy="{HY + 2}" r="8" fill="#FFFFFF" fill-opacity="0.18" {line(width=2.5)}/>'
                   f'<path d="M{HX + 17} {HY + 1} H{HX + 18} M{HX - 1} {HY} L{HX - 20} {HY - 2}" {line(width=2.5)}/>')
    if "shades" in ex or "gold_shades" in ex:
        rim = "#F5C518" if "gold_shades" in ex else INK
        out.append(f'<rect x="{HX - 1}" y="{HY - 4}" width="17" height="12" rx="5" fill="#141A28" stroke="{rim}" stroke-width="2.5"/>'
                   f'<rect x="{HX + 18}" y="{HY - 4}" width="15" height="12" rx="5" fill="#141A28" stroke="{rim}" stroke-width="2.5"/>'
                   f'<path d="M{HX + 16} {HY} H{HX + 18} M{HX - 1} {HY} L{HX - 20} {HY - 3}" stroke="{rim}" stroke-width="2.5"/>'
                   f'<path d="M{HX + 4} {HY - 1} l3 5 M{HX + 22} {HY - 1} l3 5" stroke="#9CD3F2" stroke-width="2" opacity="0.7"/>')
    if "eyepatch" in ex:
        out.append(f'<path d="M{HX - 30} {HY - 14} L{HX + 34} {HY - 2}" stroke="{INK}" stroke-width="3"/>'
                   f'<ellipse cx="{HX + 25}" cy="{HY + 2}" rx="8" ry="8" fill="#141A28" {line(width=2)}/>')
    if "bandaid" in ex:
        out.append(f'<g transform="rotate(-25 {HX + 6} {HY + 15})"><rect x="{HX - 3}" y="{HY + 11}" width="18" height="8" rx="3" fill="#F2D1A6" {line(width=1.8)}/></g>')
    if "cheek_scar" in ex:
        out.append(f'<path d="M{HX - 6} {HY + 4} L{HX + 2} {HY + 18} M{HX - 6} {HY + 10} l8 -2" stroke="#B8564F" stroke-width="2.6" stroke-linecap="round"/>')
    if "scar" in ex:
        out.append(f'<path d="M{HX + 22} {HY - 12} L{HX + 28} {HY + 12} M{HX + 22} {HY - 4} l6 -2 M{HX + 24} {HY + 3} l6 -2" stroke="#B8564F" stroke-width="2.4" stroke-linecap="round"/>')
    if "headset" in ex:
        out.append(f'<path d="M{HX - 14} {HY + 10} Q{HX} {HY + 30} {HX + 14} {HY + 24}" fill="none" stroke="#141A28" stroke-width="3" stroke-linecap="round"/>'
                   f'<circle cx="{HX + 14}" cy="{HY + 24}" r="3" fill="#141A28"/>')
    return "".join(out)


def mask(f):
    skin = f.skin
    if f.mask == "bandana":
        return (f'<path d="M{HX - 30} {HY + 4} Q{HX + 6} {HY + 14} {HX + 40} {HY + 8} C{HX + 40} {HY + 32} {HX + 24} {HY + 40} {HX + 6} {HY + 36} C{HX - 14} {HY + 32} {HX - 28} {HY + 22} {HX - 30} {HY + 4} Z" fill="#1A1A1A" {line(width=3)}/>'
                f'<path d="M{HX - 30} {HY + 8} l-12 12 l8 2 M{HX - 30} {HY + 8} l-14 0 l4 8" fill="#1A1A1A" {line(width=3)}/>'
                f'<path d="M{HX + 4} {HY + 20} l4 4 l4 -4 M{HX + 20} {HY + 22} l4 4 l4 -4" fill="none" stroke="#3A3A3A" stroke-width="2"/>')
    if f.mask == "ski":
        return (f'<circle cx="{HX}" cy="{HY}" r="{HR}" fill="#1A1A1A" {line()}/>'
                f'<rect x="{HX - 2}" y="{HY - 10}" width="38" height="22" rx="11" fill="{skin}" {line(width=3)}/>'
                f'<path d="M{HX - 24} {HY - 30} Q{HX} {HY - 40} {HX + 24} {HY - 30}" fill="none" stroke="#3A3A3A" stroke-width="3" stroke-linecap="round"/>'
                f'<circle cx="{HX - 6}" cy="{HY - 36}" r="7" fill="#1A1A1A" {line(width=3)}/>')
    if f.mask == "headband":   # a bandana tied round the head, the face bare
        return (f'<path d="M{HX - 35} {HY - 14} Q{HX} {HY - 24} {HX + 33} {HY - 14} L{HX + 35} {HY - 6} Q{HX} {HY - 16} {HX - 36} {HY - 4} Z" fill="#1A1A1A" {line(width=3)}/>'
                f'<path d="M{HX - 34} {HY - 10} l-12 -6 l2 10 Z M{HX - 34} {HY - 10} l-10 8 l8 4 Z" fill="#1A1A1A" {line(width=2.5)}/>')
    return ""


def hat(f):
    if f.outfit == "guard":
        legend = f.rank == "legend"
        out = [f'<path d="M{HX - 40} {HY - 16} C{HX - 46} {HY - 38} {HX - 20} {HY - 53} {HX + 8} {HY - 52} C{HX + 34} {HY - 50} {HX + 48} {HY - 38} {HX + 40} {HY - 18} Z" fill="#2F4F8E" {line()}/>',
               f'<path d="M{HX - 26} {HY - 44} C{HX - 10} {HY - 52} {HX + 16} {HY - 52} {HX + 30} {HY - 42}" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.25"/>',
               f'<path d="M{HX - 38} {HY - 24} Q{HX} {HY - 30} {HX + 40} {HY - 22} L{HX + 39} {HY - 12} Q{HX} {HY - 20} {HX - 37} {HY - 12} Z" fill="#1C315B" {line(width=3)}/>']
        if legend:
            out.append(f'<path d="M{HX - 37} {HY - 19} Q{HX} {HY - 25} {HX + 39} {HY - 17}" fill="none" stroke="#F5C518" stroke-width="3.5"/>')
        out.append(f'<path d="M{HX + 18} {HY - 14} Q{HX + 42} {HY - 20} {HX + 54} {HY - 10} Q{HX + 40} {HY - 4} {HX + 16} {HY - 8} Z" fill="#141A28" {line(width=3)}/>')
        if legend:
            out.append(f'<path d="M{HX + 20} {HY - 10} Q{HX + 40} {HY - 14} {HX + 50} {HY - 9}" fill="none" stroke="#F5C518" stroke-width="2"/>')
        out.append(f'<polygon points="{star(HX + 22, HY - 36, 7)}" fill="{f.badge}" {line(width=2)}/>')
        return "".join(out)
    if f.outfit == "cook":
        return (f'<path d="M{HX - 28} {HY - 22} C{HX - 48} {HY - 30} {HX - 40} {HY - 56} {HX - 18} {HY - 50} C{HX - 12} {HY - 64} {HX + 18} {HY - 64} {HX + 22} {HY - 50} '
                f'C{HX + 44} {HY - 56} {HX + 50} {HY - 30} {HX + 30} {HY - 22} Z" fill="#FFFFFF" {line()}/>'
                f'<path d="M{HX - 30} {HY - 30} Q{HX} {HY - 38} {HX + 32} {HY - 30} L{HX + 33} {HY - 16} Q{HX} {HY - 24} {HX - 31} {HY - 16} Z" fill="#E3E7EE" {line(width=3)}/>'
                f'<path d="M{HX - 8} {HY - 36} V{HY - 50} M{HX + 10} {HY - 36} V{HY - 52}" stroke="#C9D3E6" stroke-width="2.5" stroke-linecap="round"/>')
    if f.outfit == "cleaner":
        return (f'<path d="M{HX - 36} {HY - 14} C{HX - 38} {HY - 44} {HX + 30} {HY - 50} {HX + 36} {HY - 16} Z" fill="#6A8572" {line()}/>'
                f'<path d="M{HX + 20} {HY - 18} Q{HX + 44} {HY - 22} {HX + 52} {HY - 12} Q{HX + 38} {HY - 6} {HX + 18} {HY - 10} Z" fill="#56705E" {line(width=3)}/>')
    return ""


def head(f):
    skin = f.skin
    out = [f'<rect x="{HX - 9}" y="{HY + 26}" width="20" height="18" fill="{dark(skin, 0.2)}" {line(width=3)}/>']
    out.append(back_hair(f) if f.outfit != "guard" or f.hair in ("long", "ponytail", "braid") else "")
    out.append(f'<circle cx="{HX}" cy="{HY}" r="{HR}" fill="url(#sk)" {line()}/>')
    # ear on the far side of the face
    out.append(f'<circle cx="{HX - 16}" cy="{HY + 6}" r="8" fill="{skin}" {line(width=3)}/>'
               f'<path d="M{HX - 18} {HY + 2} Q{HX - 13} {HY + 6} {HX - 18} {HY + 10}" fill="none" stroke="{dark(skin, 0.3)}" stroke-width="2.2" stroke-linecap="round"/>')
    if f.mask == "ski":
        out.append(mask(f))
        out.append(eyes(f))
        return "".join(out)
    if f.outfit not in ("guard", "cook", "cleaner") or f.hair in ("long", "ponytail", "braid", "curly_cap", "under_cap", "long_cap"):
        out.append(hair_top(f))
    out.append(face(f))
    out.append(mask(f))
    out.append(hat(f))
    return "".join(out)


# ---------------------------------------------------------------- whole figure

def figure_body(f):
    c = outfit_colors(f)
    x, y, w, h = torso_box(f)
    bsx, fsx, sy = x + 9, x + w - 12, y + 10
    if f.pose == "club":
        fa, ba = -20, 14
    elif f.pose == "boss":
        fa, ba = -6, 10
    elif f.pose == "fists":
        fa, ba = -140, 14
    elif f.pose == "bat":
        fa, ba = -22, 14
    elif f.pose == "mop":
        fa, ba = -28, 14
    else:
        fa, ba = -12, 12
    parts = [grad_defs(f, c)]
    parts.append(arm(f, c, bsx, sy, ba, 0.28, False))
    parts.append(legs(f, c))
    parts.append(torso(f, c))
    reach = 42 if f.pose == "fists" else 50
    hx, hy = hand_at(fsx, sy, fa, reach)
    if f.held in ("mop",):
        parts.append(held_item(f, round(hx), round(hy)))
    if "brute" in f.extras:   # a small head sunk between big shoulders
        parts.append(f'<g transform="translate({HX} {HY + 44}) scale(0.92) translate({-HX} {-HY - 36})">{head(f)}</g>')
    else:
        parts.append(head(f))
    parts.append(arm(f, c, fsx, sy, fa, 0.0, True, reach))
    if f.held and f.held != "mop":
        parts.append(held_item(f, round(hx), round(hy)))
        grip = "#F4F4F4" if "wraps" in f.extras else f.skin
        parts.append(f'<circle cx="{hx:.1f}" cy="{hy:.1f}" r="10" fill="{grip}" {line()}/>')
    return "".join(parts)


def svg(f, comment):
    body = figure_body(f)
    if f.name == "enemy_boss":
        bw, bh, s = 170, 280, 1.45
        return (svg_open(bw, bh)
                + f'  <!-- {comment} -->\n  <g transform="translate({bw / 2} {bh}) scale({s}) translate({-CX} {-H})">'
                f'{body}</g>\n</svg>\n')
    return (svg_open(W, H)
            + f'  <!-- {comment} -->\n  {body}\n</svg>\n')


LIGHT = ["#F1C7A0", "#F6D2B4", "#EDBB94", "#E0AC82"]
DARK = ["#A8714C", "#8D5A3B", "#6E4630", "#5C3A26"]

FIGURES = [
    # prisoners: number on the chest, lighter skin 1-4, darker 5-8
    (Fig("prisoner_1", "prisoner", LIGHT[0], "short", "#6B4226", number="01"), "Prisoner 01: short brown hair"),
    (Fig("prisoner_2", "prisoner", LIGHT[1], "bald", build=1.15, extras=["beard"], hair_color="#8C5A2B", number="02"), "Prisoner 02: bald, big, brown beard"),
    (Fig("prisoner_3", "prisoner", LIGHT[2], "spiky", "#E8C15A", build=0.9, number="03"), "Prisoner 03: spiky blond, thin"),
    (Fig("prisoner_4", "prisoner", LIGHT[3], "short", "#C8642A", extras=["freckles", "moustache"], number="04"), "Prisoner 04: ginger, moustache"),
    (Fig("prisoner_5", "prisoner", DARK[0], "buzz", "#1A1414", extras=["goatee"], number="05"), "Prisoner 05: buzz cut, goatee"),
    (Fig("prisoner_6", "prisoner", DARK[1], "bald", "#1A1414", build=1.2, extras=["beard"], number="06"), "Prisoner 06: bald, big, black beard"),
    (Fig("prisoner_7", "prisoner", DARK[2], "curly", "#1A1212", build=0.92, extras=["grin"], number="07"), "Prisoner 07: curly, thin, grinning"),
    (Fig("prisoner_8", "prisoner", DARK[3], "mohawk", "#2A1A14", build=1.05, number="08"), "Prisoner 08: mohawk"),
    # bathroom: the same body bare-chested with a towel
    (Fig("bodyWhite", "bath", LIGHT[0], "short", "#6B4226"), "Prisoner in the bathroom: bare chest, towel, lighter skin"),
    (Fig("bodyBlock", "bath", DARK[1], "buzz", "#1A1414"), "Prisoner in the bathroom: bare chest, towel, darker skin"),
    # staff
    (Fig("cook", "cook", LIGHT[2], "none", "#6B4226", build=1.12, extras=["moustache"]), "Cook: white coat, toque"),
    (Fig("doctor", "doctor", LIGHT[1], "long", "#5A2E1A", extras=["glasses"]), "Doctor: light blue coat, stethoscope"),
    (Fig("cleaner", "cleaner", DARK[0], "under_cap", "#1A1414", held="mop", pose="mop"), "Cleaner: grey-green overall, mop"),
    # guards: the characters of the guard cards (UI/soldier<id>)
    (Fig("guard_1001", "guard", "#F1C7A0", "under_cap", "#6B4226", badge="#D5DDEB"), "Officer Dale (soldier1001)"),
    (Fig("guard_1002", "guard", "#D9A27A", "ponytail", "#221A18", badge="#D5DDEB", extras=["headset"]), "Officer Mara (soldier1002)"),
    (Fig("guard_1003", "guard", "#8D5A3B", "under_cap", "#1A1414", badge="#D08B4E", extras=["shades"]), "Officer Rook (soldier1003)"),
    (Fig("guard_1004", "guard", "#F6D2B4", "under_cap", "#C8642A", badge="#D08B4E", extras=["freckles", "moustache"]), "Officer Pike (soldier1004)"),
    (Fig("guard_1005", "guard", "#EDBB94", "under_cap", "#E8C15A", badge="#4CC38A", extras=["glasses"]), "Officer Lena (soldier1005)"),
    (Fig("guard_1006", "guard", "#6E4630", "curly_cap", "#1A1212", badge="#4CC38A", extras=["bandaid", "grin"]), "Officer Tess (soldier1006)"),
    (Fig("guard_1007", "guard", "#EAC3A0", "under_cap", "#B9AE92", badge="#7EC3F0", rank="rare", extras=["scar"]), "Sergeant Voss (soldier1007)"),
    (Fig("guard_1008", "guard", "#C98D62", "braid", "#2A1A14", badge="#7EC3F0", rank="rare", extras=["headset"]), "Sergeant Kaya (soldier1008)"),
    (Fig("guard_1009", "guard", "#A8714C", "under_cap", "#1A1414", badge="#E0584B", rank="rare", extras=["beard"]), "Sergeant Brody (soldier1009)"),
    (Fig("guard_1010", "guard", "#E0AC82", "long", "#5A2E1A", badge="#E0584B", rank="rare"), "Sergeant Ines (soldier1010)"),
    (Fig("guard_1011", "guard", "#F0C29B", "under_cap", "#B5521E", badge="#7EC3F0", rank="rare", extras=["beard"]), "Sergeant Mack (soldier1011)"),
    (Fig("guard_1012", "guard", "#F5D5B8", "long", "#C4432B", badge="#F5C518", rank="legend", extras=["freckles"]), "Captain Orla (soldier1012)"),
    (Fig("guard_1013", "guard", "#7A4A30", "under_cap", "#2E2A28", badge="#F5C518", rank="legend", extras=["gold_shades", "grey_moustache"]), "Captain Hart (soldier1013)"),
    (Fig("guard_1014", "guard", "#D7A07A", "under_cap", "#26221F", badge="#F5C518", rank="legend", extras=["eyepatch"]), "Captain Drake (soldier1014)"),
    (Fig("guard_1015", "guard", "#5C3A26", "long", "#3A2A4A", badge="#F5C518", rank="legend"), "Warden Sable (soldier1015)"),
    (Fig("guard_1016", "guard", "#EBC09A", "under_cap", "#F2F2F2", badge="#F5C518", rank="legend", extras=["white_beard", "glasses"]), "Chief Quill (soldier1016)"),
    # attackers: torn jumpsuits, masks, clubs and fists
    (Fig("enemy_1", "rioter", LIGHT[0], "short", "#3B2A20", mask="bandana", held="club", pose="club"), "Rioter: bandana, club"),
    (Fig("enemy_2", "rioter", DARK[1], "none", mask="ski", pose="fists", build=1.1, extras=["wraps"]), "Rioter: ski mask, raised fists"),
    (Fig("enemy_3", "rioter", LIGHT[3], "none", "#1A1414", mask="headband", held="pipe", pose="club", extras=["beard"]), "Rioter: headband, beard, pipe"),
    (Fig("enemy_4", "rioter", DARK[2], "buzz", "#1A1414", mask="bandana", held="bat", pose="bat", build=0.95), "Rioter: bandana, bat"),
    (Fig("enemy_5", "rioter", LIGHT[1], "spiky", "#C8642A", mask="bandana", pose="fists", extras=["wraps"]), "Rioter: ginger, bandana, fists"),
    (Fig("enemy_6", "rioter", DARK[0], "mohawk", "#1A1414", mask="bandana", held="club", pose="club"), "Rioter: mohawk, bandana, club"),
    (Fig("enemy_7", "rioter", LIGHT[2], "none", mask="ski", held="spiked", pose="club", build=1.2), "Rioter: big, ski mask, spiked club"),
    (Fig("enemy_boss", "rioter", DARK[1], "bald", "#1A1414", mask="bandana", held="spiked", pose="boss", build=1.42, extras=["cheek_scar", "spikes", "wraps", "brute"]), "Riot boss: huge brute, bandana, spiked club"),
]


def main():
    write_pictures("Draws the figure pictures under an asset root.", "art/Figures",
                   ((f.name, svg(f, comment)) for f, comment in FIGURES), "figures")


if __name__ == "__main__":
    main()
