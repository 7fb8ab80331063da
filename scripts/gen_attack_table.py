#!/usr/bin/env python3
"""Writes assets/refdata/attack.txt, the uprising levels, fitted to the first free guard of
assets/refdata/soldier.txt (its first row). Run it again after that guard's row, the fight
rules or the goals below change; hand edits to the written file are overwritten.

The attackers of a level are as strong as Level + TurnStart (their strength, d): 100 d plus a
power of d in hit points, about d squared in damage, 150 times more of the linear part on a
boss (one attacker on every fifth level, while the others bring three). Strength therefore
keeps to the boss rhythm: a multiple of 5 exactly on the boss levels.

Goals, checked by playing each level out the way the fight stand-in of the simulator does
(attackers walk 2 s to the guard and strike every 2 s, the guard strikes once a second, three
taps a second fall on all attackers):
- levels 1 to 4: strength 3. Three taps a second beat them in 5 s, before they have walked
  through three rooms without a guard; with the first guard they last about 5 s;
- level 5: the weakest boss (strength 5);
- from level 6 on: the strongest attackers that the first guard, levelled by the experience of
  every uprising won before, beats with three taps a second within NORMAL_SECONDS (a boss
  within BOSS_SECONDS) with HP_LEFT of its hit points to spare. Strength never falls from one
  normal level to the next, nor from one boss to the next. Guards won as cards and in chests
  are stronger than the first one, so their fights are shorter and safer.
ExpBonus grows by 0.02 a level up to level 200 and stays at 5 from there.
"""
import argparse
import math
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOLDIER_TABLE = os.path.join(ROOT, "assets", "refdata", "soldier.txt")
ATTACK_TABLE = os.path.join(ROOT, "assets", "refdata", "attack.txt")

LEVELS = 6000
FIXED = {1: 3, 2: 3, 3: 3, 4: 3, 5: 5}
NORMAL_SECONDS = 10.0
BOSS_SECONDS = 14.0
HP_LEFT = 0.4
TAPS_PER_SECOND = 3
STEP = 0.1
WALK_TO_GUARD = 2.0
ATTACK_EVERY = 2.0

HEADER = ("Uprising levels (written by scripts/gen_attack_table.py): Level = uprising level; "
          "TurnStart = strength added to the level (attackers are as strong as Level + TurnStart, "
          "a multiple of 5 exactly on the boss levels); ExpBonus = experience multiplier")
COLUMNS = "AttackID\tIndex\tLevel\tTurnStart\tExpBonus"


def f32(x):
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def powf(a, b):
    return f32(math.pow(f32(a), f32(b)))


def exp_bonus(level):
    return round(1 + 0.02 * (level - 1), 2) if level <= 200 else 5.0


def attackers(d):
    """Hit points and damage of one attacker of strength d."""
    x = 150.0 if d % 5 == 0 else 1.0
    q = d // 5
    hp = f32((f32(10 * d * q) + f32(x * 6 * d) + f32(20 * powf(d, 2.1))) / f32(1.5))
    damage = math.floor(f32(powf(d, 1.5) + f32(x * d / 20) + f32(5 * d * q)))
    return 100 * d + math.floor(hp), damage


def reward_exp(level):
    boss = 1 if level % 5 == 0 else 0
    return math.floor(f32(f32(powf(level, 1.1) * 50 + powf(level, 1.8) * boss * 10) * exp_bonus(level)))


