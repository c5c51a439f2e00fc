"""Writing sprites and sprite sheets under assets/.

A sprite "Game/x" is the file assets/Game/x.svg. A sheet "Game/x" is assets/Game/x.sheet.json
naming its image (assets/Game/x_sheet.svg) and listing the sub-sprites in their fixed order, each
with its rectangle in the image. Sheet cells are laid on a grid with a 2 px gutter so that
neighbouring sprites never bleed into each other when scaled.
"""

import argparse
import json
import os

from svg import Doc, translate

GUTTER = 2


class Writer:
    def __init__(self, root):
        self.root = root
        self.written = []

    def _file(self, rel):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def sprite(self, res_path, width, height, draw):
        """Writes the sprite res_path; draw(doc) returns its elements."""
        d = Doc(width, height)
        d.add(*draw(d))
        with open(self._file(res_path + ".svg"), "w") as f:
            f.write(d.text())
        self.written.append(res_path)

    def sheet(self, res_path, cell_w, cell_h, columns, entries):
        """Writes the sheet res_path from entries [(name, draw)], laid row by row."""
        sw, sh = cell_w + 2 * GUTTER, cell_h + 2 * GUTTER
        rows = (len(entries) + columns - 1) // columns
        cols = min(columns, len(entries))
        d = Doc(cols * sw, rows * sh)
        listing = []
        for i, (name, draw) in enumerate(entries):
            x = (i % columns) * sw + GUTTER
            y = (i // columns) * sh + GUTTER
            d.add(translate(x, y, draw(d)))
            listing.append({"name": name, "x": x, "y": y, "w": cell_w, "h": cell_h})
        base = os.path.basename(res_path)
        image = base + "_sheet.svg"
        with open(self._file(os.path.join(os.path.dirname(res_path), image)), "w") as f:
            f.write(d.text())
        with open(self._file(res_path + ".sheet.json"), "w") as f:
            json.dump({"image": image, "sprites": listing}, f, indent=1)
            f.write("\n")
        self.written.append(res_path)


def run_alone(doc, write):
    """Command line of an art script run by itself: write(Writer) into --out (default assets/)."""
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=doc)
    ap.add_argument("--out", default=os.path.join(repo, "assets"), help="asset root (default: assets/)")
    args = ap.parse_args()
    w = Writer(args.out)
    write(w)
    print("%d resources written under %s" % (len(w.written), args.out))
