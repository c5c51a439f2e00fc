"""The animated pieces of the bonus screens, as sheet entries [(name, draw)].

Names are "mv_" + key; the changers find a picture by its key (the name without the first three
characters), so no key is contained in another entry's name that comes earlier in its sheet.

Game/mii (128 x 128): strawberry idle, prize reveal, empty reveal, opened shimmer, selection ring,
the "doubled" badge (entry 25), a "lost" badge, then the double-up's closed strawberry and its
four-frame win and loss reveals under their own names.
Game/cal (140 x 150): cauldron idle (lid rattling), opening, opened.
Game/anb (140 x 150): pumpkin idle (flickering), opening, opened.
Game/dado (80 x 80): faces 1 to 6, tumbling frames.
"""

import math

import symbols
from font import label
from svg import circle, ellipse, group, path, poly, rect, sparkle, star, translate

STRAWBERRY = 128


def _berry(d, dx=0, dy=0, sx=1.0, sy=1.0, rot=0, bright=False):
    art = symbols.strawberry_body(d, 64, 66, 1.0, bright)
    inner = translate(-64, -66, art)
    return translate(64 + dx, 66 + dy, [inner], scale=(sx, sy), rotate=rot)


def _gold_overlay(d, k):
    """The strawberry's body tinted gold by k (0..1)."""
    gold = d.radial([(0, "#fff6c9"), (0.5, "#ffd43b"), (1, "#c77d00")], 0.4, 0.35, 0.7)
    body = ("M64 105 C42 95 27 73 31 57 C35 43 52 41 64 46 C76 41 93 43 97 57 C101 73 86 95 64 105 Z")
    return path(body, fill=gold, opacity=k)


def _rot_overlay(k):
    body = ("M64 105 C42 95 27 73 31 57 C35 43 52 41 64 46 C76 41 93 43 97 57 C101 73 86 95 64 105 Z")
    return path(body, fill="#5b3d1e", opacity=k)


def _burst(cx, cy, r, n=12, color="#fff3b0", op=0.8):
    out = []
    for i in range(n):
        a = math.radians(i * 360 / n)
        out.append(poly([(cx + r * 0.35 * math.cos(a - 0.08), cy + r * 0.35 * math.sin(a - 0.08)),
                         (cx + r * math.cos(a), cy + r * math.sin(a)),
                         (cx + r * 0.35 * math.cos(a + 0.08), cy + r * 0.35 * math.sin(a + 0.08))], fill=color, opacity=op))
    return out


def _coin(d, cx, cy, r):
    face = d.radial([(0, "#fff6c9"), (0.6, "#f0b429"), (1, "#8a5a05")], 0.4, 0.35, 0.7)
    return [circle(cx, cy + 2, r, fill="#000000", opacity=0.3), circle(cx, cy, r, fill=face, stroke="#6b4303", sw=2),
            circle(cx, cy, r * 0.7, stroke="#fff1b0", sw=1.6), poly(star(cx, cy, r * 0.5, r * 0.22), fill="#fff8dc")]


def _glow(d, r=60, color="#ffd43b", op=0.8):
    g = d.radial([(0, color, op), (1, color, 0)])
    return circle(64, 64, r, fill=g)


def _worm(t):
    """A green worm peeking out of the berry, t 0..1 how far."""
    y = 70 - 26 * t
    return [path("M70 78 C72 %g 80 %g 84 %g" % (y + 10, y + 4, y), stroke="#2b8a3e", sw=9),
            path("M70 78 C72 %g 80 %g 84 %g" % (y + 10, y + 4, y), stroke="#8ce99a", sw=6),
            circle(85, y - 1, 5.5, fill="#8ce99a", stroke="#2b8a3e", sw=1.5),
            circle(87, y - 3, 1.6, fill="#1a0805"), circle(83, y - 3, 1.6, fill="#1a0805")]


