#!/usr/bin/env python3
"""Composes mock-ups of the theme's screens from the written assets, for looking at the art.

python3 tools/art/preview.py [--assets DIR] [--out DIR]
writes one SVG per screen (game, dobra, morango, caldeirao, abobora, dados, roleta, tabela1..3)
that nests the sprites at the places layout.py gives them; turn them into PNG with any SVG
renderer (rsvg-convert). The mock-ups are for people only: the game never reads them.
"""

import argparse
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import layout as L  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


class Assets:
    def __init__(self, root):
        self.root = root
        self._uid = 0

    def _inner(self, file):
        text = open(os.path.join(self.root, file)).read()
        m = re.search(r"<svg[^>]*>", text)
        body = text[m.end():text.rindex("</svg>")]
        self._uid += 1
        tag = "p%d_" % self._uid
        body = re.sub(r'id="([^"]+)"', lambda k: 'id="%s%s"' % (tag, k.group(1)), body)
        return re.sub(r"url\(#([^)]+)\)", lambda k: "url(#%s%s)" % (tag, k.group(1)), body)

    def sprite(self, res, rect, rotate=0):
        x, y, w, h = rect
        body = self._inner(res + ".svg")
        svg = '<svg x="0" y="0" width="%g" height="%g" preserveAspectRatio="none" viewBox="0 0 %s">%s</svg>' % (
            w, h, self._size(res + ".svg"), body)
        rot = " rotate(%g %g %g)" % (rotate, w / 2, h / 2) if rotate else ""
        return '<g transform="translate(%g %g)%s">%s</g>' % (x, y, rot, svg)

    def _size(self, file):
        text = open(os.path.join(self.root, file)).read()
        return re.search(r'viewBox="([^"]+)"', text).group(1)

    def sheet(self, res, index, rect):
        meta = json.load(open(os.path.join(self.root, res + ".sheet.json")))
        e = meta["sprites"][index]
        image = os.path.join(os.path.dirname(res), meta["image"])
        x, y, w, h = rect
        body = self._inner(image)
        return ('<g transform="translate(%g %g)"><svg x="0" y="0" width="%g" height="%g" viewBox="%g %g %g %g" '
                'preserveAspectRatio="none">%s</svg></g>') % (x, y, w, h, e["x"], e["y"], e["w"], e["h"], body)

    def sheet_index(self, res, name):
        meta = json.load(open(os.path.join(self.root, res + ".sheet.json")))
        return [s["name"] for s in meta["sprites"]].index(name)


def doc(parts):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">%s</svg>\n' % "".join(parts)


def text(x, y, s, size=18, color="#fff"):
    return '<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" fill="%s" text-anchor="middle">%s</text>' % (
        x, y, size, color, s)


def center_text(rect, s, size=18, color="#ffe9a8"):
    x, y, w, h = rect
    return text(x + w / 2, y + h / 2 + size * 0.35, s, size, color)


def game(a):
    p = [a.sprite("Game/telabot", (0, 0, 800, 600))]
    grid = [[6, 4, 1], [6, 2, 9], [6, 7, 0], [5, 3, 8], [4, 6, 7]]
    for r in range(5):
        for k in range(3):
            x = 196 + 111.8 * r
            variant = ["top", "mid", "bot"][k]
            idx = grid[r][k] * 5 + ["top", "mid", "bot"].index(variant)
            if r < 3 and k == 0:
                idx = grid[r][k] * 5 + 3
            p.append(a.sheet("Game/slots", idx, (x, 108 + 102 * k, 111.8, 102)))
    p.append(a.sheet("Game/ti", 2, (196 + 111.8 * 4, 108, 111.8, 306)))
    markers = {2: (176, 155), 21: (251.9, 444), 12: (776, 100), 1: (176, 259)}
    for n, (cx, cy) in markers.items():
        p.append(a.sprite("Game/lin%dc" % n, (cx - 17, cy - 11, 34, 22)))
    for res, key in (("Game/linha_menos", "linesDown"), ("Game/linha", "linesUp"), ("Game/aposta_menos", "betDown"),
                     ("Game/aposta", "betUp"), ("Game/max", "maxBet"), ("Game/btnauto", "auto"), ("Game/tabela", "table"),
                     ("Game/dobrar_a", "double"), ("Game/joga", "play"), ("Game/menu", "menu"), ("Game/credito", "credit"),
                     ("Game/pagar", "payout")):
        p.append(a.sprite(res, L.BUTTONS[key]))
    p.append(a.sprite("Game/auto", L.AUTO_INDICATOR))
    for r, s in zip(L.POOL_TEXTS, ("42,17", "21,80", "8,49")):
        p.append(center_text(r, s, 20))
    for key, s in (("credit", "1550"), ("betPerLine", "4"), ("lines", "25"), ("totalBet", "100"), ("prize", "250"), ("paid", "PAGO: 0")):
        p.append(center_text(L.DISPLAYS[key], s, 16))
    return doc(p)


def payout(a):
    p = [game(a)[game(a).index(">") + 1:-7], a.sprite("Game/pgt", L.PAYOUT_PANEL)]
    for key, s in (("pgt_Credito", "CREDITOS: 1550"), ("pgt_Dinheiro", "R$ 15,50"), ("pgt_Valida", "VALIDAÇAO: 1734912345.12")):
        p.append(center_text(L.PAYOUT_TEXTS[key], s, 18))
    p.append(a.sprite("Game/pgt_confirmar", L.PAYOUT_BUTTONS["confirm"]))
    p.append(a.sprite("Game/pgt_cancelar", L.PAYOUT_BUTTONS["cancel"]))
    return doc(p)


