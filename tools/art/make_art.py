#!/usr/bin/env python3
"""Draws every picture of the Morvane theme into assets/Game and writes src/Skin/ScreenLayout.h.

Run from anywhere: python3 tools/art/make_art.py [--out DIR] [--header FILE]
Standard library only; the output is committed, so building the game never needs this tool.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bonus_art  # noqa: E402
import calendar_art  # noqa: E402
import enrolment_art  # noqa: E402
import freeplay_art  # noqa: E402
import game_screen  # noqa: E402
import layout_header  # noqa: E402
import symbols  # noqa: E402
import tabela_art  # noqa: E402
import tournament_art  # noqa: E402
from sheets import Writer  # noqa: E402
from widgets import marker  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
VARIANTS = ("top", "mid", "bot", "anA", "anB")


def write_game(w):
    w.sprite("Game/telabot", 800, 600, game_screen.background)
    w.sprite("Game/telabot_teclado", 800, 600, game_screen.keyboard_background)
    for res, (bw, bh, draw) in game_screen.button_sprites().items():
        w.sprite(res, bw, bh, draw)
    for n in range(1, 26):
        w.sprite("Game/lin%dc" % n, 34, 22, lambda d, n=n: marker(d, n))
    cells = []
    for i in range(10):
        for v in VARIANTS:
            cells.append(("mv_%s_%s" % (symbols.NAMES[i], v), lambda d, i=i, v=v: symbols.cell(d, i, v)))
    w.sheet("Game/slots", symbols.W, symbols.H, 5, cells)
    blur = [("mv_ti_%d" % k, lambda d, k=k: symbols.blur_frame(d, k)) for k in range(6)]
    w.sheet("Game/ti", symbols.W, 3 * symbols.H, 6, blur)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(REPO, "assets"), help="asset root (default: assets/)")
    ap.add_argument("--header", default=os.path.join(REPO, "src", "Skin", "ScreenLayout.h"),
                    help="layout header to write (empty: none)")
    args = ap.parse_args()
    w = Writer(args.out)
    write_game(w)
    bonus_art.write(w)
    tabela_art.write(w)
    enrolment_art.write(w)
    freeplay_art.write(w)
    calendar_art.write(w)
    calendar_art.write_site(os.path.join(REPO, "server", "freeplay", "site"))
    tournament_art.write(w)
    if args.header:
        with open(args.header, "w") as f:
            f.write(layout_header.text())
    print("%d resources written under %s" % (len(w.written), args.out))


if __name__ == "__main__":
    main()
