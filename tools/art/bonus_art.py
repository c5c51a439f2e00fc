"""The bonus screens of the Morvane theme: double-up, strawberry pick, cauldron, dice, roulette."""

import math

import bonus_pieces as P
import layout as L
import symbols
from font import label
from game_screen import bat_silhouette, mini, night_sky
from svg import (circle, display_window, ellipse, fmt, path, poly, rect, rounded_panel, sector_d, sparkle,
                 translate)
from widgets import DARK, RED, text_button


def title(d, text, cx=400, cy=46, h=30):
    fill = d.linear([(0, "#fff3b0"), (0.5, "#ffb347"), (1, "#e8590c")])
    return label(text, cx, cy, h, color=fill, outline="#2a0d00", weight=h * 0.19, outline_extra=h * 0.15)


def hint(text, cx, cy, h=12):
    return label(text, cx, cy, h, color="#f3d9ff", outline="#1a0826")


def windows(d, rects, names):
    out = []
    for key, r in rects.items():
        x, y, w, h = r
        out += label(names[key], x + w / 2, y - 10, 10, color="#ffd27a", weight=1.8)
        out += display_window(d, x, y, w, h)
    return out


def frame(d):
    rim = d.linear([(0, "#fff1b0"), (0.5, "#b07a12"), (1, "#5a3a08")])
    return [rect(6, 6, 788, 588, rx=18, stroke=rim, sw=5), rect(13, 13, 774, 574, rx=14, stroke="#000000", sw=1.5, opacity=0.4)]


def ground(d, y, top="#2a1a12", bottom="#0e0806"):
    g = d.linear([(0, top), (1, bottom)])
    return [rect(0, y, 800, 600 - y, fill=g), rect(0, y, 800, 2, fill="#e0a93a", opacity=0.5)]


# ---- Double-up ------------------------------------------------------------------------------------

def telad(d):
    out = night_sky(d, seed=11, moon=(700, 70, 30))
    out += [bat_silhouette(620, 50, 1.0), bat_silhouette(90, 90, 0.8)]
    out += title(d, "DOBRE SEU PRÊMIO", cy=54, h=32)
    out += hint("ESCOLHA UM MORANGO: DOBRA OU PERDE", 400, 100, 12)
    cloth = d.linear([(0, "#6b1d2e"), (1, "#2a0710")])
    out.append(rect(40, 330, 720, 60, fill=cloth, rx=14, stroke="#e0a93a", sw=2))
    for r in L.DOBRA_STRAWBERRIES:
        cx = r[0] + r[2] / 2
        out += [ellipse(cx, 352, 60, 14, fill="#000000", opacity=0.35), ellipse(cx, 348, 56, 12, fill="#e0a93a", opacity=0.35)]
    out += windows(d, L.DOBRA_TEXTS, {"credit": "CRÉDITO", "prize": "PRÊMIO"})
    out += frame(d)
    return out


def dobra_info(d, w, h):
    out = rounded_panel(d, 0, 0, w, h, rx=h / 2, top="#2b1150", bottom="#12061f", edge_w=2)
    out += label("N ABRE   M TROCA   B SAI", w / 2, h / 2, 13, color="#ffe9a8")
    return out


def voltar(d, w, h):
    out = text_button(d, w, h, DARK, "VOLTAR", 16, rx=14)
    return out


# ---- Strawberry pick ------------------------------------------------------------------------------

def telab(d):
    out = night_sky(d, seed=21, moon=(60, 60, 26))
    out += title(d, "MORANGOS PREMIADOS", cx=352, cy=48, h=28)
    soil = d.linear([(0, "#3b2414"), (1, "#1a0e07")])
    out.append(rect(40, 96, 536, 470, fill=soil, rx=20, stroke="#6b8e23", sw=3))
    for x in L.MORANGO_COLS:
        for y in L.MORANGO_ROWS:
            out += [ellipse(x, y + 40, 54, 16, fill="#2b8a3e", opacity=0.55), ellipse(x - 20, y + 36, 20, 8, fill="#40c057", opacity=0.4),
                    ellipse(x + 22, y + 38, 18, 7, fill="#40c057", opacity=0.4)]
    for r in L.MORANGO_LABELS:
        x, y, w, h = r
        out.append(rect(x, y, w, h, fill="#0d0618", rx=8, opacity=0.7, stroke="#e0a93a", sw=1.2))
    out += rounded_panel(d, 606, 96, 176, 470, rx=16)
    out += windows(d, L.MORANGO_TEXTS, {"bonus": "BÔNUS", "prize": "PRÊMIO", "credit": "CRÉDITO"})
    out.append(translate(662, 478, symbols.strawberry_body(d, 32, 40, 0.55)))
    out += hint("ACHE OS PRÊMIOS", 694, 548, 9)
    out += hint("O MORANGO PODRE ENCERRA", 308, 580, 10)
    out += frame(d)
    return out


