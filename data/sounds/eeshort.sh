# The rules card opens: one short, bright but gentle chime (E6 with a soft fifth above).
sox -n -r 44100 -c 1 "$1" synth 0.45 sine 1318.5 sine 1975.5 sine 659.25 remix 1v0.6,2v0.15,3v0.25 \
  fade h 0.005 0.45 0.42 gain -n -5 pad 0 0.25 reverb 25 50 60
