#!/usr/bin/env bash
# Measures, under Xvfb at 1920 x 1080, how long after launch the game's screen first shows
# something drawn (not black), and when the logo movie begins to move (the screen changes after
# the first drawn picture). Each launch has a new home folder, as on a pupil's first start. Each
# figure is the mean of a few launches.
#   tools/bench/first_frame.sh [build folder] [launches]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
runs="${2:-3}"
dist="$build/dist"
for tool in Xvfb xwd python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-apps, python3)" >&2; exit 2; }
done
[[ -x "$dist/zorvath" ]] || { echo "build first: cmake --build $build" >&2; exit 2; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xwd -root -silent >/dev/null 2>&1 && break; sleep 0.05; done

# Launches the game from a watcher that is already running, so the watcher's own start is not
# counted; polls the screen and prints the seconds to the first drawn picture and to the first
# change after it.
launch() {
  python3 - "$dist" "$1" <<'PY'
import os, subprocess, sys, time
dist, home = sys.argv[1], sys.argv[2]
env = dict(os.environ, HOME=home, TMPDIR=home)
start = time.time()
game = subprocess.Popen(["./zorvath"], cwd=dist, env=env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
first = None
reference = None
moving = -1.0
while time.time() - start < 8:
    shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    now = time.time() - start
    # Every 16th pixel is enough to tell black from a picture and a still from a movie.
    sample = shot[-1920 * 1080 * 4:][::64]
    if first is None:
        if max(sample, default=0) > 48:
            first, reference = now, sample
        continue
    if sum(1 for a, b in zip(sample, reference) if abs(a - b) > 24) > 40:
        moving = now
        break
game.kill()
game.wait()
print(f"{first if first is not None else -1:.3f} {moving:.3f}")
PY
}

sum_first=0 sum_moving=0
for run in $(seq "$runs"); do
  mkdir -p "$work/home$run"
  read -r first moving < <(launch "$work/home$run")
  printf 'launch %d: first drawn picture %.3f s, the screen moves at %.3f s\n' "$run" "$first" "$moving"
  sum_first=$(echo "$sum_first + $first" | bc -l)
  sum_moving=$(echo "$sum_moving + $moving" | bc -l)
  sleep 1
done
printf 'first drawn picture: %.3f s (mean of %d)\n' "$(echo "$sum_first / $runs" | bc -l)" "$runs"
printf 'the logo movie moves: %.3f s (mean of %d)\n' "$(echo "$sum_moving / $runs" | bc -l)" "$runs"
