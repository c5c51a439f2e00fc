#!/usr/bin/env python3
"""The reward calendar's window, its tiles, buttons and reward pictures (assets/Calendar/), and the
cross-promotion banner of the maker's other app (server/freeplay/site/play/cross/banner.png, a PNG
because the banner is downloaded and decoded as a PNG or JPEG picture).

Run alone: python3 tools/art/calendar_art.py [--out DIR] [--site DIR]. Standard library only.
"""

import argparse
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import font  # noqa: E402
from font import label  # noqa: E402
from sheets import Writer  # noqa: E402
from svg import circle, path, poly, rect, rounded_panel, sparkle, star  # noqa: E402
from widgets import DARK, GOLD, GREEN, ORANGE, PURPLE, TEAL, coin, text_button  # noqa: E402

WINDOW = (640, 430)
TILE = (78, 112)
REWARD_PANEL = (380, 230)
BANNER = (600, 200)


# ---- The calendar's window (SVG) --------------------------------------------------------------------

def window(d):
    w, h = WINDOW
    out = rounded_panel(d, 2, 2, w - 4, h - 4, rx=20, top="#3b1d66", bottom="#140826")
    out.append(rect(16, 14, w - 32, 3, fill="#ffe9a3", rx=1.5, opacity=0.25))
    out += label("RECOMPENSAS DIÁRIAS", w / 2, 40, 22, color="#ffe38a")
    for x, y, r in ((40, 40, 9), (w - 40, 40, 9), (60, h - 34, 6), (w - 60, h - 34, 6)):
        out.append(sparkle(x, y, r))
    return out


def tile(d):
    w, h = TILE
    return rounded_panel(d, 1, 1, w - 2, h - 2, rx=10, top="#4b2a80", bottom="#1e0d3a", edge="#b58a3a")


def tile_frame(d):
    w, h = TILE
    glow = d.radial([(0, "#fff3b0", 0), (0.75, "#ffd43b", 0.15), (1, "#ffd43b", 0.55)])
    return [rect(0, 0, w, h, fill=glow, rx=11), rect(2, 2, w - 4, h - 4, stroke="#ffd43b", sw=3.5, rx=10)]


def claimed_mark(d):
    return [circle(22, 22, 20, fill="#2f9e44", stroke="#0b3814", sw=2.5),
            path("M12 23 L19 30 L33 14", stroke="#0b3814", sw=7), path("M12 23 L19 30 L33 14", stroke="#f4fff0", sw=4)]


def coins(d):
    return coin(22, 40, 14) + coin(40, 30, 14) + coin(30, 18, 14)


def chest(d):
    body = d.linear([(0, "#b5651d"), (1, "#5c2e0b")])
    lid = d.linear([(0, "#d9822b"), (1, "#7a3e10")])
    return [rect(6, 26, 48, 26, fill=body, stroke="#2b1404", sw=2, rx=3),
            path("M6 28 L6 20 Q30 4 54 20 L54 28 Z", fill=lid, stroke="#2b1404", sw=2),
            rect(26, 24, 8, 12, fill="#f0b429", stroke="#4a2f02", sw=1.5, rx=1.5)] + coin(30, 14, 7) + [
        sparkle(50, 10, 6), sparkle(10, 14, 4)]


def reward_panel(d):
    w, h = REWARD_PANEL
    out = rounded_panel(d, 2, 2, w - 4, h - 4, rx=18, top="#4a2a80", bottom="#1a0b30", edge="#ffd43b")
    out += label("PARABÉNS!", w / 2, 30, 20, color="#ffe38a")
    return out


def buttons():
    return [
        ("Calendar/resgatar", 200, 54, lambda d: text_button(d, 200, 54, GREEN, "RESGATAR", glow=True)),
        ("Calendar/fechar", 150, 46, lambda d: text_button(d, 150, 46, DARK, "FECHAR")),
        ("Calendar/ok", 150, 46, lambda d: text_button(d, 150, 46, ORANGE, "OK")),
        ("Calendar/mais_dia", 110, 36, lambda d: text_button(d, 110, 36, TEAL, "+1 DIA")),
        ("Calendar/mais_hora", 110, 36, lambda d: text_button(d, 110, 36, TEAL, "+1 HORA")),
        ("Calendar/zerar", 110, 36, lambda d: text_button(d, 110, 36, PURPLE, "ZERAR")),
        ("Calendar/recarregar", 110, 36, lambda d: text_button(d, 110, 36, GOLD, "RECARREGAR")),
    ]


def write(w):
    w.sprite("Calendar/janela", WINDOW[0], WINDOW[1], window)
    w.sprite("Calendar/dia", TILE[0], TILE[1], tile)
    w.sprite("Calendar/dia_ativo", TILE[0], TILE[1], tile_frame)
    w.sprite("Calendar/resgatado", 44, 44, claimed_mark)
    w.sprite("Calendar/moedas", 60, 60, coins)
    w.sprite("Calendar/bau", 60, 60, chest)
    w.sprite("Calendar/premio", REWARD_PANEL[0], REWARD_PANEL[1], reward_panel)
    for res, bw, bh, draw in buttons():
        w.sprite(res, bw, bh, draw)


# ---- The banner (PNG, drawn here pixel by pixel at twice its size, then halved) ---------------------

