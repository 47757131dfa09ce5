# The bomb goes off: a round, deep "boom" that rolls away, no crack at the start (1.4 s).
sox -n -r 44100 -c 1 b.wav synth 1.4 brownnoise lowpass 500 fade q 0.01 1.4 1.2 gain -n -4
sox -n -r 44100 -c 1 t.wav synth 0.5 sine 60 sine 42 remix 1v0.6,2v0.4 fade q 0.005 0.5 0.45
sox -m b.wav t.wav "$1" gain -n -4 reverb 40 50 70
