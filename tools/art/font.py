"""A stroked capital font for labels and digits drawn as paths.

Glyphs are polylines on a 4 x 6 grid (y down, cap height 6). `label()` lays out a string and
returns SVG path elements: an outline stroke under a coloured stroke, so labels stay readable on
any background. Accents (É, Ê, Ã, Ç, Ô, Á, Í, Ó, Ú) are composed from the base letter and a mark.
"""

from svg import fmt, path

_O = [(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]
_P = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]
_C = [(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]

GLYPHS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "B": [[(0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (0, 6), (0, 0), (3, 0), (3.8, 0.8), (3.8, 2.2), (3, 3)]],
    "C": [_C],
    "D": [[(0, 0), (0, 6), (2.4, 6), (4, 4.4), (4, 1.6), (2.4, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4), (2.2, 3.4)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.6), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.2), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [_O],
    "P": [_P],
    "Q": [_O, [(2.6, 4.6), (4, 6.3)]],
    "R": [_P, [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.6), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [[(1.2, 0), (2.8, 0), (4, 1.2), (4, 4.8), (2.8, 6), (1.2, 6), (0, 4.8), (0, 1.2), (1.2, 0)]],
    "1": [[(0.8, 1.2), (2.2, 0), (2.2, 6)], [(0.8, 6), (3.6, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.2), (0, 6), (4, 6)]],
    "3": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1.6, 3)], [(3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    "5": [[(4, 0), (0.4, 0), (0.2, 2.8), (3, 2.8), (4, 3.8), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "6": [[(3.8, 0.6), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.6, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "9": [[(0.2, 5.4), (1, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (4, 3)]],
    "+": [[(0.4, 3), (3.6, 3)], [(2, 1.4), (2, 4.6)]],
    "-": [[(0.6, 3), (3.4, 3)]],
    "x": [[(0.8, 2.2), (3.2, 5.4)], [(3.2, 2.2), (0.8, 5.4)]],
    "/": [[(0.4, 6.4), (3.6, -0.4)]],
    ":": [[(2, 1.6), (2, 1.7)], [(2, 4.6), (2, 4.7)]],
    ".": [[(2, 5.9), (2, 6)]],
    ",": [[(2.2, 5.6), (1.6, 7)]],
    "!": [[(2, 0), (2, 4)], [(2, 5.9), (2, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.4), (2, 4.2)], [(2, 5.9), (2, 6)]],
    "<": [[(3.6, 1), (0.4, 3), (3.6, 5)]],
    ">": [[(0.4, 1), (3.6, 3), (0.4, 5)]],
    " ": [],
}

ACCENTS = {
    "É": ("E", [[(1.6, -0.8), (2.8, -1.9)]]),
    "Á": ("A", [[(1.6, -0.8), (2.8, -1.9)]]),
    "Í": ("I", [[(1.6, -0.8), (2.8, -1.9)]]),
    "Ó": ("O", [[(1.6, -0.8), (2.8, -1.9)]]),
    "Ú": ("U", [[(1.6, -0.8), (2.8, -1.9)]]),
    "Ê": ("E", [[(1, -0.8), (2, -1.8), (3, -0.8)]]),
    "Ô": ("O", [[(1, -0.8), (2, -1.8), (3, -0.8)]]),
    "Ã": ("A", [[(0.6, -0.9), (1.3, -1.6), (2.6, -0.9), (3.4, -1.6)]]),
    "Õ": ("O", [[(0.6, -0.9), (1.3, -1.6), (2.6, -0.9), (3.4, -1.6)]]),
    "Ç": ("C", [[(2, 6), (2.2, 7), (1.2, 7.6)]]),
}

ADVANCE = 4.0
SPACING = 1.7


def strokes(ch):
    if ch in GLYPHS:
        return GLYPHS[ch]
    if ch in ACCENTS:
        base, mark = ACCENTS[ch]
        return GLYPHS[base] + mark
    raise KeyError("no glyph for %r" % ch)


def width(text, height, spacing=SPACING):
    """Width of a label in pixels at a cap height."""
    k = height / 6.0
    if not text:
        return 0
    n = len(text)
    return k * (n * ADVANCE + (n - 1) * spacing)


def label_d(text, x, y, height, spacing=SPACING, slant=0.0):
    """Path data of the text with its cap box top-left at (x, y)."""
    k = height / 6.0
    parts = []
    cx = x
    for ch in text:
        for line in strokes(ch):
            pts = [(cx + (px + slant * (6 - py)) * k, y + py * k) for px, py in line]
            parts.append("M" + " L".join("%s %s" % (fmt(a), fmt(b)) for a, b in pts))
        cx += (ADVANCE + spacing) * k
    return " ".join(parts)


def label(text, cx, cy, height, color="#ffe38a", outline="#1a0826", weight=None,
          outline_extra=None, spacing=SPACING, anchor="middle", slant=0.0, shadow=True):
    """Elements drawing the text centred (anchor "middle"), left- or right-aligned at (cx, cy)."""
    w = width(text, height, spacing)
    if anchor == "middle":
        x = cx - w / 2
    elif anchor == "end":
        x = cx - w
    else:
        x = cx
    y = cy - height / 2
    sw = weight if weight is not None else max(1.2, height * 0.17)
    ow = sw + (outline_extra if outline_extra is not None else max(2.0, height * 0.16))
    d = label_d(text, x, y, height, spacing, slant)
    out = []
    if shadow:
        d2 = label_d(text, x + height * 0.06, y + height * 0.09, height, spacing, slant)
        out.append(path(d2, stroke="#000000", sw=ow, opacity=0.35))
    if outline:
        out.append(path(d, stroke=outline, sw=ow))
    out.append(path(d, stroke=color, sw=sw))
    return out