class Canvas:
    """An RGB picture with filled shapes and stroked polylines, no anti-aliasing of its own."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0)] * w for _ in range(h)]

    def put(self, x, y, c, a=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            r, g, b = self.px[y][x]
            self.px[y][x] = (r + (c[0] - r) * a, g + (c[1] - g) * a, b + (c[2] - b) * a)

    def vgradient(self, top, bottom):
        for y in range(self.h):
            t = y / (self.h - 1)
            c = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
            self.px[y] = [c] * self.w

    def circle(self, cx, cy, r, c, a=1.0):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c, a)

    def polygon(self, pts, c, a=1.0):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(xs[i] + 0.5), int(xs[i + 1] + 0.5)):
                    self.put(x, y, c, a)

    def segment(self, p0, p1, width, c):
        (x0, y0), (x1, y1) = p0, p1
        r = width / 2
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        for y in range(int(min(y0, y1) - r), int(max(y0, y1) + r) + 1):
            for x in range(int(min(x0, x1) - r), int(max(x0, x1) + r) + 1):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                if (px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2 <= r * r:
                    self.put(x, y, c)

    def text(self, words, cx, cy, height, c, width):
        k = height / 6.0
        x = cx - font.width(words, height) / 2
        y = cy - height / 2
        for ch in words:
            for line in font.strokes(ch):
                pts = [(x + px * k, y + py * k) for px, py in line]
                for p0, p1 in zip(pts, pts[1:]):
                    self.segment(p0, p1, width, c)
            x += (font.ADVANCE + font.SPACING) * k

    def halved(self):
        out = Canvas(self.w // 2, self.h // 2)
        for y in range(out.h):
            a, b = self.px[2 * y], self.px[2 * y + 1]
            out.px[y] = [tuple((a[2 * x][i] + a[2 * x + 1][i] + b[2 * x][i] + b[2 * x + 1][i]) / 4 for i in range(3))
                         for x in range(out.w)]
        return out

    def png(self):
        rows = b"".join(b"\0" + bytes(int(max(0, min(255, v))) for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def hexc(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def banner():
    """The banner of "Abóbora Bingo": a night sky, a pumpkin, bingo balls and the app's name."""
    s = 2
    c = Canvas(BANNER[0] * s, BANNER[1] * s)
    c.vgradient(hexc("#2a0f4a"), hexc("#0b0418"))
    for x, y, r in ((520, 30, 2), (470, 60, 1.5), (560, 90, 1.5), (250, 22, 1.5), (330, 40, 2), (590, 160, 1.5)):
        c.polygon([(px * s, py * s) for px, py in star(x, y, r * 3, r * 1.2)], hexc("#fff3b0"))
    c.circle(100 * s, 112 * s, 62 * s, hexc("#a33a00"))
    for dx, rx in ((-30, 34), (30, 34), (0, 40)):
        c.circle((100 + dx) * s, 112 * s, rx * s, hexc("#ff7a18"))
    c.polygon([(p[0] * s, p[1] * s) for p in ((92, 54), (108, 54), (112, 36), (98, 34))], hexc("#2f9e44"))
    c.polygon([(p[0] * s, p[1] * s) for p in ((70, 95), (88, 95), (79, 80))], hexc("#1a0826"))
    c.polygon([(p[0] * s, p[1] * s) for p in ((112, 95), (130, 95), (121, 80))], hexc("#1a0826"))
    c.polygon([(p[0] * s, p[1] * s) for p in ((66, 122), (134, 122), (120, 142), (80, 142))], hexc("#1a0826"))
    for i, (x, colour) in enumerate(((220, "#e03131"), (290, "#40c057"), (360, "#13a89e"), (430, "#f0b429"),
                                     (500, "#8a3fd1"))):
        c.circle(x * s, 150 * s, 26 * s, hexc(colour))
        c.circle(x * s, 150 * s, 15 * s, hexc("#fff8e0"))
        c.text(str(7 + 11 * i), x * s, 150 * s, 12 * s, hexc("#1a0826"), 2.4 * s)
    c.text("ABÓBORA BINGO", 375 * s, 60 * s, 30 * s, hexc("#1a0826"), 9 * s)
    c.text("ABÓBORA BINGO", 375 * s, 60 * s, 30 * s, hexc("#ffd27a"), 5 * s)
    c.text("JOGUE GRÁTIS!", 375 * s, 102 * s, 16 * s, hexc("#f4f0ff"), 3 * s)
    for x0, y0, x1, y1 in ((0, 0, BANNER[0], 4), (0, BANNER[1] - 4, BANNER[0], BANNER[1]), (0, 0, 4, BANNER[1]),
                           (BANNER[0] - 4, 0, BANNER[0], BANNER[1])):
        c.polygon([(x0 * s, y0 * s), (x1 * s, y0 * s), (x1 * s, y1 * s), (x0 * s, y1 * s)], hexc("#e0a93a"))
    return c.halved().png()


def write_site(site):
    folder = os.path.join(site, "play", "cross")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "banner.png"), "wb") as f:
        f.write(banner())


def main():
    repo = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(repo, "assets"), help="asset root (default: assets/)")
    ap.add_argument("--site", default=os.path.join(repo, "server", "freeplay", "site"),
                    help="the stand-in server's site folder (default: server/freeplay/site)")
    args = ap.parse_args()
    w = Writer(args.out)
    write(w)
    write_site(args.site)
    print("%d resources written under %s, the banner under %s" % (len(w.written), args.out, args.site))


if __name__ == "__main__":
    main()
