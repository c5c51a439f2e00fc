"""The ten reel symbols of the Morvane theme, drawn in a 112 x 102 box centred on (56, 51).

Index (value - 1): 0 witch hat, 1 roulette wheel (hints at the roulette bonus), 2 die (hints at
the dice bonus), 3 wrapped sweet, 4 strawberry, 5 bat over the moon, 6 pumpkin lantern,
7 devil, 8 crystal ball, 9 cauldron.
"""

import math

from svg import circle, ellipse, group, path, poly, rect, sector_d, sparkle, star, translate

W, H = 112, 102
CX, CY = 56, 51

NAMES = ["chapeu", "roleta", "dado", "doce", "morango", "morcego", "abobora", "diabo", "bola", "caldeirao"]


def witch_hat(d):
    cone = d.linear([(0, "#b06cf0"), (0.55, "#6a2bb8"), (1, "#2c0f5c")], 0, 0, 1, 0.3)
    brim = d.linear([(0, "#7d3fd0"), (1, "#2a0d52")])
    band = d.linear([(0, "#ffb347"), (1, "#e0620d")])
    return [
        ellipse(56, 80, 44, 11, fill="#000000", opacity=0.25),
        ellipse(56, 77, 43, 11, fill=brim, stroke="#1b0838", sw=2),
        path("M30 76 C36 56 44 40 50 26 C54 16 64 8 80 12 C70 15 64 21 62 30 C66 48 76 64 83 76 "
             "Q56 84 30 76 Z", fill=cone, stroke="#1b0838", sw=2),
        path("M32 67 Q56 74 80 67 L82 75 Q56 83 30 75 Z", fill=band, stroke="#7a2e05", sw=1.5),
        rect(49, 66, 14, 11, fill="none", rx=2, stroke="#ffe066", sw=3),
        path("M44 60 C46 48 50 36 54 27", stroke="#e2c2ff", sw=2.5, opacity=0.6),
        poly(star(60, 46, 7, 3), fill="#ffe066", stroke="#b8860b", sw=1),
        sparkle(80, 12, 5),
    ]


def roulette(d):
    rim = d.linear([(0, "#fff1b0"), (0.5, "#e0a020"), (1, "#7a4a05")])
    out = [circle(56, 53, 40, fill="#000000", opacity=0.2), circle(56, 51, 39, fill=rim, stroke="#5a3605", sw=2)]
    out.append(circle(56, 51, 32, fill="#2a1206"))
    n = 12
    for i in range(n):
        col = "#d62828" if i % 2 == 0 else "#1b1b22"
        if i == 0:
            col = "#2a9d4b"
        out.append(path(sector_d(56, 51, 12, 31, i * 360 / n, (i + 1) * 360 / n), fill=col,
                        stroke="#f4d58d", sw=1))
    hub = d.radial([(0, "#fff6c9"), (0.6, "#e0a020"), (1, "#7a4a05")], 0.4, 0.35, 0.7)
    out += [circle(56, 51, 12, fill=hub, stroke="#5a3605", sw=1.5)]
    for i in range(4):
        a = math.radians(i * 90 + 45)
        out.append(path("M%.1f %.1f L%.1f %.1f" % (56 + 4 * math.cos(a), 51 + 4 * math.sin(a),
                                                 56 + 10 * math.cos(a), 51 + 10 * math.sin(a)),
                        stroke="#7a4a05", sw=2))
    for i in range(n):
        a = math.radians(i * 30 + 15)
        out.append(circle(56 + 35.5 * math.cos(a), 51 + 35.5 * math.sin(a), 1.8, fill="#fff6c9"))
    out.append(circle(56 + 22 * math.cos(math.radians(-60)), 51 + 22 * math.sin(math.radians(-60)), 4.2,
                      fill="#ffffff", stroke="#9a9a9a", sw=1))
    out.append(poly([(56, 18), (50, 8), (62, 8)], fill="#ffe066", stroke="#7a4a05", sw=1.5))
    return out