def strawberry_entries():
    e = []
    for i in range(4):
        def idle(d, i=i):
            bob = [0, -2, -3, -1][i]
            shine = [0.0, 0.25, 0.5, 0.25][i]
            out = [ellipse(64, 112, 34, 7, fill="#000000", opacity=0.3), _berry(d, 0, bob)]
            out.append(ellipse(48 + 30 * shine, 60 + bob, 4, 10, fill="#ffffff", opacity=0.35, transform="rotate(25 %g %g)" % (48 + 30 * shine, 60 + bob)))
            return out
        e.append(("mv_mor_idle_%d" % i, idle))
    prize = [(1.08, 0.9, 0, 0, 0), (0.96, 1.08, 0, -4, 0.1), (1.0, 1.0, 0.2, -2, 0.35), (1.02, 1.02, 0.4, -2, 0.6),
             (1.05, 1.05, 0.7, -3, 0.85), (1.05, 1.05, 0.9, -3, 1.0), (1.08, 1.08, 1.0, -3, 1.0), (1.05, 1.05, 1.0, -2, 1.0)]
    for i, (sx, sy, burst, dy, gold) in enumerate(prize):
        def rev(d, sx=sx, sy=sy, burst=burst, dy=dy, gold=gold, i=i):
            out = [ellipse(64, 112, 34, 7, fill="#000000", opacity=0.3)]
            if burst > 0:
                out.append(_glow(d, 44 + 20 * burst, op=0.9 * burst))
                out += _burst(64, 64, 40 + 22 * burst, op=0.7 * burst)
            inner = [translate(-64, -66, symbols.strawberry_body(d, 64, 66, 1.0, True) + [_gold_overlay(d, gold)])]
            out.append(translate(64, 66 + dy, inner, scale=(sx, sy)))
            if i >= 5:
                out += _coin(d, 64, 72, 17 if i != 6 else 19)
            if i >= 3:
                out += [sparkle(24, 30, 7 if i % 2 else 5), sparkle(104, 40, 6 if i % 2 else 8), sparkle(98, 100, 5)]
            return out
        e.append(("mv_mor_prem_%d" % i, rev))
    empty = [(1.08, 0.9, 0, 0, 0), (1, 1, -9, 0.1, 0), (1, 1, 9, 0.2, 0), (1, 0.98, -4, 0.4, 0),
             (1.02, 0.94, 0, 0.65, 0.2), (1.04, 0.9, 0, 0.85, 0.5), (1.04, 0.9, 0, 0.95, 0.8), (1.04, 0.9, 0, 1.0, 1.0)]
    for i, (sx, sy, rot, rotk, worm) in enumerate(empty):
        def lose(d, sx=sx, sy=sy, rot=rot, rotk=rotk, worm=worm, i=i):
            out = [ellipse(64, 112, 34, 7, fill="#000000", opacity=0.3)]
            inner = [translate(-64, -66, symbols.strawberry_body(d, 64, 66, 1.0) + [_rot_overlay(0.75 * rotk)])]
            out.append(translate(64, 66 + (1 - sy) * 30, inner, scale=(sx, sy), rotate=rot))
            if worm > 0:
                out += _worm(worm)
            if i >= 5:
                for k, (x, y) in enumerate(((44, 34), (56, 24), (36, 20))):
                    out.append(circle(x, y - 3 * (i - 5), 6 + k, fill="#8a8a8a", opacity=0.35))
            return out
        e.append(("mv_mor_vazi_%d" % i, lose))
    for i in range(4):
        def opened(d, i=i):
            out = [_glow(d, 56 + 4 * (i % 2), op=0.6 + 0.15 * (i % 2)), ellipse(64, 112, 34, 7, fill="#000000", opacity=0.3)]
            inner = [translate(-64, -66, symbols.strawberry_body(d, 64, 66, 1.0, True) + [_gold_overlay(d, 1.0)])]
            out.append(translate(64, 64, inner, scale=1.05))
            out += _coin(d, 64, 72, 17)
            pts = [(24, 30), (104, 40), (98, 100), (30, 96)]
            out += [sparkle(x, y, 4 + 3 * ((k + i) % 2)) for k, (x, y) in enumerate(pts)]
            return out
        e.append(("mv_mor_aber_%d" % i, opened))

    def ring(d):
        g = d.linear([(0, "#fff6c9"), (1, "#f59f00")])
        return [circle(64, 64, 54, stroke="#2a0d00", sw=9), circle(64, 64, 54, stroke=g, sw=5),
                sparkle(64, 10, 8), sparkle(64, 118, 6)]
    e.append(("mv_mor_marca", ring))

    def doubled(d):
        return _badge(d, "x2", ("#c8f7a6", "#2f9e44", "#0b3814"))
    e.append(("mv_dobrou", doubled))

    def lost(d):
        return _badge(d, "x0", ("#ffb3b3", "#c92a2a", "#450606"))
    e.append(("mv_mor_perdeu", lost))
    # the double-up's own names for the closed strawberry and its four-frame reveals
    by_name = dict(e)
    e.append(("mii_dobra_fechado", by_name["mv_mor_idle_0"]))
    for k, src in enumerate((1, 3, 5, 7)):
        e.append(("mii_dobra_ganha_%d" % (k + 1), by_name["mv_mor_prem_%d" % src]))
    for k, src in enumerate((1, 3, 5, 7)):
        e.append(("mii_dobra_perde_%d" % (k + 1), by_name["mv_mor_vazi_%d" % src]))
    return e