def morango_fim(d, w, h):
    """The banner that covers the title once the rotten strawberry is found."""
    out = rounded_panel(d, 0, 0, w, h, rx=h / 2, top="#7a1024", bottom="#2a0510", edge_w=3)
    out += title(d, "FIM DO BÔNUS", cx=w / 2, cy=h / 2 + 1, h=h * 0.46)
    return out


# ---- Cauldron -------------------------------------------------------------------------------------

def telab2(d):
    out = night_sky(d, seed=31)
    wall = d.linear([(0, "#1f1430"), (1, "#0e0818")])
    out.append(rect(0, 90, 800, 380, fill=wall, opacity=0.6))
    for row in range(6):
        for k in range(9):
            x = k * 100 - (50 if row % 2 else 0)
            out.append(rect(x + 3, 96 + row * 58, 94, 52, fill="#2a1f3d", rx=6, opacity=0.55))
    out += ground(d, 440, "#2b2230", "#0c0810")
    out += title(d, "CALDEIRÃO", cy=46, h=32)
    out += hint("FAÇA SUA ESCOLHA", 400, 92, 12)   # the pumpkin round shares the screen
    for r in L.CALD_NUMBERS:
        x, y, w, h = r
        out.append(rect(x + 2, y + 2, w - 4, h - 6, fill="#0d0618", rx=12, opacity=0.8, stroke="#6b3f05", sw=2))
    for x in L.CALD_X:
        out += [ellipse(x, 448, 62, 12, fill="#ff922b", opacity=0.25), ellipse(x, 450, 44, 7, fill="#ffd43b", opacity=0.25)]
    out += windows(d, L.CALD_TEXTS, {"bonus": "BÔNUS", "prize": "PRÊMIO", "credit": "CRÉDITO"})
    out += [mini(d, 5, 60, 40, 0.45), mini(d, 8, 740, 40, 0.45)]
    out += frame(d)
    return out


# ---- Dice -----------------------------------------------------------------------------------------

def telab3(d):
    out = night_sky(d, seed=41, moon=(730, 60, 24))
    out += title(d, "DADOS DA SORTE", cy=46, h=30)
    for r in L.DICE_START:
        cx, cy = r[0] + r[2] / 2, r[1] + r[3] / 2
        g = d.radial([(0, "#b983ff", 0.55), (1, "#b983ff", 0)])
        out += [circle(cx, cy, 56, fill=g), ellipse(cx, cy + 48, 36, 7, stroke="#d0a8ff", sw=2, opacity=0.7)]
    out += hint("ESCOLHA UM DADO", 400, 246, 13)
    out += hint("A FACE QUE CAIR MULTIPLICA O PRÊMIO", 400, 268, 10)
    wood = d.linear([(0, "#7a4a22"), (1, "#2e1a0a")])
    felt = d.linear([(0, "#2f9e44"), (1, "#0b3814")])
    y = L.DICE_FLOOR_Y
    out += [rect(40, y, 720, 64, fill=felt, rx=6), rect(30, y - 6, 740, 8, fill=wood, rx=3),
            rect(30, y + 64, 740, 12, fill=wood, rx=4)]
    out.append(path("M60 %g L740 %g" % (y + 32, y + 32), stroke="#ffffff", sw=1.2, opacity=0.15))
    out += windows(d, L.DICE_TEXTS, {"prize": "PRÊMIO"})
    out += frame(d)
    return out


# ---- Roulette -------------------------------------------------------------------------------------

SECTORS = 24


def wheel(d, size):
    c = size / 2
    r_out, r_num, r_in = c - 2, c - 26, c * 0.36
    rim = d.linear([(0, "#fff1b0"), (0.5, "#c8881a"), (1, "#5a3a08")], 0, 0, 1, 1)
    out = [circle(c, c, r_out, fill=rim, stroke="#3a2402", sw=2)]
    for k in range(SECTORS):
        # multiplier k + 1 sits at -15 k degrees, so turning the wheel by 15 k brings it to the top
        a0, a1 = -15 * k - 7.5, -15 * k + 7.5
        col = "#c1121f" if k % 2 == 0 else "#1b1b22"
        if k == SECTORS - 1:
            col = "#2a9d4b"
        out.append(path(sector_d(c, c, r_in, r_out - 12, a0, a1), fill=col, stroke="#f4d58d", sw=1.4))
    for k in range(SECTORS):
        a = math.radians(-15 * k - 90)
        x, y = c + (r_out - 6) * math.cos(a), c + (r_out - 6) * math.sin(a)
        out.append(circle(x, y, 2.6, fill="#fff6c9", stroke="#7a4a05", sw=0.8))
    for k in range(SECTORS):
        ang = -15 * k
        a = math.radians(ang - 90)
        x, y = c + r_num * math.cos(a), c + r_num * math.sin(a)
        out.append(translate(x, y, label(str(k + 1), 0, 0, 19, color="#fff3c4", outline="#1a0805", weight=3,
                                         outline_extra=2.4, spacing=0.8, shadow=False), rotate=ang))
    inner = d.radial([(0, "#6a2bb8"), (1, "#1c0838")])
    out.append(circle(c, c, r_in, fill=inner, stroke="#e0a020", sw=4))
    for k in range(8):
        a = math.radians(k * 45)
        out.append(path("M%s %s L%s %s" % (fmt(c + 20 * math.cos(a)), fmt(c + 20 * math.sin(a)),
                                             fmt(c + (r_in - 6) * math.cos(a)), fmt(c + (r_in - 6) * math.sin(a))),
                        stroke="#e0a020", sw=3, opacity=0.8))
    out.append(translate(c - 56 * 0.62, c - 51 * 0.62, symbols.pumpkin(d), scale=0.62))
    return out


