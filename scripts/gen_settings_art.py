#!/usr/bin/env python3
"""Draws the icons of the settings window and the tutorial (atlas "UI"): the gear button of the
main screen, the pointing hand of the tutorial (pointing left at a room's button, down at the
step button), the row icons of the settings (music, sound, vibration, how to play, quit), the
red slash over a switched-off icon and the topic icons of the how-to-play page that the atlas
does not have yet (star, milestone).

Run from the repository root after changing a drawing below:
    python3 scripts/gen_settings_art.py
It rewrites only the files it names in assets/art/UI/; the build rasterises them.
"""
import math

from svg_pictures import svg_open, write_pictures

INK = "#0E1320"
GOLD = "#F5C518"
SW = 4  # outline width, as the other UI icons


def svg(title, body, defs="", w=128, h=128):
    return (svg_open(w, h)
            + f"  <!-- {title} -->\n"
            + (f"  <defs>\n{defs}  </defs>\n" if defs else "")
            + body
            + "</svg>\n")


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ---- gear --------------------------------------------------------------------------------

def gear_path(cx, cy, r_out, r_in, teeth, tooth_share=0.45):
    """A closed gear outline: `teeth` flat-topped teeth between radius r_in and r_out."""
    pts = []
    step = 2 * math.pi / teeth
    half_top = step * tooth_share / 2
    half_base = half_top + step * 0.08
    for i in range(teeth):
        a = i * step - math.pi / 2
        for ang, rad in ((a - half_base, r_in), (a - half_top, r_out), (a + half_top, r_out), (a + half_base, r_in)):
            pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def gear():
    defs = ('    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#34405F"/>'
            '<stop offset="1" stop-color="#26304A"/></linearGradient>\n'
            '    <linearGradient id="metal" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#C9D3E6"/></linearGradient>\n')
    teeth = gear_path(64, 62, 38, 29, 8)
    body = (
        '  <circle cx="64" cy="68" r="54" fill="#1B2232" stroke="#0E1320" stroke-width="4"/>\n'
        '  <circle cx="64" cy="62" r="54" fill="url(#face)" fill-opacity="0.96" stroke="#0E1320" stroke-width="4"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="none" stroke="#8C98B5" stroke-width="3" opacity="0.7"/>\n'
        f'  <path d="{teeth}" fill="{INK}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>\n'
        f'  <path d="{teeth}" fill="url(#metal)" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>\n'
        f'  <circle cx="64" cy="62" r="12" fill="#26304A" stroke="{INK}" stroke-width="{SW}"/>\n'
    )
    return svg("Settings button: a white gear on the round dark button of the main screen", body, defs)


# ---- pointing hand -----------------------------------------------------------------------

# A white glove pointing up with its index finger, drawn in a 128x128 box; the other
# directions are the same drawing turned (and mirrored) about the centre.
HAND_PARTS = [
    # curled fingers behind the fist
    '<rect x="73" y="50" width="16" height="26" rx="8"/>',
    '<rect x="86" y="56" width="14" height="24" rx="7"/>',
    # the fist
    '<rect x="40" y="58" width="60" height="46" rx="17"/>',
    # the index finger, open at its root so that it grows out of the fist
    '<path d="M51 72 V20 A12.5 12.5 0 0 1 76 20 V72"/>',
    # the thumb across the front of the fist
    '<rect x="26" y="68" width="36" height="17" rx="8.5" transform="rotate(-18 44 76)"/>',
]


def hand(transform, title):
    shape = "\n".join("      " + p for p in HAND_PARTS)
    body = (
        f'  <g transform="{transform}">\n'
        # a gold halo all round: the hand reads at a glance on dark walls and light panels alike
        f'    <g fill="{GOLD}" stroke="{GOLD}" stroke-width="16" stroke-linejoin="round">\n{shape}\n    </g>\n'
        f'    <g fill="{INK}" stroke="{INK}" stroke-width="9" stroke-linejoin="round">\n{shape}\n    </g>\n'
        f'    <g fill="#FFFFFF" stroke="none">\n{shape}\n    </g>\n'
        # the folds of the fist and the shade of the glove
        '    <path d="M74 60 V72 M87 64 V76" stroke="#B9C2D0" stroke-width="3" stroke-linecap="round"/>\n'
        '    <path d="M44 96 C56 102 84 102 96 94" fill="none" stroke="#D8DEE9" stroke-width="6" stroke-linecap="round"/>\n'
        '    <path d="M57 22 V50" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.9"/>\n'
        # the cuff
        f'    <rect x="46" y="100" width="48" height="20" rx="6" fill="#3D7BD9" stroke="{INK}" stroke-width="{SW}"/>\n'
        '    <path d="M52 106 H88" stroke="#9CC3FF" stroke-width="3" stroke-linecap="round"/>\n'
        '  </g>\n'
    )
    return svg(title, body)


# ---- row icons ---------------------------------------------------------------------------

def disc(color_top, color_bottom):
    defs = (f'    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{color_top}"/>'
            f'<stop offset="1" stop-color="{color_bottom}"/></linearGradient>\n')
    body = (f'  <circle cx="64" cy="66" r="56" fill="{INK}" opacity="0.5"/>\n'
            f'  <circle cx="64" cy="62" r="56" fill="url(#face)" stroke="{INK}" stroke-width="{SW}"/>\n'
            '  <ellipse cx="42" cy="30" rx="15" ry="7" fill="#FFFFFF" opacity="0.35" transform="rotate(-30 42 30)"/>\n')
    return defs, body