def _badge(d, text, colors):
    light, main, dark = colors
    body = d.linear([(0, light), (0.5, main), (1, dark)])
    rim = d.linear([(0, "#fff6d6"), (1, "#b07a12")])
    out = [rect(10, 38, 108, 56, fill="#000000", rx=28, opacity=0.35),
           rect(8, 34, 112, 56, fill=body, rx=28, stroke=rim, sw=3)]
    out += label(text, 64, 62, 30, color="#fffbe6", outline=dark, weight=5.5, outline_extra=4)
    out += [sparkle(16, 36, 8), sparkle(112, 86, 7)]
    return out


# ---- Cauldrons -------------------------------------------------------------------------------------

POT_W, POT_H = 140, 150


def _lid(d, cx, cy, lift=0, tilt=0):
    wood = d.linear([(0, "#a0673a"), (1, "#4a2a10")])
    return translate(cx, cy - lift, [ellipse(0, 0, 40, 9, fill=wood, stroke="#2a1405", sw=2),
                                     rect(-6, -14, 12, 10, fill="#3b3d52", rx=3, stroke="#0c0c14", sw=1.5),
                                     path("M-30 -2 L30 -2", stroke="#d9a066", sw=1.2, opacity=0.6)], rotate=tilt)


def _pot(d, bubbles=0, lid_lift=0, lid_tilt=0, glow=0.0, lid=True):
    out = []
    if glow > 0:
        g = d.radial([(0, "#e9ff9e", 0.9 * glow), (0.6, "#74c947", 0.5 * glow), (1, "#74c947", 0)])
        out.append(ellipse(70, 58, 66, 54, fill=g))
        for k in range(5):
            a = math.radians(-150 + k * 30)
            out.append(poly([(70 + 24 * math.cos(a - 0.1), 66), (70 + 66 * math.cos(a), 66 + 62 * math.sin(a)),
                             (70 + 24 * math.cos(a + 0.1), 66)], fill="#d8f5a2", opacity=0.45 * glow))
    out.append(translate(-2, 20, symbols.cauldron(d, 72, 51, 1.25, bubbles)))
    if lid:
        out.append(_lid(d, 70, 64, lid_lift, lid_tilt))
    return out


def cauldron_entries():
    e = []
    for i in range(4):
        e.append(("mv_cal_idle_%d" % i, lambda d, i=i: _pot(d, i % 3, [0, 3, 1, 4][i], [0, -4, 3, -2][i])))
    steps = [(6, -8, 0.1), (10, 8, 0.25), (14, -14, 0.4), (18, -20, 0.55), (22, -26, 0.7), (25, -30, 0.85),
             (27, -34, 1.0), (28, -36, 1.0)]
    for i, (lift, tilt, g) in enumerate(steps):
        def opening(d, lift=lift, tilt=tilt, g=g, i=i):
            out = _pot(d, 2, lift, tilt, g, lid=i < 7)
            if i >= 4:
                out += [sparkle(26, 30, 6), sparkle(116, 24, 7), sparkle(108, 60, 5)]
            return out
        e.append(("mv_cal_abre_%d" % i, opening))
    e.append(("mv_cal_aberto", lambda d: _pot(d, 2, glow=0.8, lid=False) + [sparkle(26, 30, 6), sparkle(116, 24, 7)]))
    return e


def _pumpkin(d, lit=1.0, lift=0, tilt=0, mouth=0.0, beams=0.0, bounce=0, scale=1.2):
    out = []
    if beams > 0:
        g = d.radial([(0, "#fff3b0", 0.9 * beams), (0.6, "#ffd43b", 0.5 * beams), (1, "#ff922b", 0)])
        out.append(ellipse(70, 62, 68, 58, fill=g))
        for k in range(7):
            a = math.radians(-160 + k * 23)
            out.append(poly([(70 + 14 * math.cos(a - 0.12), 40), (70 + 64 * math.cos(a), 40 + 38 * math.sin(a)),
                             (70 + 14 * math.cos(a + 0.12), 40)], fill="#fff3b0", opacity=0.5 * beams))
    body = [e for e in symbols.pumpkin(d, 70, 84 + bounce, scale, lit, mouth, stem=not (lift or tilt)) if e]
    out += body
    if lift or tilt:
        # the cap (the top slice with the stem) comes off and light pours out of the opening
        top = 50 + bounce
        out.append(ellipse(70, top + 4, 24, 7, fill="#3a1200", stroke="#7a2e00", sw=1.5))
        out.append(ellipse(70, top + 5, 20, 5, fill="#ffe066", opacity=0.95))
        shell = d.radial([(0, "#ffb15c"), (1, "#c2410c")], 0.45, 0.3, 0.8)
        cap = [path("M-27 5 C-22 -7 22 -7 27 5 Q0 11 -27 5 Z", fill=shell, stroke="#7a2e00", sw=1.8),
               path("M-3 -4 C-4 -12 -1 -17 6 -20 L8 -17 C4 -14 4 -10 4 -4 Z", fill="#5c8a24", stroke="#2b3d10", sw=1.4)]
        out.append(translate(70, top - lift, cap, rotate=tilt))
    return out


