"""The free-play tournament pieces of the Morvane theme: the count-down badge of the game screen,
the top-five and jackpot-room panels over the left column, the strip buttons that switch them, the
place-prize and winner pop-ups with their buttons, the ranking table with its tabs, and the
anonymous player's picture. Every changing text (times, nicks, scores, pool) is drawn by the game.

Run alone to write only these pictures: python3 tools/art/tournament_art.py [--out DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from font import label  # noqa: E402
from sheets import run_alone  # noqa: E402
from svg import circle, path, rect, rounded_panel, display_window  # noqa: E402
from widgets import DARK, GOLD, GREEN, ORANGE, PURPLE, RED, TEAL, text_button  # noqa: E402

# Sizes the scene builder places (src/scenes/TournamentPanels.cpp keeps the same).
BADGE = (150, 90)
COLUMN = (150, 356)
STRIP_BUTTON = (112, 26)
STAKE = (130, 40)
POPUP = (440, 250)
POPUP_BUTTON = (170, 46)
TABLE = (560, 360)
TAB = (96, 30)
ROW_H = 58


def badge(d):
    w, h = BADGE
    out = rounded_panel(d, 1, 1, w - 2, h - 2, rx=12, top="#4a1f7a", bottom="#1c0c33")
    out += display_window(d, 10, 23, w - 20, 36)
    out += display_window(d, 10, 63, w - 20, 20, rx=4)
    return out


def column(title):
    def draw(d):
        w, h = COLUMN
        out = rounded_panel(d, 1, 1, w - 2, h - 2, rx=12)
        out += label(title, w / 2, 15, 12, color="#ffd24a")
        return out
    return draw


def top_five(d):
    out = column("TOP 5")(d)
    w = COLUMN[0]
    for i in range(5):
        y = 30 + i * ROW_H
        out += display_window(d, 8, y, w - 16, ROW_H - 6)
        out.append(circle(34, y + (ROW_H - 6) / 2, 19, fill="#2a0d52", stroke="#e0a93a", sw=1.5))
        out += label(str(i + 1), 10, y + 9, 8, color="#ffe9a3")
    return out


def room(d):
    out = column("POTE")(d)
    w = COLUMN[0]
    out += label("TOTAL", w / 2, 42, 9, color="#f3e6ff")
    out += display_window(d, 10, 52, w - 20, 34)
    out += label("SEU PREMIO", w / 2, 102, 9, color="#f3e6ff")
    out += display_window(d, 10, 112, w - 20, 34)
    out += label("APOSTA", w / 2, 162, 9, color="#f3e6ff")
    out += display_window(d, 10, 172, w - 20, 30)
    out += display_window(d, 10, 262, w - 20, 30)
    return out


def popup(title):
    def draw(d):
        w, h = POPUP
        out = rounded_panel(d, 2, 2, w - 4, h - 4, rx=18, top="#5a2590", bottom="#1c0c33", edge_w=4)
        out += label(title, w / 2, 26, 18, color="#ffd24a")
        out += display_window(d, 30, 52, w - 60, 70)
        out += display_window(d, 110, 132, w - 220, 46)
        return out
    return draw


def table(d):
    w, h = TABLE
    out = rounded_panel(d, 2, 2, w - 4, h - 4, rx=16, top="#3b1d66", bottom="#140826", edge_w=4)
    out += label("RANKING", w / 2, 22, 16, color="#ffd24a")
    for i in range(5):
        y = 82 + i * 52
        out += display_window(d, 16, y, w - 32, 46)
        out += label(str(i + 1), 34, y + 23, 14, color="#ffe9a3")
    return out


def anonymous(d):
    s = 128
    ground = d.radial([(0, "#6b5a8a"), (1, "#241736")])
    return [circle(s / 2, s / 2, s / 2 - 2, fill=ground, stroke="#e0a93a", sw=3),
            circle(s / 2, 50, 22, fill="#c9bde0"),
            path("M24 112 C30 82 98 82 104 112 Z", fill="#c9bde0"),
            circle(s / 2, 50, 22, stroke="#3d1370", sw=2),
            path("M56 44 L72 44", stroke="#3d1370", sw=3)]


def buttons():
    sb, st, pb, tb = STRIP_BUTTON, STAKE, POPUP_BUTTON, TAB
    return [
        ("Torneio/btn_top5", sb, PURPLE, "TOP 5"),
        ("Torneio/btn_pote", sb, GOLD, "POTE"),
        ("Torneio/btn_ranking", sb, TEAL, "RANKING"),
        ("Torneio/btn_acumulados", sb, DARK, "ACUMULADOS"),
        ("Torneio/apostar", st, GREEN, "APOSTAR"),
        ("Torneio/resgatar", pb, GREEN, "RESGATAR"),
        ("Torneio/fechar", pb, RED, "FECHAR"),
        ("Torneio/aba_dia", tb, ORANGE, "DIA"),
        ("Torneio/aba_semana", tb, ORANGE, "SEMANA"),
        ("Torneio/aba_mes", tb, ORANGE, "MES"),
        ("Torneio/aba_geral", tb, ORANGE, "GERAL"),
        ("Torneio/aba_amigos", tb, ORANGE, "AMIGOS"),
    ]


def write(w):
    w.sprite("Torneio/placar", BADGE[0], BADGE[1], badge)
    w.sprite("Torneio/top5", COLUMN[0], COLUMN[1], top_five)
    w.sprite("Torneio/pote", COLUMN[0], COLUMN[1], room)
    w.sprite("Torneio/premio", POPUP[0], POPUP[1], popup("TORNEIO"))
    w.sprite("Torneio/sorteio", POPUP[0], POPUP[1], popup("SORTEIO DO POTE"))
    w.sprite("Torneio/tabela", TABLE[0], TABLE[1], table)
    w.sprite("Torneio/anonimo", 128, 128, anonymous)
    for res, (bw, bh), colors, text in buttons():
        w.sprite(res, bw, bh, lambda d, bw=bw, bh=bh, colors=colors, text=text: text_button(d, bw, bh, colors, text))


def main():
    run_alone(__doc__, write)


if __name__ == "__main__":
    main()
