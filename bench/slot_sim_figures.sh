#!/bin/sh
# The slot-sim speed figures of docs/PERFORMANCE.md: each command run three times by two builds of
# slot-sim taken in turn (so both see the same load on a shared machine), the median spins per
# second of each and their ratio.
#   bench/slot_sim_figures.sh OLD_SLOT_SIM NEW_SLOT_SIM
# The old build plays the spins alone in balanced mode; the new one is compared on the same work
# (--bonus-games off) and on the whole machine. First the new build's scalar and wide paths of
# the fixed-band runs side by side.
set -eu
old=$1
new=$2

# spins/s of one run of a slot-sim, or "-" when it refuses the options.
speed() {
  bin=$1
  shift
  "$bin" run --quiet --json "$@" 2>/dev/null | sed -n 's/.*"spins_per_second": \([0-9.e+]*\).*/\1/p' || true
}

median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

# A figure: its name, the options of both builds, and options the new build adds (in one word).
figure() {
  name=$1
  extra=$2
  shift 2
  o1=$(speed "$old" "$@"); n1=$(speed "$new" "$@" $extra)
  o2=$(speed "$old" "$@"); n2=$(speed "$new" "$@" $extra)
  o3=$(speed "$old" "$@"); n3=$(speed "$new" "$@" $extra)
  mo=$(median "${o1:--}" "${o2:--}" "${o3:--}")
  mn=$(median "$n1" "$n2" "$n3")
  awk -v n="$name" -v o="$mo" -v m="$mn" 'BEGIN {
    if (o == "-" || o == "") printf "%-44s %10s %10.2fM\n", n, "-", m / 1e6;
    else printf "%-44s %9.2fM %9.2fM  x%.2f\n", n, o / 1e6, m / 1e6, m / o }'
}

# A figure of the new build's two paths: the scalar one (--simd off) and the wide one (--simd
# avx2), taken in turn.
paths() {
  name=$1
  shift
  s1=$(speed "$new" "$@" --simd off); w1=$(speed "$new" "$@" --simd avx2)
  s2=$(speed "$new" "$@" --simd off); w2=$(speed "$new" "$@" --simd avx2)
  s3=$(speed "$new" "$@" --simd off); w3=$(speed "$new" "$@" --simd avx2)
  ms=$(median "$s1" "$s2" "$s3")
  mw=$(median "${w1:--}" "${w2:--}" "${w3:--}")
  awk -v n="$name" -v s="$ms" -v w="$mw" 'BEGIN {
    if (w == "-" || w == "") printf "%-44s %9.2fM %10s\n", n, s / 1e6, "-";
    else printf "%-44s %9.2fM %9.2fM  x%.2f\n", n, s / 1e6, w / 1e6, w / s }'
}

printf '%-44s %10s %10s\n' "spins/s (median of 3)" "scalar" "wide"
paths "easy bands, 1 thread" --bands easy --spins 20000000 --seed 1
paths "hard bands, 2 per line, 1 thread" --bands hard --bet 2 --spins 20000000 --seed 1
paths "easy bands, 8 threads" --bands easy --spins 160000000 --seed 1 --threads 8

printf '%-44s %10s %10s\n' "spins/s (median of 3)" "old" "new"
figure "easy bands, 1 thread" "" --bands easy --spins 20000000 --seed 1
figure "hard bands, 2 per line, 1 thread" "" --bands hard --bet 2 --spins 20000000 --seed 1
# The old balanced mode played the spins alone: the same work as the new one without bonus games.
figure "balanced, spins alone (old default)" "--bonus-games=off" --bands balanced --spins 20000000 --seed 1
figure "balanced, defaults (1 per line, target 40)" "" --bands balanced --spins 20000000 --seed 1
figure "balanced, 4 per line, target 85" "" --bands balanced --spins 20000000 --seed 1 --bet 4 --target 85 --session 300 --adjust
figure "balanced, 8 per line, target 85" "" --bands balanced --spins 20000000 --seed 1 --bet 8 --target 85 --session 300 --adjust