def _face_matrix(o, u, v):
    return "matrix(%g %g %g %g %g %g)" % (u[0], u[1], v[0], v[1], o[0], o[1])


def die(d, top_pips=((0.5, 0.5),), left_pips=((0.25, 0.25), (0.5, 0.5), (0.75, 0.75)),
        right_pips=((0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)),
        pip="#c1121f", cx=56, cy=52, s=1.0):
    """An ivory die seen from above the front edge; faces show the given pips (face units 0..1)."""
    def P(x, y):
        return (cx + (x - 56) * s, cy + (y - 52) * s)
    t, r, b, l = P(56, 16), P(90, 34), P(56, 52), P(22, 34)
    bl, bb, br = P(22, 72), P(56, 90), P(90, 72)
    top = d.linear([(0, "#ffffff"), (1, "#efe8d8")])
    left = d.linear([(0, "#f3ecdc"), (1, "#cfc3a6")], 0, 0, 1, 1)
    right = d.linear([(0, "#d9ceb2"), (1, "#a89a7a")], 0, 0, 1, 1)
    out = [ellipse(cx, cy + 40 * s, 36 * s, 6 * s, fill="#000000", opacity=0.25),
           poly([t, r, b, l], fill=top, stroke="#7d6f52", sw=1.6 * s),
           poly([l, b, bb, bl], fill=left, stroke="#7d6f52", sw=1.6 * s),
           poly([b, r, br, bb], fill=right, stroke="#7d6f52", sw=1.6 * s)]

    def pips(o, u, v, spots, rr):
        m = _face_matrix(o, u, v)
        return group([circle(x, y, rr, fill=pip) for x, y in spots], m)
    out.append(pips(l, (t[0] - l[0], t[1] - l[1]), (b[0] - l[0], b[1] - l[1]), top_pips, 0.16 if len(top_pips) == 1 else 0.1))
    out.append(pips(l, (b[0] - l[0], b[1] - l[1]), (bl[0] - l[0], bl[1] - l[1]), left_pips, 0.1))
    out.append(pips(b, (r[0] - b[0], r[1] - b[1]), (bb[0] - b[0], bb[1] - b[1]), right_pips, 0.1))
    out.append(path("M%g %g L%g %g" % (l[0] + 3 * s, l[1], t[0], t[1] + 2 * s), stroke="#ffffff", sw=2 * s, opacity=0.8))
    return out


def sweet(d):
    body = d.radial([(0, "#ffd27a"), (0.55, "#ff8c1a"), (1, "#c2410c")], 0.4, 0.35, 0.7)
    wrap = d.linear([(0, "#d7a6ff"), (1, "#6a2bb8")])
    out = [ellipse(56, 62, 40, 8, fill="#000000", opacity=0.2)]
    for sx in (1, -1):
        def X(x):
            return 56 + sx * (x - 56)
        out.append(poly([(X(78), 51), (X(102), 32), (X(96), 44), (X(104), 51), (X(96), 58), (X(102), 70)],
                        fill=wrap, stroke="#3a0f6e", sw=1.8))
        out.append(path("M%g 51 L%g 40 M%g 51 L%g 62" % (X(80), X(96), X(80), X(96)), stroke="#f3e0ff", sw=1.2, opacity=0.8))
        out.append(poly([(X(74), 44), (X(82), 48), (X(82), 54), (X(74), 58)], fill="#8a3fd1", stroke="#3a0f6e", sw=1.5))
    out.append(ellipse(56, 51, 24, 19, fill=body, stroke="#7a2e05", sw=2))
    out.append(path("M40 42 C48 36 60 38 62 46 C64 54 54 60 48 55 C44 51 50 46 55 49", stroke="#fff3d6", sw=3.5, opacity=0.85))
    out.append(path("M72 58 C66 64 54 66 46 62", stroke="#fff3d6", sw=3, opacity=0.6))
    out.append(ellipse(47, 41, 7, 3.5, fill="#ffffff", opacity=0.5, transform="rotate(-25 47 41)"))
    return out


