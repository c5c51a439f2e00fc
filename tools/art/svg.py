"""Small SVG writer for the game's art.

Everything it emits stays inside what the engine's SVG rasteriser draws: paths, basic shapes,
groups with transforms, linear and radial gradients (bounding-box units), opacity. No filters,
no <use>, no <text>: letters and digits are stroked paths from font.py.
"""

import math


def fmt(v):
    """A number as short SVG text."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    """Attribute text from keyword arguments (underscores become dashes, None is skipped)."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, fmt(v)))
    return " ".join(out)


class Doc:
    """One SVG document: a size, gradient definitions and body elements."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, hint):
        self._ids += 1
        return "%s%d" % (hint, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in bounding-box fractions; returns its url(#id) paint."""
        gid = self._id("l")
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (
            gid, attrs(x1=pct(x1), y1=pct(y1), x2=pct(x2), y2=pct(y2)), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient in bounding-box units; returns its url(#id) paint."""
        gid = self._id("r")
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (
            gid, attrs(cx=pct(cx), cy=pct(cy), r=pct(r), fx=pct(fx), fy=pct(fy)), _stops(stops)))
        return "url(#%s)" % gid

    def add(self, *elements):
        self.body.extend(e for e in elements if e)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.width, self.height, self.width, self.height)
        defs = "<defs>\n%s\n</defs>" % "\n".join(self.defs) if self.defs else ""
        return "%s\n%s\n%s\n</svg>\n" % (head, defs, "\n".join(self.body))


def pct(v):
    """A bounding-box fraction as a percentage (the rasteriser reads plain numbers as pixels)."""
    return None if v is None else fmt(v * 100) + "%"


def _stops(stops):
    out = []
    for s in stops:
        off, color = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        out.append('<stop %s/>' % attrs(offset=off, stop_color=color, stop_opacity=op))
    return "".join(out)


def rect(x, y, w, h, fill="none", rx=None, stroke=None, sw=None, opacity=None, **kw):
    return '<rect %s/>' % attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, stroke=stroke,
                                stroke_width=sw, opacity=opacity, **kw)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, opacity=None, **kw):
    return '<circle %s/>' % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw,
                                  opacity=opacity, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, opacity=None, **kw):
    return '<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                   stroke_width=sw, opacity=opacity, **kw)


def path(d, fill="none", stroke=None, sw=None, opacity=None, join="round", cap="round", **kw):
    if stroke is None:
        join = cap = None
    return '<path %s/>' % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity,
                                stroke_linejoin=join, stroke_linecap=cap, **kw)


def poly(points, fill="none", stroke=None, sw=None, closed=True, opacity=None, **kw):
    return path(pts_d(points, closed), fill=fill, stroke=stroke, sw=sw, opacity=opacity, **kw)


def pts_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + (" Z" if closed else "")


def group(children, transform=None, opacity=None):
    children = [c for c in children if c]
    return '<g %s>\n%s\n</g>' % (attrs(transform=transform, opacity=opacity), "\n".join(children))


def translate(x, y, children, scale=None, rotate=None, opacity=None):
    t = "translate(%s %s)" % (fmt(x), fmt(y))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    if scale is not None:
        if isinstance(scale, tuple):
            t += " scale(%s %s)" % (fmt(scale[0]), fmt(scale[1]))
        else:
            t += " scale(%s)" % fmt(scale)
    return group(children, t, opacity)


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    """Points of a star polygon."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill="#fff7c2", opacity=None, edge="#e8890c"):
    """A four-pointed sparkle with a thin warm edge (visible on light and dark grounds)."""
    return poly(star(cx, cy, r, r * 0.22, 4, -90), fill=fill, stroke=edge, sw=max(0.6, r * 0.08), opacity=opacity)


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    """Points along an elliptical arc from angle a0 to a1 (degrees, 0 = right, clockwise)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def sector_d(cx, cy, r0, r1, a0, a1):
    """Annular sector between radii r0 < r1 and angles a0 < a1 (degrees, 0 = up, clockwise)."""
    def p(r, a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    large = 1 if a1 - a0 > 180 else 0
    x0, y0 = p(r1, a0)
    x1, y1 = p(r1, a1)
    x2, y2 = p(r0, a1)
    x3, y3 = p(r0, a0)
    if r0 <= 0:
        return "M%s %s L%s %s A%s %s 0 %d 1 %s %s Z" % (
            fmt(cx), fmt(cy), fmt(x0), fmt(y0), fmt(r1), fmt(r1), large, fmt(x1), fmt(y1))
    return "M%s %s A%s %s 0 %d 1 %s %s L%s %s A%s %s 0 %d 0 %s %s Z" % (
        fmt(x0), fmt(y0), fmt(r1), fmt(r1), large, fmt(x1), fmt(y1), fmt(x2), fmt(y2),
        fmt(r0), fmt(r0), large, fmt(x3), fmt(y3))


def rounded_panel(doc, x, y, w, h, rx=12, top="#3b1d66", bottom="#1c0c33", edge="#e0a93a",
                  edge_w=3, inner="#000000", inner_op=0.25):
    """A bevelled panel: gradient body, gold edge, thin dark inner line."""
    body = doc.linear([(0, top), (1, bottom)])
    rim = doc.linear([(0, "#ffe9a3"), (0.5, edge), (1, "#8a5a14")])
    return [
        rect(x, y, w, h, fill=body, rx=rx, stroke=rim, sw=edge_w),
        rect(x + edge_w + 1, y + edge_w + 1, w - 2 * edge_w - 2, h - 2 * edge_w - 2, rx=max(rx - 3, 1),
             stroke=inner, sw=1.5, opacity=inner_op),
    ]


def display_window(doc, x, y, w, h, rx=6):
    """A recessed dark window for a number or text drawn by the game."""
    well = doc.linear([(0, "#05020a"), (1, "#1d1030")])
    rim = doc.linear([(0, "#5b3a10"), (1, "#f2c75c")])
    return [
        rect(x, y, w, h, fill=well, rx=rx, stroke=rim, sw=2),
        rect(x + 3, y + 2, w - 6, h * 0.35, fill="#ffffff", rx=rx - 2 if rx > 2 else 1, opacity=0.05),
    ]
