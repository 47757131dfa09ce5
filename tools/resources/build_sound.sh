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
(cd "$scratch" && sh -e "$recipe" raw.wav) || { echo "$1: the recipe failed" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
# The guard (-G) turns the level down rather than let a peak clip.
sox -G "$scratch/raw.wav" -r 22050 -c 1 -e mu-law -b 8 "$scratch/out.wav" fade 0.002 -0 0.01
mv "$scratch/out.wav" "$output"
