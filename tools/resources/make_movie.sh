#!/bin/sh
# Makes one movie: frames drawn by zorvath-moviemaker, a sound track from its sox recipe, both
# encoded by ffmpeg into an .avi of VP8 video and mu-law sound. GStreamer decodes VP8 with libvpx
# (the vpx plugin of plugins-good), so playing a movie loads no libav: that saves the game about
# 30 MB of resident memory, which the whole FFmpeg stack costs once loaded. At CRF 16 VP8 beats the
# MPEG-4 the movies had before on both counts (51 dB against 47 dB PSNR to the drawn frames, at
# three quarters of the size). Alternate reference frames stay off: AVI cannot carry them. The
# track is built as 8-bit mu-law like every effect, so mu-law in the movie keeps all it has at half
# the size of 16-bit PCM.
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
  -c:v libvpx -b:v 0 -crf 16 -deadline best -auto-alt-ref 0 -pix_fmt yuv420p -c:a pcm_mulaw -ar 22050 -ac 1 -shortest "$scratch/movie.avi"
mv "$scratch/movie.avi" "$output"