def pumpkin_entries():
    e = []
    for i in range(4):
        e.append(("mv_anb_idle_%d" % i, lambda d, i=i: _pumpkin(d, [0.6, 1.0, 0.8, 0.45][i], bounce=[0, -2, -3, -1][i])))
    steps = [(0, 0, 0.0, 0.0), (4, -4, 0.2, 0.1), (8, -8, 0.4, 0.25), (12, -12, 0.6, 0.45), (16, -16, 0.8, 0.65),
             (19, -20, 1.0, 0.8), (22, -24, 1.0, 0.95), (24, -26, 1.0, 1.0)]
    for i, (lift, tilt, mouth, beams) in enumerate(steps):
        def opening(d, lift=lift, tilt=tilt, mouth=mouth, beams=beams, i=i):
            out = _pumpkin(d, 1.0, lift, tilt, mouth, beams, bounce=-2 if i % 2 else 0)
            if i >= 4:
                out += [sparkle(22, 28, 6), sparkle(118, 30, 7), sparkle(112, 110, 5)]
            return out
        e.append(("mv_anb_abre_%d" % i, opening))
    e.append(("mv_anb_aberto", lambda d: _pumpkin(d, 1.0, 24, -26, 1.0, 0.8) + [sparkle(22, 28, 6), sparkle(118, 30, 7)]))
    return e


# ---- Dice ------------------------------------------------------------------------------------------

PIPS = {1: [(0.5, 0.5)], 2: [(0.25, 0.25), (0.75, 0.75)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
        4: [(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)],
        5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
        6: [(0.25, 0.22), (0.75, 0.22), (0.25, 0.5), (0.75, 0.5), (0.25, 0.78), (0.75, 0.78)]}


def die_face(d, n):
    face = d.linear([(0, "#ffffff"), (1, "#e9e0c8")], 0, 0, 1, 1)
    edge = d.linear([(0, "#d9ceb2"), (1, "#8d7f63")], 0, 0, 1, 1)
    out = [rect(6, 8, 70, 70, fill="#000000", rx=14, opacity=0.3), rect(4, 4, 70, 70, fill=edge, rx=14),
           rect(6, 5, 64, 64, fill=face, rx=12, stroke="#b3a585", sw=1.2)]
    for u, v in PIPS[n]:
        r = 7.5 if n == 1 else 5.8
        out.append(circle(6 + 64 * u, 5 + 64 * v + 0.8, r, fill="#5c0a0a", opacity=0.5))
        out.append(circle(6 + 64 * u, 5 + 64 * v, r, fill="#c1121f"))
    out.append(rect(12, 9, 40, 8, fill="#ffffff", rx=4, opacity=0.7))
    return out


def dice_entries():
    e = [("mv_dado_face%d" % n, lambda d, n=n: die_face(d, n)) for n in range(1, 7)]
    faces = [(1, 2, 3), (3, 1, 5), (5, 3, 6), (6, 5, 4), (4, 6, 2), (2, 4, 1), (1, 5, 4), (3, 2, 6)]
    for i, (t, l, r) in enumerate(faces):
        def tumble(d, i=i, t=t, l=l, r=r):
            art = symbols.die(d, PIPS[t], PIPS[l], PIPS[r], cx=40, cy=42, s=0.64)
            return [translate(40, 40, [translate(-40, -40, art)], rotate=i * 45 % 360),
                    path("M8 %g Q4 40 10 %g" % (20 + i % 3, 60 - i % 3), stroke="#ffffff", sw=2, opacity=0.5)]
        e.append(("mv_dado_rola_%d" % i, tumble))
    return e


# ---- Cauldron results ------------------------------------------------------------------------------

def result_plaque(d, text, w=120, h=56):
    body = d.linear([(0, "#4a2378"), (1, "#170830")])
    rim = d.linear([(0, "#fff1b0"), (0.5, "#e0a020"), (1, "#6b3f05")])
    out = [rect(3, 5, w - 4, h - 6, fill="#000000", rx=12, opacity=0.45),
           rect(2, 2, w - 4, h - 6, fill=body, rx=12, stroke=rim, sw=3)]
    fill = d.linear([(0, "#fffbe6"), (1, "#ffc94d")])
    if text == "bonus":
        out.append(translate(8, 4, symbols.pumpkin(d, 20, 22, 0.4)))
        out += label("BÔNUS", 76, h / 2, 14, color=fill, outline="#2a0d00", weight=2.6)
    else:
        out += label("x" + text, w / 2, h / 2 - 1, 24 if len(text) < 4 else 21, color=fill, outline="#2a0d00",
                     weight=4, spacing=1.2)
    return out