class Guard:
    def __init__(self, row):
        self.row = row
        self.level = 1
        self.exp = 0

    def need(self):
        k = (self.level - 1) // 10
        return self.row["star"] * math.floor(f32(powf(self.level, 2.4) * k + 5 * powf(self.level, 1.9)))

    def gain(self, exp):
        self.exp += exp
        while self.exp >= self.need():
            self.exp -= self.need()
            self.level += 1

    def skill(self, ability):
        if self.level < 20:
            return 0.0
        if self.row["ability1"] == ability:
            return f32(self.row["base1"] + self.row["add1"] * (self.level - 20))
        if self.level >= 40 and self.row["ability2"] == ability:
            return f32(self.row["base2"] + self.row["add2"] * (self.level - 40))
        return 0.0

    def stats(self):
        s, lv, t = self.row["star"], self.level, self.level // 10
        a = math.floor(f32(powf(self.row["total"] - self.row["control"], 1.75) + powf(s, 1.1) * lv + t ** 3))
        hp = int(f32((1 + self.skill("BLOOAD_BOOST")) * ((a * 9 // 10) * 10)))
        control = math.floor(f32(powf(self.row["control"], 1.8) + powf(s, 1.2) * lv + t ** 3))
        return {"hp": hp, "control": int((1 + self.skill("DAMAGE_BOOST")) * control),
                "heal": self.skill("HEAL_BLOOAD"), "reduce": self.skill("DECREASE_DAMAGE"),
                "tap": self.skill("DAMGETAP_BOOST")}


def fight(g, level, d):
    """(won, seconds, share of the guard's hit points left)."""
    count = 1 if level % 5 == 0 else 3
    blood, damage = attackers(d)
    blood = [blood] * count
    tap = int((1 + g["tap"]) * (3 * level + 27))
    hit = int((1 - g["reduce"]) * damage)
    hp, t, guard_clock, strike_clock, next_tap = g["hp"], 0.0, 0.0, 0.0, 1.0
    while t < 120:
        t += STEP
        if t >= next_tap - 1e-9:
            next_tap += 1.0
            for _ in range(TAPS_PER_SECOND):
                blood = [b - tap if b > 0 else b for b in blood]
            if all(b <= 0 for b in blood):
                return True, t, hp / g["hp"]
        if t < WALK_TO_GUARD:
            continue
        guard_clock += STEP
        if guard_clock >= 1.0 - 1e-9:
            guard_clock = 0.0
            if g["heal"] > 0:
                hp = min(g["hp"], hp + int(g["heal"] * g["control"]))
            for i, b in enumerate(blood):
                if b > 0:
                    blood[i] = b - g["control"]
                    break
            if all(b <= 0 for b in blood):
                return True, t, hp / g["hp"]
        strike_clock += STEP
        if strike_clock >= ATTACK_EVERY - 1e-9:
            strike_clock -= ATTACK_EVERY
            hp -= sum(1 for b in blood if b > 0) * hit
            if hp <= 0:
                return False, t, 0.0
    return False, t, hp / g["hp"]


def strongest(g, level, lowest):
    boss = level % 5 == 0
    limit = BOSS_SECONDS if boss else NORMAL_SECONDS
    best, d = None, lowest
    while True:
        if (d % 5 == 0) == boss:
            won, seconds, left = fight(g, level, d)
            if won and seconds <= limit and left >= HP_LEFT:
                best = d
            elif d > (best or lowest) + 12:
                break
        d += 1
    return best if best is not None else lowest


def first_guard():
    with open(SOLDIER_TABLE, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    names = lines[1].split("\t")
    cells = dict(zip(names, lines[2].split("\t")))
    return {"star": int(cells["StarLevel"]), "total": float(cells["TotalValue"]), "control": int(cells["Control"]),
            "ability1": cells["Abillity1"], "ability2": cells["Abillity2"],
            "base1": float(cells["BaseAbillity1Value"]), "add1": float(cells["AddAbillity1Value"]),
            "base2": float(cells["BaseAbillity2Value"]), "add2": float(cells["AddAbillity2Value"])}


def main():
    ap = argparse.ArgumentParser(description="Writes refdata/attack.txt under an asset root.")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"),
                    help="asset root to write into (default: the repository's assets/)")
    out = os.path.join(ap.parse_args().out, "refdata", "attack.txt")
    guard = Guard(first_guard())
    lowest = {False: 1, True: 5}
    rows = [HEADER, COLUMNS]
    for level in range(1, LEVELS + 1):
        boss = level % 5 == 0
        d = FIXED.get(level) or strongest(guard.stats(), level, lowest[boss])
        lowest[boss] = max(lowest[boss], d)
        bonus = ("%.2f" % exp_bonus(level)).rstrip("0").rstrip(".")
        rows.append("\t".join(str(v) for v in (level, level, level, d - level, bonus)))
        guard.gain(reward_exp(level))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
