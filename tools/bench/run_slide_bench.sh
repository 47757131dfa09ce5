#!/usr/bin/env bash
# The slide-out frames under Xvfb at each display size given (1920x1080 and 3840x2160 unless
# told): per direction the mean, median and longest step until it is on the screen, and the
# processor time of the game and of the X server for the slide.
#   tools/bench/run_slide_bench.sh [build folder] [WIDTHxHEIGHT...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1920x1080 3840x2160)
slide="$build/tools/bench/zorvath-slide-bench"
command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; exit 2; }
command -v xdpyinfo >/dev/null || { echo "needs xdpyinfo (package x11-utils)" >&2; exit 2; }
[[ -x "$slide" && -d "$build/dist" ]] || { echo "build first: cmake --build $build" >&2; exit 2; }

xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true' EXIT
for size in "${sizes[@]}"; do
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  echo "$size:"
  DISPLAY="$display" "$slide" "$build/dist" --server-pid "$xvfb" 2>/dev/null | sed 's/^/  /'
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
