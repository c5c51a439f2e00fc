// The console's one stylesheet: a quiet, dense layout for an operator's screen.
#include "server/console/ConsoleStyle.h"

namespace morvane_server {

// Returns the CSS for the console's pages as a view of a string literal compiled into the program.
// The literal has static storage, so the view stays valid for the whole run and callers neither
// free nor copy it. The page code ties itself to the sheet only through class names and element
// structure: a badge, flash message, summary list or button gets its look when the markup writes
// the same name as a selector here. Renaming a class therefore means changing both sides, and
// nothing at compile time reports a mismatch.
std::string_view ConsoleStyleSheet() {
  // The raw string ends only at a closing parenthesis followed by css and a quote, so quotes and
  // parentheses in the rules need no escaping. Colours live in the root variables; ok, bad and
  // wait each pair a text colour with a background. Specificity matters: the white nav button.link
  // rule comes before the general button.link rule yet wins, and without it the logout label would
  // take the brand colour of the header behind it. Cards wrap by width: with 16px rems, a 1000px
  // container fits four, since 4 x 240 + 3 x 12.8 = 998.4.
  return R"css(
:root { --ink: #1d2430; --muted: #667085; --line: #d9dee7; --bg: #f4f6f9; --panel: #fff;
        --brand: #5b2a86; --ok: #137a3a; --ok-bg: #e3f4e8; --bad: #b42318; --bad-bg: #fde8e6;
        --wait: #8a5a00; --wait-bg: #fff3d6; }
* { box-sizing: border-box; }
body { margin: 0; font: 14px/1.45 "DejaVu Sans", system-ui, sans-serif; color: var(--ink); background: var(--bg); }
header.top { display: flex; align-items: center; justify-content: space-between; gap: 1rem;
             padding: .6rem 1.5rem; background: var(--brand); color: #fff; }
.brand { font-weight: bold; font-size: 1.1rem; letter-spacing: .02em; }
.brand small { font-weight: normal; opacity: .8; margin-left: .3rem; }
nav { display: flex; align-items: center; gap: .3rem; }
nav a { color: #fff; text-decoration: none; padding: .35rem .7rem; border-radius: 4px; }
nav a[aria-current="page"], nav a:hover { background: rgba(255,255,255,.18); }
nav button.link { color: #fff; }
main { padding: 1rem 1.5rem 3rem; max-width: 1400px; }
h1 { font-size: 1.35rem; margin: .4rem 0 .8rem; }
h2 { font-size: 1.05rem; margin: 1.6rem 0 .6rem; }
h2 small, h1 small { color: var(--muted); font-weight: normal; }
h3 { font-size: .95rem; margin: 0 0 .5rem; }
a { color: var(--brand); }
table { width: 100%; border-collapse: collapse; background: var(--panel); border: 1px solid var(--line); }
th, td { padding: .45rem .6rem; border-bottom: 1px solid var(--line); text-align: left; vertical-align: middle; }
th { background: #eef1f6; font-size: .8rem; text-transform: uppercase; letter-spacing: .03em; color: var(--muted); }
tbody tr:hover { background: #fafbfd; }
td.num, th.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.id { font-family: "DejaVu Sans Mono", monospace; font-weight: bold; }
td small, dd small { color: var(--muted); }
td.quiet { color: var(--wait); }
td.live { color: var(--ok); }
td.actions { white-space: nowrap; text-align: right; }
table.devices td { white-space: nowrap; }
dl.totals { margin-bottom: 1rem; }
.badge { display: inline-block; padding: .1rem .5rem; border-radius: 999px; font-size: .75rem; font-weight: bold; }
.badge.on { background: var(--ok-bg); color: var(--ok); }
.badge.off { background: var(--bad-bg); color: var(--bad); }
.badge.wait { background: var(--wait-bg); color: var(--wait); }
.tag { display: inline-block; background: #eef1f6; border-radius: 4px; padding: 0 .4rem; margin-right: .3rem; }
button, a.button { display: inline-block; font: inherit; padding: .35rem .8rem; border-radius: 4px; cursor: pointer;
                   border: 1px solid var(--line); background: var(--panel); color: var(--ink); text-decoration: none; }
button.primary { background: var(--brand); border-color: var(--brand); color: #fff; }
button.danger { background: var(--panel); border-color: var(--bad); color: var(--bad); }
button.danger:hover { background: var(--bad); color: #fff; }
button.link { border: none; background: none; color: var(--brand); text-decoration: underline; padding: .2rem .4rem; }
form.inline { display: inline; margin: 0 .2rem; }
label { display: block; margin-bottom: .6rem; font-size: .85rem; color: var(--muted); }
input, select, textarea { display: block; width: 100%; margin-top: .2rem; font: inherit; color: var(--ink);
                          padding: .35rem .5rem; border: 1px solid var(--line); border-radius: 4px; background: #fff; }
.card { background: var(--panel); border: 1px solid var(--line); border-radius: 6px; padding: 1rem; }
.cards { display: grid; grid-template-columns: repeat(auto-fill, minmax(240px, 1fr)); gap: .8rem; }
.card p { color: var(--muted); margin: 0 0 .6rem; }
.login { max-width: 360px; }
.confirm { max-width: 560px; }
.confirm .question { font-size: 1.1rem; color: var(--ink); font-weight: bold; }
dl.summary { display: grid; grid-template-columns: repeat(auto-fill, minmax(220px, 1fr)); gap: .6rem; margin: 0; }
dl.summary div { background: var(--panel); border: 1px solid var(--line); border-radius: 6px; padding: .5rem .7rem; }
dt { font-size: .75rem; text-transform: uppercase; letter-spacing: .03em; color: var(--muted); }
dd { margin: .15rem 0 0; font-weight: bold; }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(230px, 1fr)); gap: 0 1rem; }
.grid label { display: flex; flex-direction: column; justify-content: space-between; }
.grid label span code { font-size: .75rem; }
details { margin: .4rem 0 .8rem; }
.params { background: var(--panel); border: 1px solid var(--line); border-radius: 6px; padding: 1rem; }
section.two { display: grid; grid-template-columns: 1fr 1fr; gap: 1rem; }
.flash { padding: .6rem .9rem; border-radius: 6px; font-weight: bold; }
.flash.ok { background: var(--ok-bg); color: var(--ok); }
.flash.error { background: var(--bad-bg); color: var(--bad); }
.hint, .empty { color: var(--muted); }
pre.log { background: #111722; color: #e6e9ef; padding: 1rem; border-radius: 6px; overflow: auto; max-height: 70vh;
          font: 12px/1.4 "DejaVu Sans Mono", monospace; white-space: pre-wrap; }
)css";
}

}  // namespace morvane_server
