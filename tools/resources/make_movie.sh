#!/bin/sh
# Makes one movie: frames drawn by zorvath-moviemaker, a sound track from its sox recipe, both
# encoded by ffmpeg into an .avi of MPEG-4 video and mu-law sound, the kind the game plays (a third
# of the size Motion JPEG takes at the same look). The track is built as 8-bit mu-law like every
# effect, so mu-law in the movie keeps all it has at half the size of 16-bit PCM. Quantiser 3 looks
# the same as 2 on the game's screen (PSNR 38 dB between them) at three quarters of its size.
#   make_movie.sh MAKER SCENE WIDTH HEIGHT FPS SECONDS SOUND-RECIPE OUTPUT [TITLE-FONT]
set -eu
[ $# -ge 8 ] || { echo "usage: make_movie.sh MAKER SCENE WIDTH HEIGHT FPS SECONDS SOUND-RECIPE OUTPUT [TITLE-FONT]" >&2; exit 2; }
maker=$1 scene=$2 width=$3 height=$4 fps=$5 seconds=$6 recipe=$7 output=$8
font=${9:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
frames=$((fps * seconds))
XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=offscreen "$maker" "$scene" "$width" "$height" "$frames" "$scratch/frames" $font
"$here/build_sound.sh" "$recipe" "$scratch/track.wav" 22050
# The track lasts exactly as long as the pictures and fades out with them.
sox -n -r 22050 -c 1 -b 16 "$scratch/silence.wav" trim 0 "$seconds"
sox -m "$scratch/track.wav" "$scratch/silence.wav" "$scratch/sound.wav" trim 0 "$seconds" fade 0 "$seconds" 0.3
mkdir -p "$(dirname "$output")"
ffmpeg -nostdin -y -v error -framerate "$fps" -i "$scratch/frames/frame%04d.png" -i "$scratch/sound.wav" \
  -c:v mpeg4 -q:v 3 -pix_fmt yuv420p -c:a pcm_mulaw -ar 22050 -ac 1 -shortest "$scratch/movie.avi"
mv "$scratch/movie.avi" "$output"
