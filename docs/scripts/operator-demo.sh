#!/usr/bin/env bash
# The operator's round trip in a window (under Xvfb when there is no display), with a screenshot of
# each step into docs/screenshots/operator-N-*.png: a fresh cabinet is enrolled on its enrolment
# screen (docs/scripts/operator-demo.txt), gets 20 money units from the operator server, is switched
# off (the blocked screen) and on again. Needs a Release build (scripts/build).
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
server=build/release/morvane-server
admin() { "$server" admin "$@" --db "$work/op.db" --config config/morvane-server.json; }
"$server" --config config/morvane-server.json --db "$work/op.db" --listen 127.0.0.1:8799 > "$work/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
python3 -c 'import json,sys; g=json.load(open("config/cabinet.json")); g["operatorServerUrl"]="http://127.0.0.1:8799/"; json.dump(g,open(sys.argv[1],"w"))' "$work/cabinet.json"
run=(build/release/morvane --config "$work/cabinet.json" --prefs "$work/cabinet.db" --input-script docs/scripts/operator-demo.txt)
if [ -n "${DISPLAY:-}" ]; then "${run[@]}" > "$work/game.log" 2>&1 & else xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}" > "$work/game.log" 2>&1 & fi
game_pid=$!
sleep 16
device=$(admin devices | awk 'NR==2 {print $1}')
admin credit "$device" 20
sleep 14
admin devices
admin switch "$device" off
sleep 18
admin switch "$device" on
wait "$game_pid"
admin device "$device"
