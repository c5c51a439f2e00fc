"""The start-up screens of the Morvane theme: the backgrounds of the start-up, enrolment ("Login"),
blocked ("Bloqueado") and menu screens, their panels and buttons, and the 27 player
avatars "Avatar/avatar0" .. "Avatar/avatar26" (nine characters on three backgrounds).

Texts that the game changes (notices, names, the device identifier) are drawn by the game; the
pictures carry only fixed labels.

Run alone to write only these pictures: python3 tools/art/enrolment_art.py [--out DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import symbols  # noqa: E402
from font import label  # noqa: E402
from game_screen import bat_silhouette, logo, night_sky  # noqa: E402
from sheets import run_alone  # noqa: E402
from svg import circle, ellipse, path, poly, rect, rounded_panel, sparkle, translate  # noqa: E402
from widgets import DARK, GREEN, ORANGE, PURPLE, RED, TEAL, plate, text_button  # noqa: E402

AVATAR = 128
# Backgrounds of the avatars: (inner, outer, rim).
AVATAR_GROUNDS = [("#7b3fd1", "#2a0d52", "#e0a93a"), ("#13a89e", "#063a36", "#f2c75c"), ("#ff7a18", "#5c1f00", "#ffe9a3")]
# Sizes of the pieces the scene builders place (src/scenes/StartUpScreenParts.h keeps the same).
BUTTON = (200, 54)
SMALL_BUTTON = (150, 46)
ARROW = 56
PANEL = (480, 340)
NOTICE = (640, 210)


# ---- Backgrounds ------------------------------------------------------------------------------------

def ground(d, top="#1d0c12", bottom="#070306"):
    g = d.linear([(0, top), (1, bottom)])
    hills = "M0 520 C90 490 160 500 240 515 C330 532 420 488 520 500 C610 511 700 530 800 505 L800 600 L0 600 Z"
    return [path(hills, fill=g), path(hills, stroke="#e0a93a", sw=1.5, opacity=0.35)]


def graves(d):
    stone = d.linear([(0, "#5a5470"), (1, "#231f33")])
    out = []
    for x, y, s in ((70, 520, 1.0), (150, 530, 0.8), (660, 522, 0.9), (735, 515, 1.1)):
        out.append(path("M%g %g L%g %g C%g %g %g %g %g %g L%g %g Z" % (
            x - 18 * s, y, x - 18 * s, y - 34 * s, x - 18 * s, y - 52 * s, x + 18 * s, y - 52 * s, x + 18 * s,
            y - 34 * s, x + 18 * s, y), fill=stone, stroke="#0b0612", sw=1.5))
        out.append(path("M%g %g L%g %g M%g %g L%g %g" % (x, y - 42 * s, x, y - 22 * s, x - 7 * s, y - 35 * s, x + 7 * s,
                                                     y - 35 * s), stroke="#0b0612", sw=2.4 * s, opacity=0.7))
    return out


def frame(d):
    rim = d.linear([(0, "#fff1b0"), (0.5, "#b07a12"), (1, "#5a3a08")])
    return [rect(6, 6, 788, 588, rx=18, stroke=rim, sw=5), rect(13, 13, 774, 574, rx=14, stroke="#000000", sw=1.5, opacity=0.4)]


def login_background(d):
    out = night_sky(d, seed=23, moon=(690, 96, 34))
    out += [bat_silhouette(120, 110, 1.1), bat_silhouette(560, 70, 0.8), bat_silhouette(610, 150, 0.6)]
    out += ground(d) + graves(d)
    out += logo(d, 400, 62, 44)
    out += frame(d)
    return out


def blocked_background(d):
    out = night_sky(d, seed=31)
    shade = d.radial([(0, "#5c0a0a", 0.55), (1, "#5c0a0a", 0)])
    out.append(rect(0, 0, 800, 600, fill=shade))
    out += ground(d, "#1a0808", "#050202")
    out += padlock(d, 400, 260, 1.0)
    out += frame(d)
    return out


def padlock(d, cx, cy, s):
    steel = d.linear([(0, "#f1f3f5"), (0.5, "#adb5bd"), (1, "#495057")], 0, 0, 1, 0)
    body = d.linear([(0, "#ffd43b"), (0.5, "#f08c00"), (1, "#8a4b00")])
    glow = d.radial([(0, "#ff6b6b", 0.5), (1, "#ff6b6b", 0)])
    out = [circle(cx, cy + 10 * s, 120 * s, fill=glow)]
    out.append(path("M%g %g L%g %g C%g %g %g %g %g %g L%g %g" % (
        cx - 42 * s, cy, cx - 42 * s, cy - 40 * s, cx - 42 * s, cy - 96 * s, cx + 42 * s, cy - 96 * s, cx + 42 * s,
        cy - 40 * s, cx + 42 * s, cy), stroke="#212529", sw=24 * s))
    out.append(path("M%g %g L%g %g C%g %g %g %g %g %g L%g %g" % (
        cx - 42 * s, cy, cx - 42 * s, cy - 40 * s, cx - 42 * s, cy - 96 * s, cx + 42 * s, cy - 96 * s, cx + 42 * s,
        cy - 40 * s, cx + 42 * s, cy), stroke=steel, sw=17 * s))
    out.append(rect(cx - 70 * s, cy - 8 * s, 140 * s, 112 * s, fill=body, rx=16 * s, stroke="#4a2b02", sw=3 * s))
    out.append(rect(cx - 62 * s, cy - 2 * s, 124 * s, 30 * s, fill="#ffffff", rx=10 * s, opacity=0.22))
    out.append(circle(cx, cy + 40 * s, 13 * s, fill="#2a1500"))
    out.append(path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 6 * s, cy + 46 * s, cx - 9 * s, cy + 80 * s, cx + 9 * s,
                                                      cy + 80 * s, cx + 6 * s, cy + 46 * s), fill="#2a1500"))
    out += [sparkle(cx - 88 * s, cy - 70 * s, 9 * s), sparkle(cx + 92 * s, cy - 30 * s, 7 * s)]
    return out


# ---- Panels and buttons -----------------------------------------------------------------------------

def panel(d, w, h):
    return rounded_panel(d, 2, 2, w - 4, h - 4, rx=18, top="#3b1d66", bottom="#140826") + [
        rect(14, 12, w - 28, 3, fill="#ffe9a3", rx=1.5, opacity=0.25)]


def notice(d, w, h):
    return rounded_panel(d, 2, 2, w - 4, h - 4, rx=16, top="#4a0e16", bottom="#1c0408", edge="#ff8787") + [
        circle(34, 34, 14, fill="#ff6b6b", stroke="#450606", sw=2),
        path("M34 25 L34 36", stroke="#ffffff", sw=3.5), circle(34, 42, 2, fill="#ffffff")]


def arrow_button(d, size, direction):
    out = plate(d, size, size, PURPLE)
    c = size / 2
    k = size * 0.18 * direction
    pts = [(c + k, c - size * 0.22), (c - k, c - 1), (c + k, c + size * 0.22)]
    out.append(poly(pts, fill="none", stroke="#1c0838", sw=size * 0.16, closed=False))
    out.append(poly(pts, fill="none", stroke="#fff8e0", sw=size * 0.09, closed=False))
    return out


def buttons():
    """(resource, width, height, draw) of every button of the start-up screens."""
    bw, bh = BUTTON
    sw, sh = SMALL_BUTTON
    return [
        ("Login/entrar", bw, bh, lambda d: text_button(d, bw, bh, ORANGE, "ENTRAR", glow=True)),
        ("Login/confirmar", bw, bh, lambda d: text_button(d, bw, bh, GREEN, "CONFIRMAR")),
        ("Login/cancelar", bw, bh, lambda d: text_button(d, bw, bh, DARK, "CANCELAR")),
        ("Login/ok", sw, sh, lambda d: text_button(d, sw, sh, ORANGE, "OK")),
        ("Login/seta_esquerda", ARROW, ARROW, lambda d: arrow_button(d, ARROW, 1)),
        ("Login/seta_direita", ARROW, ARROW, lambda d: arrow_button(d, ARROW, -1)),
        ("Bloqueado/restaurar", bw, bh, lambda d: text_button(d, bw, bh, RED, "RESTAURAR")),
        ("Versao/loja", bw, bh, lambda d: text_button(d, bw, bh, TEAL, "ATUALIZAR", glow=True)),
        ("Versao/continuar", bw, bh, lambda d: text_button(d, bw, bh, DARK, "CONTINUAR")),
        ("Menu/jogar", 240, 70, lambda d: text_button(d, 240, 70, ORANGE, "JOGAR", glow=True)),
        ("Menu/sair", sw, sh, lambda d: text_button(d, sw, sh, DARK, "SAIR")),
    ]


def menu_pumpkin(d):
    return [translate(4, 8, symbols.pumpkin(d, 56, 51, 1.0), scale=1.35)]


# ---- Avatars ----------------------------------------------------------------------------------------

def avatar_ground(d, k):
    inner, outer, rim = AVATAR_GROUNDS[k]
    g = d.radial([(0, inner), (1, outer)], 0.5, 0.4, 0.6)
    edge = d.linear([(0, "#fff6d6"), (0.5, rim), (1, "#5a3a08")])
    return [circle(64, 64, 60, fill=g, stroke=edge, sw=5), circle(64, 64, 55, stroke="#000000", sw=1.5, opacity=0.3)]


def eyes(y, dx=13, r=5, fill="#1a0826", shine=True):
    out = [circle(64 - dx, y, r, fill=fill), circle(64 + dx, y, r, fill=fill)]
    if shine:
        out += [circle(64 - dx + r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff"),
                circle(64 + dx + r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff")]
    return out


def bust(d, color, edge):
    body = d.linear([(0, color), (1, edge)])
    return [path("M22 124 C26 100 44 92 64 92 C84 92 102 100 106 124 Z", fill=body, stroke="#1a0826", sw=2)]


def witch(d, k):
    hat = ["#2b8a3e", "#862e9c", "#1864ab"][k]
    skin = d.radial([(0, "#b2f2bb"), (1, "#2f9e44")], 0.45, 0.4, 0.7)
    out = bust(d, "#343a40", "#0b0612")
    out += [ellipse(64, 70, 27, 30, fill=skin, stroke="#0b3814", sw=2)]
    out += eyes(66) + [path("M64 70 L74 82 L64 80", fill="#2f9e44", stroke="#0b3814", sw=1.5),
                       path("M52 88 Q64 95 76 88", stroke="#0b3814", sw=2.5)]
    out += [path("M30 50 L98 50 L90 42 L38 42 Z", fill=hat, stroke="#0b0612", sw=2),
            path("M42 44 L58 8 C62 2 70 4 72 12 L86 44 Z", fill=hat, stroke="#0b0612", sw=2),
            rect(44, 36, 40, 7, fill="#f0b429", stroke="#4a2f02", sw=1.2)]
    return out


def vampire(d, k):
    cape = ["#c92a2a", "#5f3dc4", "#0b7285"][k]
    skin = d.radial([(0, "#f8f9fa"), (1, "#ced4da")], 0.45, 0.4, 0.7)
    out = [path("M14 124 L30 84 L64 104 L98 84 L114 124 Z", fill=cape, stroke="#1a0826", sw=2)]
    out += bust(d, "#212529", "#000000")
    out += [ellipse(64, 66, 25, 30, fill=skin, stroke="#495057", sw=2),
            path("M39 56 C40 36 88 36 89 56 C80 46 72 44 64 54 C56 44 48 46 39 56 Z", fill="#1a0826")]
    out += eyes(66, r=4.5, fill="#c92a2a")
    out += [path("M54 84 Q64 88 74 84", stroke="#862e2e", sw=2.5),
            poly([(57, 85), (59, 92), (61, 86)], fill="#ffffff"), poly([(67, 86), (69, 92), (71, 85)], fill="#ffffff")]
    return out


def ghost(d, k):
    tint = ["#f8f0fc", "#e7f5ff", "#fff9db"][k]
    body = d.radial([(0, "#ffffff"), (1, tint)], 0.45, 0.35, 0.7)
    out = [path("M30 120 L30 62 C30 30 98 30 98 62 L98 120 L86 110 L76 120 L64 110 L52 120 L42 110 Z",
                fill=body, stroke="#868e96", sw=2)]
    out += [ellipse(52, 66, 7, 10, fill="#1a0826"), ellipse(76, 66, 7, 10, fill="#1a0826"),
            ellipse(64, 88, 8, 10, fill="#1a0826"), ellipse(44, 80, 5, 3, fill="#ffa8a8", opacity=0.6),
            ellipse(84, 80, 5, 3, fill="#ffa8a8", opacity=0.6)]
    return out


def pumpkin_head(d, k):
    scarf = ["#7048e8", "#12b886", "#fab005"][k]
    out = bust(d, scarf, "#1a0826")
    out.append(translate(14, 12, symbols.pumpkin(d, 56, 51, 1.0), scale=0.9))
    return out


def cat(d, k):
    fur = ["#212529", "#e8590c", "#868e96"][k]
    out = bust(d, fur, "#0b0612")
    out += [poly([(36, 56), (40, 22), (60, 44)], fill=fur, stroke="#0b0612", sw=2),
            poly([(92, 56), (88, 22), (68, 44)], fill=fur, stroke="#0b0612", sw=2),
            poly([(42, 48), (43, 32), (54, 44)], fill="#ffa8a8", opacity=0.7),
            poly([(86, 48), (85, 32), (74, 44)], fill="#ffa8a8", opacity=0.7),
            ellipse(64, 70, 30, 27, fill=fur, stroke="#0b0612", sw=2)]
    out += [ellipse(52, 66, 7, 8, fill="#ffd43b"), ellipse(76, 66, 7, 8, fill="#ffd43b"),
            ellipse(52, 66, 2, 7, fill="#0b0612"), ellipse(76, 66, 2, 7, fill="#0b0612"),
            poly([(60, 78), (68, 78), (64, 83)], fill="#ff8787"),
            path("M64 83 Q58 90 54 86 M64 83 Q70 90 74 86", stroke="#f1f3f5", sw=1.8)]
    for side in (-1, 1):
        for dy in (-3, 3):
            out.append(path("M%g %g L%g %g" % (64 + side * 12, 81 + dy, 64 + side * 34, 78 + dy * 2), stroke="#f1f3f5",
                            sw=1.2, opacity=0.8))
    return out


def skull(d, k):
    eye = ["#ff6b6b", "#51cf66", "#4dabf7"][k]
    bone = d.radial([(0, "#fffdf5"), (1, "#d8cfb8")], 0.45, 0.35, 0.7)
    out = bust(d, "#343a40", "#0b0612")
    out += [path("M34 62 C34 30 94 30 94 62 C94 76 86 82 84 92 L44 92 C42 82 34 76 34 62 Z", fill=bone,
                 stroke="#5c5340", sw=2),
            rect(48, 88, 32, 14, fill=bone, rx=4, stroke="#5c5340", sw=2),
            path("M56 88 L56 102 M64 88 L64 102 M72 88 L72 102", stroke="#5c5340", sw=1.6),
            ellipse(51, 64, 9, 10, fill="#1a0826"), ellipse(77, 64, 9, 10, fill="#1a0826"),
            circle(51, 65, 3, fill=eye), circle(77, 65, 3, fill=eye),
            poly([(64, 74), (59, 84), (69, 84)], fill="#1a0826")]
    return out


def mummy(d, k):
    eye = ["#fab005", "#e64980", "#40c057"][k]
    wrap = d.linear([(0, "#f8f1e0"), (1, "#c9b98f")])
    out = bust(d, "#c9b98f", "#7a6a45")
    out += [ellipse(64, 68, 28, 32, fill=wrap, stroke="#6b5a35", sw=2)]
    for y, tilt in ((46, 4), (58, -5), (76, 5), (88, -4)):
        out.append(path("M37 %g Q64 %g 91 %g" % (y + tilt, y - tilt, y - tilt), stroke="#a8956a", sw=2.2))
    out += [rect(42, 60, 44, 12, fill="#2a1f12", rx=6), circle(53, 66, 4, fill=eye), circle(75, 66, 4, fill=eye)]
    return out


def monster(d, k):
    skin = ["#94d82d", "#66d9e8", "#b197fc"][k]
    face = d.linear([(0, skin), (1, "#2b3d10")])
    out = bust(d, "#343a40", "#0b0612")
    out += [rect(36, 40, 56, 60, fill=face, rx=8, stroke="#1a2608", sw=2),
            path("M36 52 L36 40 L92 40 L92 52 L82 48 L72 54 L62 47 L52 54 L44 48 Z", fill="#1a0826"),
            rect(26, 74, 10, 8, fill="#adb5bd", stroke="#343a40", sw=1.5),
            rect(92, 74, 10, 8, fill="#adb5bd", stroke="#343a40", sw=1.5),
            path("M46 62 L58 64 M70 64 L82 62", stroke="#1a2608", sw=3)]
    out += eyes(70, dx=12, r=4)
    out += [path("M50 88 L78 88", stroke="#1a2608", sw=2.5),
            path("M54 84 L54 92 M62 84 L62 92 M70 84 L70 92", stroke="#1a2608", sw=1.5),
            path("M40 56 L50 58 M44 54 L46 60", stroke="#1a2608", sw=1.5)]
    return out


def devil_head(d, k):
    collar = ["#212529", "#862e9c", "#e03131"][k]
    out = bust(d, collar, "#0b0612")
    out.append(translate(14, 8, symbols.devil(d), scale=0.9))
    return out


CHARACTERS = [witch, vampire, ghost, pumpkin_head, cat, skull, mummy, monster, devil_head]


def avatar(n):
    """Avatar n (0 to 26): character n % 9 on background n // 9."""
    character, k = CHARACTERS[n % len(CHARACTERS)], n // len(CHARACTERS)

    def draw(d):
        return avatar_ground(d, k) + character(d, k)
    return draw


# ---- Writing ----------------------------------------------------------------------------------------

def write(w):
    w.sprite("Login/fundo", 800, 600, login_background)
    w.sprite("Bloqueado/fundo", 800, 600, blocked_background)
    w.sprite("Login/painel", PANEL[0], PANEL[1], lambda d: panel(d, *PANEL))
    w.sprite("Login/aviso", NOTICE[0], NOTICE[1], lambda d: notice(d, *NOTICE))
    for res, bw, bh, draw in buttons():
        w.sprite(res, bw, bh, draw)
    w.sprite("Menu/abobora", 160, 160, menu_pumpkin)
    for n in range(27):
        w.sprite("Avatar/avatar%d" % n, AVATAR, AVATAR, avatar(n))


def main():
    run_alone(__doc__, write)


if __name__ == "__main__":
    main()