def strawberry_body(d, cx=56, cy=51, s=1.0, bright=False):
    """The strawberry: body, seeds, leafy crown (also used by the bonus screens)."""
    def P(x, y):
        return cx + (x - 56) * s, cy + (y - 51) * s
    red = d.radial([(0, "#ff8a8a" if bright else "#ff6b6b"), (0.45, "#e63946"), (1, "#8d0f1a")], 0.38, 0.35, 0.75)
    x0, y0 = P(56, 90)
    body = ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        x0, y0, *P(34, 80), *P(19, 58), *P(23, 42), *P(27, 28), *P(44, 26), *P(56, 31),
        *P(68, 26), *P(85, 28), *P(89, 42), *P(93, 58), *P(78, 80), x0, y0))
    out = [ellipse(*P(56, 92), 26 * s, 5 * s, fill="#000000", opacity=0.25),
           path(body, fill=red, stroke="#6a0a12", sw=2 * s)]
    seeds = [(40, 44), (52, 42), (64, 42), (74, 46), (34, 56), (46, 54), (58, 54), (70, 56), (80, 56),
             (40, 66), (52, 66), (64, 66), (74, 66), (46, 76), (58, 77), (68, 75), (56, 85)]
    for sx, sy in seeds:
        x, y = P(sx, sy)
        out.append(ellipse(x, y, 1.6 * s, 2.6 * s, fill="#ffe066", stroke="#b8860b", sw=0.6 * s))
    leaf = d.linear([(0, "#9be15d"), (1, "#2b8a3e")])
    pts = []
    for i in range(10):
        a = math.radians(180 + i * 18)
        r = 24 if i % 2 == 0 else 9
        pts.append(P(56 + r * math.cos(a) * 1.05, 30 + r * math.sin(a) * 0.5 + (4 if i % 2 == 0 else 0)))
    pts.append(P(82, 34))
    out.append(poly(pts, fill=leaf, stroke="#1d5e2a", sw=1.5 * s))
    out.append(path("M%g %g C%g %g %g %g %g %g" % (*P(56, 28), *P(55, 20), *P(58, 14), *P(63, 10)),
                    stroke="#2b8a3e", sw=3.2 * s))
    hx, hy = P(40, 42)
    out.append(ellipse(hx, hy, 7 * s, 4 * s, fill="#ffffff", opacity=0.45, transform="rotate(-35 %g %g)" % (hx, hy)))
    return out


def bat(d):
    moon = d.radial([(0, "#fffbe6"), (0.7, "#fbe38a"), (1, "#e0a93a")], 0.42, 0.4, 0.62)
    out = [circle(56, 46, 31, fill=moon, stroke="#c9922e", sw=1.5),
           circle(46, 38, 5, fill="#e8c86a", opacity=0.5), circle(66, 56, 4, fill="#e8c86a", opacity=0.5),
           circle(64, 32, 3, fill="#e8c86a", opacity=0.5)]
    right = [(60, 44), (72, 36), (86, 32), (102, 38), (96, 44), (92, 52), (84, 48), (78, 54), (72, 50), (64, 60)]
    left = [(112 - x, y) for x, y in reversed(right)]
    body = [(56, 64)] + left + [(48, 40), (46, 30), (52, 36), (60, 36), (66, 30), (64, 40)] + right
    wing = d.linear([(0, "#3d1a66"), (1, "#12061f")])
    out.append(poly(body, fill=wing, stroke="#07020d", sw=1.5))
    out.append(ellipse(56, 50, 9, 13, fill="#1f0b36"))
    out.append(path("M70 38 L80 48 M86 34 L88 47 M42 38 L32 48 M26 34 L24 47", stroke="#5c3391", sw=1.2, opacity=0.9))
    out += [ellipse(52, 43, 2.6, 2, fill="#ffdd33"), ellipse(60, 43, 2.6, 2, fill="#ffdd33"),
            circle(52.5, 43, 1, fill="#8a0000"), circle(60.5, 43, 1, fill="#8a0000"),
            poly([(53, 50), (54, 53), (55, 50)], fill="#ffffff"), poly([(57, 50), (58, 53), (59, 50)], fill="#ffffff")]
    return out


