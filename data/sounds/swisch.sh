# A dart flies: a short airy whoosh, noise swept from low to high and gone (0.35 s).
sox -n -r 44100 -c 1 "$1" synth 0.35 pinknoise bandpass 1800 1.5q fade h 0.12 0.35 0.2 gain -n -8 \
  pitch 300 tremolo 30 20
