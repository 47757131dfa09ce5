#!/bin/sh
# Builds one effect sound from its recipe: a small sh script of sox commands that writes the
# sound to the file named by its first argument, run in a scratch folder. The result is made
# into the game's format (mono, 22050 Hz, 8-bit mu-law .wav: half the size of 16-bit PCM at the
# loudness of telephone-quality speech and better, which the player decodes), with short fades so
# it never clicks.
#   build_sound.sh RECIPE OUTPUT
set -eu
recipe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
output=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Repeatable mode seeds sox's noise generators, so a noisy recipe makes the same sound on every
# machine rather than a new random one that may peak higher.
export SOX_OPTS="-R"
(cd "$scratch" && sh -e "$recipe" raw.wav) || { echo "$1: the recipe failed" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
# A recipe whose peak comes near full scale is brought down to -1 dBFS, so that resampling and
# the mu-law step never reach the top code; quieter recipes keep their own level. The guard (-G)
# turns the level down rather than let a peak clip.
peak=$(sox "$scratch/raw.wav" -n stat 2>&1 | awk '/^(Maximum|Minimum) amplitude/ { v = $3 < 0 ? -$3 : $3; if (v > p) p = v } END { print p + 0 }')
if awk -v p="$peak" 'BEGIN { exit !(p > 0.89) }'; then
  sox "$scratch/raw.wav" "$scratch/level.wav" gain -n -1
  mv "$scratch/level.wav" "$scratch/raw.wav"
fi
sox -G "$scratch/raw.wav" -r 22050 -c 1 -e mu-law -b 8 "$scratch/out.wav" fade 0.002 -0 0.01
mv "$scratch/out.wav" "$output"