def pumpkin(d, cx=56, cy=51, s=1.0, lit=1.0, mouth_open=0.0, stem=True):
    """The jack-o'-lantern (also used by the cauldron's pumpkin round)."""
    def P(x, y):
        return cx + (x - 56) * s, cy + (y - 51) * s
    outer = d.radial([(0, "#ffb15c"), (0.6, "#f76707"), (1, "#a33a00")], 0.45, 0.4, 0.7)
    inner = d.radial([(0, "#ffc078"), (0.7, "#fd7e14"), (1, "#b84a00")], 0.45, 0.35, 0.7)
    out = [ellipse(*P(56, 90), 38 * s, 6 * s, fill="#000000", opacity=0.25)]
    for x, rx, fill in ((36, 20, outer), (76, 20, outer), (45, 18, inner), (67, 18, inner), (56, 17, inner)):
        out.append(ellipse(*P(x, 57), rx * s, 31 * s, fill=fill, stroke="#7a2e00", sw=1.6 * s))
    stem_fill = d.linear([(0, "#8ab53a"), (1, "#3d5a1a")], 0, 0, 1, 0)
    out.append(None if not stem else path("M%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z" % (
        *P(51, 28), *P(50, 20), *P(53, 14), *P(60, 11), *P(63, 14), *P(58, 18), *P(58, 22), *P(60, 28)),
        fill=stem_fill, stroke="#2b3d10", sw=1.5 * s))
    out.append(None if not stem else path("M%g %g C%g %g %g %g %g %g" % (*P(60, 24), *P(70, 18), *P(76, 24), *P(72, 30)),
                                          stroke="#5c8a24", sw=2 * s))
    glow = d.radial([(0, "#fff3b0"), (0.5, "#ffd43b"), (1, "#f08c00")], 0.5, 0.3, 0.8)
    gl = "#ffe066" if lit >= 1 else glow
    dark = "#3a1200"
    eye_l = [P(36, 52), P(44, 38), P(51, 52)]
    eye_r = [P(61, 52), P(68, 38), P(76, 52)]
    nose = [P(53, 60), P(56, 54), P(59, 60)]
    my = 6 * mouth_open
    mouth = [P(32, 64), P(40, 68 + my), P(44, 64 + my * 0.3), P(48, 70 + my), P(52, 66 + my * 0.5),
             P(56, 72 + my), P(60, 66 + my * 0.5), P(64, 70 + my), P(68, 64 + my * 0.3), P(72, 68 + my),
             P(80, 64), P(74, 76 + my), P(66, 80 + my), P(56, 82 + my), P(46, 80 + my), P(38, 76 + my)]
    for shape in (eye_l, eye_r, nose, mouth):
        out.append(poly(shape, fill=dark, stroke="#2a0d00", sw=1.5 * s))
        if lit > 0:
            out.append(poly(shape, fill=gl, opacity=0.85 * lit))
    out.append(ellipse(*P(40, 40), 4 * s, 8 * s, fill="#ffffff", opacity=0.25))
    return out


