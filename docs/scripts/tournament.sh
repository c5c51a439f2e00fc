#!/bin/bash
# The tournament's screenshots (docs/screenshots/tournament-*.png): the real morvane-server with a
# count-down of 60 s on a temporary database, six enrolled players with scores, and the game in a
# window under Xvfb that shows the count-down and the top five, stakes into the pool and is drawn.
# Needs curl, sqlite3 and xvfb-run; BUILD names the build folder (default build/release). It waits
# for a count-down with at least 50 s left (up to 4 minutes), then runs about a minute.
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
B=${BUILD:-$ROOT/build/release}
T=$(mktemp -d)
trap "rm -rf $T" EXIT
cat > $T/server.json <<J
{ "listen": "127.0.0.1:8796", "database": "$T/srv.db", "adminPassword": "x-admin-1",
  "accounts": [ { "name": "freeplay", "password": "freeplay", "locations": ["Online"] } ],
  "rankingBase": "ranking/", "rankingCountdownSeconds": 60 }
J
$B/morvane-server --config $T/server.json > $T/server.log 2>&1 &
SRV=$!
trap "kill $SRV; rm -rf $T" EXIT
sleep 1
R=http://127.0.0.1:8796/ranking/
# Wait for a count-down with at least 50 s left (periods of 60 s + 180 s).
for _ in $(seq 150); do
  END=$(curl -s "${R}index.php?action=gettime"); NOW=$(curl -s "${R}index.php?action=gettime&id=2")
  LEFT=$(( $(date -ud "$END" +%s) - $(date -ud "$NOW" +%s) ))
  [ $LEFT -ge 50 ] && break
  sleep 2
done
echo "left $LEFT"
for p in "BRUXAMEL:Bruxa Mel:3:1450" "CORVO001:Corvo:7:1320" "LUACHEIA:Lua Cheia:12:1210" "ZEEANA01:Zé & Ana:20:1100" "ABOBORA1:Abóbora:5:980" "MORCEGO1:Morcego:9:870"; do
  IFS=: read id nick av score <<< "$p"
  curl -s -G "http://127.0.0.1:8796/cadastrar.php" --data-urlencode "idprod=$id" --data-urlencode "dono=freeplay" --data-urlencode "ponto=Online" --data-urlencode "nick=$nick" --data-urlencode "avatar=$av" > /dev/null
  curl -s -G "${R}index.php/" --data-urlencode "action=rankInsert" --data-urlencode "socID=$id" --data-urlencode "name=ID$id" --data-urlencode "score=$score" > /dev/null
done
curl -s -G "http://127.0.0.1:8796/cadastrar.php" --data-urlencode "idprod=DEVSHOT1" --data-urlencode "dono=freeplay" --data-urlencode "ponto=Online" --data-urlencode "nick=Você" --data-urlencode "avatar=14" > /dev/null
curl -s -G "${R}index.php/" --data-urlencode "action=rankInsert" --data-urlencode "socID=DEVSHOT1" --data-urlencode "name=IDDEVSHOT1" --data-urlencode "score=1280" > /dev/null
sqlite3 $T/prefs.db "create table if not exists prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); insert into prefs values('dispositivo','string','DEVSHOT1'),('nick','string','Você'),('avatar','string','14'),('credito','int',8000),('initcredito','int',1);"
cat > $T/cfg.json <<J
{ "side": "free-play", "firstScene": "Morvane", "rankingServerUrl": "$R" }
J
W=$((LEFT + 4))
cat > $T/script.txt <<S
at 3.5 tap MostraAcumulados
at 4 screenshot $ROOT/docs/screenshots/tournament-countdown.png
at 4.5 tap MostraPote
at 5 tap MakeBet
at 8 screenshot $ROOT/docs/screenshots/tournament-pool.png
at 8.5 tap MostraTop5
at 9.5 screenshot $ROOT/docs/screenshots/tournament-top5.png
at $W screenshot $ROOT/docs/screenshots/tournament-winner.png
at $((W+1)) quit
S
cd $ROOT && xvfb-run -a -s "-screen 0 1024x768x24" $B/morvane --scene Morvane --prefs $T/prefs.db --config $T/cfg.json --input-script $T/script.txt > $T/game.log 2>&1 || true
grep -E 'sorteio' $T/server.log | tail -2
