# A match is struck: a short rough scratch, then the soft whoosh of the flame catching (0.9 s).
sox -n -r 44100 -c 1 s.wav synth 0.12 pinknoise highpass 1800 fade q 0.005 0.12 0.06 gain -n -10
sox -n -r 44100 -c 1 f.wav synth 0.7 brownnoise lowpass 900 fade h 0.08 0.7 0.5 gain -n -14 pad 0.1@0
sox -m s.wav f.wav "$1" gain -n -6
