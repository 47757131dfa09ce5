#!/usr/bin/env bash
# The journey test's pupil plays a whole journey of the real game under Xvfb at 1920 x 1080; the
# benchmark prints, room by room, the resident memory, the live widgets, timers and objects
# outside the room in front, and the longest slide-out frame; then a summary. Extra arguments go
# to the benchmark (--language swe, --way 2, --speed n, --trim, --trace).
#   tools/bench/run_journey_bench.sh [build folder] [benchmark arguments...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
shift || true
bench="$build/tools/bench/zorvath-journey-bench"
command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; exit 2; }
[[ -x "$bench" && -d "$build/dist/text" ]] || { echo "build first: cmake --build $build" >&2; exit 2; }

# A TMPDIR of its own: the game's single-instance name and its files stay apart from other runs.
export TMPDIR="$(mktemp -d)"
display=":$((100 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$TMPDIR"' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
sleep 0.5
"$bench" "$build/dist" "$@" 2> >(grep -v -e GStreamer -e '^$' -e 'qt.multimedia' >&2)
