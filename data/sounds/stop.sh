# The stopwatch stops: a click and a low wooden knock (0.35 s).
sox -n -r 44100 -c 1 a.wav synth 0.03 sine 2000 fade q 0.001 0.03 0.025
sox -n -r 44100 -c 1 b.wav synth 0.3 sine 196 sine 392 remix 1v0.8,2v0.2 fade q 0.003 0.3 0.25 pad 0.04@0
sox -m a.wav b.wav "$1" gain -n -7