def pointer(d, w, h):
    gold = d.linear([(0, "#fff1b0"), (0.5, "#e0a020"), (1, "#6b3f05")], 0, 0, 1, 0)
    gem = d.radial([(0, "#ffd6d6"), (0.6, "#e03131"), (1, "#6b0a0a")], 0.4, 0.35, 0.7)
    return [poly([(6, 8), (w - 6, 8), (w / 2, h - 4)], fill="#000000", opacity=0.35),
            poly([(4, 4), (w - 4, 4), (w / 2, h - 8)], fill=gold, stroke="#3a2402", sw=2),
            circle(w / 2, 22, 10, fill=gem, stroke="#3a2402", sw=1.5), circle(w / 2 - 3, 19, 3, fill="#ffffff", opacity=0.7)]


def tela25b2(d):
    out = night_sky(d, seed=51)
    x, y, w, h = L.WHEEL
    cx, cy = x + w / 2, y + h / 2
    halo = d.radial([(0, "#ffd43b", 0.0), (0.8, "#ffd43b", 0.35), (1, "#ffd43b", 0)])
    out += [circle(cx, cy, w / 2 + 40, fill=halo), circle(cx, cy + 8, w / 2 + 4, fill="#000000", opacity=0.45)]
    stand = d.linear([(0, "#7a4a22"), (1, "#2e1a0a")])
    out.append(poly([(cx - 70, cy + 150), (cx + 70, cy + 150), (cx + 110, 600), (cx - 110, 600)], fill=stand))
    out += title(d, "ROLETA", cx=100, cy=60, h=24)
    out += hint("DA SORTE", 100, 92, 12)
    out += windows(d, L.ROLETA_TEXTS, {"multiplier": "MULTIPLICADOR", "prize": "PRÊMIO"})
    out += hint("APERTE PARAR", L.ROLETA_STOP[0] + L.ROLETA_STOP[2] / 2, L.ROLETA_STOP[1] - 14, 11)
    out += [mini(d, 6, 700, 120, 0.7), mini(d, 7, 700, 230, 0.6), bat_silhouette(110, 160, 1.3)]
    out += frame(d)
    return out


def write(w):
    w.sprite("Game/telad", 800, 600, telad)
    bw, bh = L.DOBRA_BACK[2], L.DOBRA_BACK[3]
    w.sprite("Game/voltar", bw, bh, lambda d: voltar(d, bw, bh))
    iw, ih = L.DOBRA_INFO[2], L.DOBRA_INFO[3]
    w.sprite("Game/dobra_info", iw, ih, lambda d: dobra_info(d, iw, ih))
    w.sheet("Game/mii", P.STRAWBERRY, P.STRAWBERRY, 9, P.strawberry_entries())
    w.sprite("Game/telab", 800, 600, telab)
    ew, eh = L.MORANGO_END[2], L.MORANGO_END[3]
    w.sprite("Game/morango_fim", ew, eh, lambda d: morango_fim(d, ew, eh))
    w.sprite("Game/telab2", 800, 600, telab2)
    w.sheet("Game/cal", P.POT_W, P.POT_H, 7, P.cauldron_entries())
    w.sheet("Game/anb", P.POT_W, P.POT_H, 7, P.pumpkin_entries())
    for value in ("50", "75", "100", "150", "200", "250", "500", "1000", "bonus"):
        w.sprite("Game/" + value, 120, 56, lambda d, value=value: P.result_plaque(d, value))
    w.sprite("Game/telab3", 800, 600, telab3)
    w.sheet("Game/dado", 80, 80, 7, P.dice_entries())
    w.sprite("Game/tela25b2", 800, 600, tela25b2)
    size = L.WHEEL[2]
    w.sprite("Game/roleta", size, size, lambda d: wheel(d, size))
    pw, ph = L.WHEEL_POINTER[2], L.WHEEL_POINTER[3]
    w.sprite("Game/roleta_ponteiro", pw, ph, lambda d: pointer(d, pw, ph))
    sw, sh = L.ROLETA_STOP[2], L.ROLETA_STOP[3]
    w.sprite("Game/parar", sw, sh, lambda d: text_button(d, sw, sh, RED, "PARAR", 24, rx=18))