def devil(d):
    skin = d.radial([(0, "#ff7a6b"), (0.55, "#e03131"), (1, "#8a0d0d")], 0.45, 0.4, 0.7)
    horn = d.linear([(0, "#fff7e0"), (1, "#b89b6c")])
    out = [ellipse(56, 92, 28, 5, fill="#000000", opacity=0.25)]
    out.append(path("M36 34 C26 26 22 16 26 4 C34 14 42 20 48 26 Z", fill=horn, stroke="#5a4526", sw=1.6))
    out.append(path("M76 34 C86 26 90 16 86 4 C78 14 70 20 64 26 Z", fill=horn, stroke="#5a4526", sw=1.6))
    out.append(path("M28 44 L14 34 L24 54 Z", fill=skin, stroke="#5c0a0a", sw=1.6))
    out.append(path("M84 44 L98 34 L88 54 Z", fill=skin, stroke="#5c0a0a", sw=1.6))
    out.append(path("M56 92 C42 88 28 72 26 52 C25 34 40 22 56 22 C72 22 87 34 86 52 C84 72 70 88 56 92 Z",
                    fill=skin, stroke="#5c0a0a", sw=2))
    out.append(path("M56 22 L52 30 L56 34 L60 30 Z", fill="#5c0a0a", opacity=0.7))
    out += [path("M34 40 L50 46", stroke="#1a0505", sw=4.5), path("M78 40 L62 46", stroke="#1a0505", sw=4.5)]
    for x, flip in ((42, 1), (70, -1)):
        out.append(path("M%g 51 Q%g 45 %g 51 Q%g 55 %g 51 Z" % (x - 8, x, x + 8, x, x - 8),
                        fill="#ffe066", stroke="#1a0505", sw=1.5))
        out.append(ellipse(x + flip * 1, 51, 1.6, 3.4, fill="#1a0505"))
    out.append(path("M36 64 C44 76 68 76 76 64 C68 70 44 70 36 64 Z", fill="#2a0505", stroke="#1a0505", sw=1.5))
    out.append(poly([(44, 68.2), (47, 74), (50, 69.6)], fill="#ffffff"))
    out.append(poly([(62, 69.6), (65, 74), (68, 68.2)], fill="#ffffff"))
    out.append(path("M50 84 L56 98 L62 84 Z", fill="#1a0505"))
    out.append(ellipse(42, 34, 6, 3, fill="#ffffff", opacity=0.3, transform="rotate(-20 42 34)"))
    return out


def crystal_ball(d):
    orb = d.radial([(0, "#f3e3ff"), (0.35, "#b983ff"), (0.75, "#5a189a"), (1, "#240046")], 0.38, 0.32, 0.7)
    gold = d.linear([(0, "#fff1b0"), (0.5, "#e0a020"), (1, "#6b3f05")])
    out = [ellipse(56, 90, 30, 5, fill="#000000", opacity=0.25),
           path("M30 88 L38 72 L74 72 L82 88 Z", fill=gold, stroke="#4a2b02", sw=1.6),
           rect(26, 86, 60, 7, fill=gold, rx=3, stroke="#4a2b02", sw=1.5),
           circle(56, 42, 30, fill=orb, stroke="#2c0a52", sw=2),
           path("M38 46 C42 34 56 30 64 38 C70 44 64 54 56 50 C50 47 54 40 60 42", stroke="#7ff0ff", sw=2.5, opacity=0.7),
           path("M44 58 C52 62 66 60 72 50", stroke="#c9fbff", sw=2, opacity=0.5),
           ellipse(46, 30, 9, 5, fill="#ffffff", opacity=0.55, transform="rotate(-30 46 30)"),
           circle(66, 28, 2, fill="#ffffff", opacity=0.8),
           ellipse(56, 72, 22, 4, fill="#ffe38a", opacity=0.6),
           sparkle(88, 22, 6), sparkle(24, 30, 4)]
    return out


