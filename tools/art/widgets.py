"""Buttons, badges and line markers of the Morvane theme."""

from font import label, width
from svg import circle, ellipse, path, poly, rect, sparkle

# Button colour sets: (light, main, dark, edge)
ORANGE = ("#ffd08a", "#ff7a18", "#a33a00", "#5c1f00")
TEAL = ("#a8f0e6", "#13a89e", "#075e57", "#03302c")
GOLD = ("#fff1b0", "#f0b429", "#8a5a05", "#4a2f02")
PURPLE = ("#e2c2ff", "#8a3fd1", "#3d1370", "#1c0838")
RED = ("#ffb3b3", "#e03131", "#8a0d0d", "#450606")
GREEN = ("#c8f7a6", "#40c057", "#1b6e2a", "#0b3814")
DARK = ("#a99cc2", "#4b3a6b", "#241736", "#0e0818")

# Main colour of each payline (lines 1 to 25), as the line drawing uses them.
LINE_COLORS = [(77, 130, 77), (251, 190, 8), (178, 48, 109), (255, 0, 0), (255, 255, 255), (231, 130, 20),
               (215, 138, 174), (198, 186, 104), (4, 81, 150), (154, 195, 211), (176, 48, 108), (231, 130, 20),
               (4, 81, 150), (154, 195, 211), (251, 190, 8), (77, 130, 77), (215, 138, 174), (255, 255, 255),
               (255, 0, 0), (211, 109, 123), (251, 227, 20), (150, 162, 101), (182, 207, 223), (223, 215, 235),
               (97, 146, 117)]


def hexcol(rgb):
    return "#%02x%02x%02x" % rgb


def shade(rgb, k):
    return tuple(max(0, min(255, int(c * k))) for c in rgb)


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def plate(d, w, h, colors, rx=None, glow=False, dim=False):
    """A glossy button plate filling w x h: rim, body gradient, top shine."""
    light, main, dark, edge = colors
    if dim:
        light, main = main, dark
    rx = min(w, h) / 2 if rx is None else rx
    body = d.linear([(0, light), (0.45, main), (1, dark)])
    rim = d.linear([(0, "#fff6d6"), (0.5, "#d4a23c"), (1, "#5a3a08")])
    out = []
    if glow:
        g = d.radial([(0, "#fff3b0", 0.9), (0.7, "#ffd43b", 0.5), (1, "#ff922b", 0)])
        out.append(rect(0, 0, w, h, fill=g, rx=rx))
        inset = 4
    else:
        inset = 1.5
    out += [rect(inset, inset + 1.5, w - 2 * inset, h - 2 * inset - 1.5, fill="#000000", rx=rx, opacity=0.35),
            rect(inset, inset, w - 2 * inset, h - 2 * inset - 2, fill=body, rx=rx - 1, stroke=rim, sw=2.2),
            rect(inset + 4, inset + 3, w - 2 * inset - 8, (h - 2 * inset) * 0.38, fill="#ffffff", rx=max(rx - 4, 2),
                 opacity=0.28 if not dim else 0.12)]
    if glow:
        out += [sparkle(inset + 6, inset + 6, 6), sparkle(w - inset - 6, h - inset - 8, 5)]
    return out


def text_button(d, w, h, colors, text, text_h=None, sub=None, rx=None, glow=False, dim=False, color="#fff8e0"):
    """A plate with a label (and an optional small second line)."""
    out = plate(d, w, h, colors, rx, glow, dim)
    th = text_h or min(h * 0.34, (w - 14) / max(1, width(text, 6) / 6))
    cy = h / 2 - (th * 0.35 if sub else 0) - 1
    out += label(text, w / 2, cy, th, color=color, outline=colors[3])
    if sub:
        out += label(sub, w / 2, cy + th * 0.6 + h * 0.16, th * 0.5, color="#ffe9a8", outline=colors[3])
    return out


def glyph_button(d, size, colors, glyph):
    """A round button with a big plus or minus."""
    out = plate(d, size, size, colors)
    c = size / 2
    k = size * 0.22
    out.append(path("M%g %g L%g %g" % (c - k, c - 1, c + k, c - 1), stroke=colors[3], sw=size * 0.17))
    out.append(path("M%g %g L%g %g" % (c - k, c - 1, c + k, c - 1), stroke="#fff8e0", sw=size * 0.1))
    if glyph == "+":
        out.append(path("M%g %g L%g %g" % (c, c - 1 - k, c, c - 1 + k), stroke=colors[3], sw=size * 0.17))
        out.append(path("M%g %g L%g %g" % (c, c - 1 - k, c, c - 1 + k), stroke="#fff8e0", sw=size * 0.1))
    return out


def play_button(d, w, h):
    """The big spin button: a glowing orange disc with the label."""
    light, main, dark, edge = ORANGE
    ring = d.linear([(0, "#fff6d6"), (0.5, "#e0a020"), (1, "#5a3a08")])
    body = d.radial([(0, "#ffe1a8"), (0.5, "#ff7a18"), (1, "#9c2f00")], 0.45, 0.35, 0.7)
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 3, h / 2 - 3
    out = [ellipse(cx, cy + 2, rx, ry, fill="#000000", opacity=0.4),
           ellipse(cx, cy, rx, ry, fill=ring),
           ellipse(cx, cy, rx - 5, ry - 5, fill=body, stroke="#6b2400", sw=1.5),
           ellipse(cx, cy - ry * 0.45, rx * 0.62, ry * 0.28, fill="#ffffff", opacity=0.35)]
    out += label("JOGAR", cx, cy + 1, 15, color="#fff8e0", outline=edge)
    return out


def marker(d, n):
    """The marker "Game/lin<n>c" of line n: 34 x 22, pointing at the reels, in the line's colour."""
    rgb = LINE_COLORS[n - 1]
    body = d.linear([(0, hexcol(shade(rgb, 1.25) if luminance(rgb) < 200 else rgb)), (1, hexcol(shade(rgb, 0.7)))])
    if n >= 21:
        pts = [(17, 1), (33, 8), (33, 21), (1, 21), (1, 8)]
    elif 12 <= n <= 20:
        pts = [(1, 11), (8, 1), (33, 1), (33, 21), (8, 21)]
    else:
        pts = [(1, 1), (26, 1), (33, 11), (26, 21), (1, 21)]
    text = "#1a0826" if luminance(rgb) > 150 else "#ffffff"
    outline = "#ffffff" if text == "#1a0826" else "#1a0826"
    cx = 15 if n <= 11 else (19 if n <= 20 else 17)
    cy = 11 if n <= 20 else 13.5
    out = [poly(pts, fill=body, stroke="#1a0826", sw=1.6), poly(pts, fill="none", stroke="#ffffff", sw=0.6, opacity=0.5)]
    out += label(str(n), cx, cy, 10, color=text, outline=outline, weight=1.9, outline_extra=1.2, spacing=1.2, shadow=False)
    return out


def coin(cx, cy, r):
    return [circle(cx, cy, r, fill="#f0b429", stroke="#8a5a05", sw=1.5), circle(cx, cy, r * 0.62, stroke="#fff1b0", sw=1.2)]
