"""The three pay-table pages. They carry no amounts: the game writes the rules and multipliers
into the cards' text areas from the pay table it evaluates with (see layout.py)."""

import layout as L
import symbols
from game_screen import mini, night_sky
from svg import circle, rect, rounded_panel, sparkle, translate


def card(d, page, index):
    x, y, w, h = L.TABELA_CARDS[page][index]
    out = rounded_panel(d, x, y, w, h, rx=12, top="#3b1d66", bottom="#1c0c33", edge_w=2.5)
    ix, iy, iw, ih = L.card_icon(page, index)
    tx, ty, tw, th = L.card_text(page, index)
    sym = L.TABELA_PAGE_SYMBOLS[page][index]
    if page == 2:
        out.append(rect(ix - 2, iy - 1, iw + 4, ih + 2, fill="#f6ebcf", rx=4, stroke="#e0a93a", sw=1.5))
        for k in range(3):
            out.append(mini(d, sym, ix + iw / 2, iy + 13 + k * 25, 0.24))
    else:
        glow = d.radial([(0, "#ffd43b", 0.35), (1, "#ffd43b", 0)])
        out.append(rect(ix, iy, iw, ih, fill=glow, rx=10))
        out.append(translate(ix, iy, symbols.symbol(d, sym), scale=L.TABELA_ICON_SCALE[page] if L.TABELA_ICON_SCALE[page] != 1 else None))
    out.append(rect(tx, ty, tw, th, fill="#0d0618", rx=8, opacity=0.55))
    return out


def page(d, p):
    out = night_sky(d, seed=61 + p)
    out += rounded_panel(d, 12, 10, 776, 580, rx=20, top="#24103f", bottom="#0e0618", edge_w=4)
    x, y, w, h = L.TABELA_TITLE
    out += rounded_panel(d, x, y, w, h, rx=h / 2, top="#6b2c00", bottom="#2a0d00", edge_w=3)
    out += [sparkle(x - 14, y + h / 2, 9), sparkle(x + w + 14, y + h / 2, 9)]
    for i in range(len(L.TABELA_CARDS[p])):
        out += card(d, p, i)
    if p == 2:
        nx, ny, nw, nh = L.TABELA_NOTES
        out.append(rect(nx, ny, nw, nh, fill="#0d0618", rx=10, opacity=0.6, stroke="#e0a93a", sw=1.5))
    for k in range(3):
        out.append(circle(400 + (k - 1) * 22, 590 - 7, 5, fill="#ffd43b" if k == p else "#5a4a70",
                          stroke="#2a0d00", sw=1))
    return out


def write(w):
    for p, res in enumerate(("Game/tabela1", "Game/tabela2", "Game/tabela3x")):
        w.sprite(res, 800, 600, lambda d, p=p: page(d, p))