def cauldron(d, cx=56, cy=51, s=1.0, bubbles=0, lid=0.0):
    """The iron cauldron with green potion (also used by the cauldron bonus). lid lifts a lid."""
    def P(x, y):
        return cx + (x - 56) * s, cy + (y - 51) * s
    iron = d.radial([(0, "#6c7088"), (0.5, "#2f3142"), (1, "#0c0c14")], 0.35, 0.3, 0.8)
    brew = d.radial([(0, "#e9ff9e"), (0.6, "#74c947"), (1, "#2b7a1f")], 0.5, 0.4, 0.7)
    fire = d.linear([(0, "#fff3b0"), (0.5, "#ff9f1c"), (1, "#d62828")], 0, 1, 0, 0)
    out = [ellipse(*P(56, 94), 36 * s, 4 * s, fill="#000000", opacity=0.3)]
    for fx in (38, 50, 62, 74):
        out.append(path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            *P(fx - 6, 96), *P(fx - 8, 88), *P(fx - 2, 86), *P(fx, 78), *P(fx + 2, 86), *P(fx + 8, 88), *P(fx + 6, 96)),
            fill=fire, opacity=0.95))
    out += [path("M%g %g L%g %g L%g %g Z" % (*P(30, 78), *P(24, 94), *P(36, 84)), fill="#1c1c28"),
            path("M%g %g L%g %g L%g %g Z" % (*P(82, 78), *P(88, 94), *P(76, 84)), fill="#1c1c28")]
    out.append(circle(*P(20, 50), 7 * s, stroke="#2f3142", sw=3 * s))
    out.append(circle(*P(92, 50), 7 * s, stroke="#2f3142", sw=3 * s))
    out.append(path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        *P(22, 44), *P(20, 72), *P(36, 88), *P(56, 88), *P(76, 88), *P(92, 72), *P(90, 44)),
        fill=iron, stroke="#07070c", sw=2 * s))
    out.append(ellipse(*P(56, 44), 36 * s, 9 * s, fill="#3b3d52", stroke="#07070c", sw=2 * s))
    out.append(ellipse(*P(56, 45), 30 * s, 6 * s, fill=brew, stroke="#1e5c14", sw=1.2 * s))
    spots = [(44, 38, 5), (60, 32, 6.5), (70, 40, 4), (52, 26, 3.5), (64, 20, 3)]
    for i, (bx, by, br) in enumerate(spots[:3 + bubbles]):
        x, y = P(bx, by - bubbles * 2)
        out.append(circle(x, y, br * s, fill="#9be15d", stroke="#2b8a3e", sw=1 * s, opacity=0.9))
        out.append(circle(x - br * 0.35 * s, y - br * 0.35 * s, br * 0.3 * s, fill="#ffffff", opacity=0.8))
    out.append(path("M%g %g C%g %g %g %g %g %g" % (*P(30, 56), *P(30, 70), *P(38, 80), *P(48, 84)),
                    stroke="#8d92b0", sw=2.5 * s, opacity=0.5))
    return out


DRAW = [witch_hat, roulette, die, sweet, strawberry_body, bat, pumpkin, devil, crystal_ball, cauldron]


def symbol(d, index):
    """Elements of symbol `index` in the 112 x 102 box."""
    return DRAW[index](d)


# ---- Reel cells -----------------------------------------------------------------------------------

CELL_TOP = [(0, "#76633f"), (0.35, "#c9b68d"), (1, "#f6ebcf")]
CELL_MID = [(0, "#f6ebcf"), (0.5, "#fffaf0"), (1, "#f6ebcf")]
CELL_BOT = [(0, "#f6ebcf"), (0.65, "#c9b68d"), (1, "#76633f")]


def cell_background(d, stops):
    return [rect(0, 0, W, H, fill=d.linear(stops)),
            rect(0, 0, 2, H, fill="#5a4526", opacity=0.5), rect(W - 2, 0, 2, H, fill="#5a4526", opacity=0.5)]


def cell(d, index, variant):
    """One sprite of the sheet "Game/slots": variant top, mid, bot, anA or anB."""
    art = symbol(d, index)
    if variant == "top":
        shade = d.linear([(0, "#000000", 0.45), (0.55, "#000000", 0)])
        return cell_background(d, CELL_TOP) + [translate(0, 4, [translate(CX, CY, [translate(-CX, -CY, art)], scale=(0.94, 0.86))])] + [rect(0, 0, W, H, fill=shade)]
    if variant == "bot":
        shade = d.linear([(0.45, "#000000", 0), (1, "#000000", 0.45)])
        return cell_background(d, CELL_BOT) + [translate(0, -4, [translate(CX, CY, [translate(-CX, -CY, art)], scale=(0.94, 0.86))])] + [rect(0, 0, W, H, fill=shade)]
    if variant == "mid":
        return cell_background(d, CELL_MID) + art
    glow_a = d.radial([(0, "#ffd43b", 0.85), (0.6, "#ffa94d", 0.35), (1, "#ffa94d", 0)])
    if variant == "anA":
        return (cell_background(d, CELL_MID) + [rect(4, 4, W - 8, H - 8, fill=glow_a, rx=10)] + art +
                [rect(3, 3, W - 6, H - 6, rx=9, stroke="#e8a317", sw=4), rect(6, 6, W - 12, H - 12, rx=7, stroke="#fff3b0", sw=1.5)])
    glow_b = d.radial([(0, "#fffbe6", 1), (0.45, "#ffd43b", 0.7), (1, "#ff922b", 0.1)])
    bg = [rect(0, 0, W, H, fill="#fff3c4"), rect(2, 2, W - 4, H - 4, fill=glow_b, rx=12)]
    return (bg + [translate(CX, CY, [translate(-CX, -CY, art)], scale=1.05)] +
            [rect(2.5, 2.5, W - 5, H - 5, rx=10, stroke="#fff7d6", sw=5), rect(2.5, 2.5, W - 5, H - 5, rx=10, stroke="#f59f00", sw=2),
             sparkle(12, 12, 9), sparkle(W - 12, 14, 7), sparkle(14, H - 12, 6), sparkle(W - 12, H - 12, 9)])


