#!/bin/sh
# Builds one effect sound from its recipe: a small sh script of sox commands that writes the
# sound to the file named by its first argument, run in a scratch folder. The result is made
# into the game's format (mono, 22050 Hz, 8-bit mu-law .wav: half the size of 16-bit PCM at the
# loudness of telephone-quality speech and better, which the player decodes), with short fades so
# it never clicks. A sound with next to nothing above 5 kHz (that band 40 dB or more below the
# whole, the level of the mu-law step's own noise) is written at 11025 Hz instead: half the size,
# and what it leaves out lay under that noise anyway. RATE fixes the rate instead.
#   build_sound.sh RECIPE OUTPUT [RATE]
set -eu
recipe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
output=$2
rate=${3:-}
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
if [ -z "$rate" ]; then
  sox -G "$scratch/raw.wav" -r 22050 -c 1 -b 16 "$scratch/full.wav"
  rms() { sox "$scratch/full.wav" -n "$@" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'; }
  whole=$(rms)
  high=$(rms sinc 5000)
  if awk -v w="$whole" -v h="$high" 'BEGIN { exit !(w > 0 && h < w / 100) }'; then
    rate=11025
  else
    rate=22050
  fi
fi
sox -G "$scratch/raw.wav" -r "$rate" -c 1 -e mu-law -b 8 "$scratch/out.wav" fade 0.002 -0 0.01
mv "$scratch/out.wav" "$output"
