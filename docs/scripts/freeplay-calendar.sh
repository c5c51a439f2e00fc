#!/usr/bin/env bash
# The reward calendar, the rating window and the cross-promotion banner over the free-play menu in
# a window (under Xvfb when there is no display), screenshots into docs/screenshots/freeplay-*.png
# (docs/scripts/freeplay-calendar.txt), then the same device on a fresh store with the calendar's
# test buttons (docs/scripts/freeplay-calendar-debug.txt). The stand-in server runs on a fresh store
# of its own; the settings are config/free-play.json pointed at it, with the rating window asked for
# from the first visit. Needs a build (BUILD=build/release by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build/release}
work=$(mktemp -d)
"$build/morvane-server" --config config/morvane-server.json --db "$work/op.db" --listen 127.0.0.1:8798 > "$work/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do curl -s -o /dev/null http://127.0.0.1:8798/get_versao.php && break; sleep 0.1; done
python3 - "$work" <<'PY'
import json, sys
g = json.load(open("config/free-play.json"))
g["operatorServerUrl"] = "http://127.0.0.1:8798/"
g["rankingServerUrl"] = "http://127.0.0.1:8798/ranking/"
g.setdefault("rating", {})["playsBeforeAsk"] = 1
json.dump(g, open(sys.argv[1] + "/free-play.json", "w"))
g["calendar"]["debug"] = True
json.dump(g, open(sys.argv[1] + "/debug.json", "w"))
PY
# One run per script, each a fresh device (its own store and machine identifier).
play() {
  local run=("$build/morvane" --config "$work/$1.json" --prefs "$work/$1.db" --input-script "docs/scripts/$2.txt")
  if [ -n "${DISPLAY:-}" ]; then "${run[@]}" > "$work/$1.log" 2>&1
  else xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}" > "$work/$1.log" 2>&1; fi
  grep -E "Error|Exception" "$work/$1.log" || true
}
play free-play freeplay-calendar
play debug freeplay-calendar-debug
