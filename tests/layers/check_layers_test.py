#!/usr/bin/env python3
"""Cases of the layer check on small source trees of its own: each case plants one file (or one
table) into a tree that passes and states the problem the check must name, or that it passes."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = """# Architecture
<!-- layers:begin -->
| Row | Folder | Target | Program | May use | Holds |
|---|---|---|---|---|---|
| `platform` | `src/platform` | `p` | — | — | engine |
| `protocol` | `src/link/protocol` | `pr` | — | — | protocol |
| `store` | `src/store` | `s` | — | `platform` | store |
| `skin` | `src/Skin` | `k` | — | `platform` | theme |
| `game` | `src/game` | `g` | — | `store` | game |
| `link` | `src/link` | `l` | — | `game`, `protocol` | link |
| `server` | `server` | `sv` | `srv` | `protocol` | server |
<!-- layers:end -->
"""

# A tree that passes: every row includes what it may, the platform its own internal header.
BASE = {
    "src/platform/Draw.h": "#pragma once\n#include <vector>\n",
    "src/platform/internal/SdlDraw.h": "#pragma once\n#include <SDL.h>\n",
    "src/platform/internal/SdlDraw.cpp": '#include "platform/internal/SdlDraw.h"\n#include "platform/Draw.h"\n',
    "src/link/protocol/Url.h": "#pragma once\n#include <string>\n",
    "src/store/Database.h": '#pragma once\n#include "platform/Draw.h"\n',
    "src/Skin/Manager.h": '#pragma once\n#include "platform/Draw.h"\n',
    "src/game/Main.cpp": '#include "store/Database.h"\n#include "platform/Draw.h"\n#include "Local.h"\n',
    "src/link/Sync.cpp": '#include "link/protocol/Url.h"\n#include "game/Main.h"\n',
    "server/Store.cpp": '#include <sqlite3.h>\n#include "link/protocol/Url.h"\n#include "server/Store.h"\n',
    "tests/store/StoreTest.cpp": '#include <sqlite3.h>\n#include "platform/internal/SdlDraw.h"\n',
}

# (case, planted files {path: text}, words the report must hold; None: the tree must pass)
CASES = [
    ("a row includes a row it may use", {"src/game/Ok.cpp": '#include "store/Database.h"\n'}, None),
    ("use is transitive: game reaches the platform through the store",
     {"src/game/Up.cpp": '#include "platform/Draw.h"\n'}, None),
    ("tests are not layered",
     {"tests/game/T.cpp": '#include "Skin/Manager.h"\n#include <box2d/box2d.h>\n'}, None),
    ("the store includes the game above it", {"src/store/Bad.cpp": '#include "game/Main.h"\n'},
     ["src/store/Bad.cpp:1", "row 'store'", '"game/Main.h"', "row 'game'"]),
    ("the theme includes the game beside it", {"src/Skin/Changer.cpp": '#include "game/reels/Slot.h"\n'},
     ["src/Skin/Changer.cpp:1", "row 'skin'", "row 'game'"]),
    ("the game includes the theme beside it", {"src/game/Links.cpp": '\n#include "Skin/Manager.h"\n'},
     ["src/game/Links.cpp:2", "row 'game'", "row 'skin'"]),
    ("the server includes the game", {"server/Routes.cpp": '#include "game/Main.h"\n'},
     ["server/Routes.cpp:1", "row 'server'", "it may use: protocol"]),
    ("a nested row is not its parent: protocol may not use link",
     {"src/link/protocol/Form.cpp": '#include "link/Sync.h"\n'}, ["row 'protocol'", "row 'link'"]),
    ("the game includes a backend header",
     {"src/game/Draw.cpp": '#include "platform/internal/SdlDraw.h"\n'},
     ["src/game/Draw.cpp:1", "internal to src/platform/", "private to row 'platform'"]),
    ("sqlite3.h outside the platform's internal folder", {"src/store/Raw.cpp": "#include <sqlite3.h>\n"},
     ["src/store/Raw.cpp:1", "<sqlite3.h>", "library header"]),
    ("an SDL header in a public engine header", {"src/platform/Window.h": "#include <SDL_ttf.h>\n"},
     ["src/platform/Window.h:1", "<SDL_ttf.h>"]),
    ("SDL2/ path in a bench", {"bench/b.cpp": "#include <SDL2/SDL.h>\n"}, ["bench/b.cpp:1", "<SDL2/SDL.h>"]),
    ("curl, ICU and Box2D headers",
     {"src/game/Net.cpp": "#include <curl/curl.h>\n#include <unicode/unistr.h>\n#include <box2d/box2d.h>\n"},
     ["src/game/Net.cpp:1", "src/game/Net.cpp:2", "src/game/Net.cpp:3"]),
    ("a folder of src/ without a row", {"src/newfolder/Thing.cpp": '#include "platform/Draw.h"\n'},
     ["src/newfolder/", "has no row"]),
    ("an include of a folder without a row",
     {"src/game/Uses.cpp": '#include "extra/Thing.h"\n', "src/extra/Thing.h": "#pragma once\n"},
     ['"extra/Thing.h"', "has no row"]),
]

# (case, table text replacing the good one, words the report must hold)
TABLE_CASES = [
    ("a row uses a row above it", TABLE.replace("| `store` | `src/store` | `s` | — | `platform` |",
                                               "| `store` | `src/store` | `s` | — | `game` |"),
     ["row 'store' uses 'game', which is not below it"]),
    ("a row uses a row that does not exist", TABLE.replace("`game`, `protocol`", "`game`, `ghost`"),
     ["row 'link' uses 'ghost', which has no row"]),
    ("no table", "# Architecture\n", ["no layer table"]),
]


def make_tree(root, table, files):
    (root / "docs").mkdir(parents=True)
    (root / "docs/ARCHITECTURE.md").write_text(table, encoding="utf-8")
    for rel, text in files.items():
        (root / rel).parent.mkdir(parents=True, exist_ok=True)
        (root / rel).write_text(text, encoding="utf-8")


class LayerCheckTest(unittest.TestCase):
    def run_check(self, table, files):
        with tempfile.TemporaryDirectory() as tmp:
            make_tree(Path(tmp), table, files)
            return check_layers.check(Path(tmp))

    def test_the_base_tree_passes(self):
        self.assertEqual(self.run_check(TABLE, BASE), [])

    def test_planted_files(self):
        for case, planted, words in CASES:
            with self.subTest(case):
                problems = self.run_check(TABLE, {**BASE, **planted})
                report = "\n".join(problems)
                if words is None:
                    self.assertEqual(problems, [], f"{case}: expected no problem")
                    continue
                for w in words:
                    self.assertIn(w, report, f"{case}: the report does not name {w!r}")

    def test_tables(self):
        for case, table, words in TABLE_CASES:
            with self.subTest(case):
                report = "\n".join(self.run_check(table, BASE))
                for w in words:
                    self.assertIn(w, report, f"{case}: the report does not name {w!r}")


if __name__ == "__main__":
    unittest.main()
