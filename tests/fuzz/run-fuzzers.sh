#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while, all at once.
#   tests/fuzz/run-fuzzers.sh BUILD_DIR SECONDS
# An input that crashes a reader is saved in tests/fuzz/regressions/<target>/; commit it, and the
# normal test run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${1:-build-fuzz}"
seconds="${2:-60}"
targets=(settings_reader pupil_reader text_file)
# The hostile files the tests use seed each fuzzer as well.
declare -A hostile=([settings_reader]=settings [pupil_reader]=pupil [text_file]=text)

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVATH_FUZZ=ON -DZORVATH_BUILD_RESOURCES=OFF >/dev/null
cmake --build "$build_dir" --parallel --target "${targets[@]/#/fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  ASAN_OPTIONS="detect_leaks=0" "$build_dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="tests/fuzz/regressions/$t/" \
    "$work/$t" "tests/fuzz/corpus/$t" "tests/data/hostile/${hostile[$t]}" >"$work/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: $(grep -E 'stat::number_of_executed_units' "$work/${targets[$i]}.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz_${targets[$i]}: FAILED"
    tail -40 "$work/${targets[$i]}.log"
    failed=1
  fi
done
exit $failed
