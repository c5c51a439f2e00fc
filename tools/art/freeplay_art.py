"""The free-play menu's pictures: its buttons (advert, other games, restore, quit), the six credit
pack buttons, the store dialog's panel and buttons ("Loja/...") and the rewarded advert's
pictures ("Anuncio/..."). Prices, credit and counts are drawn by the game.

Run alone to write only these pictures: python3 tools/art/freeplay_art.py [--out DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import symbols  # noqa: E402
from font import label, width  # noqa: E402
from game_screen import bat_silhouette, logo, night_sky  # noqa: E402
from sheets import run_alone  # noqa: E402
from svg import circle, path, rect, rounded_panel, sparkle, translate  # noqa: E402
from widgets import DARK, GOLD, GREEN, ORANGE, PURPLE, RED, TEAL, plate, text_button  # noqa: E402

# Sizes the menu scene places (src/scenes/MenuScene.cpp keeps the same).
BUTTON = (200, 54)
SMALL_BUTTON = (150, 46)
PACK = (116, 64)
PANEL = (480, 340)
CLOSE = 56
PACKS = (("20", "20.000"), ("50", "50.000"), ("100", "100.000"), ("200", "200.000"), ("500", "500.000"),
         ("1000", "1.000.000"))
PACK_COLORS = (TEAL, GREEN, PURPLE, ORANGE, RED, GOLD)


def pack_button(d, colors, amount):
    w, h = PACK
    out = plate(d, w, h, colors, rx=14, glow=colors is GOLD)
    th = min(15, (w - 18) / width(amount, 1))
    out += label(amount, w / 2, 24, th, color="#fff8e0", outline=colors[3])
    out += label("CRÉDITOS", w / 2, 46, 10, color="#ffe9a8", outline=colors[3])
    return out


def store_panel(d):
    w, h = PANEL
    out = rounded_panel(d, 2, 2, w - 4, h - 4, rx=18, top="#3b1d66", bottom="#140826")
    out += [rect(14, 12, w - 28, 3, fill="#ffe9a3", rx=1.5, opacity=0.25)]
    for x, y, r in ((40, 40, 7), (w - 40, 46, 6), (44, h - 40, 5), (w - 44, h - 44, 7)):
        out.append(sparkle(x, y, r))
    return out


def close_button(d):
    out = plate(d, CLOSE, CLOSE, DARK)
    c, k = CLOSE / 2, CLOSE * 0.2
    for stroke, sw in (("#0e0818", CLOSE * 0.16), ("#fff8e0", CLOSE * 0.09)):
        out.append(path("M%g %g L%g %g M%g %g L%g %g" % (c - k, c - k - 1, c + k, c + k - 1, c + k, c - k - 1, c - k,
                                                         c + k - 1), stroke=stroke, sw=sw))
    return out


def advert_background(d):
    out = night_sky(d, seed=41, moon=(120, 110, 46))
    glow = d.radial([(0, "#ff922b", 0.55), (1, "#ff922b", 0)])
    out.append(circle(400, 340, 230, fill=glow))
    out += [bat_silhouette(610, 120, 1.3), bat_silhouette(680, 190, 0.8), bat_silhouette(250, 90, 0.7)]
    out += logo(d, 400, 92, 56)
    out += label("GIRE OS ROLOS DA NOITE!", 400, 500, 24, color="#ffe38a", outline="#1a0826")
    out += label("JACKPOTS - BÔNUS - TORNEIOS", 400, 542, 16, color="#e2c2ff", outline="#1a0826")
    for x, y, r in ((180, 300, 9), (620, 320, 11), (560, 430, 7), (240, 440, 8)):
        out.append(sparkle(x, y, r))
    out.append(rect(6, 6, 788, 588, rx=18, stroke="#e0a93a", sw=4))
    return out


def advert_pumpkin(d):
    return [translate(12, 16, symbols.pumpkin(d, 56, 51, 1.0), scale=1.75)]


def buttons():
    bw, bh = BUTTON
    sw, sh = SMALL_BUTTON
    return [
        ("Menu/anuncio", bw, bh, lambda d: text_button(d, bw, bh, GREEN, "ANÚNCIO", sub="+2000 CRÉDITOS", glow=True)),
        ("Menu/outros_jogos", bw, bh, lambda d: text_button(d, bw, bh, TEAL, "OUTROS JOGOS")),
        ("Menu/restaurar", sw, sh, lambda d: text_button(d, sw, sh, DARK, "RESTAURAR")),
        ("Loja/comprar", bw, bh, lambda d: text_button(d, bw, bh, GREEN, "COMPRAR", glow=True)),
        ("Loja/cancelar", bw, bh, lambda d: text_button(d, bw, bh, DARK, "CANCELAR")),
    ]


def write(w):
    for res, bw, bh, draw in buttons():
        w.sprite(res, bw, bh, draw)
    for (key, amount), colors in zip(PACKS, PACK_COLORS):
        w.sprite("Menu/pacote%s" % key, PACK[0], PACK[1], lambda d, c=colors, a=amount: pack_button(d, c, a))
    w.sprite("Loja/painel", PANEL[0], PANEL[1], store_panel)
    w.sprite("Anuncio/fundo", 800, 600, advert_background)
    w.sprite("Anuncio/abobora", 220, 220, advert_pumpkin)
    w.sprite("Anuncio/fechar", CLOSE, CLOSE, close_button)


def main():
    run_alone(__doc__, write)


if __name__ == "__main__":
    main()
