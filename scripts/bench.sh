#!/usr/bin/env bash
# Measures a seeded autopilot tour of the city with traffic. Not a test: run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake --build build --target kerbline-playtest >/dev/null
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# play SCENE [OPTION...]: the commands come on standard input, and only the statistics come out.
play() {
  local scene=$1
  shift
  build/kerbline-playtest --save-dir "$save" --seed 1 --clock 2030-01-15T10:00:00 \
    --scene "$scene" "$@" 2>/dev/null | grep -E '"frames"|"ok":false' || true
}
# A save with nothing left to interrupt the tour, at that graphics level.
prepare() {
  rm -rf "${save:?}"/*
  printf 'set Gift int 6\nset TutPoint int 3\nset CurrentGraphicsLevel int %s\n' "$1" | play Shop
}
# field NAME: that number of the last line of statistics.
field() { tail -n 1 | grep -oE "\"$1\":[0-9.e+-]+" | cut -d: -f2; }

for level in 1:medium 0:low; do
  prepare "${level%:*}"
  stats=$(printf 'wait 2\nstats\nautopilot 40\nstats\n' | play Freeroam --draw)
  printf '%-6s  median %.1f ms, 99th percentile %.1f ms, %.0f MB resident\n' "${level#*:}" \
    "$(field median <<<"$stats")" "$(field p99 <<<"$stats")" "$(field rssMB <<<"$stats")"
done

prepare 1
median=$(printf 'wait 2\nstats\nautopilot 120\nstats\n' | play Freeroam | field median)
awk -v ms="$median" 'BEGIN { printf "undrawn: %.0f times real time\n", 1000 / 60 / ms }'

# The longest undrawn frame of a trip is the one that builds the scene.
to_world='tap Drive\nwait 9\n'
to_garage='tap PauseGame\nwait 1.5\ntap GoBackGara\nwait 6\n'
prepare 1
trips=$(
  printf 'set RateUs int 1\nwait 2\nstats\n'
  for _ in $(seq 20); do printf "${to_world}stats\n${to_garage}stats\n"; done
)
stats=$(play MainGarage <<<"$trips")
if grep '"ok":false' <<<"$stats"; then exit 1; fi
printf 'building: world %.0f ms, garage %.0f ms\n' \
  "$(sed -n 2p <<<"$stats" | field max)" "$(sed -n 3p <<<"$stats" | field max)"
printf 'resident after 2 trips %.0f MB, after 20 trips %.0f MB\n' \
  "$(sed -n 5p <<<"$stats" | field rssMB)" "$(field rssMB <<<"$stats")"