def dobra(a):
    p = [a.sprite("Game/telad", (0, 0, 800, 600))]
    frames = ["mv_mor_idle_0", "mv_mor_prem_7", "mv_mor_vazi_7", "mv_mor_idle_2"]
    for i, r in enumerate(L.DOBRA_STRAWBERRIES):
        p.append(a.sheet("Game/mii", a.sheet_index("Game/mii", frames[i]), r))
    p.append(a.sheet("Game/mii", 25, L.DOBRA_DOUBLED[1]))
    p.append(a.sheet("Game/mii", a.sheet_index("Game/mii", "mv_mor_marca"), L.DOBRA_STRAWBERRIES[3]))
    p.append(a.sprite("Game/voltar", L.DOBRA_BACK))
    p.append(a.sprite("Game/dobra_info", L.DOBRA_INFO))
    p.append(center_text(L.DOBRA_TEXTS["credit"], "1550", 22))
    p.append(center_text(L.DOBRA_TEXTS["prize"], "500", 22))
    return doc(p)


def morango(a):
    p = [a.sprite("Game/telab", (0, 0, 800, 600))]
    for i, r in enumerate(L.MORANGO_STRAWBERRIES):
        name = "mv_mor_prem_7" if i in (2, 5) else ("mv_mor_vazi_7" if i == 9 else "mv_mor_idle_%d" % (i % 4))
        p.append(a.sheet("Game/mii", a.sheet_index("Game/mii", name), r))
    for i, s in ((2, "30"), (5, "150")):
        p.append(center_text(L.MORANGO_LABELS[i], s, 16))
    for key, s in (("bonus", "180"), ("prize", "0"), ("credit", "1550")):
        p.append(center_text(L.MORANGO_TEXTS[key], s, 22))
    return doc(p)


def caldeirao(a, pumpkin=False):
    p = [a.sprite("Game/telab2", (0, 0, 800, 600))]
    sheet = "Game/anb" if pumpkin else "Game/cal"
    meta = json.load(open(os.path.join(a.root, sheet + ".sheet.json")))["sprites"]
    names = [m["name"] for m in meta]
    for i, r in enumerate(L.CALD_POTS):
        p.append(a.sheet(sheet, names.index(names[-1] if i == 2 else names[min(i, 3)]), r))
    results = ["Game/bonus", "Game/75", "Game/1000", "Game/150", "Game/500"] if not pumpkin else \
        ["Game/150", "Game/200", "Game/1000", "Game/250", "Game/500"]
    for res, r in zip(results, L.CALD_NUMBERS):
        p.append(a.sprite(res, r))
    for key, s in (("bonus", "12"), ("prize", "900"), ("credit", "1550")):
        p.append(center_text(L.CALD_TEXTS[key], s, 20))
    return doc(p)


def dados(a):
    p = [a.sprite("Game/telab3", (0, 0, 800, 600))]
    meta = json.load(open(os.path.join(a.root, "Game/dado.sheet.json")))["sprites"]
    names = [m["name"] for m in meta]
    for i, r in enumerate(L.DICE_START):
        if i == 2:
            continue
        p.append(a.sheet("Game/dado", names.index("mv_dado_face%d" % (i + 1)), r))
    p.append(a.sheet("Game/dado", names.index("mv_dado_rola_3"), (360, 300, 80, 80)))
    p.append(center_text(L.DICE_TEXTS["prize"], "750", 24))
    return doc(p)


def roleta(a):
    p = [a.sprite("Game/tela25b2", (0, 0, 800, 600)), a.sprite("Game/roleta", L.WHEEL, rotate=15 * 4),
         a.sprite("Game/roleta_ponteiro", L.WHEEL_POINTER), a.sprite("Game/parar", L.ROLETA_STOP)]
    p.append(center_text(L.ROLETA_TEXTS["multiplier"], "x5", 24))
    p.append(center_text(L.ROLETA_TEXTS["prize"], "1250", 24))
    return doc(p)


def tabela(a, page):
    res = ["Game/tabela1", "Game/tabela2", "Game/tabela3x"][page]
    p = [a.sprite(res, (0, 0, 800, 600)), center_text(L.TABELA_TITLE, "PÁGINA %d" % (page + 1), 24)]
    for c in range(len(L.TABELA_CARDS[page])):
        x, y, w, h = L.card_text(page, c)
        n = L.TABELA_LINES_PER_CARD[page]
        for k in range(n):
            p.append('<text x="%g" y="%g" font-family="DejaVu Sans" font-size="14" fill="#fff3d6">5 iguais ........ x%d</text>' % (
                x + 4, y + (k + 0.75) * h / n, 100 * (k + 1)))
    return doc(p)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--out", default="/tmp/morvane-preview")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    a = Assets(args.assets)
    screens = {"game": game(a), "payout": payout(a), "dobra": dobra(a), "morango": morango(a),
               "caldeirao": caldeirao(a), "abobora": caldeirao(a, True), "dados": dados(a), "roleta": roleta(a)}
    for page in range(3):
        screens["tabela%d" % (page + 1)] = tabela(a, page)
    for name, svg in screens.items():
        with open(os.path.join(args.out, name + ".svg"), "w") as f:
            f.write(svg)
    print("mock-ups in", args.out)


if __name__ == "__main__":
    main()
