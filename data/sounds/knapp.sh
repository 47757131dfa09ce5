# A diagram answer is sent: a small, dry wooden button click (0.08 s).
sox -n -r 44100 -c 1 "$1" synth 0.08 sine 1200:500 brownnoise remix 1v0.7,2v0.3 lowpass 2500 \
  fade q 0.001 0.08 0.06 gain -n -8