def outlined(path, width, color="#FFFFFF", cap="round", fill="none"):
    return (f'  <path d="{path}" fill="{fill if fill == "none" else INK}" stroke="{INK}" stroke-width="{width + 8}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>\n'
            f'  <path d="{path}" fill="{fill}" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>\n')


def music():
    defs, body = disc("#B57BFF", "#7A45D1")
    body += outlined("M52 86 V38 L90 30 V78", 8)
    body += f'  <ellipse cx="44" cy="88" rx="13" ry="10" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW}" transform="rotate(-20 44 88)"/>\n'
    body += f'  <ellipse cx="82" cy="80" rx="13" ry="10" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW}" transform="rotate(-20 82 80)"/>\n'
    return svg("Music: two notes on a purple disc", body, defs)


def sound():
    defs, body = disc("#4FC3F7", "#1E88C8")
    speaker = "M30 52 H44 L64 36 V88 L44 72 H30 Z"
    body += f'  <path d="{speaker}" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW + 2}" stroke-linejoin="round"/>\n'
    body += outlined("M76 48 C84 56 84 68 76 76", 7)
    body += outlined("M86 38 C100 52 100 72 86 86", 7)
    return svg("Sound: a speaker with two waves on a blue disc", body, defs)


def vibrate():
    defs, body = disc("#FFB74D", "#F08A24")
    body += f'  <rect x="46" y="28" width="36" height="66" rx="8" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW + 2}"/>\n'
    body += f'  <rect x="52" y="36" width="24" height="42" rx="3" fill="#26304A"/>\n'
    body += f'  <circle cx="64" cy="86" r="3.5" fill="{INK}"/>\n'
    body += outlined("M36 42 L28 50 L36 58 L28 66 L36 74", 5)
    body += outlined("M92 42 L100 50 L92 58 L100 66 L92 74", 5)
    return svg("Vibration: a shaking phone on an orange disc", body, defs)


def help_icon():
    defs, body = disc("#5BD08E", "#2FA84F")
    body += outlined("M48 48 C48 30 80 30 80 48 C80 60 64 60 64 72 V76", 10)
    body += f'  <circle cx="64" cy="92" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW}"/>\n'
    return svg("How to play: a question mark on a green disc", body, defs)


def quit_icon():
    defs, body = disc("#F06C5F", "#B9342B")
    body += f'  <rect x="34" y="30" width="36" height="64" rx="4" fill="#26304A" stroke="{INK}" stroke-width="{SW + 2}"/>\n'
    body += f'  <rect x="40" y="36" width="24" height="52" fill="#8C98B5"/>\n'
    body += outlined("M60 62 H96 M84 50 L96 62 L84 74", 8)
    return svg("Quit: an arrow leaving through a door on a red disc", body, defs)


def upgrade_icon():
    defs, body = disc("#5BD08E", "#2FA84F")
    arrow = "M64 26 L96 62 H76 V98 H52 V62 H32 Z"
    body += f'  <path d="{arrow}" fill="#FFFFFF" stroke="{INK}" stroke-width="{SW + 2}" stroke-linejoin="round"/>\n'
    body += '  <path d="M58 68 V90" stroke="#D8DEE9" stroke-width="5" stroke-linecap="round"/>\n'
    return svg("Upgrades: a white arrow up on a green disc", body, defs)


def off_slash():
    body = (f'  <path d="M26 26 L102 102" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>\n'
            '  <path d="M26 26 L102 102" stroke="#E5483B" stroke-width="13" stroke-linecap="round"/>\n')
    return svg("Switched off: a red slash laid over a row icon", body)


def moon():
    """Offline earnings: a moon over a coin (the prison earns while you sleep)."""
    defs = ('    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE066"/>'
            '<stop offset="1" stop-color="#F0A800"/></linearGradient>\n')
    body = (f'  <path d="M70 14 A42 42 0 1 0 112 62 A32 32 0 1 1 70 14 Z" fill="#FFF3B0" stroke="{INK}" '
            f'stroke-width="{SW + 2}" stroke-linejoin="round"/>\n'
            f'  <circle cx="44" cy="88" r="28" fill="url(#gold)" stroke="{INK}" stroke-width="{SW + 2}"/>\n'
            f'  <circle cx="44" cy="88" r="19" fill="none" stroke="#B87A08" stroke-width="3"/>\n'
            f'  <path d="M44 76 V100 M38 81 H48 C53 81 53 88 48 88 H40 C35 88 35 95 40 95 H50" fill="none" '
            f'stroke="#8A5A00" stroke-width="4" stroke-linecap="round"/>\n'
            '  <path d="M96 22 l3 7 7 3 -7 3 -3 7 -3 -7 -7 -3 7 -3 z" fill="#FFFFFF"/>\n')
    return svg("Offline earnings: a moon over a gold coin", body, defs)


FILES = {
    "gear": gear,
    # turned to point left and mirrored, so that the thumb stays on top
    "hand_left": lambda: hand("matrix(0 1 1 0 0 0)", "Tutorial hand pointing left at the control beside it"),
    "hand_down": lambda: hand("rotate(180 64 64)", "Tutorial hand pointing down at the control below it"),
    "icon_music": music,
    "icon_sound": sound,
    "icon_vibrate": vibrate,
    "icon_help": help_icon,
    "icon_quit": quit_icon,
    "icon_upgrade": upgrade_icon,
    "icon_off": off_slash,
    "icon_moon": moon,
}


def main():
    write_pictures("Draws the settings and tutorial icons under an asset root.", "art/UI",
                   ((name, draw()) for name, draw in FILES.items()), "icons")


if __name__ == "__main__":
    main()
