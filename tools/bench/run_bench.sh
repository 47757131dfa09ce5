#!/usr/bin/env bash
# Measures the game under Xvfb at 1920 x 1080: seconds from launch to the first window, resident
# memory after 10 seconds, CPU percent over the next 10 idle seconds, and the longest painted
# frame of a slide-out.
#   tools/bench/run_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
dist="$build/dist"
game="$dist/zorvath"
slide="$build/tools/bench/zorvath-slide-bench"
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-utils)" >&2; exit 2; }
done
[[ -x "$game" && -x "$slide" ]] || { echo "build first: cmake --build $build" >&2; exit 2; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
game_pid=""
export DISPLAY="$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

now() { date +%s.%N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

start=$(now)
(cd "$dist" && exec ./zorvath) >/dev/null 2>&1 &
game_pid=$!
# The first window of the game that is on the screen (Qt keeps a few unmapped helper windows).
shown() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | awk '/"Ravodive Razerur"/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" && return 0
  done
  return 1
}
until shown; do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before showing a window" >&2; exit 1; }
  sleep 0.005
done
first=$(now)

sleep "$(echo "10 - ($first - $start)" | bc -l)"
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$game_pid/status")
t0=$(ticks "$game_pid")
sleep 10
t1=$(ticks "$game_pid")
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

printf 'first window:        %.3f s\n' "$(echo "$first - $start" | bc -l)"
printf 'resident after 10 s: %.1f MB\n' "$(echo "$rss_kb / 1024" | bc -l)"
printf 'idle CPU (10-20 s):  %.2f %%\n' "$(echo "($t1 - $t0) * 100 / $hz / 10" | bc -l)"
"$slide" "$dist" | sed 's/^/  /'