# Main and accent colour of each symbol, for the blurred reel images.
BLUR_COLORS = [("#6a2bb8", "#ff8c1a"), ("#d62828", "#e0a020"), ("#f3ecdc", "#c1121f"), ("#ff8c1a", "#8a3fd1"),
               ("#e63946", "#2b8a3e"), ("#2a1450", "#fbe38a"), ("#f76707", "#ffd43b"), ("#e03131", "#fff1d6"),
               ("#7b2cbf", "#e0a020"), ("#2f3142", "#74c947")]


def clipped_ellipse(cx, cy, rx, ry, y0, y1, **kw):
    """An ellipse cut to the band y0 <= y <= y1 (the rasteriser has no clipping), or None."""
    if cy + ry <= y0 or cy - ry >= y1:
        return None
    if cy - ry >= y0 and cy + ry <= y1:
        return ellipse(cx, cy, rx, ry, **kw)
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        pts.append((cx + rx * math.cos(a), min(y1, max(y0, cy + ry * math.sin(a)))))
    return poly(pts, **kw)


def blurred_symbol(cy, index, top, bottom):
    """A symbol smeared along the reel: soft stacked ellipses in its colours, cut to the reel."""
    main, accent = BLUR_COLORS[index]
    parts = [(CX, cy, 36, 58, main, 0.12), (CX, cy, 31, 50, main, 0.16), (CX, cy, 26, 42, main, 0.2),
             (CX, cy, 20, 34, main, 0.24), (CX, cy - 10, 12, 30, accent, 0.28), (CX - 12, cy, 4, 34, "#ffffff", 0.22)]
    return [clipped_ellipse(x, y, rx, ry, top, bottom, fill=f, opacity=op) for x, y, rx, ry, f, op in parts]


def blur_frame(d, k):
    """One blurred reel image (112 x 306) of the sheet "Game/ti"."""
    h = 3 * H
    bg = d.linear([(0, "#5e4d30"), (0.18, "#d9c8a2"), (0.5, "#fffaf0"), (0.82, "#d9c8a2"), (1, "#5e4d30")])
    out = [rect(0, 0, W, h, fill=bg)]
    phase = (k * 37) % H
    seq = [(k * 3 + j * 7) % 10 for j in range(5)]
    for j, s in enumerate(seq):
        out += blurred_symbol(-H + phase + j * H + CY, s, 0.5, h - 0.5)
    for x, op in ((12, 0.3), (26, 0.18), (44, 0.25), (68, 0.2), (86, 0.28), (100, 0.18)):
        out.append(rect(x, 0, 1.5, h, fill="#ffffff", opacity=op))
    shade = d.linear([(0, "#000000", 0.6), (0.22, "#000000", 0), (0.78, "#000000", 0), (1, "#000000", 0.6)])
    out += [rect(0, 0, W, h, fill=shade), rect(0, 0, 2, h, fill="#5a4526", opacity=0.6), rect(W - 2, 0, 2, h, fill="#5a4526", opacity=0.6)]
    return out
