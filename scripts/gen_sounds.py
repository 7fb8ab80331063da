#!/usr/bin/env python3
"""Synthesises the game's sound clips and its two music loops as WAV files (22050 Hz, mono,
16-bit). The build runs it into the build tree's asset root (Sound/<name>.wav); nothing here is
recorded or copied: every clip is made from the recipes below with the standard library only.

  gen_sounds.py --out DIR     write every clip into DIR
  gen_sounds.py --list        print the clip names, one a line (the build's list of outputs)
  gen_sounds.py --report DIR  print length, peak and loudness of the clips in DIR

The mix rules the writer keeps (and checks before it writes):
  - effects start and end on silence (a short fade in and out, so nothing clicks);
  - the music loops last a whole number of beats, start and end on a zero crossing, and join
    without a jump (note tails that run past the end are folded back onto the start);
  - every clip is peak-normalised, and no effect peaks above the music loops.
"""
import argparse
import array
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
MUSIC_PEAK = 0.5  # -6 dBFS: the level every effect stays at or under
TWO_PI = 2.0 * math.pi


def note(name):
    """Frequency of a note name such as "A4", "C#5" or "Bb3" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# ---- building blocks ----------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, release, hold_decay=None):
    """Attack ramp, then either a plain hold or an exponential decay (time constant in seconds),
    then a release ramp to zero over the last `release` seconds. Raised-cosine ramps."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = [1.0] * n
    if hold_decay:
        k = math.exp(-1.0 / (hold_decay * RATE))
        g = 1.0
        for i in range(n):
            env[i] = g
            g *= k
    for i in range(min(a, n)):
        env[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(r, n)):
        env[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return env


def tone(freq, seconds, partials=((1.0, 1.0),), attack=0.005, release=0.03, decay=None,
         glide_to=None, vibrato=0.0, vib_rate=5.0):
    """A sum of sine partials (frequency multiple, amplitude) under one envelope. With
    `glide_to` the pitch slides exponentially to that frequency over the clip."""
    n = max(2, int(seconds * RATE))
    env = envelope(n, attack, release, decay)
    out = [0.0] * n
    for mult, amp in partials:
        if freq * mult >= RATE * 0.45:
            continue  # keep every partial below the Nyquist limit
        phase = 0.0
        if glide_to is None and not vibrato:
            w = TWO_PI * freq * mult / RATE
            sin = math.sin
            out = [o + amp * sin(w * i) for i, o in enumerate(out)]
        else:
            end = glide_to if glide_to else freq
            ratio = math.log(end / freq)
            for i in range(n):
                f = freq * math.exp(ratio * i / n) * mult
                if vibrato:
                    f *= 1.0 + vibrato * math.sin(TWO_PI * vib_rate * i / RATE)
                phase += TWO_PI * f / RATE
                out[i] += amp * math.sin(phase)
    return [x * e for x, e in zip(out, env)]


def bell(freq, seconds, decay=0.35, bright=1.0):
    """A struck bell: slightly inharmonic partials that die away faster the higher they are."""
    n = max(2, int(seconds * RATE))
    partials = ((1.0, 1.0, 1.0), (2.0, 0.5 * bright, 0.6), (2.76, 0.28 * bright, 0.45),
            (4.07, 0.14 * bright, 0.3), (5.4, 0.07 * bright, 0.22))
    out = [0.0] * n
    for mult, amp, life in partials:
        f = freq * mult
        if f >= RATE * 0.45:
            continue
        w = TWO_PI * f / RATE
        k = math.exp(-1.0 / (decay * life * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= k
    env = envelope(n, 0.002, 0.04)
    return [x * e for x, e in zip(out, env)]


def noise(seconds, seed, cutoff=4000.0, highpass=0.0, attack=0.002, release=0.02, decay=None):
    """Filtered white noise (one-pole low-pass, optional one-pole high-pass) under an envelope."""
    rnd = random.Random(seed)
    n = max(2, int(seconds * RATE))
    a = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    h = 1.0 - math.exp(-TWO_PI * highpass / RATE) if highpass else 0.0
    y = 0.0
    low = 0.0
    out = [0.0] * n
    for i in range(n):
        y += a * (rnd.uniform(-1.0, 1.0) - y)
        if h:
            low += h * (y - low)
            out[i] = y - low
        else:
            out[i] = y
    env = envelope(n, attack, release, decay)
    return [x * e for x, e in zip(out, env)]


def mix(dst, src, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds `src` into `dst` from `at_seconds`; past the end it is cut, or folded back onto the
    start with `wrap` (a loop's tails)."""
    start = int(round(at_seconds * RATE))
    n = len(dst)
    pos = start % n if wrap else start
    i = 0
    while i < len(src):
        if pos >= n:
            if not wrap:
                return dst
            pos = 0
        take = min(len(src) - i, n - pos)
        dst[pos:pos + take] = [d + gain * s for d, s in zip(dst[pos:pos + take], src[i:i + take])]
        i += take
        pos += take
    return dst


def scaled(samples, peak):
    top = max(abs(x) for x in samples)
    return [x * peak / top for x in samples] if top > 0 else samples


def fade_ends(samples, seconds=0.004):
    """A last guard against clicks: both ends ramp to exactly zero."""
    n = min(len(samples) // 2, max(2, int(seconds * RATE)))
    for i in range(n):
        g = i / n
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


# ---- timbres ----------------------------------------------------------------------------

SOFT = ((1.0, 1.0), (2.0, 0.18), (3.0, 0.05))                      # rounded, flute-like
WARM = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.0, 0.05))         # electric-piano-like
BRASS = ((1.0, 1.0), (2.0, 0.6), (3.0, 0.4), (4.0, 0.25), (5.0, 0.15), (6.0, 0.08))
PAD = ((1.0, 1.0), (1.003, 0.6), (2.0, 0.12))                     # two voices a hair apart
REED = ((1.0, 1.0), (3.0, 0.33), (5.0, 0.2), (7.0, 0.12), (9.0, 0.07))  # hollow, square-ish


def coin(freq, seconds=0.12, level=1.0):
    return [x * level for x in mix(tone(freq, seconds, ((1.0, 1.0), (1.5, 0.35)), attack=0.002,
                                        release=0.03, decay=0.045),
                                   tone(freq * 2.0, seconds * 0.6, attack=0.001, release=0.02, decay=0.02),
                                   gain=0.3)]


def thud(freq, seconds, seed, click=0.35):
    body = tone(freq, seconds, ((1.0, 1.0), (2.0, 0.2)), attack=0.002, release=0.04, decay=seconds * 0.35,
                glide_to=freq * 0.6)
    return mix(body, noise(0.03, seed, cutoff=2500.0, attack=0.001, release=0.02), gain=click)


# ---- the effects ------------------------------------------------------------------------

def fx_tap():
    return mix(tone(1320.0, 0.05, ((1.0, 1.0), (2.0, 0.2)), attack=0.002, release=0.02, decay=0.012),
               noise(0.02, 1, cutoff=6000.0, highpass=1500.0, attack=0.001, release=0.012), gain=0.25)


def fx_purchase():
    out = silence(0.55)
    mix(out, noise(0.06, 2, cutoff=3000.0, highpass=400.0, attack=0.002, release=0.04), 0.0, 0.5)
    mix(out, thud(180.0, 0.08, 3, click=0.2), 0.0, 0.5)
    mix(out, bell(note("E6"), 0.45, decay=0.18), 0.05, 0.7)
    mix(out, bell(note("B6"), 0.4, decay=0.16), 0.11, 0.6)
    return out


def fx_milestone():
    out = silence(1.0)
    for i, n in enumerate(("C6", "E6", "G6", "C7")):
        mix(out, bell(note(n), 0.7 - 0.05 * i, decay=0.3, bright=0.8), 0.065 * i, 0.8)
    mix(out, tone(note("C5"), 0.9, SOFT, attack=0.02, release=0.3, decay=0.5), 0.0, 0.35)
    return out


def fx_unlock():
    out = silence(1.4)
    mix(out, bell(note("G5"), 1.35, decay=0.55), 0.0, 1.0)
    mix(out, bell(note("D6"), 1.1, decay=0.45, bright=0.6), 0.12, 0.45)
    return out


def fx_barrier_start():
    out = silence(0.45)
    mix(out, thud(120.0, 0.14, 4, click=0.5), 0.0, 0.9)
    mix(out, tone(note("C5"), 0.14, WARM, attack=0.004, release=0.04, decay=0.1), 0.09, 0.5)
    mix(out, tone(note("G5"), 0.26, WARM, attack=0.004, release=0.1, decay=0.14), 0.19, 0.5)
    return out


def fx_barrier_done():
    out = silence(0.8)
    mix(out, bell(note("G5"), 0.5, decay=0.25), 0.0, 0.8)
    mix(out, bell(note("C6"), 0.7, decay=0.35), 0.14, 0.9)
    return out


def fx_coin_tick():
    return coin(note("E7"), 0.1)


def fx_coins_collect():
    out = silence(0.55)
    for i, n in enumerate(("C7", "E7", "G7", "E7", "G7")):
        mix(out, coin(note(n), 0.14, 0.8 + 0.05 * i), 0.045 * i)
    return out


def fx_coins_offline():
    out = silence(1.0)
    seq = ("G6", "C7", "E7", "D7", "G7", "E7", "C7", "G7")
    for i, n in enumerate(seq):
        mix(out, coin(note(n), 0.16, 0.75), 0.05 * i)
    for n in ("C5", "E5", "G5"):
        mix(out, tone(note(n), 0.9, WARM, attack=0.01, release=0.35, decay=0.4), 0.0, 0.25)
    return out


def fx_boost_on():
    out = silence(0.55)
    mix(out, tone(300.0, 0.42, SOFT, attack=0.02, release=0.12, glide_to=900.0), 0.0, 0.7)
    mix(out, tone(450.0, 0.42, SOFT, attack=0.02, release=0.12, glide_to=1350.0), 0.0, 0.35)
    mix(out, bell(note("E6"), 0.3, decay=0.15), 0.3, 0.4)
    return out


def fx_boost_off():
    out = silence(0.45)
    mix(out, tone(700.0, 0.4, SOFT, attack=0.01, release=0.15, glide_to=350.0), 0.0, 0.6)
    mix(out, tone(1050.0, 0.4, SOFT, attack=0.01, release=0.15, glide_to=525.0), 0.0, 0.2)
    return out


def fx_bonus_appear():
    out = silence(0.6)
    for i, n in enumerate(("E6", "G#6", "B6", "E7")):
        mix(out, tone(note(n), 0.3, SOFT, attack=0.004, release=0.12, decay=0.1, vibrato=0.004, vib_rate=9.0),
            0.055 * i, 0.6)
    mix(out, noise(0.4, 5, cutoff=9000.0, highpass=4000.0, attack=0.05, release=0.25), 0.0, 0.15)
    return out


def fx_uprising_offer():
    out = silence(0.75)
    mix(out, tone(note("A4"), 0.26, REED, attack=0.015, release=0.08), 0.0, 0.6)
    mix(out, tone(note("D5"), 0.4, REED, attack=0.015, release=0.2), 0.28, 0.6)
    return out


def fx_alarm():
    out = silence(1.05)
    for k in range(2):
        t = 0.5 * k
        mix(out, tone(note("A4"), 0.22, REED, attack=0.01, release=0.03, vibrato=0.01, vib_rate=14.0), t, 0.7)
        mix(out, tone(note("E4"), 0.24, REED, attack=0.01, release=0.08, vibrato=0.01, vib_rate=14.0), t + 0.23,
            0.7)
    return out


def fx_guard_hit():
    return thud(110.0, 0.2, 6, click=0.4)


def fx_attacker_hit():
    return thud(170.0, 0.16, 7, click=0.55)


def fx_tap_hit():
    out = silence(0.12)
    mix(out, noise(0.06, 8, cutoff=5000.0, highpass=800.0, attack=0.001, release=0.04), 0.0, 0.8)
    mix(out, tone(320.0, 0.1, ((1.0, 1.0), (2.0, 0.3)), attack=0.001, release=0.04, decay=0.03,
                  glide_to=220.0), 0.0, 0.8)
    return out


def fx_guard_death():
    out = silence(1.1)
    for i, n in enumerate(("E4", "C4", "A3")):
        mix(out, tone(note(n), 0.42, WARM, attack=0.01, release=0.15, decay=0.35), 0.22 * i, 0.7)
    return out


def fx_guard_revive():
    out = silence(0.85)
    for i, n in enumerate(("A4", "C#5", "E5", "A5")):
        mix(out, tone(note(n), 0.4, SOFT, attack=0.01, release=0.15, decay=0.25), 0.08 * i, 0.55)
    mix(out, bell(note("A6"), 0.5, decay=0.2, bright=0.5), 0.3, 0.3)
    return out


def fx_victory():
    out = silence(1.75)
    beat = 0.13
    for i, n in enumerate(("C5", "E5", "G5")):
        mix(out, tone(note(n), beat * 0.95, BRASS, attack=0.01, release=0.04), beat * i, 0.55)
    for n, g in (("C5", 0.5), ("E5", 0.4), ("G5", 0.4), ("C6", 0.55)):
        mix(out, tone(note(n), 1.3, BRASS, attack=0.02, release=0.45, decay=1.2, vibrato=0.003), beat * 3, g)
    mix(out, bell(note("C7"), 0.8, decay=0.3, bright=0.4), beat * 3, 0.25)
    return out


def fx_defeat():
    out = silence(1.4)
    mix(out, tone(note("G3"), 1.3, WARM, attack=0.03, release=0.5, glide_to=note("C3"), vibrato=0.004), 0.0,
        0.7)
    mix(out, tone(note("Bb3"), 1.3, WARM, attack=0.03, release=0.5, glide_to=note("Eb3"), vibrato=0.004), 0.0,
        0.45)
    return out


def fx_chest_open():
    out = silence(0.8)
    mix(out, thud(140.0, 0.12, 9, click=0.6), 0.0, 0.7)
    mix(out, noise(0.12, 10, cutoff=1200.0, highpass=200.0, attack=0.02, release=0.06), 0.04, 0.3)
    for i, n in enumerate(("G5", "C6", "E6", "G6")):
        mix(out, bell(note(n), 0.45, decay=0.2, bright=0.7), 0.14 + 0.06 * i, 0.5)
    return out


def fx_window_open():
    out = silence(0.16)
    mix(out, tone(520.0, 0.14, SOFT, attack=0.01, release=0.06, glide_to=820.0), 0.0, 0.8)
    mix(out, noise(0.12, 11, cutoff=3500.0, highpass=600.0, attack=0.04, release=0.06), 0.0, 0.12)
    return out


def fx_window_close():
    out = silence(0.14)
    mix(out, tone(780.0, 0.12, SOFT, attack=0.005, release=0.06, glide_to=480.0), 0.0, 0.8)
    mix(out, noise(0.1, 12, cutoff=3000.0, highpass=600.0, attack=0.01, release=0.06), 0.0, 0.1)
    return out


def fx_no_cash():
    out = silence(0.34)
    mix(out, tone(note("E4"), 0.13, REED, attack=0.008, release=0.04), 0.0, 0.5)
    mix(out, tone(note("C4"), 0.18, REED, attack=0.008, release=0.08), 0.15, 0.5)
    return out


# ---- the music --------------------------------------------------------------------------

class Loop:
    """A loop of whole beats; notes are placed in beats and their tails fold onto the start."""

    def __init__(self, bpm, beats):
        assert (RATE * 60) % bpm == 0, "a beat must be a whole number of samples"
        self.beat = 60.0 / bpm
        self.samples = [0.0] * (RATE * 60 // bpm * beats)
        self.cache = {}

    def add(self, at_beat, make, key, gain):
        clip = self.cache.get(key)
        if clip is None:
            clip = self.cache[key] = make()
        mix(self.samples, clip, at_beat * self.beat, gain, wrap=True)

    def finish(self, peak):
        s = scaled(self.samples, peak)
        # Start on the quietest upward zero crossing of the first beat (the loop is circular, so
        # rotating it keeps it seamless; the shift is far below a beat).
        best, at = None, 0
        for i in range(1, int(self.beat * RATE)):
            if s[i - 1] <= 0.0 < s[i] and (best is None or s[i] - s[i - 1] < best):
                best, at = s[i] - s[i - 1], i
        return s[at:] + s[:at]


def music_calm():
    # 90 bpm, 8 bars of 4/4: Cmaj7 - Am7 - Fmaj7 - G6, twice; the second pass lifts the tune.
    lp = Loop(90, 32)
    b = lp.beat
    chords = (("C4", "E4", "G4", "B4"), ("A3", "C4", "E4", "G4"), ("F3", "A3", "C4", "E4"), ("G3", "B3", "D4", "E4"))
    roots = ("C3", "A2", "F2", "G2")
    for bar in range(8):
        c = bar % 4
        for n in chords[c]:  # a soft pad, breathing in and out over the bar
            lp.add(bar * 4, lambda n=n: tone(note(n), 4 * b + 0.6, PAD, attack=0.6, release=1.2),
                   ("pad", n), 0.16)
        for beat, dur in ((0, 1.5), (2.5, 1.5)):  # a round, plucked bass
            lp.add(bar * 4 + beat, lambda c=c, dur=dur: tone(note(roots[c]), dur * b, WARM, attack=0.008,
                                                             release=0.2, decay=0.5), ("bass", c, dur), 0.5)
        for k in range(4):  # a light shaker on the off-beats
            lp.add(bar * 4 + k + 0.5, lambda: noise(0.05, 13, cutoff=9000.0, highpass=5000.0, attack=0.003,
                                                     release=0.04), "shaker", 0.08)
    tune = (
        ((0, "E5", 1), (1, "G5", 1), (2, "B5", 1.5), (3.5, "A5", 0.5)),
        ((0, "G5", 1.5), (1.5, "E5", 0.5), (2, "C5", 2)),
        ((0, "A5", 1), (1, "G5", 1), (2, "F5", 1), (3, "E5", 1)),
        ((0, "D5", 2), (2, "G4", 2)),
        ((0, "E5", 1), (1, "G5", 1), (2, "C6", 1.5), (3.5, "B5", 0.5)),
        ((0, "A5", 1.5), (1.5, "G5", 0.5), (2, "E5", 2)),
        ((0, "F5", 1), (1, "A5", 1), (2, "G5", 1), (3, "E5", 1)),
        ((0, "D5", 3), (3, "B4", 1)),
    )
    for bar, phrase in enumerate(tune):
        for beat, n, dur in phrase:
            lp.add(bar * 4 + beat, lambda n=n, dur=dur: tone(note(n), dur * b + 0.3, WARM, attack=0.01,
                                                             release=0.35, decay=0.7), ("tune", n, dur), 0.32)
    return lp.finish(MUSIC_PEAK)


def music_uprising():
    # 140 bpm, 8 bars of 4/4 in A minor: Am - F - G - E, twice; a driving bass in eighths, a
    # drum on every beat, hats on the off-beats and a restless high ostinato.
    lp = Loop(140, 32)
    b = lp.beat
    roots = ("A2", "F2", "G2", "E2")
    stabs = (("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4"), ("E3", "G#3", "B3"))
    riff = (("A4", "C5", "E5", "C5"), ("A4", "C5", "F5", "C5"), ("B4", "D5", "G5", "D5"), ("B4", "E5", "G#5", "E5"))
    for bar in range(8):
        c = bar % 4
        for k in range(8):
            lp.add(bar * 4 + k * 0.5, lambda c=c: tone(note(roots[c]), 0.45 * b, WARM, attack=0.004,
                                                       release=0.05, decay=0.18), ("bass", c), 0.55)
        for k in range(4):
            lp.add(bar * 4 + k, lambda: thud(70.0, 0.22, 14, click=0.15), "drum", 0.6)
            lp.add(bar * 4 + k + 0.5, lambda: noise(0.04, 15, cutoff=10000.0, highpass=6000.0, attack=0.002,
                                                     release=0.03), "hat", 0.1)
        for beat in (0, 1.5, 3):
            for n in stabs[c]:
                lp.add(bar * 4 + beat, lambda n=n: tone(note(n), 0.4 * b, BRASS, attack=0.006, release=0.06),
                       ("stab", n), 0.12)
        for k in range(8):
            n = riff[c][k % 4]
            lp.add(bar * 4 + k * 0.5, lambda n=n: tone(note(n), 0.42 * b, SOFT, attack=0.004, release=0.05,
                                                       decay=0.12), ("riff", n), 0.13 if bar < 4 else 0.18)
    return lp.finish(MUSIC_PEAK)


# ---- the list ---------------------------------------------------------------------------

# name: (recipe, peak). Peaks set the balance between clips; none is above the music's.
EFFECTS = {
    "tap": (fx_tap, 0.22),
    "purchase": (fx_purchase, 0.42),
    "milestone": (fx_milestone, 0.45),
    "unlock": (fx_unlock, 0.45),
    "barrier_start": (fx_barrier_start, 0.4),
    "barrier_done": (fx_barrier_done, 0.42),
    "coin_tick": (fx_coin_tick, 0.16),
    "coins_collect": (fx_coins_collect, 0.38),
    "coins_offline": (fx_coins_offline, 0.42),
    "boost_on": (fx_boost_on, 0.4),
    "boost_off": (fx_boost_off, 0.32),
    "bonus_appear": (fx_bonus_appear, 0.3),
    "uprising_offer": (fx_uprising_offer, 0.3),
    "alarm": (fx_alarm, 0.36),
    "guard_hit": (fx_guard_hit, 0.36),
    "attacker_hit": (fx_attacker_hit, 0.34),
    "tap_hit": (fx_tap_hit, 0.3),
    "guard_death": (fx_guard_death, 0.4),
    "guard_revive": (fx_guard_revive, 0.36),
    "victory": (fx_victory, 0.48),
    "defeat": (fx_defeat, 0.42),
    "chest_open": (fx_chest_open, 0.42),
    "window_open": (fx_window_open, 0.2),
    "window_close": (fx_window_close, 0.18),
    "no_cash": (fx_no_cash, 0.26),
}
MUSIC = {
    "music_calm": music_calm,
    "music_uprising": music_uprising,
}


def names():
    return sorted(EFFECTS) + sorted(MUSIC)


def write_wav(path, samples):
    pcm = array.array("h", [int(round(x * 32767.0)) for x in samples])  # peaks stay far below 1
    if sys.byteorder != "little":
        pcm.byteswap()
    frames = pcm.tobytes()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    os.replace(tmp, path)


def read_wav(path):
    with wave.open(path, "rb") as w:
        n = w.getnframes()
        data = struct.unpack("<%dh" % n, w.readframes(n))
    return [x / 32767.0 for x in data]


def check(name, s, loop):
    peak = max(abs(x) for x in s)
    assert peak <= MUSIC_PEAK + 1e-6, "%s peaks above the music (%.3f)" % (name, peak)
    if loop:
        assert abs(s[0]) < 0.01 and abs(s[-1]) < 0.01, "%s does not start and end on a zero crossing" % name
        steps = sorted(abs(s[i] - s[i - 1]) for i in range(1, len(s)))
        assert abs(s[0] - s[-1]) <= steps[int(len(steps) * 0.99)], "%s jumps where it loops" % name
    else:
        assert s[0] == 0.0 and s[-1] == 0.0, "%s does not start and end on silence" % name


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, (recipe, peak) in EFFECTS.items():
        s = fade_ends(scaled(recipe(), peak))
        check(name, s, False)
        write_wav(os.path.join(out_dir, name + ".wav"), s)
    for name, recipe in MUSIC.items():
        s = recipe()
        check(name, s, True)
        write_wav(os.path.join(out_dir, name + ".wav"), s)


def report(out_dir):
    for name in names():
        s = read_wav(os.path.join(out_dir, name + ".wav"))
        peak = max(abs(x) for x in s)
        rms = math.sqrt(sum(x * x for x in s) / len(s))
        print("%-15s %6.2f s  peak %5.3f (%5.1f dB)  rms %5.3f  ends %+.4f %+.4f" %
              (name, len(s) / RATE, peak, 20 * math.log10(peak), rms, s[0], s[-1]))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", help="folder to write the clips into")
    ap.add_argument("--list", action="store_true", help="print the clip names")
    ap.add_argument("--report", metavar="DIR", help="describe the clips written into DIR")
    args = ap.parse_args()
    if args.list:
        print("\n".join(names()))
    elif args.report:
        report(args.report)
    elif args.out:
        build(args.out)
    else:
        ap.print_help()
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
